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


class CheckLayersTest(unittest.TestCase):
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


if __name__ == "__main__":
    unittest.main()
