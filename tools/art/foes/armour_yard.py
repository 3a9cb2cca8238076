#!/usr/bin/env python3
"""Draws the sheets of the armour yard's foes in the frame sizes the game reads (frames run across,
rows down; each sheet is content/foes/<name>.png). The editor's previews draw from the same sheets.
Every body faces right; the game mirrors it.

  heavy_gunner 6 x 3 rows of 92x53 (firing, walking, turning; the white copy of the three rows starts
         159 pixels down); its feet stand on the frame's bottom row, its mortar on its back
  heavy_gunner_twin: the same walker in its own colours, with a dripping bomb rack
  hatchery 4 frames of 29x31 (a pulsing pod whose mouth opens and closes)
  hatchling 3 frames of 13x12 (a small winged grub, wings up, level, down)
  volley_gunner 2 x 3 rows of 48x50 (walking, turning, firing); its centre is pixel (24, 32), its
         barrel's end at (38, 32)
  volley_gunner_muzzle 4 frames of 16x16 (the flash at the barrel's end, burning down)

Run: python3 tools/art/foes/armour_yard.py [content folder].
"""

import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, mix, save_sheets, shade, silhouette  # noqa: E402

OUTLINE = (22, 16, 20, 255)
WHITE = (255, 255, 255, 255)
DARK = (52, 52, 62)
HOT = (255, 250, 220)
AMBER = (255, 170, 60)
FIRE = (255, 110, 40)

HEAVY = {"hull": (112, 120, 96), "plate": (160, 168, 130), "leg": (70, 74, 62), "eye": (255, 90, 60),
         "gun": (60, 62, 70)}
TWIN = {"hull": (96, 104, 140), "plate": (150, 160, 200), "leg": (60, 64, 86), "eye": (120, 255, 160),
        "gun": (58, 60, 78)}

HW, HH = 92, 53  # heavy gunner frame
VW, VH = 48, 50  # volley gunner frame


def heavy_legs(c, ox, oy, step, col):
    """Two stubby legs under the hull; step 0..2 moves them through a stride."""
    front = (0, 3, -2)[step]
    back = -front
    for lx, shift in ((38, back), (54, front)):
        x = ox + lx + shift
        c.rect(x, oy + 40, 7, 9, col["leg"])
        c.rect(x - 2, oy + 49, 11, 4, shade(col["leg"], 0.8))  # the foot on the bottom row
        c.hline(x - 2, x + 8, oy + 49, shade(col["plate"], 0.8))


def heavy_hull(c, ox, oy, col, front=False, lift=0):
    cx, cy = ox + 46, oy + 30 - lift
    c.ellipse(cx, cy, 21, 13, col["hull"])
    c.ellipse(cx - 3, cy - 5, 15, 5, col["plate"])
    for x in range(cx - 16, cx + 17, 8):
        c.vline(x, cy - 2, cy + 9, shade(col["hull"], 0.7))  # armour seams
    c.rect(cx - 18, cy + 8, 36, 3, shade(col["hull"], 0.6))
    if front:
        c.rect(cx - 5, cy - 1, 10, 3, DARK)
        c.hline(cx - 3, cx + 2, cy, col["eye"])
    else:
        c.rect(cx + 12, cy - 1, 7, 3, DARK)  # the eye slit, on the side it faces
        c.hline(cx + 13, cx + 17, cy, col["eye"])


def heavy_mortar(c, ox, oy, col, recoil=0, flash=0, rack=False):
    """The mortar on its back, pointing up and forward; recoil pushes it back down."""
    bx, by = ox + 52 - recoil, oy + 17 + recoil
    for k in range(12):
        c.rect(bx + k, by - k, 5, 5, col["gun"])
    c.rect(bx + 11, by - 13, 6, 3, shade(col["gun"], 1.4))  # the muzzle ring
    if rack:  # the twin's bomb rack, dripping
        for k in range(3):
            c.disc(ox + 30 + k * 6, oy + 16, 2, (90, 200, 120))
            c.px(ox + 30 + k * 6, oy + 19 + k % 2, (90, 200, 120))
    if flash:
        tip_x, tip_y = bx + 15, by - 15
        c.disc(tip_x, tip_y, 3 + flash, mix(FIRE, HOT, 0.3))
        c.disc(tip_x, tip_y, 1 + flash, HOT)


def heavy_sheet(col, rack=False):
    c = Canvas(6 * HW, 6 * HH)
    for f in range(6):  # firing: the shell leaves on frame 3
        ox, oy = f * HW, 0
        heavy_legs(c, ox, oy, 0, col)
        recoil = (0, 1, 2, 4, 2, 1)[f]
        heavy_hull(c, ox, oy, col, lift=-1 if f == 3 else 0)
        heavy_mortar(c, ox, oy, col, recoil=recoil, flash=(0, 0, 0, 3, 1, 0)[f], rack=rack)
    for f in range(3):  # walking
        ox, oy = f * HW, HH
        heavy_legs(c, ox, oy, f, col)
        heavy_hull(c, ox, oy, col, lift=1 if f == 1 else 0)
        heavy_mortar(c, ox, oy, col, rack=rack)
    ox, oy = 0, 2 * HH  # turning: seen from the front
    heavy_legs(c, ox, oy, 0, col)
    heavy_hull(c, ox, oy, col, front=True)
    c.rect(ox + 43, oy + 2, 6, 16, col["gun"])
    c.outline(OUTLINE)
    for row in range(3):
        for f in range(6):
            silhouette(c, f * HW, row * HH, HW, HH, c, f * HW, 3 * HH + row * HH)
    return c


