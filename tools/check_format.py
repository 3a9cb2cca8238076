#!/usr/bin/env python3
"""Checks that every C++ file of the tree matches .clang-format: clang-format's dry run over src/,
tests/, bench/, fuzz/ and tools/, failing with the files (and first lines) that differ.

Run: python3 tools/check_format.py [ROOT]          (check; exit 1 on a file that does not match)
     python3 tools/check_format.py [ROOT] --fix    (format those files in place)
"""

import concurrent.futures
import os
import shutil
import subprocess
import sys

FOLDERS = ("src", "tests", "bench", "fuzz", "tools")
SUFFIXES = (".cpp", ".h", ".hpp", ".cc")
# Debian names the versioned binary too; the plain name is enough where only one is installed.
CANDIDATES = ("clang-format", "clang-format-14", "clang-format-15", "clang-format-16")
FILES_PER_CALL = 40


def find_clang_format():
    for name in CANDIDATES:
        path = shutil.which(name)
        if path:
            return path
    return None


def sources(root):
    found = []
    for folder in FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames[:] = [d for d in dirnames if not d.startswith((".", "build"))]
            found += [os.path.join(dirpath, f) for f in filenames if f.endswith(SUFFIXES)]
    return sorted(found)


def dry_run(tool, files):
    """The files of this batch that clang-format would change, each with its first complaint."""
    run = subprocess.run([tool, "--dry-run", "--Werror"] + files, capture_output=True, text=True)
    if run.returncode == 0:
        return []
    bad = {}
    for line in run.stderr.splitlines():
        for f in files:
            if line.startswith(f + ":") and f not in bad:
                bad[f] = line
    if not bad:  # the tool itself failed (not a formatting difference): say so
        raise RuntimeError(run.stderr.strip() or "clang-format failed")
    return sorted(bad.items())


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    fix = "--fix" in sys.argv
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    tool = find_clang_format()
    if tool is None:
        sys.exit("check_format: clang-format is not installed (scripts/install-deps installs it)")
    files = sources(root)
    batches = [files[i:i + FILES_PER_CALL] for i in range(0, len(files), FILES_PER_CALL)]
    if fix:
        for batch in batches:
            subprocess.run([tool, "-i"] + batch, check=True)
        print("check_format: formatted %d files" % len(files))
        return
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        results = list(pool.map(lambda b: dry_run(tool, b), batches))
    bad = [item for batch in results for item in batch]
    for path, first in bad:
        print("%s\n    %s" % (os.path.relpath(path, root), first.split(": ", 1)[-1]))
    if bad:
        print("check_format: %d of %d files do not match .clang-format "
              "(python3 tools/check_format.py --fix formats them)" % (len(bad), len(files)))
        sys.exit(1)
    print("check_format: %d files match .clang-format" % len(files))


if __name__ == "__main__":
    main()
