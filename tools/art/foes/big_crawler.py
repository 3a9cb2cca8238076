#!/usr/bin/env python3
"""Draws the sheets of the big armoured crawler, its hive and hatch, and the leaping splasher in the
frame sizes the game reads (frames run across; content/foes/<name>.png).

  big_crawler 15 x 3 rows of 48x48: row 0 the attack (rearing, the lobbed shot leaving at frame 4,
         settling back), row 1 the break-up (frame 2 is also the curled pose it hangs in before a
         drop), row 2 the crawl (four leg steps); drawn feet down, body centred, the game turns and
         mirrors it
  big_crawler_drop 6 x 2 rows of 58x71: row 0 the fall (streaks above the body), row 1 the landing
         (squashed, dust); the body sits low in the frame
  crawler_hive 32x38: the hive mound
  crawler_rising 48x32: a crawler coming up out of a hatch, its top first
  hatch_left, hatch_middle, hatch_right 4 frames of 16x4: the hatch strip, glowing in turn

Run: python3 tools/art/foes/big_crawler.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, mix, save_sheets  # noqa: E402

OUTLINE = (20, 18, 16, 255)
WHITE = (255, 255, 255, 255)
SHELL = (150, 88, 40)
SHELL_LIGHT = mix(SHELL, WHITE, 0.35)
PLATE = (96, 60, 36)
LEG = (58, 44, 36)
EYE = (255, 210, 70)
GLOW = (110, 255, 90)
DUST = (190, 175, 150)
WATER = (70, 150, 220)


def crawler_body(c, ox, oy, frame, lift=0, squash=0, crack=0, legs=True):
    """One crawler in the 48x48 cell at (ox, oy): feet on row 32, body round the cell's centre."""
    cx, base = ox + 24, oy + 32
    if legs:
        for leg in range(4):
            lx = cx - 12 + leg * 8
            step = ((frame + leg) % 4) - 1.5
            c.line(lx, base - 6, lx + int(step), base - 1, LEG)
            c.px(lx + int(step), base - 1, LEG)
    ry = 8 - squash
    rx = 15 + squash
    by = base - 7 - ry + squash - lift
    c.ellipse(cx, by, rx, ry, SHELL)
    # armour plates across the back; cracks open as it breaks up
    for k in range(-2, 3):
        px_ = cx + k * 6
        c.vline(px_, by - ry + 2, by + ry - 3, PLATE)
    c.ellipse(cx - 3, by - 3, rx - 7, max(1, ry - 5), SHELL_LIGHT)
    for k in range(crack):
        x0 = cx - 10 + (k * 7) % 21
        c.line(x0, by - ry + 1, x0 + 3 - k % 2 * 6, by + 2, OUTLINE[:3])
    # the head and its eye on the front (the right)
    c.ellipse(cx + rx - 1, by + 2, 4, 4, PLATE)
    c.px(cx + rx, by + 1, EYE)
    c.px(cx + rx + 1, by + 1, EYE)


def big_crawler():
    c = Canvas(15 * 48, 3 * 48)
    # row 0: the attack: rears up to frame 4, the muzzle flashes, then it settles
    for f in range(15):
        lift = (0, 1, 2, 3, 4, 4, 3, 3, 2, 2, 1, 1, 1, 0, 0)[f]
        crawler_body(c, f * 48, 0, 0, lift=lift)
        if 3 <= f <= 6:
            r = (1, 3, 2, 1)[f - 3]
            c.disc(f * 48 + 44, 22 - lift, r, GLOW)
    # row 1: the break-up: tenses (frames 0-2, frame 2 also the hanging pose), cracks, scatters
    for f in range(10):
        ox, oy = f * 48, 48
        if f <= 2:
            crawler_body(c, ox, oy, 0, squash=f, legs=f < 2)
        elif f <= 6:
            crawler_body(c, ox, oy, 0, squash=1, crack=f - 1, legs=False)
        else:
            # loose plates only
            for k in range(10 - f):
                x = ox + 12 + (k * 11 + f * 5) % 24
                y = oy + 22 + (k * 7 + f * 3) % 9
                c.rect(x, y, 4, 3, SHELL if k % 2 else PLATE)
    # row 2: the crawl, four leg steps with a slight bob
    for f in range(4):
        crawler_body(c, f * 48, 96, f, lift=f % 2)
    c.outline(OUTLINE)
    return c


