#!/usr/bin/env python3
"""Draws the deep warden's sheets in the frame sizes the game reads (content/bosses/<name>.png):

  deep_body   7 x 6 frames of 32x32 and the white hit-flash copy six rows lower:
              row 0 the stance (frame 0) and the hop (1-5), row 1 the idle hover (frames 5 and 6),
              row 2 the downward fan, row 3 the forward fan (the cannon points left; the game mirrors
              it), row 4 the upward fan, row 5 the wind-up
  deep_ring   6 frames of 80x80 and a white copy below: hovering, a ring of light swelling round it
  deep_slam   8 frames of 54x33 and a white copy below: hanging (0-2), falling (3), the impact and the
              shock dust (4-7)
  deep_warp   13 frames of 48x48: frame 12 the whole warden, fading to a few sparks at frame 0
  deep_arm    7 frames of 32x32 and a white copy below: it plants a glowing fuse in the platform
  deep_flash  8 frames of 21x28: the muzzle flash, narrow at its right edge (the cannon) and opening left

The body's cells put the warden's centre at (16, 21), where the game sets their origin.
Run: python3 tools/art/bosses/deep_warden.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, mix, save_sheets, whole_silhouette  # noqa: E402

OUTLINE = (14, 16, 26, 255)
WHITE = (255, 255, 255, 255)
SHELL = (46, 96, 112)
SHELL_DARK = (26, 54, 70)
SHELL_LIGHT = (104, 170, 176)
PLATE = (150, 136, 96)
EYE = (120, 255, 210)
EYE_HOT = (230, 255, 245)
CHARGE = (255, 170, 70)
CHARGE_HOT = (255, 240, 180)

BODY = 32


def warden(c, cx, cy, squash=0.0, glow=0.5, gun=None, hatch=0.0, legs=1.0):
    """The warden, its box centred on (cx, cy) with its feet at cy + 8: a domed shell on two stubby
    legs with one glowing eye. squash flattens it (landing); gun is None, 'left', 'up' or 'down' with
    hatch 0..1 how far the cannon is out."""
    ry = 7 * (1.0 - 0.3 * squash)
    rx = 9 * (1.0 + 0.2 * squash)
    feet = cy + 8
    sy = feet - 2 - ry - 2 * legs  # the shell's centre
    top = sy - ry
    if legs > 0:
        for side in (-1, 1):
            lx = cx + side * 5
            c.rect(int(lx - 1), int(sy + ry - 2), 3, int(2 + 2 * legs), SHELL_DARK)
            c.rect(int(lx - 2), int(feet - 2), 5, 2, PLATE)
    c.ellipse(cx, sy, rx, ry, SHELL)
    c.ellipse(cx, sy - ry * 0.25, rx * 0.85, ry * 0.6, SHELL_LIGHT)
    c.ellipse(cx, sy + ry * 0.15, rx * 0.9, ry * 0.55, SHELL)
    c.hline(int(cx - rx + 2), int(cx + rx - 2), int(sy + ry * 0.45), PLATE)
    c.rect(int(cx - 1), int(top - 2), 3, 2, PLATE)  # the crest
    eye = mix(EYE, EYE_HOT, glow)
    c.disc(cx, sy - ry * 0.1, 2.2, eye)
    c.px(int(cx - 1), int(sy - ry * 0.1 - 1), EYE_HOT)
    if gun == "left":
        length = int(2 + 6 * hatch)
        c.rect(int(cx - rx - length + 2), int(sy - 2), length, 4, SHELL_DARK)
        c.rect(int(cx - rx - length + 1), int(sy - 1), 2, 2, CHARGE if hatch > 0.6 else PLATE)
    elif gun == "up":
        length = int(2 + 5 * hatch)
        c.rect(int(cx + 3), int(top - length + 1), 4, length, SHELL_DARK)
        c.rect(int(cx + 4), int(top - length), 2, 2, CHARGE if hatch > 0.6 else PLATE)
    elif gun == "down":
        length = int(1 + 3 * hatch)
        c.rect(int(cx - rx - 1), int(sy + 1), 4, 3 + length, SHELL_DARK)
        c.rect(int(cx - rx), int(sy + 3 + length), 2, 2, CHARGE if hatch > 0.6 else PLATE)


def cell(draw, w=BODY, h=BODY):
    c = Canvas(w, h)
    draw(c)
    c.outline(OUTLINE)
    return c


def sheet(cells, w, h, flash=True):
    columns = max(len(row) for row in cells)
    rows = len(cells)
    out = Canvas(columns * w, rows * h * (2 if flash else 1))
    for r, row in enumerate(cells):
        for f, image in enumerate(row):
            out.blit(image, f * w, r * h)
            if flash:
                whole_silhouette(image, out, f * w, (r + rows) * h)
    return out


def hop_cell(f):
    # crouch, leap, tuck, stretch, fall
    squash = [0.0, 0.6, 0.0, -0.2, 0.0, 0.3][f]
    lift = [0, 0, -3, -4, -2, 0][f]
    return cell(lambda c: warden(c, 16, 21 + lift + 2 * max(squash, 0), squash=squash, legs=0.4 if f in (2, 3) else 1))


def body_sheet():
    rows = []
    rows.append([hop_cell(f) for f in range(6)])
    rows.append([cell(lambda c, f=f: warden(c, 16, 21 + (1 if f % 2 else 0), glow=0.3 + 0.1 * f)) for f in range(7)])
    for gun in ("down", "left", "up"):
        row = []
        for f in range(7):
            hatch = min(1.0, f / 3.0) if f < 6 else 0.5
            row.append(cell(lambda c, h=hatch, g=gun: warden(c, 16, 21, gun=g, hatch=h, glow=h)))
        rows.append(row)
    rows.append([cell(lambda c, f=f: windup(c, f)) for f in range(7)])
    return sheet(rows, BODY, BODY)


def windup(c, f):
    warden(c, 16, 21, squash=0.15 * (f % 2), glow=f / 6.0, gun="left", hatch=f / 6.0)
    for k in range(f):
        a = k * 2.4 + f
        c.px(int(16 + math.cos(a) * 13), int(21 + math.sin(a) * 11), CHARGE_HOT)


def ring_cell(f):
    def draw(c):
        radius = 14 + f * 4.5
        for k in range(48):
            a = k * math.tau / 48 + f * 0.2
            x, y = 40 + math.cos(a) * radius, 40 + math.sin(a) * radius
            c.disc(x, y, 1.6 if k % 2 else 1.0, mix(CHARGE, CHARGE_HOT, (k % 3) / 2))
        warden(c, 40, 40 + (1 if f % 2 else 0), glow=1.0, legs=0.3)
    c = Canvas(80, 80)
    draw(c)
    return c


def slam_cell(f):
    def draw(c):
        if f <= 3:
            warden(c, 26, 18 + (f if f < 3 else 2), squash=-0.15 if f == 3 else 0.0, legs=0.3)
            return
        squash = [0.8, 0.6, 0.3, 0.1][f - 4]
        warden(c, 26, 24, squash=squash, glow=1.0)
        spread = 6 + (f - 4) * 6
        for side in (-1, 1):
            for k in range(3):
                x = 26 + side * (spread + k * 3)
                c.disc(x, 30 - k, 2.2 - k * 0.5, mix(PLATE, (230, 220, 190), k / 3))
    c = Canvas(54, 33)
    draw(c)
    c.outline(OUTLINE)
    return c


def warp_cell(f):
    c = Canvas(48, 48)
    whole = Canvas(48, 48)
    warden(whole, 24, 24, glow=1.0)
    whole.outline(OUTLINE)
    share = f / 12.0
    for y in range(48):
        for x in range(48):
            colour = whole.get(x, y)
            if colour[3] == 0:
                continue
            # Rows dissolve from the bottom up as the frame falls.
            keep = ((x * 7 + y * 13) % 12) / 12.0 < share
            if keep:
                c.px(x, y, colour)
    for k in range(int(4 + (12 - f) * 1.5)):
        a = k * 2.39996 + f
        r = 6 + (k * 5 + f * 3) % 16
        c.px(int(24 + math.cos(a) * r), int(24 + math.sin(a) * r), EYE_HOT if k % 2 else EYE)
    return c


def arm_cell(f):
    def draw(c):
        warden(c, 16, 21 + (1 if 2 <= f <= 4 else 0), squash=0.3 if 2 <= f <= 4 else 0.0, glow=f / 6.0)
        if f >= 3:
            length = min(6, (f - 2) * 2)
            c.rect(15, 29, 2, length, CHARGE_HOT if f % 2 else CHARGE)
    return cell(draw)


def flash_cell(f):
    c = Canvas(21, 28)
    reach = [10, 18, 21, 16, 20, 14, 10, 6][f]
    width = [4, 8, 11, 9, 10, 7, 5, 3][f]
    for x in range(reach):
        t = x / max(1, reach - 1)  # 0 at the cannon (right), 1 at the far end
        half = 1.5 + width * math.sin(t * math.pi * 0.9)
        for y in range(int(14 - half), int(14 + half) + 1):
            core = abs(y - 14) < half * 0.45
            c.px(20 - x, y, CHARGE_HOT if core else CHARGE)
    return c


def sheets():
    return {
        "deep_body": body_sheet(),
        "deep_ring": sheet([[ring_cell(f) for f in range(6)]], 80, 80),
        "deep_slam": sheet([[slam_cell(f) for f in range(8)]], 54, 33),
        "deep_warp": sheet([[warp_cell(f) for f in range(13)]], 48, 48, flash=False),
        "deep_arm": sheet([[arm_cell(f) for f in range(7)]], BODY, BODY),
        "deep_flash": sheet([[flash_cell(f) for f in range(8)]], 21, 28, flash=False),
    }


def main():
    save_sheets(sheets(), os.path.join(content_folder(), "bosses"))


if __name__ == "__main__":
    main()
