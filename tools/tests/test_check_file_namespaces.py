"""Tests of the unity-batch check on small trees: the file-local names it finds (and those it leaves to
the compiler), each clash it fails on with both files named, and the using-directives it refuses.
Run: python3 -m unittest discover -s tools/tests"""

import contextlib
import io
import os
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

import check_file_namespaces  # noqa: E402

CRAWLER = """#include "enemies/Crawler.h"
namespace game {
namespace {
constexpr float kSpeed = 2.0f;  // a brace in a comment: {
const char* kName = "namespace { in a string";
struct Step { int Frames; };
enum Mode { Walking, Falling };
enum class Side { Left, Right };
using Steps = std::vector<Step>;
template <class T>
T Half(T v) { return v / 2; }
TEST(CrawlerTest, Walks) {}
namespace pieces {
constexpr int kFirst = 3;
}
}  // namespace

static int CrawlerCount = 0;

Crawler::Crawler() : Enemy(kSpeed, Setup{1, 2}) {}

void Crawler::Update() {
    using namespace pieces;
    static int calls = 0;
    auto step = [] { return Step{3}; };
}
}  // namespace game
"""


class CheckFileNamespacesTest(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        return root

    def check(self, root):
        out = io.StringIO()
        argv = sys.argv
        sys.argv = ["check_file_namespaces.py", root]
        try:
            with contextlib.redirect_stdout(out):
                check_file_namespaces.main()
            return 0, out.getvalue()
        except SystemExit as e:
            return e.code, out.getvalue()
        finally:
            sys.argv = argv

    def test_the_file_local_names_of_a_file(self):
        names, directives = check_file_namespaces.file_locals(CRAWLER)
        self.assertEqual(set(names), {"kSpeed", "kName", "Step", "Mode", "Walking", "Falling", "Side", "Steps", "Half",
                                      "TEST(CrawlerTest, Walks)", "pieces::kFirst", "CrawlerCount"})
        self.assertEqual(names["CrawlerCount"][0], 18)
        self.assertEqual(directives, [])  # the one in a function body reaches no other file

    def test_files_with_names_of_their_own_pass(self):
        files = {
            "src/enemies/Crawler.cpp": CRAWLER,
            "src/enemies/Hopper.cpp": "namespace game {\nnamespace {\nconstexpr float kHopSpeed = 1.0f;\n}\n}\n",
            # The same name in two targets never meets in one batch.
            "src/fw/Blit.cpp": "namespace fw {\nnamespace {\nconstexpr float kSpeed = 1.0f;\n}\n}\n",
            "tests/enemies/CrawlerTest.cpp": "namespace {\nconstexpr float kSpeed = 3.0f;\n}\n",
            # One alias declared again for the same thing is what the compiler takes.
            "tests/ui/TitleTest.cpp": "namespace {\nnamespace fs = std::filesystem;\nusing K = fw::Keys;\n}\n",
            "tests/ui/MenuTest.cpp": "namespace {\nnamespace fs = std::filesystem;\nusing K = fw::Keys;\n}\n",
            # Pointers to functions of one type: their names differ, not their return type.
            "src/enemies/Walker.cpp": "namespace game {\nnamespace {\nvoid (*OnStep)(int) = nullptr;\n}\n}\n",
            "src/enemies/Diver.cpp": "namespace game {\nnamespace {\nvoid (*OnDive)(int) = nullptr;\n}\n}\n",
        }
        code, out = self.check(self.tree(files))
        self.assertEqual(code, 0, out)

    def test_what_fails(self):
        cases = [
            ("one constant in two files of the game",
             {"src/a/Crawler.cpp": "namespace {\nconstexpr float kGravity = 0.2f;\n}\n",
              "src/b/Hopper.cpp": "namespace game {\nnamespace {\nconstexpr float kGravity = 0.5f;\n}\n}\n"},
             "src/b/Hopper.cpp:3: kGravity is also a file-local name of src/a/Crawler.cpp:2 (both in gamecore)"),
            ("a helper and a type of one name",
             {"src/a/Crawler.cpp": "namespace {\nint Cell(int v) { return v / 64; }\n}\n",
              "src/a/Hopper.cpp": "namespace {\nstruct Cell { int Row; };\n}\n"},
             "src/a/Hopper.cpp:2: Cell is also a file-local name of src/a/Crawler.cpp:2 (both in gamecore)"),
            ("a static function at file scope and an anonymous one",
             {"src/fw/Blit.cpp": "static int Rows() { return 2; }\n",
              "src/fw/Fill.cpp": "namespace fw {\nnamespace {\nint Rows() { return 3; }\n}\n}\n"},
             "src/fw/Fill.cpp:3: Rows is also a file-local name of src/fw/Blit.cpp:1 (both in fw)"),
            ("a function that answers a pointer to a function",
             {"src/a/Crawler.cpp": "namespace {\ntemplate <class T>\nconstexpr const Values& (*PropertiesOf())() {\n"
                                   "    return &T::FileProperties;\n}\n}\n",
              "src/a/Hopper.cpp": "namespace {\ntemplate <class T>\nconstexpr auto PropertiesOf() -> const Values& (*)() {\n"
                                  "    return &T::FileProperties;\n}\n}\n"},
             "src/a/Hopper.cpp:3: PropertiesOf is also a file-local name of src/a/Crawler.cpp:3"),
            ("a pointer to a function",
             {"src/a/Crawler.cpp": "namespace {\nvoid (*OnStep)(int) = nullptr;\n}\n",
              "src/a/Hopper.cpp": "static bool (*OnStep)(float);\n"},
             "OnStep is also a file-local name of"),
            ("an enumerator of an unscoped enum",
             {"src/a/Crawler.cpp": "namespace {\nenum Mode { Walking };\n}\n",
              "src/a/Hopper.cpp": "namespace {\nconstexpr int Walking = 1;\n}\n"},
             "Walking is also a file-local name of src/a/Crawler.cpp:2"),
            ("an alias for another thing",
             {"src/a/Crawler.cpp": "namespace {\nusing Lock = std::lock_guard<std::mutex>;\n}\n",
              "src/a/Hopper.cpp": "namespace {\nusing Lock = std::lock_guard<std::recursive_mutex>;\n}\n"},
             "Lock is also a file-local name of src/a/Crawler.cpp:2"),
            ("two tests of one suite and name in one binary",
             {"tests/a/OneTest.cpp": "namespace {\nTEST(Crawler, Walks) {}\n}\n",
              "tests/a/sub/TwoTest.cpp": "namespace {\nTEST(Crawler, Walks) {}\n}\n"},
             "TEST(Crawler, Walks) is also a file-local name of tests/a/OneTest.cpp:2 (both in test_a)"),
            ("a test file and the test main every test binary links",
             {"tests/GameTestMain.cpp": "namespace {\nvoid Reset() {}\n}\n",
              "tests/shell/ResetTest.cpp": "namespace {\nvoid Reset() {}\n}\n"},
             "tests/GameTestMain.cpp:2: Reset is also a file-local name of tests/shell/ResetTest.cpp:2 (both in test_shell)"),
            ("a using-directive at namespace scope",
             {"src/a/Crawler.cpp": "namespace game {\nusing namespace levelname;\n}\n"},
             "src/a/Crawler.cpp:2: 'using namespace' at namespace scope"),
            ("a using-directive in an anonymous namespace",
             {"tests/a/OneTest.cpp": "namespace {\n\nusing namespace key;\n}\n"},
             "tests/a/OneTest.cpp:3: 'using namespace' at namespace scope"),
        ]
        for what, files, message in cases:
            with self.subTest(what):
                code, out = self.check(self.tree(files))
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)

    def test_a_named_namespace_inside_keeps_its_names_apart(self):
        files = {"src/a/Crawler.cpp": "namespace {\nnamespace foerows {\nint Kind() { return 1; }\n}\n}\n",
                 "src/a/Hopper.cpp": "namespace {\nint Kind() { return 2; }\n}\n"}
        self.assertEqual(self.check(self.tree(files))[0], 0)
        files["src/a/Hopper.cpp"] = "namespace {\nnamespace foerows {\nint Kind() { return 2; }\n}\n}\n"
        code, out = self.check(self.tree(files))
        self.assertEqual(code, 1, out)
        self.assertIn("foerows::Kind is also a file-local name of src/a/Crawler.cpp:3", out)


if __name__ == "__main__":
    unittest.main()
