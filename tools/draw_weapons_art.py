#!/usr/bin/env python3
"""Draws the sheets of the player's weapons, their muzzle flashes, shots and bombs, and the block
that shots wear down, in the frame sizes the game reads from them:

  content/objects/hit_break_block  19x17 frames: the hit count 0..4 across, two looks down (rows 0, 17)

Run: python3 tools/draw_weapons_art.py [content folder].
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pixelart import Canvas, hash01, mix, shade  # noqa: E402

OUTLINE = (22, 18, 26, 255)
STONE = [(150, 132, 118), (120, 104, 94), (92, 78, 72)]
METAL = [(168, 178, 196), (124, 134, 156), (84, 92, 112)]


def crack(c, ox, oy, seed, hits, w, h):
    """Cracks spreading from the middle, more with every hit."""
    dark = (40, 30, 30, 255)
    for k in range(hits * 2):
        x, y = ox + w // 2, oy + h // 2
        a = hash01(seed, k) * math.tau
        for step in range(3 + hits):
            x2 = x + int(round(math.cos(a) * 2))
            y2 = y + int(round(math.sin(a) * 2))
            c.line(x, y, max(ox + 1, min(ox + w - 3, x2)), max(oy + 1, min(oy + h - 2, y2)), dark)
            x, y = max(ox + 1, min(ox + w - 3, x2)), max(oy + 1, min(oy + h - 2, y2))
            a += (hash01(seed, k, step) - 0.5) * 1.4


def hit_break_block():
    """A block drawn 76x68 over its 64x64 box: 4 pixels of overhang left, 8 right, 4 below."""
    w, h = 19, 17
    c = Canvas(w * 5, h * 2)
    for row, palette in enumerate((STONE, METAL)):
        for hits in range(5):
            ox, oy = hits * w, row * h
            # The body covers the box: pixels 1..16 across, 0..15 down; a shadow lip below.
            c.rect(ox + 1, oy, 16, 16, palette[1])
            c.rect(ox + 1, oy, 16, 2, palette[0])
            c.rect(ox + 1, oy + 14, 16, 2, palette[2])
            c.rect(ox + 2, oy + 16, 16, 1, (0, 0, 0, 90))
            for k in range(6):
                x = ox + 2 + int(hash01(row, k) * 13)
                y = oy + 3 + int(hash01(row, k, 1) * 10)
                c.px(x, y, palette[0] if k % 2 else palette[2])
            c.frame(ox + 1, oy, 16, 16, OUTLINE)
            crack(c, ox, oy, 7 + row, hits, w, h)
    return c


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")
    os.makedirs(os.path.join(content, "objects"), exist_ok=True)
    hit_break_block().save(os.path.join(content, "objects", "hit_break_block.png"))


if __name__ == "__main__":
    main()
