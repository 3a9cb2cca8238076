"""Tests of the definition check on small trees: a GameState member defined outside src/shared/ fails,
wherever it is and however it is written, and an interface's implementation does not; a free function
defined in a layer above its declaration fails, one of the same name that is not its definition does not.
Run: python3 -m unittest discover -s tools/tests"""

import contextlib
import io
import os
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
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


class CheckDefinitionsTest(unittest.TestCase):
    def check(self, files):
        root = tempfile.mkdtemp()
        for path, text in dict(HEADERS, **files).items():
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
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


if __name__ == "__main__":
    unittest.main()
