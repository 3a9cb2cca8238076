#!/usr/bin/env python3
"""Draws the sheets of the hive's foes in the frame sizes the game reads (frames run across, rows
down; each sheet is content/foes/<name>.png). The editor's previews draw from the same sheets.

  foe123 4 x 4 rows of 40x40 (two firing rows, hovering, idle; the white copy of the four rows starts
         200 pixels down); foe123_muzzle 6 x 57x37 (the burst's flash, reaching right from the gun);
         foe123_thruster 6 x 14x6 (the jet under the body)
  foe124, foe124_muzzle, foe124_thruster: the boss's gunner in the same layout, in its own colours
  spawner_nest 42x64 (the hive inside, shown from its top as the lid lifts), spawner_nest_lid 48x24,
         spawner_nest_stand 48x24
  shuttle 4 x 23x14 (two moving frames, two stopped frames with its lamps lit), shuttle_rotor
         12 x 17x5 (the game shows the even frames)

Run: python3 tools/art/foes/hive.py [content folder].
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
GLOW = (255, 220, 120)
HOT = (255, 250, 220)
AMBER = (255, 170, 60)
EYE = (255, 80, 60)
HIVE = (150, 110, 60)
WAX = (210, 170, 90)

GUNNER = {"hull": (80, 140, 170), "trim": (170, 210, 230), "eye": (120, 255, 200), "jet": (120, 200, 255)}
MINION = {"hull": (150, 60, 70), "trim": (230, 140, 120), "eye": (255, 230, 90), "jet": (255, 140, 80)}

BODY = 40
FLASH_ROWS = 200


def gunner_cell(c, ox, oy, row, f, colours):
    """One body frame: a round hull centred in the cell with its gun pointing right."""
    hull, trim = colours["hull"], colours["trim"]
    tilt = (0, 1, 0, -1)[f % 4] if row == 2 else 0
    recoil = 1 if row == 1 and f == 1 else 0
    cx, cy = ox + 20, oy + 19 + tilt
    c.ellipse(cx - 1, cy, 8, 7, hull)
    c.ellipse(cx - 2, cy - 3, 6, 2, trim)
    c.disc(cx + 3, cy, 2, colours["eye"] if row != 3 or f % 2 == 0 else shade(colours["eye"], 0.6))
    if row in (0, 1):
        c.rect(cx + 5 - recoil, cy + 2, 6, 3, DARK)  # the gun, out to the right
        c.px(cx + 10 - recoil, cy + 3, STEEL)
    else:
        c.rect(cx + 5, cy + 3, 4, 2, DARK)  # the gun drawn in
    c.rect(cx - 6, cy + 6, 10, 2, DARK)  # the thruster mount
    if row == 3:
        c.hline(cx - 6, cx + 2, cy - 6, shade(trim, 0.8))


def gunner_body(colours):
    c = Canvas(4 * BODY, FLASH_ROWS + 4 * BODY)
    for row in range(4):
        for f in range(4):
            gunner_cell(c, f * BODY, row * BODY, row, f, colours)
    c.outline(OUTLINE)
    for row in range(4):
        for f in range(4):
            silhouette(c, f * BODY, row * BODY, BODY, BODY, c, f * BODY, FLASH_ROWS + row * BODY)
    return c


def muzzle(colours):
    """The burst: a cone of fire from the gun (12 pixels in, 20 down) reaching out to the right,
    brightest at the first frames."""
    w, h = 57, 37
    c = Canvas(6 * w, h)
    for f in range(6):
        reach = 44 - f * 5
        strength = 1.0 - f / 7.0
        for x in range(12, min(w, 12 + reach)):
            t = (x - 12) / max(1, reach)
            half = 1 + int(7 * math.sin(t * math.pi) * strength)
            for dy in range(-half, half + 1):
                core = 1.0 - abs(dy) / (half + 1)
                colour = mix(colours["jet"], HOT, core) if t > 0.6 else mix(AMBER, HOT, core)
                alpha = int(255 * min(1.0, (core + 0.3) * strength))
                c.px(f * w + x, 20 + dy, colour[:3] + (alpha,))
    return c


def thruster(colours):
    c = Canvas(6 * 14, 6)
    for f in range(6):
        length = 3 + (f % 3)
        for x in range(3, 11):
            c.px(f * 14 + x, 0, DARK)
        for y in range(1, length + 1):
            half = max(0, 3 - y // 2)
            for x in range(7 - half, 7 + half):
                c.px(f * 14 + x, y, mix(HOT, colours["jet"], y / (length + 1)))
    return c


def nest_inner():
    """The hive column: wax cells in rows, each holding a dark gunner's hollow."""
    c = Canvas(42, 64)
    c.rect(2, 0, 38, 64, HIVE)
    for row in range(8):
        y = 2 + row * 8
        shift = 4 if row % 2 else 0
        for col in range(4):
            x = 4 + shift + col * 9
            if x + 6 > 40:
                continue
            c.rect(x, y, 7, 6, WAX)
            c.rect(x + 2, y + 2, 3, 3, shade(HIVE, 0.5))
    c.vline(2, 0, 63, shade(HIVE, 0.6))
    c.vline(39, 0, 63, shade(HIVE, 0.6))
    c.outline(OUTLINE)
    return c


