"""Tests of the shared state's definition check on small trees: a GameState member defined outside
src/shared/ fails, wherever it is and however it is written, and an interface's implementation does not.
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
}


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
