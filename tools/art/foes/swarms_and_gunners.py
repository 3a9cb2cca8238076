#!/usr/bin/env python3
"""Draws the sheets of the swarm hopper and hornet, the two releasing gunners, the drop pod, the mortar
carrier and the sentry in the frame sizes the game reads (frames run across, one row per state;
content/foes/<name>.png). Rows marked "white copy" repeat the sheet as a white silhouette below it for
the hit flash.

  foe159 4 x 3 of 9x9 (resting, rising, falling)
  foe161 4 x 2 of 32x32 (dormant: closed, blink, eyes open, wings out; active: four wing beats)
  foe163 4 x 10 of 32x32 + white copy (rows 0 idle, 2/3 walk, 4/5 shoot, 8/9 throw; right, then left)
  foe166 6 x 4 of 32x32 + white copy (walk right, walk left, shoot right, shoot left)
  foe165 12 x 2 of 38x34 (row 0 facing left, row 1 right; 8 falling frames, 4 opening)
  foe160 16 of 64x42 + white copy (the firing cycle: loading, the lob at 4, settling)
  foe170 15 x 3 of 48x32 + white copy (walking, shooting, landing; frame 12 of landing is the fall)

Run: python3 tools/art/foes/swarms_and_gunners.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, mix, save_sheets, silhouette  # noqa: E402

OUTLINE = (20, 14, 20, 255)
WHITE = (255, 255, 255, 255)
SLIME = (120, 200, 80)
AMBER = (235, 180, 40)
BLACK = (40, 34, 40)
WING = (200, 230, 255, 170)
STEEL = (120, 130, 150)
DARK = (60, 64, 80)
RUST = (170, 90, 50)
EYE = (255, 70, 60)
GLOW = (120, 255, 140)


def whiten_rows(c, w, h, cols, rows, offset_rows):
    """Copies every cell as a white silhouette offset_rows rows lower (the hit-flash copy)."""
    silhouette(c, 0, 0, cols * w, rows * h, c, 0, offset_rows * h)


def mirror_cell(c, w, h, src_col, src_row, dst_col, dst_row):
    for y in range(h):
        for x in range(w):
            c.px(dst_col * w + (w - 1 - x), dst_row * h + y, c.get(src_col * w + x, src_row * h + y))


def foe159():
    c = Canvas(4 * 9, 3 * 9)
    for row in range(3):
        for f in range(4):
            ox, oy = f * 9, row * 9
            if row == 0:
                squash = f % 2  # breathing
                c.ellipse(ox + 4, oy + 5 + squash // 2, 3, 2 - squash // 2, SLIME)
            elif row == 1:
                stretch = min(f, 2)
                c.ellipse(ox + 4, oy + 4 - stretch // 2, 2, 2 + stretch // 2, SLIME)
                c.vline(ox + 2, oy + 6, oy + 8, mix(SLIME, BLACK, 0.5))
                c.vline(ox + 6, oy + 6, oy + 8, mix(SLIME, BLACK, 0.5))
            else:
                c.ellipse(ox + 4, oy + 4, 3, 2, SLIME)
                c.px(ox + 2 + f % 2, oy + 7, mix(SLIME, BLACK, 0.5))
                c.px(ox + 6 - f % 2, oy + 7, mix(SLIME, BLACK, 0.5))
            c.px(ox + 5, oy + 4 if row == 0 else oy + 3, EYE)
    c.outline(OUTLINE)
    return c


def foe161():
    # A small hornet in the middle of its cell: the drawn body about matches its 48-unit box.
    c = Canvas(4 * 32, 2 * 32)
    for row in range(2):
        for f in range(4):
            ox, oy = f * 32 + 16, row * 32 + 16
            spread = (0, 0, 1, 2)[f] if row == 0 else (2, 1, 3, 1)[f]
            if spread:
                c.ellipse(ox - 4, oy - 2 - spread, 3, 1 + spread // 2, WING)
                c.ellipse(ox + 4, oy - 2 - spread, 3, 1 + spread // 2, WING)
            c.ellipse(ox, oy + 1, 3, 5, AMBER)
            for s_ in range(2):
                c.hline(ox - 3, ox + 3, oy + s_ * 3, BLACK)
            c.px(ox, oy + 7, BLACK)  # the sting
            c.disc(ox, oy - 5, 2, BLACK)
            eye_open = row == 1 or f >= 2
            if eye_open:
                c.px(ox - 1, oy - 5, EYE)
                c.px(ox + 1, oy - 5, EYE)
            elif f == 1:
                c.px(ox - 1, oy - 5, mix(EYE, BLACK, 0.6))
    c.outline(OUTLINE)
    return c


def gunner_body(c, ox, oy, stride, arm, shield=False, toss=0):
    """A squat walking gunner facing right in a 32x32 cell, its feet on the cell's bottom row."""
    c.rect(ox + 11 + stride, oy + 25, 3, 6, DARK)
    c.rect(ox + 17 - stride, oy + 25, 3, 6, DARK)
    c.ellipse(ox + 15, oy + 19, 7, 7, RUST)
    c.ellipse(ox + 13, oy + 17, 3, 3, mix(RUST, WHITE, 0.3))
    c.disc(ox + 17, oy + 10, 4, STEEL)
    c.px(ox + 19, oy + 9, EYE)
    c.px(ox + 20, oy + 9, EYE)
    # the gun arm: level, then raised as it fires
    c.rect(ox + 19, oy + 17 - arm, 9, 3, DARK)
    if arm >= 2:
        c.disc(ox + 29, oy + 18 - arm, 2, GLOW)
    if toss:
        c.disc(ox + 21 + toss, oy + 12 - toss, 3, (60, 60, 60))
    if shield:
        c.rect(ox + 24, oy + 9, 4, 18, STEEL)
        c.vline(ox + 25, oy + 10, oy + 25, mix(STEEL, WHITE, 0.5))


