"""Tests of the definition check on small trees: a GameState member defined outside src/shared/ fails,
wherever it is and however it is written, and an interface's implementation does not; a free function
defined in a layer above its declaration fails, one of the same name that is not its definition does not;
so does a free operator, and a variable declared extern below and defined above; the real tree passes,
and fails with a variable and an operator planted in it.
Run: python3 -m unittest discover -s tools/tests"""

import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO = os.path.dirname(TOOLS)
sys.path.insert(0, TOOLS)

import check_definitions  # noqa: E402

HEADERS = {
    "shared/GameState.h": "class GameState {\npublic:\n    static void PlaySound();\n    static int Count;\n};\n",
    "shared/Sounds.h": "class Sounds {\npublic:\n    virtual void Play() = 0;\n};\n",
    "level/Level.h": '#include "shared/GameState.h"\nclass Level {};\n',
    "gameplay/EditorMode.h": "#include <array>\nnamespace game {\nclass EditorMode;\n"
                             "std::array<EditorMode*, 4> EditorModes();\nint ModeCount(int slot);\n}\n",
}

# A definition of the gameplay header's function, as a file would write it.
MODES_BODY = "std::array<EditorMode*, 4> EditorModes() { return {}; }\n"

# A level header that declares variables extern and free operators, and one that defines its own.
LIVES = {
    "level/Lives.h": "#include <array>\n#include <ostream>\nnamespace game {\n"
                     "extern int Lives;\n"
                     "extern const int MaxLives;\n"
                     "extern std::array<int, 3> LifeTable;\n"
                     "extern const char* const LifeNames[];\n"
                     "extern int Continues, Retries;\n"
                     "struct Score {\n    int Points = 0;\n};\n"
                     "bool operator==(const Score& a, const Score& b);\n"
                     "std::ostream& operator<<(std::ostream& out, const Score& s);\n"
                     "Score operator\"\"_pts(unsigned long long points);\n"
                     "}  // namespace game\n",
    "level/Bonus.h": "namespace game {\n"
                     "inline int Bonus = 3;\n"
                     "struct Bonus2 {\n    int Points = 0;\n};\n"
                     "inline bool operator!=(const Bonus2& a, const Bonus2& b);\n"
                     "inline bool operator<(const Bonus2& a, const Bonus2& b) { return a.Points < b.Points; }\n"
                     "}  // namespace game\n",
}


def run_check(root):
    """(exit code, output) of the check on the tree at root."""
    out, argv = io.StringIO(), sys.argv
    sys.argv = ["check_definitions.py", root]
    try:
        with contextlib.redirect_stdout(out):
            check_definitions.main()
        return 0, out.getvalue()
    except SystemExit as e:
        return e.code, out.getvalue()
    finally:
        sys.argv = argv


def check_files(files):
    """(exit code, output) of the check on a small tree of files under src/."""
    root = tempfile.mkdtemp()
    try:
        for path, text in files.items():
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        return run_check(root)
    finally:
        shutil.rmtree(root, True)


