#!/usr/bin/env python3
"""Draws the sheets of the hatch carrier and its minion, the armoured gunner, the falling crate and its
chute, the fixed turret and the beam drone, in the frame sizes the game reads (frames run across, rows
down; each sheet is content/foes/<name>.png). The editor's previews draw from the same sheets.

  foe114 11 x 4 rows of 47x39 (the hatch shut to wide open; moving right, moving left, both in white)
         foe114_thruster 8 x 23x9 (its jet)
  foe115 2 x 8x10 (the minion's wing beat)
  foe116 15 x 12 rows of 50x38 (firing, jumping, charging, recovering, dazed, winding up, facing right;
         then the six rows in white); foe116_muzzle 8 x 76x85 (the flash, pointing left)
  crate 20 x 16x16 (sixteen wooden crates, then four iron-bound ones); crate_chute 2 x 16x8 (shut, open)
  foe119 3 x 4 rows of 36x26 (the lobbing barrel, the flat barrel, both in white; facing left)
  foe122 3 x 2 rows of 22x15 (paused, moving, firing; the white copy); foe122_rotor 10 x 2 rows of 24x5;
         foe122_beam 9x145 (the beam along its top rows, stretched by the game)

Run: python3 tools/art/foes/carriers_and_turrets.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from art.foes.flyers_and_cannons import DARK, EYE, GLOW, OUTLINE, RUST, STEEL, WHITE  # noqa: E402
from pixelart import Canvas, content_folder, hash01, mix, save_sheets, shade, silhouette  # noqa: E402

HULL = (110, 120, 90)
ARMOUR = (96, 104, 124)
WOOD = (150, 104, 60)
IRON = (90, 96, 110)
BEAM = (255, 70, 60)


def cell(w, h, draw):
    """One frame drawn on its own and outlined, so outlines never cross into the next frame."""
    c = Canvas(w, h)
    draw(c)
    c.outline(OUTLINE)
    return c


def sheet(w, h, columns, rows, draw, white_rows=0):
    """A sheet of columns x rows frames, draw(c, column, row) drawing each; then white_rows rows of
    white silhouettes copied from the first rows (the hit-flash copies)."""
    s = Canvas(w * columns, h * (rows + white_rows))
    for r in range(rows):
        for f in range(columns):
            s.blit(cell(w, h, lambda c: draw(c, f, r)), f * w, r * h)
    for r in range(white_rows):
        for f in range(columns):
            silhouette(s, f * w, r * h, w, h, s, f * w, (rows + r) * h)
    return s


def carrier(c, f, r):
    """The carrier's body, its nose to the right on row 0 and to the left on row 1; f opens the hatch."""
    flip = r == 1

    def X(x):
        return 46 - x if flip else x
    c.ellipse(23, 17, 20, 11, HULL)
    c.ellipse(23, 13, 16, 5, mix(HULL, WHITE, 0.3))
    c.rect(8, 24, 31, 6, shade(HULL, 0.7))
    c.disc(X(37), 15, 3, EYE)
    c.disc(X(37), 14, 1, WHITE)
    for x in (10, 18, 26, 34):
        c.px(X(x), 20, DARK)
    opening = f  # 0 shut .. 10 open: the doors swing down apart
    c.rect(17, 28, 13, 3, DARK)
    if opening:
        c.rect(23 - opening // 2 - 1, 28, opening + 2, 3, (20, 14, 20))
        c.line(23 - opening // 2 - 1, 30, 23 - opening // 2 - 3, 30 + opening // 3, STEEL)
        c.line(23 + opening // 2 + 1, 30, 23 + opening // 2 + 3, 30 + opening // 3, STEEL)
    c.rect(X(4) - 1 if not flip else X(4) - 2, 14, 4, 6, STEEL)  # the rear fin


def thruster(c, f):
    ln = 5 + (f % 4)
    c.triangle([(4, 0), (18, 0), (11, ln)], GLOW)
    c.triangle([(7, 0), (15, 0), (11, max(2, ln - 3))], WHITE)


def minion(c, f, r):
    c.ellipse(4, 5, 3, 4, (200, 90, 110))
    c.disc(5, 4, 1, EYE)
    wing = 1 if f == 0 else 3
    c.hline(0, 1, wing, (230, 220, 240))
    c.hline(6, 7, wing, (230, 220, 240))


def gunner(c, f, r):
    """The armoured gunner facing right; r the state row, f its step."""
    bob = 0
    lean = 0
    if r == 0:  # firing: recoil on the shot steps
        lean = -2 if f in (3, 4, 10, 11) else 0
    elif r == 2:  # charging: a heavy stride
        bob = int(round(math.sin(f / 11 * math.tau)))
        lean = 2
    elif r == 3:  # recovering: settling
        bob = max(0, 3 - f // 3)
    elif r == 4:  # dazed: rocking
        lean = int(round(2 * math.sin(f / 12 * math.tau)))
    elif r == 1:  # jumping
        bob = -4 if 2 <= f <= 5 else 0
    elif r == 5:  # winding up
        lean = -f // 2
    body_x = 10 + lean
    c.rect(body_x + 4, 6 + bob, 26, 20, ARMOUR)
    c.rect(body_x + 6, 8 + bob, 22, 5, mix(ARMOUR, WHITE, 0.35))
    c.rect(body_x + 2, 14 + bob, 4, 10, shade(ARMOUR, 0.7))
    c.disc(body_x + 24, 12 + bob, 2, EYE if r != 4 else (140, 140, 160))
    if r == 4:  # stars over a dazed head
        for k in range(3):
            a = f / 12 * math.tau + k * math.tau / 3
            c.px(body_x + 17 + int(round(6 * math.cos(a))), 3 + int(round(2 * math.sin(a))), GLOW)
    c.rect(body_x + 28, 15 + bob, 12, 5, DARK)  # the gun arm
    c.rect(body_x + 38, 16 + bob, 4, 3, STEEL)
    if r == 0 and f in (3, 10):
        c.disc(body_x + 43, 17 + bob, 2, GLOW)
    step = int(round(3 * math.sin(f / 11 * math.tau))) if r == 2 else 0
    c.rect(body_x + 8 + step, 26 + bob, 7, 11 - bob, DARK)  # legs
    c.rect(body_x + 20 - step, 26 + bob, 7, 11 - bob, DARK)
    c.rect(body_x + 6 + step, 35, 10, 3, STEEL)
    c.rect(body_x + 18 - step, 35, 10, 3, STEEL)


def muzzle(c, f):
    """The flash pointing left from its origin (38, 42)."""
    size = [6, 10, 13, 12, 10, 7, 4, 2][f]
    c.ellipse(38 - size, 42, size * 2, max(2, size // 2 + 2), mix(GLOW, (255, 255, 255), 0.2))
    c.ellipse(38 - size, 42, size, max(1, size // 3 + 1), WHITE)
    for k in range(4):
        a = math.pi + (k - 1.5) * 0.35
        ln = size * 2 + 4
        c.line(38, 42, 38 + int(ln * math.cos(a)), 42 + int(ln * math.sin(a)), GLOW)


def crate(c, v):
    if v < 16:
        base = mix(WOOD, (200, 160, 110), hash01(v, 3) * 0.5)
        c.rect(0, 0, 16, 16, base)
        c.frame(0, 0, 16, 16, shade(base, 0.6))
        c.frame(1, 1, 14, 14, shade(base, 0.8))
        if v % 2:
            c.line(2, 2, 13, 13, shade(base, 0.6))
        else:
            c.line(2, 13, 13, 2, shade(base, 0.6))
        c.hline(2, 13, 7 + v % 3 - 1, shade(base, 0.75))
    else:
        c.rect(0, 0, 16, 16, IRON)
        c.frame(0, 0, 16, 16, DARK)
        for y in (3, 12):
            c.hline(1, 14, y, mix(IRON, RUST, 0.5 + 0.1 * (v - 16)))
        for x, y in ((2, 2), (13, 2), (2, 13), (13, 13)):
            c.px(x, y, WHITE)


def chute(c, f):
    c.rect(0, 0, 16, 5, DARK)
    c.rect(1, 1, 14, 2, STEEL)
    if f == 0:
        c.rect(2, 5, 12, 2, RUST)
    else:
        c.line(2, 5, 0, 7, RUST)
        c.line(13, 5, 15, 7, RUST)


def turret(c, f, r):
    """The fixed turret facing left; row 0 lobs (barrel raised), row 1 fires flat; f recoils."""
    c.rect(14, 14, 20, 10, STEEL)
    c.rect(16, 16, 16, 3, mix(STEEL, WHITE, 0.3))
    c.ellipse(26, 12, 8, 7, DARK)
    c.disc(28, 11, 2, EYE)
    recoil = 2 if f == 1 else (1 if f == 2 else 0)
    if r == 0:
        for k in range(12):
            c.rect(20 - k + recoil, 8 - k // 2, 3, 3, STEEL)
        if f == 1:
            c.disc(8 + recoil, 2, 2, GLOW)
    else:
        c.rect(4 + recoil, 10, 18, 4, STEEL)
        c.hline(4 + recoil, 20 + recoil, 10, WHITE)
        if f == 1:
            c.disc(3, 12, 2, GLOW)
    c.rect(12, 23, 24, 3, DARK)


def drone(c, f, r):
    """The beam drone, its muzzle to the right; f 0 paused, 1 moving, 2 firing."""
    c.ellipse(11, 8, 9, 6, (130, 70, 150))
    c.ellipse(10, 6, 6, 2, (190, 140, 210))
    c.vline(11, 0, 2, DARK)
    c.rect(17, 8, 4, 3, DARK)
    c.disc(12, 9, 2, BEAM if f == 2 else (EYE if f == 1 else (120, 90, 90)))
    if f == 2:
        c.px(20, 9, WHITE)


def rotor(c, f, r):
    half = int(abs(math.cos(f * math.pi / 10)) * 11) + 1
    c.hline(12 - half, 12 + half, 1, (210, 215, 225))
    c.hline(12 - half // 2, 12 + half // 2, 2, (160, 170, 185))
    c.rect(11, 2, 2, 3, DARK)


def beam():
    c = Canvas(9, 145)
    for y in range(0, 12):
        strength = 1.0 - abs(y - 5.5) / 6.0
        for x in range(9):
            c.px(x, y, mix((120, 20, 20), BEAM, strength) + (int(90 + 165 * strength),))
    for x in range(9):
        c.px(x, 5, (255, 230, 220, 255))
        c.px(x, 6, (255, 230, 220, 255))
    return c


def strip(w, h, count, draw):
    s = Canvas(w * count, h)
    for f in range(count):
        s.blit(cell(w, h, lambda c: draw(c, f)), f * w, 0)
    return s


def plain_strip(w, h, count, draw):
    """Frames without an outline (flames and flashes)."""
    s = Canvas(w * count, h)
    for f in range(count):
        c = Canvas(w, h)
        draw(c, f)
        s.blit(c, f * w, 0)
    return s


def sheets():
    return {
        "foe114": sheet(47, 39, 11, 2, carrier, white_rows=2),
        "foe114_thruster": plain_strip(23, 9, 8, thruster),
        "foe115": sheet(8, 10, 2, 1, minion),
        "foe116": sheet(50, 38, 15, 6, gunner, white_rows=6),
        "foe116_muzzle": plain_strip(76, 85, 8, muzzle),
        "crate": strip(16, 16, 20, crate),
        "crate_chute": strip(16, 8, 2, chute),
        "foe119": sheet(36, 26, 3, 2, turret, white_rows=2),
        "foe122": sheet(22, 15, 3, 1, drone, white_rows=1),
        "foe122_rotor": sheet(24, 5, 10, 1, rotor, white_rows=1),
        "foe122_beam": beam(),
    }


def main():
    save_sheets(sheets(), os.path.join(content_folder(), "foes"))


if __name__ == "__main__":
    main()