def big_crawler_drop():
    c = Canvas(6 * 58, 2 * 71)
    for f in range(6):
        ox = f * 58
        # row 0: falling, streaks trailing above the body (centre of the body at row 56)
        if f < 5:
            for k in range(5):
                x = ox + 12 + k * 8
                length = 10 + ((k * 5 + f * 3) % 12)
                c.vline(x, 36 - length, 36, mix(SHELL_LIGHT, WHITE, 0.5))
            body = Canvas(48, 48)
            crawler_body(body, 0, 0, f, lift=0)
            c.blit(body, ox + 5, 56 - 24 - 5 + 5)
        # row 1: landing, squashed at first and settling, dust to each side
        body = Canvas(48, 48)
        squash = (3, 2, 1, 1, 0, 0)[f]
        crawler_body(body, 0, 0, 0, squash=squash)
        c.blit(body, ox + 5, 71 + 56 - 24 + 0)
        spread = 2 + f * 3
        for side in (-1, 1):
            c.disc(ox + 29 + side * (16 + spread), 71 + 62, max(1, 4 - f // 2), DUST)
    c.outline(OUTLINE)
    return c


def crawler_hive():
    c = Canvas(32, 38)
    mound = (120, 80, 50)
    for y in range(6, 38):
        half = int(6 + 10 * math.sqrt((y - 4) / 34.0))
        c.hline(16 - half, 15 + half, y, mix(mound, (70, 45, 30), (y - 6) / 40.0))
    for k in range(5):
        y = 12 + k * 5
        c.hline(6, 25, y, mix(mound, WHITE, 0.2))
    # the mouth, glowing from inside
    c.ellipse(16, 8, 5, 3, (40, 24, 16))
    c.ellipse(16, 9, 3, 1, GLOW)
    c.outline(OUTLINE)
    return c


def crawler_rising():
    c = Canvas(48, 32)
    body = Canvas(48, 48)
    crawler_body(body, 0, 0, 0)
    # its body spans rows 13..32 of a crawl cell: the top of this picture is 13 rows above the hatch line
    c.blit(body, 0, -1)
    for x in range(0, 48, 3):
        c.px(x, 31, GLOW)
    c.outline(OUTLINE)
    return c


def hatch(part):
    c = Canvas(4 * 16, 4)
    for f in range(4):
        ox = f * 16
        c.rect(ox, 0, 16, 4, (64, 70, 60))
        c.hline(ox, ox + 15, 0, (110, 120, 100))
        if part == "left":
            c.rect(ox, 0, 2, 4, (40, 44, 38))
        if part == "right":
            c.rect(ox + 14, 0, 2, 4, (40, 44, 38))
        # a light running along the slit
        gx = ox + (f * 4 + (0 if part == "left" else 6 if part == "middle" else 11)) % 16
        c.rect(gx, 2, 3, 1, GLOW)
    return c


def splasher():
    c = Canvas(7 * 62, 38)
    fish = (70, 160, 140)
    for f in range(7):
        ox = f * 62
        # 0 at rest (the editor's marker), 1 take-off, 2 rise, 3-4 top, 5-6 fall
        stretch = (0, 3, 4, 0, 0, -2, -3)[f]
        tilt = (0, -1, -1, 0, 0, 1, 1)[f]
        cx, cy = ox + 31, 19
        c.ellipse(cx, cy, 9 - abs(stretch) // 2, 12 + stretch, fish)
        c.ellipse(cx - 2, cy - 4, 3, 6 + stretch // 2, mix(fish, WHITE, 0.4))
        # fins and the tail pointing away from the way it moves
        tail = cy + (14 + stretch) * (1 if tilt <= 0 else -1)
        c.triangle([(cx - 6, tail), (cx + 6, tail), (cx, cy + (8 if tilt <= 0 else -8))], mix(fish, (20, 60, 60), 0.4))
        c.px(cx + 3, cy - 6 * (1 if tilt <= 0 else -1), EYE)
        # drops flying off it
        for k in range(3 if f in (1, 2, 5, 6) else 0):
            c.disc(ox + 14 + k * 16, 30 - (k % 2) * 6, 1, WATER)
    c.outline(OUTLINE)
    return c


def sheets():
    return {
        "big_crawler": big_crawler(),
        "big_crawler_drop": big_crawler_drop(),
        "crawler_hive": crawler_hive(),
        "crawler_rising": crawler_rising(),
        "hatch_left": hatch("left"),
        "hatch_middle": hatch("middle"),
        "hatch_right": hatch("right"),
        "splasher": splasher(),
    }


def main():
    save_sheets(sheets(), os.path.join(content_folder(), "foes"))


if __name__ == "__main__":
    main()
