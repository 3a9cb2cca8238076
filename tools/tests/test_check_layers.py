"""Tests of the include-direction check on small trees: which includes it lets through, which it
fails on, and that its list of standing exceptions can only shrink.
Run: python3 -m unittest discover -s tools/tests"""

import contextlib
import io
import os
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

import check_layers  # noqa: E402


class LayerTreeCase(unittest.TestCase):
    """Small trees under a temporary root, and the check's exit code and output on them."""

    def tree(self, files, exceptions=None):
        root = tempfile.mkdtemp()
        for path, text in files.items():
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        if exceptions is not None:
            os.makedirs(os.path.join(root, "tools"), exist_ok=True)
            with open(os.path.join(root, check_layers.EXCEPTIONS), "w") as f:
                f.write("".join(e + "\n" for e in exceptions))
        return root

    def check(self, root):
        out = io.StringIO()
        argv = sys.argv
        sys.argv = ["check_layers.py", root]
        try:
            with contextlib.redirect_stdout(out):
                check_layers.main()
            return 0, out.getvalue()
        except SystemExit as e:
            return e.code, out.getvalue()
        finally:
            sys.argv = argv


class CheckLayersTest(LayerTreeCase):
    def test_includes_with_the_layering_pass(self):
        root = self.tree({
            "objects/Crate.cpp": '#include "objects/Crate.h"\n#include "level/Level.h"\n#include "fw/Vector2.h"\n',
            "gameplay/Screen.cpp": '#include "objects/Crate.h"\n#include <vector>\n',
            "enemies/Foe.cpp": '#include "shared/GameState.h"\n#include "names/KindNames.h"\n',
            "shell/MainGame.cpp": '#include "gameplay/Screen.h"\n',
        }, exceptions=[])
        self.assertEqual(self.check(root)[0], 0)

    def test_what_fails(self):
        cases = [
            ("an upward include", {"objects/Crate.cpp": '#include "gameplay/Screen.h"\n'}, "new upward include"),
            ("a kind reaching the application", {"enemies/Foe.cpp": '#include "shell/MainGame.h"\n'},
             "new upward include"),
            ("the framework reaching the game", {"fw/Draw.cpp": '#include "shell/MainGame.h"\n'},
             "the framework includes no game folder"),
            ("SDL outside the framework", {"ui/Menu.cpp": "#include <SDL2/SDL.h>\n"}, "only src/fw/"),
            ("OpenGL outside the framework", {"gameplay/Glow.cpp": "#include <epoxy/gl.h>\n"}, "only src/fw/"),
        ]
        for what, files, message in cases:
            with self.subTest(what):
                code, out = self.check(self.tree(files, exceptions=[]))
                self.assertEqual(code, 1)
                self.assertIn(message, out)

    def test_the_exceptions_only_shrink(self):
        files = {"objects/Crate.cpp": '#include "gameplay/Screen.h"\n'}
        self.assertEqual(self.check(self.tree(files, ["objects/Crate.cpp -> gameplay/Screen.h"]))[0], 0)
        code, out = self.check(self.tree({"objects/Crate.cpp": ""}, ["objects/Crate.cpp -> gameplay/Screen.h"]))
        self.assertEqual(code, 1)
        self.assertIn("listed but gone", out)


class DefinitionLayersTest(LayerTreeCase):
    """What a file defines counts as a use of the layer of the header that declares the class."""

    HEADERS = {
        "shared/GameState.h": "class GameState {\npublic:\n    static void PlaySound();\n    static int Count;\n};\n",
        "shared/Sounds.h": "class Sounds {\npublic:\n    virtual void Play() = 0;\n};\n",
        "ui/Hud.h": '#include "shared/Sounds.h"\nclass Hud {\npublic:\n    enum class Mode { On };\n'
                    "    void Draw();\n};\n",
        "objects/Crate.h": "struct Crate {\n    void Push();\n};\n",
        "shell/ShellSounds.h": '#include "shared/Sounds.h"\nclass ShellSounds final : public Sounds {\n'
                               "    void Play() override;\n};\n",
        "level/Level.h": '#include "shared/GameState.h"\nclass Level {};\n',
        "gameplay/Screen.h": '#include "ui/Hud.h"\nclass Screen {\n    void Show(Hud::Mode mode);\n'
                             "    void Pick(const Hud::Mode (&modes)[2]);\n};\n",
    }

    def run_tree(self, files):
        return self.check(self.tree(dict(self.HEADERS, **files), exceptions=[]))

    def test_what_passes(self):
        cases = [
            ("a kind's own members", {"objects/Crate.cpp": '#include "objects/Crate.h"\nvoid Crate::Push() {}\n'}),
            ("an interface implemented above, a class of its own",
             {"shell/ShellSounds.cpp": '#include "shell/ShellSounds.h"\nvoid ShellSounds::Play() {}\n'}),
            ("a member of a class the file declares itself",
             {"shell/Main.cpp": "namespace {\nstruct Sounds {\n    void Play();\n};\n}\nvoid Sounds::Play() {}\n"}),
            ("a call, a parameter's type and a value are no definitions",
             {"gameplay/Screen.cpp": '#include "gameplay/Screen.h"\n'
                                     "void Screen::Show(Hud::Mode mode = Hud::Mode::On) {\n"
                                     "    GameState::PlaySound();\n}\n"
                                     "void Screen::Pick(const Hud::Mode (&modes)[2]) {}\n"
                                     "int kCount = GameState::Count;\nconst Hud::Mode kMode{Hud::Mode::On};\n"}),
            ("a peer's member (checked by check_definitions, not here)",
             {"level/Level.cpp": '#include "level/Level.h"\nint GameState::Count = 0;\n'}),
            ("a use inside a function-scope macro",
             {"shell/Reset.cpp": "void Reset() {\n#define S(N) GameState::N = {};\n}\n"}),
        ]
        for what, files in cases:
            with self.subTest(what):
                code, out = self.run_tree(files)
                self.assertEqual(code, 0, out)

    def test_what_fails(self):
        cases = [
            ("a shared function defined by the shell",
             {"shell/Main.cpp": '#include "shared/GameState.h"\nvoid GameState::PlaySound() {}\n'},
             "shell/Main.cpp defines GameState::PlaySound  (a member shared/GameState.h declares: shared/ runs shell/"),
            ("a shared static defined by the shell",
             {"shell/State.cpp": '#include "shared/GameState.h"\nnamespace game {\nint GameState::Count = 0;\n}\n'},
             "shell/State.cpp defines GameState::Count"),
            ("statics defined through a macro",
             {"shell/State.cpp": '#include "shared/GameState.h"\n'
                                 "#define STATE(Type, Name) decltype(GameState::Name) GameState::Name{};\n"
                                 "STATE(int, Count)\n"},
             "shell/State.cpp defines GameState::Name"),
            ("a kind defining a member of a layer above",
             {"objects/Crate.cpp": '#include "ui/Hud.h"\nvoid Hud::Draw() {}\n'},
             "objects/Crate.cpp defines Hud::Draw  (a member of ui/Hud.h, a layer above)"),
        ]
        for what, files, message in cases:
            with self.subTest(what):
                code, out = self.run_tree(files)
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)


if __name__ == "__main__":
    unittest.main()
