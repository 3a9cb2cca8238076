#!/usr/bin/env python3
"""The demo world's test (`make test` runs it): the committed level files, area map and map pictures
are what tools/rooms builds, and they pass check_levels.py, check_reach.py and check_story.py (every level
the code names has a map that a player reaches, every kind is met, every script started).
Run: python3 tools/check_world.py [content folder] [part...]. With parts named (rebuild, and the checks'
module names), only those run, so that CTest can run the parts side by side. Exits 1 on any problem."""

import contextlib
import filecmp
import io
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import build_levels  # noqa: E402
import check_levels  # noqa: E402
import check_reach  # noqa: E402
import check_story  # noqa: E402

CHECKS = [check_levels, check_reach, check_story]


def built_files(folder):
    """The files build_levels.py writes, relative to the content folder."""
    found = []
    for base, _, files in os.walk(folder):
        for f in files:
            found.append(os.path.relpath(os.path.join(base, f), folder))
    return sorted(found)


def stale_files(content):
    """Files whose committed bytes differ from a fresh build (or that the build makes and git lacks)."""
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        with contextlib.redirect_stdout(io.StringIO()):
            build_levels.build(scratch)
        for rel in built_files(scratch):
            committed = os.path.join(content, rel)
            if not os.path.exists(committed):
                problems.append("%s: built by the room scripts but missing from content/" % rel)
            elif not filecmp.cmp(committed, os.path.join(scratch, rel), shallow=False):
                problems.append("%s: differs from what the room scripts build (run tools/build_levels.py)" % rel)
        level_folder = os.path.join(content, build_levels.LEVEL_FOLDER)
        built_levels = set(os.listdir(os.path.join(scratch, build_levels.LEVEL_FOLDER)))
        for f in sorted(os.listdir(level_folder)):
            if f not in built_levels:
                problems.append("%s/%s: no room module builds it" % (build_levels.LEVEL_FOLDER, f))
    return problems


REBUILD = "rebuild"


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                                  "content")
    content = os.path.normpath(content)
    known = [REBUILD] + [check.__name__ for check in CHECKS]
    parts = sys.argv[2:] or known
    unknown = [p for p in parts if p not in known]
    if unknown:
        print("unknown part(s): %s (known: %s)" % (", ".join(unknown), ", ".join(known)))
        return 1
    failed = False
    if REBUILD in parts:
        for p in stale_files(content):
            print(p)
            failed = True
    for check in CHECKS:
        if check.__name__ not in parts:
            continue
        saved = sys.argv
        sys.argv = [check.__file__, content]
        try:
            failed = check.main() != 0 or failed
        finally:
            sys.argv = saved
    print("world check", "FAILED" if failed else "passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
