#!/usr/bin/env python3
"""Draws the sheets of the gun gallery's foes in the frame sizes the game reads (frames run across,
rows down; each sheet is content/foes/<name>.png). The editor's previews draw from the same sheets.

  foe132 5 x 2 rows of 61x21: the swivel cannon's long gun pointing right from its pivot (18, 11),
         quiet row then firing row (the flash at the muzzle on the third and fourth firing steps);
         its mount sits in the first quiet frame at (8, 12, 20, 9)
  foe133 7 x 24x24: the shell lobber, closed (0, 1), opening (2 to 5) and wide open (6)
  foe134 23 x 5 rows of 32x32: the rifleman facing right, one row per state (patrol, firing,
         squashed, dazed, recovering); the white copy of the five rows starts 192 pixels down
  foe134_muzzle 5 x 69x20: the rifle's flash, its root at the left
  foe138 11 x 4 rows of 24x18: the rail turret on a floor, open side up (spread firing, sweep firing,
         opening, closing); the white copy starts 72 pixels down
  foe139 4 x 3 rows of 40x40: the mounted cannon pointing up from its pivot (20, 34) (waiting,
         firing, cooling); the white copy starts 120 pixels down

Run: python3 tools/art/foes/gun_gallery.py [content folder].
"""

import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, mix, save_sheets, shade, silhouette  # noqa: E402

OUTLINE = (22, 18, 26, 255)
WHITE = (255, 255, 255, 255)
STEEL = (128, 136, 150)
DARK = (58, 60, 74)
BRASS = (196, 150, 70)
OLIVE = (96, 112, 64)
KHAKI = (170, 160, 110)
SKIN = (220, 170, 130)
SHELL = (130, 90, 150)
SHELL_RIM = (200, 160, 210)
FLESH = (240, 120, 110)
GLOW = (255, 220, 120)
HOT = (255, 250, 220)
RED = (230, 70, 60)
TEAL = (70, 150, 150)


def white_copy(c, rows_height, offset):
    silhouette(c, 0, 0, c.width, rows_height, c, 0, offset)


# --- the swivel cannon -------------------------------------------------------------------------

GUN_W, GUN_H = 61, 21


def swivel_gun(c, ox, oy, row, f):
    recoil = 2 if row == 1 and f == 2 else (1 if row == 1 and f == 3 else 0)
    body = mix(STEEL, RED, 0.25) if row == 1 else STEEL
    c.rect(ox + 4 - recoil, oy + 5, 16, 7, DARK)  # the breech behind the pivot
    c.rect(ox + 18 - recoil, oy + 6, 38, 5, body)  # the barrel, out to the right
    c.hline(ox + 18 - recoil, ox + 55 - recoil, oy + 6, mix(body, WHITE, 0.5))
    c.rect(ox + 52 - recoil, oy + 5, 5, 7, DARK)  # the muzzle ring
    for x in (26, 34, 42):
        c.vline(ox + x - recoil, oy + 6, oy + 10, shade(body, 0.7))
    c.disc(ox + 18, oy + 11, 3, BRASS)  # the pivot
    c.px(ox + 18, oy + 11, DARK)
    if row == 1 and f in (2, 3):
        flare = GLOW if f == 2 else shade(GLOW, 0.7)
        c.disc(ox + 59, oy + 8, 2 if f == 2 else 1, flare)
        c.px(ox + 60, oy + 8, HOT)
    if row == 1 and f != 2:
        c.px(ox + 8, oy + 8, RED)  # the firing lamp


def swivel_mount(c, ox, oy):
    """The mount: a squat block under the pivot, (8, 12, 20, 9) of the first frame."""
    c.rect(ox + 12, oy + 12, 12, 3, DARK)
    c.rect(ox + 9, oy + 15, 18, 6, STEEL)
    c.hline(ox + 9, ox + 26, oy + 15, mix(STEEL, WHITE, 0.4))
    for x in (11, 17, 23):
        c.px(ox + x, oy + 18, BRASS)


def foe132():
    c = Canvas(5 * GUN_W, 2 * GUN_H)
    for row in range(2):
        for f in range(5):
            swivel_gun(c, f * GUN_W, row * GUN_H, row, f)
    swivel_mount(c, 0, 0)
    c.outline(OUTLINE)
    return c


# --- the shell lobber --------------------------------------------------------------------------

LOB = 24