def foe163():
    c = Canvas(4 * 32, 20 * 32)
    right_rows = {0: [(0, 0)] * 4, 2: [(-2, 0), (2, 0), (-2, 0), (2, 0)], 4: [(0, 0), (0, 1), (0, 3), (0, 2)],
                  8: [(0, 0, 1), (0, 1, 3), (0, 2, 6), (0, 0, 0)]}
    for row, frames in right_rows.items():
        for f, spec in enumerate(frames):
            stride, arm = spec[0], spec[1]
            toss = spec[2] if len(spec) > 2 else 0
            gunner_body(c, f * 32, row * 32, stride, arm, toss=toss)
    for row in (2, 4, 8):
        for f in range(4):
            mirror_cell(c, 32, 32, f, row, f, row + 1)
    c.outline(OUTLINE)
    whiten_rows(c, 32, 32, 4, 10, 10)
    return c


def foe166():
    c = Canvas(6 * 32, 8 * 32)
    for f in range(6):
        gunner_body(c, f * 32, 0, (-2, 2, -2, 2, -2, 2)[f], 0, shield=True)
        # shooting: the shield swings open at frames 3 and 4
        arm = (0, 1, 2, 3, 3, 1)[f]
        gunner_body(c, f * 32, 64, 0, arm, shield=f not in (3, 4))
    for f in range(6):
        mirror_cell(c, 32, 32, f, 0, f, 1)
        mirror_cell(c, 32, 32, f, 2, f, 3)
    c.outline(OUTLINE)
    whiten_rows(c, 32, 32, 6, 4, 4)
    return c