class CheckDefinitionsTest(unittest.TestCase):
    def check(self, files):
        return check_files(dict(HEADERS, **files))

    def test_what_passes(self):
        cases = [
            ("the shared state defined in shared/",
             {"shared/GameState.cpp": '#include "shared/GameState.h"\n'
                                      "#define STATE(Type, Name) decltype(GameState::Name) GameState::Name{};\n"
                                      "STATE(int, Count)\nvoid GameState::PlaySound() {}\n"}),
            ("a service implemented by the shell: a class of its own",
             {"shell/Services.cpp": '#include "shared/Sounds.h"\nnamespace {\n'
                                    "class ShellSounds final : public Sounds {\n    void Play() override;\n};\n}\n"
                                    "void ShellSounds::Play() { GameState::PlaySound(); }\n"}),
            ("calls and resets of the state",
             {"shell/Reset.cpp": '#include "shared/GameState.h"\nvoid Reset() {\n'
                                 "#define STATE(Type, Name) GameState::Name = {};\n    GameState::PlaySound();\n}\n"}),
        ]
        for what, files in cases:
            with self.subTest(what):
                code, out = self.check(files)
                self.assertEqual(code, 0, out)

    def test_free_functions_that_pass(self):
        include = '#include "gameplay/EditorMode.h"\n'
        cases = [
            ("defined in its declaration's layer", "gameplay/EditorMode.cpp",
             include + "namespace game {\n" + MODES_BODY + "}\n"),
            ("defined in a peer of its declaration's layer", "gameplay/Modes.cpp",
             include + "std::array<game::EditorMode*, 4> game::EditorModes() { return {}; }\n"),
            ("a file-local function of the same name above", "editor/Editor.cpp",
             include + "namespace game {\nnamespace {\n" + MODES_BODY + "}\n}\n"),
            ("a static function of the same name above", "editor/Editor.cpp",
             include + "namespace game {\nstatic " + MODES_BODY + "}\n"),
            ("the same name in another namespace above", "editor/Editor.cpp",
             include + "namespace game::editor {\n" + MODES_BODY + "}\n"),
            ("a call and a variable above, not definitions", "editor/Editor.cpp",
             include + "namespace game {\nauto modes = EditorModes();\nvoid Run() { ModeCount(1); }\n}\n"),
        ]
        for what, path, text in cases:
            with self.subTest(what):
                code, out = self.check({path: text})
                self.assertEqual(code, 0, out)
        with self.subTest("an overload the layer above declares itself"):
            code, out = self.check({"editor/Count.h": "namespace game {\nint ModeCount(float share);\n}\n",
                                    "editor/Count.cpp": '#include "editor/Count.h"\nnamespace game {\n'
                                                        "int ModeCount(float share) { return 0; }\n}\n"})
            self.assertEqual(code, 0, out)

    def test_free_functions_defined_above_fail(self):
        include = '#include "gameplay/EditorMode.h"\n'
        cases = [
            ("defined by the editor over gameplay", "editor/EditorModes.cpp",
             include + "namespace game {\n\n" + MODES_BODY + "\n}  // namespace game\n",
             "editor/EditorModes.cpp:4 defines game::EditorModes, declared in gameplay/EditorMode.h"),
            ("written with its namespace", "shell/Modes.cpp",
             include + "std::array<game::EditorMode*, 4> game::EditorModes() {\n    return {};\n}\n",
             "shell/Modes.cpp:2 defines game::EditorModes"),
            ("among the file's own functions", "rooms/Room.cpp",
             include + "namespace game {\nnamespace {\nvoid Helper() {}\n}\nint ModeCount(int slot) {\n"
             "    return slot;\n}\n}\n",
             "rooms/Room.cpp:6 defines game::ModeCount"),
        ]
        for what, path, text, message in cases:
            with self.subTest(what):
                code, out = self.check({path: text})
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)

    def test_what_fails(self):
        cases = [
            ("a function defined by the shell", "shell/Main.cpp", "void GameState::PlaySound() {}\n",
             "shell/Main.cpp defines GameState::PlaySound"),
            ("a static defined by the shell", "shell/State.cpp",
             "namespace game {\nint GameState::Count = 0;\n}  // namespace game\n",
             "shell/State.cpp defines GameState::Count"),
            ("statics defined through a macro", "shell/State.cpp",
             "#define STATE(Type, Name) decltype(GameState::Name) GameState::Name{};\nSTATE(int, Count)\n",
             "shell/State.cpp defines GameState::Name"),
            ("a peer of shared/, which the layer check lets through", "level/Level.cpp",
             "void GameState::PlaySound() {}\n", "level/Level.cpp defines GameState::PlaySound"),
        ]
        for what, path, text, message in cases:
            with self.subTest(what):
                code, out = self.check({path: '#include "shared/GameState.h"\n' + text})
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)


