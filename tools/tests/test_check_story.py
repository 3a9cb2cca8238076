"""Tests of the world's story check: it fails when a map the code names, a placement of a kind or the
start of a script is taken away, and when a map is reached by nothing.
Run: python3 -m unittest discover -s tools/tests"""

import os
import re
import shutil
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

import check_story  # noqa: E402

MAPS = os.path.join(os.path.dirname(TOOLS), "content", "maps")


class StoryCheckTest(unittest.TestCase):
    def setUp(self):
        self.content = tempfile.mkdtemp(prefix="story-check-")
        self.maps = os.path.join(self.content, "maps")
        shutil.copytree(MAPS, self.maps)

    def tearDown(self):
        shutil.rmtree(self.content)

    def edit(self, name, change):
        path = os.path.join(self.maps, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        changed = change(text)
        self.assertNotEqual(changed, text, "the edit of %s changed nothing" % name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(changed)

    def test_the_demo_world_passes(self):
        self.assertEqual(check_story.problems(self.content), [])

    def test_each_removal_is_found(self):
        cases = [
            ("a map the warp menu names", lambda: os.remove(os.path.join(self.maps, "warp_3.tmx")),
             "warp_3.tmx: named by"),
            ("the only shield station", lambda: self.edit("reactor.tmx", lambda t: re.sub(
                r'  <object id="\d+" name="ShieldStation"[^\n]*/>\n', "", t)), "kind ShieldStation:"),
            ("the only start of script 1020", lambda: self.edit("shrine.tmx", lambda t: t.replace(
                'value="1020"', 'value="0"')), "script 1020:"),
            ("a map nothing leads to", lambda: shutil.copy(os.path.join(self.maps, "shrine.tmx"),
                                                          os.path.join(self.maps, "nowhere.tmx")),
             "nowhere.tmx: no door"),
        ]
        for what, remove, expected in cases:
            with self.subTest(what):
                self.tearDown()
                self.setUp()
                remove()
                found = check_story.problems(self.content)
                self.assertTrue(any(p.startswith(expected) for p in found), found)


if __name__ == "__main__":
    unittest.main()
