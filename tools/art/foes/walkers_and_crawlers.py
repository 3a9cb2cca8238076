#!/usr/bin/env python3
"""Draws the sheets of the shield walker, the pop-up shooter, the wall crawler, the bouncer and the
dropping block in the frame sizes the game reads (frames run across; content/foes/<name>.png).

  shield_walker 3 x 29x33 (two walking frames, then the turn; the shield on the right, its front)
  popup_shooter 6 x 2 rows of 64x48 (closed, opening, fully open; the second row white for the hit
         flash); popup_glow 60x46 (the charge glow, its muzzle end at the left)
  wall_crawler 4 x 25x25 (its legs in four steps; drawn feet down, the game mirrors it)
  foe129 4 x 20x20 (the bouncer's spinning spikes)
  dropping_block 9 x 54x38 (waiting, two trembling, three falling, three landed; the game runs the
         landed and falling frames backward as it climbs and settles)

Run: python3 tools/art/foes/walkers_and_crawlers.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, mix, save_sheets, silhouette  # noqa: E402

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


def popup_shooter():
    c = Canvas(6 * 64, 2 * 48)
    for f in range(6):
        ox = f * 64
        lift = f * 2  # the shell halves part as it opens
        c.ellipse(ox + 32, 24 - lift, 22, 8, STEEL)
        c.ellipse(ox + 32, 22 - lift, 16, 4, mix(STEEL, WHITE, 0.35))
        c.ellipse(ox + 32, 28 + lift, 22, 8, DARK)
        if f > 0:
            c.rect(ox + 14, 24 - lift + 4, 36, 2 * lift, (40, 30, 40))
            c.disc(ox + 14, 26, 2 + f // 2, EYE)  # the muzzle, on the travel side
        c.vline(ox + 32, 8 - lift, 15 - lift, DARK)
        c.disc(ox + 32, 7 - lift, 2, BRONZE)
    c.outline(OUTLINE)
    for f in range(6):
        silhouette(c, f * 64, 0, 64, 48, c, f * 64, 48)
    return c


def popup_glow():
    c = Canvas(60, 46)
    for x in range(60):
        # brightest at the muzzle end, fading toward the body
        strength = max(0.0, 1.0 - abs(x - 7) / 52.0)
        half = int(2 + 8 * strength)
        for y in range(23 - half, 23 + half + 1):
            edge = 1.0 - abs(y - 23) / (half + 1)
            a = int(255 * strength * edge)
            if a > 0:
                c.px(x, y, (255, 200, 120, a))
    return c


def wall_crawler():
    c = Canvas(4 * 25, 25)
    for f in range(4):
        ox = f * 25
        for leg in range(4):
            lx = ox + 5 + leg * 5
            reach = (f + leg) % 4 in (0, 1)
            c.line(lx, 15, lx + (1 if reach else -1), 23, DARK)
        c.ellipse(ox + 12, 12, 10, 7, (150, 70, 120))
        c.ellipse(ox + 11, 10, 6, 3, mix((150, 70, 120), WHITE, 0.35))
        c.disc(ox + 4, 12, 2, EYE)
    c.outline(OUTLINE)
    return c


def foe129():
    c = Canvas(4 * 20, 20)
    for f in range(4):
        ox = f * 20
        for k in range(4):
            # four spikes turning a quarter step each frame
            a = (k * 90 + f * 22.5) * math.pi / 180.0
            x1 = ox + 10 + int(round(9 * math.cos(a)))
            y1 = 10 + int(round(9 * math.sin(a)))
            c.line(ox + 10, 10, x1, y1, STEEL)
        c.disc(ox + 10, 10, 5, (200, 110, 40))
        c.disc(ox + 9, 9, 2, mix((200, 110, 40), WHITE, 0.5))
    c.outline(OUTLINE)
    return c


def dropping_block():
    c = Canvas(9 * 54, 38)
    stone = (110, 100, 95)
    for f in range(9):
        ox = f * 54
        jitter = (0, -1, 1, 0, 0, 0, 0, 0, 0)[f]
        c.rect(ox + 3 + jitter, 2, 48, 34, stone)
        c.rect(ox + 5 + jitter, 4, 44, 4, mix(stone, WHITE, 0.3))
        c.hline(ox + 5 + jitter, ox + 48 + jitter, 20, mix(stone, OUTLINE[:3], 0.5))
        c.vline(ox + 27 + jitter, 8, 19, mix(stone, OUTLINE[:3], 0.5))
        # the angry face: eyes narrow while it falls, wide when it lands
        eye = 1 if 3 <= f <= 5 else 2 if f >= 6 else 0
        for ex in (17, 37):
            c.rect(ox + ex - 3 + jitter, 24, 6, 1 + eye, EYE if f else DARK)
        # teeth along the bottom
        for tx in range(6, 50, 6):
            c.px(ox + tx + jitter, 35, WHITE)
        if f >= 6:  # dust puffs at the base as it lands
            spread = f - 5
            c.disc(ox + 4 - spread, 35, 2, (200, 190, 170))
            c.disc(ox + 50 + spread, 35, 2, (200, 190, 170))
    c.outline(OUTLINE)
    return c


def sheets():
    return {
        "shield_walker": shield_walker(),
        "popup_shooter": popup_shooter(),
        "popup_glow": popup_glow(),
        "wall_crawler": wall_crawler(),
        "foe129": foe129(),
        "dropping_block": dropping_block(),
    }


def main():
    save_sheets(sheets(), os.path.join(content_folder(), "foes"))


if __name__ == "__main__":
    main()
