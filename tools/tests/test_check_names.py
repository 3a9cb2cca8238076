"""Tests of the naming check on small trees: the numbered names and prefixed constants it finds (and
what it leaves alone: strings, comments, members, function locals), the allow-list's reasons, the
list of names left that may only shrink, and the slot table's field counts in comments.
Run: python3 -m unittest discover -s tools/tests"""

import contextlib
import io
import os
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

import check_names  # noqa: E402

GUNNER = """#include "enemies/ArmouredGunner.h"
namespace game {
namespace {
constexpr float JumpSpeed = 2.0f;  // k116 in a comment is no name
const char* const Name = "Foe116";
constexpr int kFragments = 8;
namespace parts {
constexpr int kFirst = 3;
}
int Counter = 0;
constexpr int Half(int v) { return v / 2; }
}  // namespace

static constexpr float kLift = 1.0f;

struct Box {
    static constexpr int kInside = 2;
};

void ArmouredGunner::Update() {
    constexpr int kSteps = 4;
    int b101Muzzle = Script667Lines[0];
}
}  // namespace game
"""


class CheckNamesTest(unittest.TestCase):
    def tree(self, files, allowed=None, exceptions=None):
        root = tempfile.mkdtemp()
        if allowed is not None:
            files = dict(files, **{"tools/name_numbers.txt": allowed})
        if exceptions is not None:
            files = dict(files, **{"tools/name_exceptions.txt": exceptions})
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        return root

    def check(self, root, *flags):
        out = io.StringIO()
        argv = sys.argv
        sys.argv = ["check_names.py", root] + list(flags)
        try:
            with contextlib.redirect_stdout(out):
                check_names.main()
            return 0, out.getvalue()
        except SystemExit as e:
            return e.code, out.getvalue()
        finally:
            sys.argv = argv

    def test_what_a_file_names(self):
        self.assertEqual([n for n, _ in check_names.numbered_names(GUNNER)], ["b101Muzzle", "Script667Lines"])
        # File-local constants only: a member, a function's local, a function and a variable are not.
        self.assertEqual(check_names.file_local_constants(GUNNER),
                         [("JumpSpeed", 4), ("Name", 5), ("kFragments", 6), ("kFirst", 8), ("kLift", 14)])

    def test_a_tree_that_keeps_the_rule_passes(self):
        files = {"src/enemies/Gunner.cpp": "namespace {\nconstexpr int Fragments = 8;\n}\n"
                                           "int Collected5000Coins = 0;  // 116 coins in a comment\n"
                                           "const char* Kind = \"Foe116\";\n",
                 # Outside src/ the rule is not checked.
                 "tests/enemies/GunnerTest.cpp": "namespace {\nconstexpr int kFoe116 = 1;\n}\n"}
        code, out = self.check(self.tree(files, allowed="Collected5000Coins  # a count of coins\n"))
        self.assertEqual(code, 0, out)

    def test_what_fails(self):
        cases = [
            ("a design number in a name", {"src/a/Gunner.h": "inline constexpr int k116Origin = 3;\n"}, None, None,
             "src/a/Gunner.h:1: k116Origin carries a number"),
            ("a name's use carries it too", {"src/a/Gunner.cpp": "int f() { return text::Script667Lines[0]; }\n"},
             None, None, "src/a/Gunner.cpp:1: Script667Lines carries a number"),
            ("a file-local constant with the prefix",
             {"src/a/Gunner.cpp": "namespace game {\nnamespace {\nconstexpr float kSpeed = 1.0f;\n}\n}\n"}, None,
             None, "src/a/Gunner.cpp:3: kSpeed: a file-local constant has no prefix (Speed)"),
            ("an allowed name without its reason", {"src/a/Gunner.cpp": "int Clamp255(int v);\n"},
             "Clamp255\n", None, "tools/name_numbers.txt:1: each line is one name and, after a '#'"),
            ("a listed name that is gone", {"src/a/Gunner.cpp": "int Origin = 1;\n"}, None,
             "number k116Origin\n", "'number k116Origin' is listed but no longer in src/"),
            ("a listed prefix that is gone",
             {"src/a/Gunner.cpp": "namespace {\nconstexpr int Speed = 1;\n}\n"}, None,
             "prefix src/a/Gunner.cpp kSpeed\n", "'prefix src/a/Gunner.cpp kSpeed' is listed but no longer"),
            ("a comment that counts the slot table's fields",
             {"src/shell/SlotFields.cpp": "// Fields 8 to 21: the play clock.\nvoid AddClock();\n"}, None, None,
             "src/shell/SlotFields.cpp:1: a comment counts the slot table's fields"),
            ("one in a block comment",
             {"src/shell/SlotFile.h": "/* The bytes\n   (fields 1 to 71) */\nint Length;\n"}, None, None,
             "src/shell/SlotFile.h:2: a comment counts the slot table's fields"),
        ]
        for label, files, allowed, exceptions, expected in cases:
            with self.subTest(label):
                code, out = self.check(self.tree(files, allowed, exceptions))
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_the_list_lets_through_what_is_left_and_is_written_from_the_tree(self):
        files = {"src/a/Gunner.cpp": "namespace {\nconstexpr int kSpeed = 1;\n}\nint k116Origin = 2;\n"
                                     "int f() { return k116Origin; }\n"}
        root = self.tree(files)
        code, out = self.check(root)
        self.assertEqual(code, 1, out)
        self.assertEqual(self.check(root, "--write-exceptions")[0], 0)
        with open(os.path.join(root, "tools/name_exceptions.txt")) as f:
            listed = [line.strip() for line in f if not line.startswith("#")]
        self.assertEqual(listed, ["number k116Origin", "prefix src/a/Gunner.cpp kSpeed"])
        code, out = self.check(root)
        self.assertEqual(code, 0, out)
        # A new name that breaks the rule is not let through by the list.
        with open(os.path.join(root, "src/a/Hopper.cpp"), "w") as f:
            f.write("int B101Muzzle = 1;\n")
        code, out = self.check(root)
        self.assertEqual(code, 1, out)
        self.assertIn("B101Muzzle carries a number", out)

    def test_the_figures(self):
        root = self.tree({"src/a/Gunner.cpp": "namespace {\nconstexpr int kSpeed = 1;\nconstexpr int Lift = 2;\n}\n"
                                              "int k116Origin = 2;\nint f() { return k116Origin; }\n"})
        code, out = self.check(root, "--figures")
        self.assertIn("1 names, 2 uses", out)
        self.assertIn("1 with the k prefix, 1 without", out)


if __name__ == "__main__":
    unittest.main()
