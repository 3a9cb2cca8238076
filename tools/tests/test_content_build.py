"""Tests of the tools folder's layout: the content build runs every art script, each art script
finds the shared modules and the content folder from where it lies, and the README names every
script; and of the helpers the art scripts share. Run: python3 -m unittest discover -s tools/tests"""

import glob
import importlib.util
import os
import re
import sys
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

import pixelart  # noqa: E402


def art_scripts():
    """Every art script, relative to the tools folder (art/<folder>.py and art/<folder>/<family>.py)."""
    found = glob.glob(os.path.join(TOOLS, "art", "*.py")) + glob.glob(os.path.join(TOOLS, "art", "*", "*.py"))
    return sorted(os.path.relpath(p, TOOLS).replace(os.sep, "/") for p in found)


def read(name):
    with open(os.path.join(TOOLS, name), encoding="utf-8") as f:
        return f.read()


class ContentBuildTest(unittest.TestCase):
    def test_the_build_runs_every_art_script_once(self):
        build = read("build_content.sh")
        scripts = art_scripts()
        self.assertGreater(len(scripts), 30)
        for script in scripts:
            self.assertEqual(build.count('"$here/%s"' % script), 1, script)

    def test_every_art_script_points_at_the_tools_folder(self):
        for script in art_scripts():
            name = "art_layout_" + script.replace("/", "_")[:-3]
            spec = importlib.util.spec_from_file_location(name, os.path.join(TOOLS, script))
            module = importlib.util.module_from_spec(spec)
            spec.loader.exec_module(module)
            self.assertEqual(os.path.normpath(module.TOOLS), os.path.normpath(TOOLS), script)

    def test_the_readme_names_every_script(self):
        readme = read("README.md")
        tops = glob.glob(os.path.join(TOOLS, "*.py")) + glob.glob(os.path.join(TOOLS, "*.sh"))
        names = [os.path.basename(p) for p in tops] + [os.path.basename(p) for p in art_scripts()]
        self.assertGreater(len(names), 50)
        for name in names:
            self.assertRegex(readme, r"[`/]%s[` ]" % re.escape(name), name)


class SharedArtHelpersTest(unittest.TestCase):
    def test_a_silhouette_is_the_opaque_pixels_of_the_cell_in_one_colour(self):
        src = pixelart.Canvas(4, 2)
        src.px(1, 0, (10, 20, 30, 255))
        src.px(3, 1, (200, 0, 0, 40))  # faint but not clear: part of the outline
        src.px(0, 1, (9, 9, 9, 255))  # outside the cell copied
        dst = pixelart.Canvas(6, 4)
        pixelart.silhouette(src, 1, 0, 3, 2, dst, 2, 1)
        lit = {(x, y) for y in range(dst.height) for x in range(dst.width) if dst.get(x, y)[3] > 0}
        self.assertEqual(lit, {(2, 1), (4, 2)})
        self.assertEqual(dst.get(2, 1), pixelart.WHITE)
        pixelart.whole_silhouette(src, dst, 0, 2, (1, 2, 3, 255))
        self.assertEqual(dst.get(0, 3), (1, 2, 3, 255))

    def test_the_content_folder_is_the_first_argument_else_the_repositorys(self):
        saved = sys.argv
        try:
            sys.argv = ["script.py", "/elsewhere"]
            self.assertEqual(pixelart.content_folder(), "/elsewhere")
            sys.argv = ["script.py"]
            repository = os.path.normpath(os.path.join(TOOLS, "..", "content"))
            self.assertEqual(os.path.normpath(pixelart.content_folder()), repository)
        finally:
            sys.argv = saved
