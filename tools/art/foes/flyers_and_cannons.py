#!/usr/bin/env python3
"""Draws the sheets of the first foes in the frame sizes the game reads (frames run across, rows
down; each sheet is content/foes/<name>.png). The editor's previews draw from the same sheets (the
flyer's preview reads the corner of its first frame).

  flyer 5 x 32x32 (cruising, diving, three recovering) and flyer_rotor 8 x 13x5; flyer_nest a 9x18 pylon
  foe105 6 x 4 rows of 33x27 (hovering, firing, then both again in white for the hit flash);
         foe105_under 3 x 13x13 (its jet)
  foe107 7 x 2 rows of 69x52 (the cannon opening, then armed with its recoil on the third frame)
  foe108 3 x 19x15 cells and foe108_core 3 x 20x16 (two sway frames and the white hit frame)
  foe110 10 x 4 rows of 48x32 (walking, two firing rows, hurt)
  foe113 4 x 2 rows of 20x27 (the second row white), foe113_strut 6x2, foe113_side 8 x 16x20
  sweep_head 5 x 46x48 (the hammer's pulse), sweep_rail 9x6, sweep_mount 18x19, sweep_rail_end 14x12,
         sweep_stem 6x1 (stretched down by the game)

Run: python3 tools/art/foes/flyers_and_cannons.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, mix, save_sheets, shade, silhouette  # noqa: E402

OUTLINE = (24, 16, 22, 255)
WHITE = (255, 255, 255, 255)
STEEL = (120, 130, 150)
DARK = (60, 64, 80)
RUST = (170, 90, 50)
EYE = (255, 80, 60)
GLOW = (255, 220, 120)
TEAL = (70, 170, 160)


def flyer():
    c = Canvas(5 * 32, 32)
    for f in range(5):
        ox = f * 32
        tilt = 3 if f == 1 else (2 - (f - 2)) if f >= 2 else 0
        c.ellipse(ox + 16, 16 + tilt // 2, 10, 6, STEEL)
        c.ellipse(ox + 16, 14 + tilt // 2, 8, 3, mix(STEEL, WHITE, 0.3))
        c.disc(ox + 23, 17 + tilt, 2, EYE)
        c.hline(ox + 8, ox + 24, 22 + tilt // 2, DARK)
        c.vline(ox + 16, 6, 10, DARK)
        if f == 1:
            c.disc(ox + 16, 24, 2, RUST)  # the bomb leaving
    c.outline(OUTLINE)
    return c


def flyer_rotor():
    c = Canvas(8 * 13, 5)
    for f in range(8):
        half = int(abs(math.cos(f * math.pi / 8)) * 6)
        c.hline(f * 13 + 6 - half, f * 13 + 6 + half, 2, (200, 210, 220))
        c.px(f * 13 + 6, 2, DARK)
        c.px(f * 13 + 6, 3, DARK)
    return c


def flyer_nest():
    c = Canvas(9, 18)
    c.rect(1, 2, 7, 16, DARK)
    c.rect(2, 3, 5, 4, RUST)
    c.hline(1, 7, 9, STEEL)
    c.hline(1, 7, 13, STEEL)
    c.px(4, 5, GLOW)
    c.outline(OUTLINE)
    return c


def turret_cell(c, ox, oy, frame, firing):
    bob = int(round(math.sin(frame / 6 * math.tau)))
    c.ellipse(ox + 16, oy + 13 + bob, 11, 8, TEAL)
    c.ellipse(ox + 15, oy + 11 + bob, 8, 4, mix(TEAL, WHITE, 0.35))
    c.rect(ox + 24, oy + 15 + bob, 8, 4, DARK)  # the barrel, forward (right)
    c.disc(ox + 13, oy + 13 + bob, 2, EYE)
    if firing and frame == 2:
        c.disc(ox + 31, oy + 17 + bob, 2, GLOW)


def foe105():
    c = Canvas(6 * 33, 4 * 27)
    for f in range(6):
        turret_cell(c, f * 33, 0, f, False)
    for f in range(4):
        turret_cell(c, f * 33, 27, f, True)
    c.outline(OUTLINE)
    for row in (0, 1):
        for f in range(6):
            silhouette(c, f * 33, row * 27, 33, 27, c, f * 33, (row + 2) * 27)
    return c


def foe105_under():
    c = Canvas(3 * 13, 13)
    for f in range(3):
        c.triangle([(f * 13 + 2, 0), (f * 13 + 10, 0), (f * 13 + 6, 7 + 2 * f)], GLOW)
        c.triangle([(f * 13 + 4, 0), (f * 13 + 8, 0), (f * 13 + 6, 4 + f)], WHITE)
    return c


def foe107():
    c = Canvas(7 * 69, 2 * 52)
    for row in range(2):
        for f in range(7):
            ox, oy = f * 69, row * 52
            if row == 1 and f > 4:
                continue
            c.rect(ox + 8, oy + 18, 50, 32, RUST)
            c.rect(ox + 10, oy + 20, 46, 6, shade(RUST, 1.3))
            c.rect(ox + 4, oy + 46, 60, 6, DARK)
            opening = f if row == 0 else 7
            c.rect(ox + 22, oy + 24 - opening, 24, 4 + opening, DARK)  # the hatch lifting
            recoil = 3 if row == 1 and f == 2 else 0
            for dy in (8, 12, 16):
                c.rect(ox + 40 - recoil, oy + 24 - opening // 2 + dy - 8, 26, 3, STEEL)
            if row == 1 and f == 2:
                c.disc(ox + 66, oy + 24, 3, GLOW)
            c.disc(ox + 30, oy + 36, 3, EYE)
    c.outline(OUTLINE)
    return c


def cells(width, height, core):
    c = Canvas(3 * width, height)
    body = (200, 80, 150) if core else (120, 90, 170)
    for f in range(3):
        ox = f * width
        c.ellipse(ox + width // 2, height // 2, width // 2 - 1, height // 2 - 1, body)
        c.ellipse(ox + width // 2 - 1, height // 2 - 2, width // 2 - 4, 2, mix(body, WHITE, 0.4))
        c.disc(ox + width // 2 + (1 if f == 1 else -1), height // 2 + 1, 2 if core else 1, GLOW if core else EYE)
    c.outline(OUTLINE)
    tmp = Canvas(width, height)
    tmp.blit(c, 0, 0, 0, 0, width, height)
    c.rect(2 * width, 0, width, height, (0, 0, 0, 0))
    silhouette(tmp, 0, 0, width, height, c, 2 * width, 0)
    return c


def walker_cell(c, ox, oy, row, f):
    step = int(round(2 * math.sin(f / 10 * math.tau))) if row == 0 else 0
    c.rect(ox + 12, oy + 8, 20, 14, DARK)
    c.rect(ox + 14, oy + 10, 16, 4, STEEL)
    c.disc(ox + 24, oy + 14, 2, EYE)
    c.rect(ox + 14 + step, oy + 22, 5, 9, DARK)  # legs
    c.rect(ox + 25 - step, oy + 22, 5, 9, DARK)
    c.rect(ox + 33, oy + 4, 7, 22, (150, 160, 180))  # the shield, in front
    c.vline(ox + 36, oy + 6, oy + 24, WHITE)
    if row in (1, 2):
        c.rect(ox + 28, oy + 12, 18, 3, STEEL)  # the gun, out past the shield
        if f == 2:
            c.disc(ox + 46, oy + 13, 2, GLOW)
    if row == 3:
        c.px(ox + 20 + f, oy + 4, GLOW)  # sparks of the hit


def foe110():
    c = Canvas(10 * 48, 4 * 32)
    for row, frames in ((0, 10), (1, 4), (2, 4), (3, 4)):
        for f in range(frames):
            walker_cell(c, f * 48, row * 32, row, f)
    c.outline(OUTLINE)
    return c


def foe113():
    c = Canvas(4 * 20, 2 * 27)
    for f in range(4):
        ox = f * 20
        c.ellipse(ox + 10, 11, 8, 9, (90, 150, 90))
        c.ellipse(ox + 9, 8, 5, 3, (150, 210, 150))
        c.disc(ox + 10, 12, 2 + (f % 2), EYE)
        c.vline(ox + 10, 20, 26, DARK)
    c.outline(OUTLINE)
    for f in range(4):
        silhouette(c, f * 20, 0, 20, 27, c, f * 20, 27)
    return c


def foe113_side():
    c = Canvas(8 * 16, 20)
    for f in range(8):
        ox = f * 16
        c.ellipse(ox + 8, 10, 5, 8, STEEL)
        lit = 0.0 if f == 0 else 1.0 - abs(f - 4) / 4.0
        c.disc(ox + 8, 10, 3, mix(DARK, GLOW, lit))
    c.outline(OUTLINE)
    return c


def sweep_head():
    c = Canvas(5 * 46, 48)
    for f in range(5):
        ox = f * 46
        pulse = 1.0 - abs(f - 2) / 2.0
        c.rect(ox + 6, 4, 34, 30, DARK)
        c.rect(ox + 8, 6, 30, 6, STEEL)
        c.rect(ox + 10, 34, 26, 12, mix(RUST, GLOW, pulse))  # the striking face
        c.disc(ox + 23, 20, 4, mix(EYE, WHITE, pulse * 0.6))
    c.outline(OUTLINE)
    return c


def single(w, h, draw):
    c = Canvas(w, h)
    draw(c)
    return c


def sheets():
    return {
        "flyer": flyer(),
        "flyer_rotor": flyer_rotor(),
        "flyer_nest": flyer_nest(),
        "foe105": foe105(),
        "foe105_under": foe105_under(),
        "foe107": foe107(),
        "foe108": cells(19, 15, False),
        "foe108_core": cells(20, 16, True),
        "foe110": foe110(),
        "foe113": foe113(),
        "foe113_strut": single(6, 2, lambda c: c.rect(0, 0, 6, 2, DARK)),
        "foe113_side": foe113_side(),
        "sweep_head": sweep_head(),
        "sweep_rail": single(9, 6, lambda c: (c.rect(0, 1, 9, 4, STEEL), c.hline(0, 8, 1, WHITE),
                                              c.px(4, 3, DARK))),
        "sweep_mount": single(18, 19, lambda c: (c.rect(2, 0, 14, 12, DARK), c.rect(4, 2, 10, 3, STEEL),
                                                 c.disc(5, 14, 3, STEEL), c.disc(12, 14, 3, STEEL),
                                                 c.outline(OUTLINE))),
        "sweep_rail_end": single(14, 12, lambda c: (c.rect(1, 1, 12, 10, RUST), c.rect(3, 3, 8, 2, STEEL),
                                                    c.outline(OUTLINE))),
        "sweep_stem": single(6, 1, lambda c: (c.hline(0, 5, 0, STEEL), c.px(0, 0, DARK), c.px(5, 0, DARK))),
    }


def main():
    save_sheets(sheets(), os.path.join(content_folder(), "foes"))


if __name__ == "__main__":
    main()