def foe165():
    c = Canvas(12 * 38, 2 * 34)
    for f in range(12):
        ox = f * 38
        opening = max(0, f - 7)
        # the capsule, its feet at the bottom; petals part as it opens
        c.ellipse(ox + 19, 20, 10, 12, STEEL)
        c.ellipse(ox + 16, 16, 4, 6, mix(STEEL, WHITE, 0.35))
        if opening:
            c.rect(ox + 19 - opening * 2, 8, opening * 4, 22, (30, 24, 30))
            c.disc(ox + 19, 18, 2 + opening // 2, EYE)
        else:
            c.hline(ox + 10, ox + 28, 20, DARK)
            c.disc(ox + 19, 14, 2, (255, 200, 80) if f % 2 else (255, 120, 40))
        c.rect(ox + 11, 30, 4, 4, DARK)
        c.rect(ox + 23, 30, 4, 4, DARK)
        if f < 8:  # a retro flame under it while it sinks
            c.disc(ox + 19, 32 - (f % 2), 2, (255, 170, 60))
    c.outline(OUTLINE)
    for f in range(12):  # the right-facing row: the port light on the other side
        mirror_cell(c, 38, 34, f, 0, f, 1)
    return c


def foe160():
    c = Canvas(16 * 64, 2 * 42)
    for f in range(16):
        ox = f * 64
        recoil = (0, 0, 1, 2, 4, 3, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0)[f]
        lift = (0, 1, 2, 3, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0)[f]
        # treads and hull, wide and low; the barrel leans toward its facing side
        c.rect(ox + 12, 34, 40, 8, DARK)
        for t in range(14, 52, 6):
            c.px(ox + t, 37, STEEL)
        c.rect(ox + 14, 24, 36, 10, RUST)
        c.rect(ox + 16, 25, 14, 3, mix(RUST, WHITE, 0.3))
        angle = math.radians(-40 - lift * 4)
        bx, by = ox + 36 - recoil, 24
        ex, ey = bx + int(20 * math.cos(angle)), by + int(20 * math.sin(angle))
        for w in range(-2, 3):
            c.line(bx, by + w, ex, ey + w, STEEL)
        if f == 4 or f == 5:
            c.disc(ex + 1, ey - 1, 3 if f == 4 else 2, (255, 230, 120))
        if 12 <= f <= 14:  # the next shell drops in
            c.disc(ox + 26, 18 + (f - 12) * 2, 2, (60, 60, 60))
        c.px(ox + 20, 29, EYE)
    c.outline(OUTLINE)
    whiten_rows(c, 64, 42, 16, 1, 1)
    return c


def sentry(c, ox, oy, stride, arm, crouch=0, spin=None):
    """A tall thin sentry facing right, centred on pixel 24, its feet on pixel row 25."""
    c.rect(ox + 21 + stride, oy + 18 + crouch // 2, 2, 8 - crouch // 2, DARK)
    c.rect(ox + 25 - stride, oy + 18 + crouch // 2, 2, 8 - crouch // 2, DARK)
    c.rect(ox + 19, oy + 8 + crouch, 10, 11, (80, 110, 150))
    c.rect(ox + 20, oy + 9 + crouch, 3, 9, mix((80, 110, 150), WHITE, 0.3))
    c.disc(ox + 24, oy + 5 + crouch, 3, STEEL)
    c.px(ox + 26, oy + 4 + crouch, EYE)
    c.rect(ox + 28, oy + 12 + crouch - arm, 5 + arm, 2, DARK)
    if spin is not None:
        a = spin * math.pi / 2
        cx, cy = ox + 36 + arm, oy + 12 + crouch - arm
        c.line(cx - int(3 * math.cos(a)), cy - int(3 * math.sin(a)), cx + int(3 * math.cos(a)),
               cy + int(3 * math.sin(a)), (220, 220, 100))


def foe170():
    c = Canvas(15 * 48, 6 * 32)
    for f in range(2):
        sentry(c, f * 48, 0, (-1, 1)[f], 0)
    for f in range(4):
        sentry(c, f * 48, 32, 0, (0, 1, 2, 3)[f], spin=f if f >= 2 else None)
    for f in range(15):
        # rising from the vent (0-8), the landing crouch (9-11), the fall (12), standing up (13-14)
        if f <= 8:
            crouch = 8 - f
        else:
            crouch = (0, 4, 6, 3, 0, 2, 0)[f - 8]
        sentry(c, f * 48, 64, 0, 0, crouch=crouch)
    c.outline(OUTLINE)
    whiten_rows(c, 48, 32, 15, 3, 3)
    return c


def sheets():
    return {
        "foe159": foe159(),
        "foe161": foe161(),
        "foe163": foe163(),
        "foe166": foe166(),
        "foe165": foe165(),
        "foe160": foe160(),
        "foe170": foe170(),
    }


def main():
    save_sheets(sheets(), os.path.join(content_folder(), "foes"))


if __name__ == "__main__":
    main()
