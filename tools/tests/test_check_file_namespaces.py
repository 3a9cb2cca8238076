"""Tests of the unity-batch check on small trees: which shapes of file-scope locals it lets through,
which it fails on (each with what to do), and that its list of standing exceptions can only shrink.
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

WRAPPED = """#include "enemies/Crawler.h"
namespace game {
namespace CrawlerFile {
namespace {
constexpr float kSpeed = 2.0f;  // a brace in a comment: {
const char* kName = "namespace { in a string";
struct Step { int Frames; };
}  // namespace
}  // namespace CrawlerFile

Crawler::Crawler() : Enemy(CrawlerFile::kSpeed, Setup{1, 2}) {}

void Crawler::Update() {
    using namespace CrawlerFile;
    Speed = kSpeed;
    auto step = [] { return Step{3}; };
}
}  // namespace game
"""


class CheckFileNamespacesTest(unittest.TestCase):
    def tree(self, files, exceptions=None):
        root = tempfile.mkdtemp()
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        if exceptions is not None:
            os.makedirs(os.path.join(root, "tools"), exist_ok=True)
            with open(os.path.join(root, check_file_namespaces.EXCEPTIONS), "w") as f:
                f.write("".join(e + "\n" for e in exceptions))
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

    def test_locals_in_the_files_own_namespace_pass(self):
        files = {
            "src/enemies/Crawler.cpp": WRAPPED,
            "tests/enemies/CrawlerTest.cpp": "namespace CrawlerTestFile {\nnamespace {\nTEST(A, B) {}\n}\n}\n",
            "src/fw/Blit.cpp": "namespace fw::BlitFile {\nnamespace {\nint kRows = 2;\n}\n}\n",
            "src/shell/Plain.cpp": "namespace game {\nvoid Plain() {}\n}\n",
        }
        code, out = self.check(self.tree(files, exceptions=[]))
        self.assertEqual(code, 0, out)

    def test_what_fails(self):
        cases = [
            ("a bare anonymous namespace", {"src/a/Crawler.cpp": "namespace game {\nnamespace {\nint k;\n}\n}\n"},
             "anonymous namespace outside namespace CrawlerFile"),
            ("one at file scope", {"tests/a/CrawlerTest.cpp": "namespace {\nTEST(A, B) {}\n}\n"},
             "wrap the file's locals as 'namespace CrawlerTestFile"),
            ("an anonymous namespace below the file's, not directly in it",
             {"src/a/Crawler.cpp": "namespace CrawlerFile {\nnamespace inner {\nnamespace {\n}\n}\n}\n"},
             "anonymous namespace outside namespace CrawlerFile"),
            ("another file's namespace, as a copied file keeps it",
             {"src/a/Crawler.cpp": WRAPPED, "src/a/Hopper.cpp": WRAPPED.replace('Crawler.h', 'Hopper.h')},
             "namespace CrawlerFile belongs to Crawler.cpp: this file's namespace is HopperFile"),
            ("a using-directive at namespace scope",
             {"src/a/Crawler.cpp": "namespace game {\nusing namespace song;\n}\n"},
             "'using namespace' at namespace scope"),
            ("two files with one stem", {"src/a/Music.cpp": "", "src/b/Music.cpp": ""},
             "one stem, one namespace MusicFile"),
        ]
        for what, files, message in cases:
            with self.subTest(what):
                code, out = self.check(self.tree(files, exceptions=[]))
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)

    def test_a_using_directive_inside_a_function_or_the_files_namespace_passes(self):
        text = ("namespace game {\nnamespace CrawlerFile {\nusing namespace song;\n}\n"
                "void F() {\n    using namespace CrawlerFile;\n}\n}\n")
        self.assertEqual(self.check(self.tree({"src/a/Crawler.cpp": text}, exceptions=[]))[0], 0)

    def test_the_exceptions_only_shrink(self):
        bare = {"src/a/Crawler.cpp": "namespace game {\nnamespace {\nint k;\n}\n}\n"}
        self.assertEqual(self.check(self.tree(bare, ["src/a/Crawler.cpp"]))[0], 0)
        code, out = self.check(self.tree({"src/a/Crawler.cpp": WRAPPED}, ["src/a/Crawler.cpp"]))
        self.assertEqual(code, 1)
        self.assertIn("needs no exception now", out)


if __name__ == "__main__":
    unittest.main()
