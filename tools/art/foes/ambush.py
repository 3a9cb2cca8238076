#!/usr/bin/env python3
"""Draws the hooded strangers of the ambush hall (the talking character look 17):

  content/characters/look17.png  4 frames x 6 rows of 32x32: a hooded figure in a long grey cloak;
                                 rows are the poses (0 standing, 1 walking right, 2 walking left,
                                 3 and 4 swaying, 5 turning to look), frames sway the cloak's hem

  content/foes/foe145.png        2 frames of 23x14: the lurker, a low spiny mound whose eyes blink

Run: python3 tools/art/foes/ambush.py [content folder].
"""

import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, shade  # noqa: E402

CLOAK = (104, 100, 112, 255)
HOOD_SHADOW = (30, 26, 36, 255)
EYE = (255, 120, 60, 255)
OUTLINE = (24, 20, 28, 255)
CELL = 32
FRAMES = 4
POSES = 6


def stranger(c, ox, oy, pose, frame):
    sway = (0, 1, 0, -1)[frame]
    lean = {1: 1, 2: -1}.get(pose, 0)
    # the cloak: a tall narrowing shape down to the hem
    for y in range(8, 31):
        half = 4 + (y - 8) // 3
        shift = lean * (y - 8) // 10 + (sway if y > 24 else 0)
        c.hline(ox + 16 - half + shift, ox + 16 + half + shift, oy + y, shade(CLOAK, 0.8 + 0.01 * (31 - y)))
    # the hood and the dark inside it
    c.disc(ox + 16 + lean, oy + 8, 6, CLOAK)
    c.disc(ox + 16 + lean + (1 if pose == 5 else 0), oy + 9, 4, HOOD_SHADOW)
    if pose in (3, 4, 5):  # a glint of eyes when they sway or turn
        c.px(ox + 14 + lean, oy + 9, EYE)
        c.px(ox + 18 + lean, oy + 9, EYE)
    if pose in (1, 2):  # a stride: feet showing under the hem
        step = 2 if frame % 2 else -2
        c.rect(ox + 12 + step, oy + 30, 3, 2, OUTLINE)
        c.rect(ox + 18 - step, oy + 30, 3, 2, OUTLINE)


def sheet():
    c = Canvas(CELL * FRAMES, CELL * POSES)
    for pose in range(POSES):
        for frame in range(FRAMES):
            stranger(c, frame * CELL, pose * CELL, pose, frame)
    c.outline(OUTLINE)
    return c


def lurker():
    c = Canvas(46, 14)
    body = (70, 40, 60, 255)
    for f in range(2):
        ox = f * 23
        c.ellipse(ox + 11, 10, 10, 5, body)
        for k in range(5):  # spines, swaying a pixel between the frames
            x = ox + 3 + k * 4 + (f if k % 2 else -f)
            c.line(ox + 3 + k * 4, 7, x, 1 + (k % 2), shade(body, 1.4))
        eye = EYE if f == 0 else shade(EYE, 0.5)
        c.px(ox + 8, 9, eye)
        c.px(ox + 14, 9, eye)
    c.outline(OUTLINE)
    return c


def main():
    content = content_folder()
    out = os.path.join(content, "characters")
    os.makedirs(out, exist_ok=True)
    sheet().save(os.path.join(out, "look17.png"))
    foes = os.path.join(content, "foes")
    os.makedirs(foes, exist_ok=True)
    lurker().save(os.path.join(foes, "foe145.png"))


if __name__ == "__main__":
    main()
