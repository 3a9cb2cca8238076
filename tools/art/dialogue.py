#!/usr/bin/env python3
"""Draws the dialogue art in the sizes the game reads:

  content/dialogue/tail.png       the pointer under a dialogue box (8x6, drawn at scale 4), pointing
                                  down-left toward the speaker; the box mirrors it for the other side
  content/characters/lookNN.png   talking characters' sheets: 16x16 cells, frame across, pose down
                                  (row 0 idle, 1 walk, 2 a look of its own, 3 spare); two frames a row

Only the characters the demo world places are drawn; the game shows a placeholder for the others.
Run: python3 tools/art/dialogue.py [content folder].
"""

import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, shade  # noqa: E402

OUTLINE = (24, 20, 28, 255)
WHITE = (255, 255, 255, 255)


def tail():
    c = Canvas(8, 6)
    # A white wedge with a black edge, wide at the top where it meets the panel's bottom rule.
    for y in range(6):
        x0, x1 = y // 2, 7 - y
        for x in range(x0, x1 + 1):
            edge = x in (x0, x1) or y == 5
            c.px(x, y, OUTLINE if edge else WHITE)
    return c


def hermit_cell(c, ox, oy, frame, pose, robe, hood, skin):
    """A small hooded figure with a staff; frame 1 shifts the body a pixel (breathing or a step)."""
    bob = 1 if frame == 1 and pose in (0, 2) else 0
    step = frame if pose == 1 else 0
    top = oy + 3 + bob
    # staff
    c.vline(ox + 12, oy + 2, oy + 15, (120, 86, 50, 255))
    c.px(ox + 12, oy + 1, (255, 190, 80, 255) if pose == 2 and frame == 1 else (200, 150, 70, 255))
    # hood and face
    c.rect(ox + 5, top, 6, 5, hood)
    c.rect(ox + 6, top + 2, 4, 3, skin)
    c.px(ox + 7, top + 3, OUTLINE)
    c.px(ox + 9, top + 3, OUTLINE)
    # robe widening to the ground
    for i, y in enumerate(range(top + 5, oy + 15)):
        w = 6 + i // 2
        c.rect(ox + 8 - w // 2, y, w, 1, robe if i % 4 else shade(robe, 0.85))
    # feet
    c.rect(ox + 5 + step, oy + 15, 2, 1, OUTLINE)
    c.rect(ox + 9 - step, oy + 15, 2, 1, OUTLINE)
    # arm on the staff
    c.rect(ox + 10, top + 6, 2, 1, skin)


def character_sheet(robe, hood, skin):
    c = Canvas(32, 64)
    for pose in range(4):
        for frame in range(2):
            hermit_cell(c, frame * 16, pose * 16, frame, pose, robe, hood, skin)
    c.outline(OUTLINE)
    return c


def main():
    content = content_folder()
    os.makedirs(os.path.join(content, "dialogue"), exist_ok=True)
    os.makedirs(os.path.join(content, "characters"), exist_ok=True)
    tail().save(os.path.join(content, "dialogue", "tail.png"))
    # look 21: the hermit of the grotto, in moss green with a brown hood
    character_sheet((82, 112, 70, 255), (110, 78, 52, 255), (236, 196, 160, 255)).save(
        os.path.join(content, "characters", "look21.png"))


if __name__ == "__main__":
    main()
