#!/usr/bin/env python3
"""Checks that includes in src/ run with the layering, from the framework up to the shell:

    fw                      the framework layer (over SDL and OpenGL)
    names                   the name catalogues of stored texts (kinds, levels, assets, cues, ...)
    shared level progress   the shared state and its services, the level model, the progress records
    combat player objects   the kinds
    enemies dialogue
    world                   the catalogues, readers, setup and scripts that know every kind
    ui                      the title screen, the HUD, the menus and the other overlays
    gameplay                the gameplay screen and its passes, which show the overlays
    rooms editor            the rooms' scripts and the editor over gameplay
    shell                   the game object (MainGame), its splash screen, saves and settings

A file includes its own folder and the folders below it; folders on one line are peers. The shell
is counted like any folder: every layer finds the singletons through the shared state
(shared/GameState.h) and names stored texts through names/, both below it. Two rules admit no
exception: src/fw/ includes no game folder, and only src/fw/ includes SDL or OpenGL headers. Every other upward include that exists today
is listed in tools/layer_exceptions.txt, a list that may only shrink: a new upward include fails, and
so does a listed one that is gone (so the list is rewritten and cannot grow back unseen).

Run: python3 tools/check_layers.py [ROOT]                      (check)
     python3 tools/check_layers.py [ROOT] --write-exceptions   (rewrite the list from the tree)
"""

import os
import re
import sys

RANK = {"fw": 0, "names": 1, "shared": 2, "level": 2, "progress": 2, "combat": 3, "player": 3, "objects": 3,
        "enemies": 3, "dialogue": 3, "world": 4, "ui": 5, "gameplay": 6, "rooms": 7, "editor": 7, "shell": 8}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
PLATFORM = re.compile(r"^(SDL2?/|SDL[_.]|epoxy/|GL/|GLES|EGL/)")
EXCEPTIONS = os.path.join("tools", "layer_exceptions.txt")
HEADER = ("# Includes that run against the layering (tools/check_layers.py), as they stand today.\n"
          "# The list may only shrink: remove a line when its include is gone.\n")


def folder_of(path):
    """The game folder of a path relative to src/ (None for src/main.cpp and the like)."""
    parts = path.replace("\\", "/").split("/")
    return parts[0] if len(parts) > 1 and parts[0] in RANK else None


def scan(root):
    """(hard faults, upward includes) of the tree: lists of 'file -> included' lines."""
    src = os.path.join(root, "src")
    hard, upward = [], []
    for dirpath, _, filenames in os.walk(src):
        for name in sorted(filenames):
            if not name.endswith((".cpp", ".h")):
                continue
            rel = os.path.relpath(os.path.join(dirpath, name), src).replace(os.sep, "/")
            here = folder_of(rel)
            with open(os.path.join(dirpath, name), encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    included = m.group(1)
                    entry = "%s -> %s" % (rel, included)
                    if PLATFORM.match(included) and here != "fw" and here is not None:
                        hard.append(entry + "  (only src/fw/ speaks to SDL or OpenGL)")
                        continue
                    there = folder_of(included)
                    if here is None or there is None or there == here:
                        continue
                    if here == "fw":
                        hard.append(entry + "  (the framework includes no game folder)")
                    elif RANK[there] > RANK[here]:
                        upward.append(entry)
    return hard, sorted(set(upward))


def read_exceptions(root):
    path = os.path.join(root, EXCEPTIONS)
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    hard, upward = scan(root)
    if "--write-exceptions" in sys.argv:
        with open(os.path.join(root, EXCEPTIONS), "w", encoding="utf-8") as f:
            f.write(HEADER + "".join(u + "\n" for u in upward))
        print("check_layers: wrote %d exceptions" % len(upward))
    else:
        listed = read_exceptions(root)
        new = [u for u in upward if u not in listed]
        gone = sorted(listed - set(upward))
        for u in new:
            print("new upward include: " + u)
        for g in gone:
            print("listed but gone (remove it from %s): %s" % (EXCEPTIONS, g))
        if new or gone:
            hard.append("%d new, %d gone" % (len(new), len(gone)))
    for h in hard:
        print("layering: " + h)
    if hard:
        sys.exit(1)
    print("check_layers: includes run with the layering (%d listed exceptions)" % len(upward))


if __name__ == "__main__":
    main()