def lobber_cell(c, ox, oy, f):
    lift = (0, 0, 1, 3, 5, 7, 8)[f]
    base = oy + 21
    c.ellipse(ox + 12, base - 2, 10, 3, shade(SHELL, 0.7))  # the lower shell
    c.hline(ox + 3, ox + 21, base, DARK)
    if f >= 2:
        c.ellipse(ox + 12, base - 4 - lift // 2, 5, 2 + lift // 3, FLESH)  # the soft body inside
        c.disc(ox + 14, base - 5 - lift // 2, 1, (255, 255, 255))
        c.px(ox + 14, base - 5 - lift // 2, DARK)
        if f >= 5:
            c.disc(ox + 12, base - 8 - lift // 2, 2, GLOW)  # the drop, ready to go
    wobble = (0, 1, 0, 0, 0, 0, 0)[f]
    top = base - 4 - lift
    c.ellipse(ox + 12 + wobble, top, 10, 5, SHELL)  # the upper shell, lifting
    c.hline(ox + 4 + wobble, ox + 20 + wobble, top - 3, SHELL_RIM)
    for x in (7, 12, 17):
        c.vline(ox + x + wobble, top - 3, top + 2, shade(SHELL, 0.75))


def foe133():
    c = Canvas(7 * LOB, LOB)
    for f in range(7):
        lobber_cell(c, f * LOB, 0, f)
    c.outline(OUTLINE)
    return c


# --- the rifleman ------------------------------------------------------------------------------

RIF = 32
RIF_COLUMNS = 23
RIF_FLASH = 192


def rifleman_standing(c, ox, oy, step, aim):
    """Upright, facing right: helmet at the top, boots at the bottom; aim 0 low, 1 raised."""
    legs = ((12, 18), (14, 16))[step % 2]
    for lx in legs:
        c.rect(ox + lx, oy + 23, 3, 7, OLIVE)
        c.rect(ox + lx - 1, oy + 29, 5, 3, DARK)
    c.rect(ox + 11, oy + 12, 10, 12, OLIVE)  # the armoured coat
    c.rect(ox + 11, oy + 12, 10, 2, KHAKI)
    c.hline(ox + 11, ox + 20, oy + 19, BRASS)
    c.rect(ox + 12, oy + 6, 8, 6, SKIN)  # the face
    c.rect(ox + 11, oy + 3, 10, 4, OLIVE)  # the helmet
    c.hline(ox + 11, ox + 22, oy + 6, shade(OLIVE, 0.6))
    c.px(ox + 18, oy + 8, DARK)
    gy = oy + (21 if aim else 22)
    c.rect(ox + 14, gy - 1, 4, 3, SKIN)  # the hands
    c.rect(ox + 16, gy, 14 if aim else 11, 2, DARK)  # the rifle
    c.px(ox + (29 if aim else 26), gy, STEEL)


def rifleman_flat(c, ox, oy, squash):
    """Squashed flat on the ground: the coat and helmet pressed down to `squash` pixels."""
    top = oy + 32 - squash
    c.rect(ox + 6, top, 20, squash - 2, OLIVE)
    c.rect(ox + 20, top - 2, 7, 4, OLIVE)  # the helmet knocked forward
    c.rect(ox + 4, oy + 29, 24, 3, DARK)
    c.hline(ox + 6, ox + 25, top, KHAKI)


def rifleman_row(c, row, f):
    ox, oy = f * RIF, row * RIF
    if row == 0 and f < 2:
        rifleman_standing(c, ox, oy, f, 0)
    elif row == 1:
        rifleman_standing(c, ox, oy, 0, 1 if f >= 3 else 0)
        if f in (11, 12):
            c.px(ox + 30, oy + 21, HOT)
    elif row == 2 and f < 9:
        rifleman_flat(c, ox, oy, max(6, 14 - f))
    elif row == 3 and f < 9:
        rifleman_flat(c, ox, oy, 6)
        for k in range(3):  # stars circling the helmet
            sx = ox + 8 + ((f + k * 3) % 9) * 2
            c.px(sx, oy + 20 - (k % 2) * 2, GLOW)
    elif row == 4 and f < 6:
        if f < 3:
            rifleman_flat(c, ox, oy, 8 + f * 3)
        else:
            rifleman_standing(c, ox, oy, 0, 0)


def foe134():
    c = Canvas(RIF_COLUMNS * RIF, RIF_FLASH + 5 * RIF)
    for row in range(5):
        for f in range(RIF_COLUMNS):
            rifleman_row(c, row, f)
    c.outline(OUTLINE)
    white_copy(c, 5 * RIF, RIF_FLASH)
    return c


def foe134_muzzle():
    c = Canvas(5 * 69, 20)
    for f in range(5):
        ox = f * 69
        reach = (30, 44, 36, 24, 12)[f]
        fade = (1.0, 0.9, 0.7, 0.5, 0.3)[f]
        for x in range(reach):
            half = max(0, int((1 - x / float(reach)) * (6 if f < 2 else 4)))
            col = mix(HOT, GLOW, x / float(reach))
            c.vline(ox + 28 + x, 10 - half, 10 + half, tuple(int(v * fade) for v in col))
        c.disc(ox + 30, 10, 3 if f < 3 else 2, HOT)
    return c


# --- the rail turret ---------------------------------------------------------------------------

TW, TH = 24, 18


def turret_cell(c, ox, oy, opening, flash_dirs):
    """A floor turret: its track at the bottom, a dome that opens (0 shut to 1 open) upward."""
    c.rect(ox + 2, oy + 14, 20, 4, DARK)  # the rail carriage
    for x in (4, 11, 18):
        c.disc(ox + x + 1, oy + 16, 1, STEEL)
    c.rect(ox + 4, oy + 9, 16, 5, TEAL)
    c.hline(ox + 4, ox + 19, oy + 9, mix(TEAL, WHITE, 0.4))
    gap = int(round(opening * 5))
    c.rect(ox + 5, oy + 4, 6 - gap // 2, 5, shade(TEAL, 0.8))  # the two dome halves part
    c.rect(ox + 13 + gap // 2, oy + 4, 6 - gap // 2, 5, shade(TEAL, 0.8))
    if opening > 0.3:
        c.rect(ox + 10, oy + 4 - int(opening * 3), 4, 6, STEEL)  # the gun rises
        c.disc(ox + 12, oy + 7, 2, RED if opening >= 1 else shade(RED, 0.6))
    for d in flash_dirs:
        if d == "up":
            c.rect(ox + 11, oy, 2, 2, GLOW)
        elif d == "left":
            c.rect(ox, oy + 6, 2, 2, GLOW)
        elif d == "right":
            c.rect(ox + 22, oy + 6, 2, 2, GLOW)


def foe138():
    c = Canvas(11 * TW, 72 + 4 * TH)
    for f in range(3):  # spread firing
        turret_cell(c, f * TW, 0, 1.0, ("up", "left", "right") if f == 2 else ())
    sweep = {2: ("left",), 5: ("up",), 8: ("right",)}
    for f in range(9):
        turret_cell(c, f * TW, TH, 1.0, sweep.get(f, ()))
    for f in range(11):
        turret_cell(c, f * TW, 2 * TH, f / 10.0, ())
        turret_cell(c, f * TW, 3 * TH, 1.0 - f / 10.0, ())
    c.outline(OUTLINE)
    white_copy(c, 4 * TH, 72)
    return c


# --- the mounted cannon ------------------------------------------------------------------------

CAN = 40


def cannon_cell(c, ox, oy, row, f):
    """Pointing up from the pivot (20, 34): a round base and a thick barrel."""
    kick = (0, 2, 1, 0)[f] if row == 1 else 0
    heat = (0.0, 0.6, 0.4, 0.2)[f] if row == 2 else (0.3 if row == 1 else 0.0)
    c.ellipse(ox + 20, oy + 35, 12, 5, DARK)  # the base plate
    c.hline(ox + 9, ox + 31, oy + 38, shade(DARK, 0.7))
    c.disc(ox + 20, oy + 30, 7, BRASS)  # the turret ball
    c.disc(ox + 18, oy + 28, 2, mix(BRASS, WHITE, 0.5))
    barrel = mix(STEEL, RED, heat)
    c.rect(ox + 16, oy + 8 + kick, 9, 20, barrel)
    c.rect(ox + 15, oy + 6 + kick, 11, 4, DARK)  # the muzzle ring
    c.vline(ox + 17, oy + 10 + kick, oy + 26, mix(barrel, WHITE, 0.4))
    if row == 1 and f == 1:
        c.disc(ox + 20, oy + 3, 3, GLOW)
        c.px(ox + 20, oy + 2, HOT)
    if row == 2:
        c.px(ox + 22, oy + 4 - f, (200, 200, 200, 160))  # smoke curling off


def foe139():
    c = Canvas(4 * CAN, 120 + 3 * CAN)
    for row, frames in ((0, 1), (1, 4), (2, 3)):
        for f in range(frames):
            cannon_cell(c, f * CAN, row * CAN, row, f)
    c.outline(OUTLINE)
    white_copy(c, 3 * CAN, 120)
    return c


def sheets():
    return {
        "foe132": foe132(),
        "foe133": foe133(),
        "foe134": foe134(),
        "foe134_muzzle": foe134_muzzle(),
        "foe138": foe138(),
        "foe139": foe139(),
    }


def main():
    save_sheets(sheets(), os.path.join(content_folder(), "foes"))


if __name__ == "__main__":
    main()
