#!/usr/bin/env python3
"""Draws the hive mother, the boss of the shaft (content/bosses/hive_mother.png).

  hive_mother   frames of 108x57, eight across; rows 0..7 are her poses, rows 8..15 the same rows as
                white silhouettes (the hit flash, 456 pixels lower). She faces left; the game mirrors
                her. Her centre is pixel (54, 41) of a frame and her feet stand on its bottom row.
                  row 0  running (charge and wind-up), 8 frames
                  row 1  in the air: crouch 0..2, wings out 3, flapping 4..5
                  row 2  the mouth volley: opening 0..3, firing 4, closing 5..6
                  row 3  the cannon volley: the barrel out under her head, recoil at 4
                  row 6  resting, breathing, 6 frames
                  rows 4, 5 and 7 repeat her resting pose (no action draws them)

Run: python3 tools/art/bosses/hive_mother.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, mix, shade, whole_silhouette  # noqa: E402

FW, FH = 108, 57
COLS, ROWS = 8, 8
OUTLINE = (22, 14, 20, 255)
WHITE = (255, 255, 255, 255)
CHITIN = (96, 52, 110)
CHITIN_LIGHT = (150, 92, 168)
BAND = (230, 170, 60)
BAND_DARK = (150, 96, 30)
LEG = (60, 40, 70)
WING = (190, 230, 255, 150)
WING_EDGE = (120, 170, 220, 200)
EYE = (255, 90, 70)
GLOW = (255, 236, 140)
STEEL = (110, 118, 138)
STEEL_DARK = (60, 64, 80)


def abdomen(c, lift, pulse):
    """The big banded abdomen behind her (to the right), raised by lift."""
    cx, cy = 78, 28 - lift
    c.ellipse(cx, cy, 22 + pulse, 14 + pulse, CHITIN)
    for i, x in enumerate(range(64, 100, 6)):
        colour = BAND if i % 2 == 0 else BAND_DARK
        for y in range(cy - 14 - pulse, cy + 15 + pulse):
            if ((x - cx) / (22.5 + pulse)) ** 2 + ((y - cy) / (14.5 + pulse)) ** 2 <= 1.0:
                c.px(x, y, colour)
                c.px(x + 1, y, colour)
    c.ellipse(cx - 6, cy - 7, 9, 3, CHITIN_LIGHT)
    # the stinger, also the bomb hatch
    c.triangle([(98 + pulse, cy - 2), (98 + pulse, cy + 4), (106, cy + 6)], BAND_DARK)


def thorax(c, crouch):
    c.ellipse(50, 30 + crouch, 14, 11, CHITIN)
    c.ellipse(48, 25 + crouch, 10, 4, CHITIN_LIGHT)
    c.rect(40, 34 + crouch, 20, 3, shade(CHITIN, 0.7))


def head(c, crouch, mouth):
    """Her head on the left with two eyes and mandibles opened by mouth (0 .. 1)."""
    hy = 28 + crouch
    c.ellipse(32, hy, 9, 8, CHITIN)
    c.ellipse(31, hy - 4, 6, 2, CHITIN_LIGHT)
    c.disc(28, hy - 2, 2, EYE)
    c.disc(34, hy - 3, 1.5, EYE)
    c.px(27, hy - 3, GLOW)
    gap = int(round(mouth * 4))
    c.line(25, hy + 3, 19, hy + 2 - gap, LEG)
    c.line(25, hy + 5, 19, hy + 6 + gap, LEG)
    c.line(26, hy + 3, 20, hy + 2 - gap, LEG)
    c.line(26, hy + 5, 20, hy + 6 + gap, LEG)
    if mouth > 0.5:
        c.disc(40, 29 + crouch, 1 + mouth * 2, GLOW)


def legs(c, phase, crouch, tucked):
    """Three pairs of legs from the thorax to the floor; phase (radians) walks them."""
    for i, hip_x in enumerate((40, 50, 60)):
        for side in (0, 1):
            a = phase + i * 2.1 + side * math.pi
            hip = (hip_x + side * 2, 36 + crouch)
            if tucked:
                knee = (hip_x - 4 + side * 3, 42)
                foot = (hip_x + 2 + side * 3, 46)
            else:
                swing = int(round(math.sin(a) * 5))
                lift = max(0, int(round(math.cos(a) * 3)))
                knee = (hip_x - 6 + swing // 2 + side * 2, 40 + crouch // 2 - lift)
                foot = (hip_x - 3 + swing + side * 2, 56 - lift)
            colour = LEG if side == 0 else shade(LEG, 0.7)
            c.line(hip[0], hip[1], knee[0], knee[1], colour)
            c.line(hip[0] + 1, hip[1], knee[0] + 1, knee[1], colour)
            c.line(knee[0], knee[1], foot[0], foot[1], colour)
            c.px(foot[0] - 1, foot[1], OUTLINE)


def wings(c, spread, crouch):
    """Two wings on her back: spread 0 folded along the abdomen, 1 raised high."""
    root = (52, 20 + crouch)
    length = 44 - 22 * spread  # a raised wing stays inside the frame
    for k, reach in ((0, 1.0), (1, 0.8)):
        angle = math.radians(-8 - 70 * spread - 14 * k)
        tip = (root[0] + int(math.cos(angle) * length * reach), root[1] + int(math.sin(angle) * length * reach))
        back = angle + 0.6
        mid = (root[0] + int(math.cos(back) * length * 0.75 * reach),
               root[1] + int(math.sin(back) * length * 0.75 * reach))
        c.triangle([root, tip, mid], WING)
        c.line(root[0], root[1], tip[0], tip[1], WING_EDGE)
        c.line(mid[0], mid[1], tip[0], tip[1], WING_EDGE)


def cannon(c, recoil, crouch):
    y = 27 + crouch
    c.rect(6 + recoil, y, 22, 4, STEEL)
    c.rect(6 + recoil, y, 22, 1, mix(STEEL, WHITE, 0.4))
    c.rect(3 + recoil, y - 1, 4, 6, STEEL_DARK)
    c.rect(26, y - 2, 6, 8, STEEL_DARK)


def muzzle_flash(c, x, y, size):
    c.disc(x, y, size, GLOW)
    c.disc(x, y, max(1, size - 2), WHITE)


def pose(row, frame):
    c = Canvas(FW, FH)
    breath = 0
    crouch = 0
    if row == 0:
        phase = frame * math.pi / 4
        bob = int(round(abs(math.sin(phase)) * 2))
        wings(c, 0.0, -bob)
        abdomen(c, bob, 0)
        thorax(c, -bob)
        legs(c, phase, -bob, False)
        head(c, -bob, 0.2)
    elif row == 1:
        crouch = (0, 3, 1)[frame] if frame < 3 else 0
        spread = (0.0, 0.1, 0.3, 0.9, 0.5, 1.0)[frame] if frame < 6 else 0.9
        wings(c, spread, crouch)
        abdomen(c, -crouch + (2 if frame >= 3 else 0), 0)
        thorax(c, crouch)
        legs(c, 0.0, crouch, frame >= 3)
        head(c, crouch, 0.0)
    elif row in (2, 3):
        opening = (0.0, 0.3, 0.6, 1.0, 1.0, 0.6, 0.2)[frame] if frame < 7 else 0.0
        wings(c, 0.05, 0)
        abdomen(c, 0, 1 if frame == 4 else 0)
        thorax(c, 0)
        legs(c, 0.0, 0, False)
        if row == 2:
            head(c, 0, opening)
            if frame == 4:
                muzzle_flash(c, 40, 29, 4)
        else:
            head(c, 0, 0.3)
            cannon(c, 2 if frame == 4 else int(round((1 - opening) * 10)), 0)
            if frame == 4:
                muzzle_flash(c, 8, 29, 5)
    else:
        breath = int(round(math.sin(frame * math.pi / 3)))
        wings(c, 0.02 * (breath + 1), 0)
        abdomen(c, 0, breath if breath > 0 else 0)
        thorax(c, 0)
        legs(c, 0.0, 0, False)
        head(c, 0, 0.1 + 0.1 * breath)
    c.outline(OUTLINE)
    return c


def hive_mother():
    sheet = Canvas(FW * COLS, FH * ROWS * 2)
    for row in range(ROWS):
        for frame in range(COLS):
            picture = pose(row if row in (0, 1, 2, 3) else 6, frame)
            sheet.blit(picture, frame * FW, row * FH)
            whole_silhouette(picture, sheet, frame * FW, (row + ROWS) * FH)
    return sheet


def main():
    content = content_folder()
    folder = os.path.join(content, "bosses")
    os.makedirs(folder, exist_ok=True)
    hive_mother().save(os.path.join(folder, "hive_mother.png"))


if __name__ == "__main__":
    main()