def hatchery():
    """A pod on a root base; its mouth at the top opens through the four frames."""
    w, h = 29, 31
    flesh, dark, glow = (150, 80, 120), (90, 40, 70), (255, 200, 120)
    c = Canvas(4 * w, h)
    for f in range(4):
        ox = f * w
        swell = (0, 1, 2, 1)[f]
        c.ellipse(ox + 14, 17, 11 + swell, 11, flesh)
        c.ellipse(ox + 11, 13, 5, 4, shade(flesh, 1.25))
        c.rect(ox + 4, 26, 21, 4, dark)  # the root base
        for x in (6, 12, 18, 23):
            c.vline(ox + x, 27, 30, shade(dark, 0.7))
        mouth = (1, 2, 4, 2)[f]
        c.ellipse(ox + 14, 7, 5, mouth, dark)
        if mouth > 1:
            c.ellipse(ox + 14, 7, 3, mouth - 1, glow)
        for k, (vx, vy) in enumerate(((7, 18), (20, 15), (15, 23))):
            c.disc(ox + vx, vy, 1, shade(glow, 0.8 if (f + k) % 2 else 1.0))
    c.outline(OUTLINE)
    return c


def hatchling():
    w, h = 13, 12
    body, wing = (110, 190, 240), (210, 240, 255)
    c = Canvas(3 * w, h)
    for f in range(3):
        ox = f * w
        c.ellipse(ox + 6, 7, 4, 3, body)
        c.px(ox + 9, 6, (255, 80, 60))  # its eye, facing right
        wy = (2, 5, 8)[f]
        c.line(ox + 4, 6, ox + 1, wy, wing)
        c.line(ox + 7, 6, ox + 10, wy - 1, wing)
    c.outline(OUTLINE)
    return c


def volley_cell(c, ox, oy, row, f):
    hull, trim, leg = (150, 90, 60), (220, 160, 100), (80, 60, 50)
    cx = ox + 24
    stride = (2, -2)[f] if row == 0 else 0
    for lx, shift in ((-7, -stride), (4, stride)):
        c.rect(cx + lx + shift, oy + 38, 5, 9, leg)
        c.rect(cx + lx + shift - 1, oy + 46, 7, 3, shade(leg, 0.8))
    lean = 1 if row == 2 and f == 1 else 0
    c.rect(cx - 10 - lean, oy + 18, 20, 20, hull)
    c.rect(cx - 8 - lean, oy + 19, 16, 4, trim)
    c.rect(cx - 6 - lean, oy + 12, 11, 7, hull)  # the head
    if row == 1:  # turning: seen from the front, the gun held across
        c.hline(cx - 4, cx + 3, oy + 15, (255, 220, 90))
        c.rect(cx - 12, oy + 30, 24, 4, DARK)
    else:
        c.hline(cx + 1 - lean, cx + 4 - lean, oy + 15, (255, 220, 90))
        c.rect(cx - 4 - lean, oy + 30, 18 - lean, 5, DARK)  # the gun, its end at (38, 32)
        c.rect(cx + 10 - lean, oy + 31, 4, 3, shade(DARK, 1.5))
        c.rect(cx - 2, oy + 35, 4, 3, DARK)  # the grip


def volley_sheet():
    c = Canvas(2 * VW, 3 * VH)
    for row in range(3):
        for f in range(2):
            volley_cell(c, f * VW, row * VH, row, f)
    c.outline(OUTLINE)
    return c


def volley_muzzle():
    s = 16
    c = Canvas(4 * s, s)
    for f in range(4):
        r = 6 - f * 1.5
        c.disc(f * s + 8, 8, r, mix(FIRE, AMBER, f / 3.0) + (255 - f * 40,))
        c.disc(f * s + 8, 8, max(0.5, r - 3), HOT)
        if f < 2:
            c.hline(f * s + 8, f * s + 15, 8, HOT)
    return c


def sheets():
    return {
        "heavy_gunner": heavy_sheet(HEAVY),
        "heavy_gunner_twin": heavy_sheet(TWIN, rack=True),
        "hatchery": hatchery(),
        "hatchling": hatchling(),
        "volley_gunner": volley_sheet(),
        "volley_gunner_muzzle": volley_muzzle(),
    }


def main():
    save_sheets(sheets(), os.path.join(content_folder(), "foes"))


if __name__ == "__main__":
    main()
