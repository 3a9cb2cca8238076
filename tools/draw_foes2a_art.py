#!/usr/bin/env python3
"""Draws the sheets of the shield walker, the pop-up shooter, the wall crawler, the bouncer and the
dropping block in the frame sizes the game reads (frames run across; content/foes/<name>.png).

  shield_walker 3 x 29x33 (two walking frames, then the turn; the shield on the right, its front)

Run: python3 tools/draw_foes2a_art.py [content folder].
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pixelart import Canvas, mix  # noqa: E402

OUTLINE = (24, 16, 22, 255)
WHITE = (255, 255, 255, 255)
STEEL = (120, 130, 150)
DARK = (60, 64, 80)
BRONZE = (190, 140, 60)
EYE = (255, 80, 60)
MOSS = (90, 140, 70)


def shield_walker():
    c = Canvas(3 * 29, 33)
    for f in range(3):
        ox = f * 29
        # legs: a stride in the two walking frames, feet together in the turn
        stride = (-3, 3, 0)[f]
        c.rect(ox + 9 + stride, 22, 3, 10, DARK)
        c.rect(ox + 14 - stride, 22, 3, 10, DARK)
        c.rect(ox + 7 + stride, 31, 6, 2, DARK)
        c.rect(ox + 13 - stride, 31, 6, 2, DARK)
        # body and head
        c.rect(ox + 7, 8, 12, 15, MOSS)
        c.rect(ox + 8, 9, 4, 12, mix(MOSS, WHITE, 0.3))
        c.disc(ox + 13, 5, 4, MOSS)
        c.px(ox + 15, 4, EYE)
        c.px(ox + 16, 4, EYE)
        # the shield on the facing side; turned edge-on in the turn
        if f < 2:
            c.rect(ox + 20, 4, 6, 24, BRONZE)
            c.vline(ox + 21, 5, 26, mix(BRONZE, WHITE, 0.45))
            c.px(ox + 23, 15, STEEL)
        else:
            c.rect(ox + 12, 4, 3, 24, BRONZE)
    c.outline(OUTLINE)
    return c


def sheets():
    return {
        "shield_walker": shield_walker(),
    }


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")
    folder = os.path.join(content, "foes")
    os.makedirs(folder, exist_ok=True)
    for name, canvas in sheets().items():
        canvas.save(os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main()