def nest_lid():
    c = Canvas(48, 24)
    c.ellipse(24, 16, 22, 14, shade(HIVE, 0.8))
    c.rect(1, 16, 46, 8, shade(HIVE, 0.8))
    c.ellipse(22, 10, 14, 5, WAX)
    for x in range(6, 44, 6):
        c.vline(x, 14, 22, shade(HIVE, 0.55))
    c.rect(0, 21, 48, 3, DARK)
    c.outline(OUTLINE)
    return c


def nest_stand():
    c = Canvas(48, 24)
    c.rect(0, 0, 48, 4, DARK)
    c.rect(2, 4, 44, 12, shade(HIVE, 0.7))
    c.rect(6, 16, 36, 8, DARK)
    for x in (8, 20, 32):
        c.rect(x, 6, 8, 6, WAX)
        c.disc(x + 4, 9, 1, GLOW)
    c.outline(OUTLINE)
    return c


def shuttle():
    c = Canvas(4 * 23, 14)
    for f in range(4):
        ox = f * 23
        c.rect(ox + 1, 2, 21, 3, STEEL)  # the flat top a player lands on
        c.hline(ox + 1, ox + 21, 2, mix(STEEL, WHITE, 0.5))
        c.rect(ox + 3, 5, 17, 6, DARK)
        c.rect(ox + 8, 11, 7, 2, DARK)  # the rotor's mast
        stopped = f >= 2
        lamp = (AMBER if f == 2 else EYE) if stopped else (GLOW if f == 0 else shade(GLOW, 0.5))
        c.disc(ox + 6, 8, 1, lamp)
        c.disc(ox + 16, 8, 1, lamp if stopped else (shade(GLOW, 0.5) if f == 0 else GLOW))
        c.px(ox + 11, 7, EYE if not stopped else AMBER)
    c.outline(OUTLINE)
    return c


def shuttle_rotor():
    c = Canvas(12 * 17, 5)
    for f in range(12):
        half = int(abs(math.cos(f * math.pi / 12)) * 8)
        c.hline(f * 17 + 8 - half, f * 17 + 8 + half, 2, (200, 210, 220))
        c.px(f * 17 + 8, 1, DARK)
        c.px(f * 17 + 8, 2, DARK)
    return c


def sheets():
    return {
        "foe123": gunner_body(GUNNER),
        "foe123_muzzle": muzzle(GUNNER),
        "foe123_thruster": thruster(GUNNER),
        "foe124": gunner_body(MINION),
        "foe124_muzzle": muzzle(MINION),
        "foe124_thruster": thruster(MINION),
        "spawner_nest": nest_inner(),
        "spawner_nest_lid": nest_lid(),
        "spawner_nest_stand": nest_stand(),
        "shuttle": shuttle(),
        "shuttle_rotor": shuttle_rotor(),
    }


def main():
    save_sheets(sheets(), os.path.join(content_folder(), "foes"))


if __name__ == "__main__":
    main()
