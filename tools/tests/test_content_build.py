"""Tests of the tools folder's layout: the content build runs every art script, each art script
finds the shared modules and the content folder from where it lies, and the README names every
script. Run: python3 -m unittest discover -s tools/tests"""

import glob
import importlib.util
import os
import re
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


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