class VariablesAndOperatorsTest(unittest.TestCase):
    def check(self, files):
        return check_files(dict(HEADERS, **LIVES, **files))

    def test_defined_above_fail(self):
        include = '#include "level/Lives.h"\n'
        cases = [
            ("an extern int defined by the shell", "shell/Lives.cpp",
             include + "namespace game {\nint Lives = 3;\n}\n",
             "shell/Lives.cpp:3 defines game::Lives, declared in level/Lives.h:4"),
            ("an extern const int, written with its namespace", "shell/Lives.cpp",
             include + "const int game::MaxLives = 5;\n",
             "shell/Lives.cpp:2 defines game::MaxLives, declared in level/Lives.h:5"),
            ("an extern const int defined constexpr", "gameplay/Lives.cpp",
             include + "namespace game {\n\nconstexpr int MaxLives = 5;\n}\n",
             "gameplay/Lives.cpp:4 defines game::MaxLives"),
            ("a braced initialiser of a template type", "rooms/Table.cpp",
             include + "namespace game {\nstd::array<int, 3> LifeTable{1, 2, 3};\n}\n",
             "rooms/Table.cpp:3 defines game::LifeTable, declared in level/Lives.h:6"),
            ("an array of names", "ui/Names.cpp",
             include + "namespace game {\nconst char* const LifeNames[] = {\n    \"one\",\n};\n}\n",
             "ui/Names.cpp:3 defines game::LifeNames"),
            ("the second of two declared together", "editor/Retries.cpp",
             include + "namespace game {\nint Retries = 0;\n}\n",
             "editor/Retries.cpp:3 defines game::Retries, declared in level/Lives.h:8"),
            ("bool operator==(const A&, const A&) defined by the shell", "shell/Score.cpp",
             include + "namespace game {\nbool operator==(const Score& a, const Score& b) {\n"
             "    return a.Points == b.Points;\n}\n}\n",
             "shell/Score.cpp:3 defines game::operator==, declared in level/Lives.h:12"),
            ("operator<< written with its namespace", "ui/ScoreText.cpp",
             include + "std::ostream& game::operator<<(std::ostream& out, const game::Score& s) {\n"
             "    return out << s.Points;\n}\n",
             "ui/ScoreText.cpp:2 defines game::operator<<, declared in level/Lives.h:13"),
            ("a literal operator", "world/Points.cpp",
             include + "namespace game {\nScore operator\"\" _pts(unsigned long long points) { return {}; }\n}\n",
             "world/Points.cpp:3 defines game::operator\"\"_pts"),
        ]
        for what, path, text, message in cases:
            with self.subTest(what):
                code, out = self.check({path: text})
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)

    def test_what_passes(self):
        include = '#include "level/Lives.h"\n#include "level/Bonus.h"\n'
        cases = [
            ("defined in the declaration's layer", "level/Lives.cpp",
             "namespace game {\nint Lives = 3;\nconst int MaxLives = 5;\n"
             "bool operator==(const Score& a, const Score& b) { return a.Points == b.Points; }\n}\n"),
            ("defined in a peer of the declaration's layer", "shared/Lives.cpp",
             "int game::Retries = 0;\nstd::ostream& game::operator<<(std::ostream& o, const game::Score&) {\n"
             "    return o;\n}\n"),
            ("inline variables and operators: defined where they are written", "shell/Bonus.cpp",
             "namespace game {\nint Doubled = Bonus * 2;\n"
             "bool operator!=(const Bonus2& a, const Bonus2& b) { return a.Points != b.Points; }\n}\n"),
            ("the same names file-local, static, or in another namespace above", "shell/Own.cpp",
             "namespace game {\nnamespace {\nint Lives = 1;\nbool operator==(const Score&, const Score&) {\n"
             "    return true;\n}\n}\nstatic int Retries = 2;\n}\n"
             "namespace game::shell {\nint Lives = 3;\nbool operator==(const Score&, const Score&) { return false; }\n}\n"),
            ("uses above: reads, calls, an extern redeclared, locals, a member operator", "shell/Uses.cpp",
             "namespace game {\nextern int Lives;\nint Count = Lives + MaxLives;\n"
             "bool same = operator==(Score{}, Score{});\n"
             "void Reset() {\n    int Lives = 0;\n    Continues = Lives;\n}\n"
             "struct Tally {\n    bool operator==(const Tally&) const;\n};\n"
             "bool Tally::operator==(const Tally&) const { return true; }\n}\n"),
            ("extern blocks and extern templates", "shell/Linkage.cpp",
             'extern "C" {\nint Lives;\n}\nextern template class std::array<int, 3>;\n'),
            ("an operator overload the layer above declares itself", "shell/Tally.cpp",
             '#include "shell/Tally.h"\nnamespace game {\n'
             "bool operator==(const Tally& a, const Tally& b) { return true; }\n}\n"),
        ]
        for what, path, text in cases:
            with self.subTest(what):
                code, out = self.check({path: include + text,
                                        "shell/Tally.h": "namespace game {\nstruct Tally {};\n"
                                                         "bool operator==(const Tally& a, const Tally& b);\n}\n"})
                self.assertEqual(code, 0, out)


class RealTreeTest(unittest.TestCase):
    """The check on this repository's own src/, as it stands and with a planted variable and operator."""

    def test_the_tree_passes(self):
        code, out = run_check(REPO)
        self.assertEqual(code, 0, out)

    def test_a_planted_variable_and_operator_fail(self):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root, True)
        shutil.copytree(os.path.join(REPO, "src"), os.path.join(root, "src"))
        header = os.path.join(root, "src", "level", "Level.h")
        with open(header) as f:
            lines = f.read().count("\n")
        with open(header, "a") as f:
            f.write("namespace game {\nextern int PlantedLives;\n"
                    "bool operator==(const Level& a, const Level& b);\n}  // namespace game\n")
        shell = os.path.join(root, "src", "shell", "MainGame.cpp")
        with open(shell) as f:
            shell_lines = f.read().count("\n")
        with open(shell, "a") as f:
            f.write("namespace game {\nint PlantedLives = 3;\n"
                    "bool operator==(const Level& a, const Level& b) { return &a == &b; }\n}  // namespace game\n")
        code, out = run_check(root)
        self.assertEqual(code, 1, out)
        self.assertIn("shell/MainGame.cpp:%d defines game::PlantedLives, declared in level/Level.h:%d"
                      % (shell_lines + 2, lines + 2), out)
        self.assertIn("shell/MainGame.cpp:%d defines game::operator==, declared in level/Level.h:%d"
                      % (shell_lines + 3, lines + 3), out)
        self.assertEqual(out.count("definitions: "), 2, out)


if __name__ == "__main__":
    unittest.main()
