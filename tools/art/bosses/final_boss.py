#!/usr/bin/env python3
"""Draws the final boss's sheets in the frame sizes the game reads (content/bosses/<name>.png):

  final_body     4 x 2 frames of 128x96: the armoured heart of the fortress, its core pulsing over
                 four frames; the second row is the white hit-flash copy
  final_pod      10 frames of 86x64: a weapon pod opening its hatch (launcher and gun; the muzzle
                 flashes at frame 2) and closing again
  final_pod_beam 9 frames of 86x64: frame 0 the pod at rest, then the lens charging (1-4), firing
                 (5-6, held while the beam runs) and cooling (7-8)
  final_pod_glow 9 frames of 86x64: the lens glow drawn over the beam pod
  final_flame    55x39: the thruster flame under the body
  final_beam     14x6: the beam's cross-section, one texel row a step (the game stretches a row)
  final_top_hit  10 frames of 38x15: the burning scar a hit from above leaves on the dome

The pods face right; the game mirrors the left flank's.
Run: python3 tools/art/bosses/final_boss.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, mix, save_sheets, silhouette  # noqa: E402

OUTLINE = (20, 12, 18, 255)
WHITE = (255, 255, 255, 255)
HULL = (88, 70, 92)
HULL_DARK = (52, 40, 58)
HULL_LIGHT = (150, 128, 150)
BRASS = (196, 150, 70)
EMBER = (255, 120, 40)
EMBER_HOT = (255, 220, 120)
LENS = (90, 200, 255)
LENS_HOT = (220, 250, 255)

BODY_W, BODY_H = 128, 96
POD_W, POD_H = 86, 64


def body_frame(c, ox, f):
    cx = ox + 64
    # the lower keel and the thruster housing
    c.triangle([(cx - 40, 70), (cx + 40, 70), (cx, 95)], HULL_DARK)
    c.rect(cx - 14, 80, 28, 14, HULL_DARK)
    c.rect(cx - 10, 90, 20, 5, BRASS)
    # the main shell: a wide armoured ellipse with a dome
    c.ellipse(cx, 52, 60, 26, HULL)
    c.ellipse(cx, 44, 56, 18, HULL_LIGHT)
    c.ellipse(cx, 48, 52, 18, HULL)
    c.ellipse(cx, 24, 30, 20, HULL_DARK)
    c.ellipse(cx, 22, 26, 16, HULL)
    c.ellipse(cx - 6, 16, 12, 6, HULL_LIGHT)
    # flank mounts where the pods ride
    for side in (-1, 1):
        c.rect(cx + side * 58 - (6 if side > 0 else 0), 34, 6, 36, HULL_DARK)
        for k in range(3):
            c.rect(cx + side * 56 - (2 if side > 0 else 0), 38 + k * 11, 4, 4, BRASS)
    # armour plates
    for k in range(-3, 4):
        x = cx + k * 14
        c.vline(x, 40, 66 - abs(k) * 2, HULL_DARK)
    c.hline(cx - 50, cx + 50, 60, BRASS)
    # the core: a pulsing ember heart behind a grille
    pulse = (0, 2, 4, 2)[f]
    c.disc(cx, 48, 12 + pulse // 2, mix(EMBER, HULL_DARK, 0.3))
    c.disc(cx, 48, 9 + pulse // 2, EMBER)
    c.disc(cx, 48, 4 + pulse // 2, EMBER_HOT)
    for gx in range(-10, 11, 5):
        c.vline(cx + gx, 37, 59, HULL_DARK)
    # running lights that chase round the rim
    for k in range(8):
        a = (k / 8.0) * 2 * math.pi + f * (math.pi / 16)
        x = int(round(cx + math.cos(a) * 54))
        y = int(round(52 + math.sin(a) * 22))
        lit = (k + f) % 4 == 0
        c.px(x, y, EMBER_HOT if lit else mix(EMBER, HULL_DARK, 0.5))
    # the eye slit on the dome
    c.rect(cx - 12, 22, 24, 3, OUTLINE)
    c.rect(cx - 10 + f * 5, 22, 4, 3, EMBER_HOT)


def final_body():
    top = Canvas(4 * BODY_W, BODY_H)
    for f in range(4):
        body_frame(top, f * BODY_W, f)
    top.outline(OUTLINE)
    c = Canvas(4 * BODY_W, 2 * BODY_H)
    c.blit(top, 0, 0)
    for f in range(4):
        silhouette(top, f * BODY_W, 0, BODY_W, BODY_H, c, f * BODY_W, BODY_H)
    return c


def pod_shell(c, ox, opening):
    """A pod facing right: a rounded casing, its mount on the left, a hatch that slides open."""
    c.rect(ox + 2, 24, 14, 16, HULL_DARK)
    c.ellipse(ox + 42, 32, 32, 20, HULL)
    c.ellipse(ox + 40, 26, 28, 10, HULL_LIGHT)
    c.ellipse(ox + 42, 36, 30, 14, HULL)
    c.hline(ox + 16, ox + 68, 44, HULL_DARK)
    c.rect(ox + 18, 20, 4, 24, BRASS)
    # the muzzle end on the right, its hatch sliding up and down as it opens
    c.rect(ox + 64, 24, 12, 16, HULL_DARK)
    gap = opening
    c.rect(ox + 70, 24 - gap, 10, 8, HULL_LIGHT)
    c.rect(ox + 70, 32 + gap, 10, 8, HULL_LIGHT)
    if gap > 0:
        c.rect(ox + 72, 32 - gap, 10, 2 * gap, OUTLINE)


def final_pod():
    c = Canvas(10 * POD_W, POD_H)
    openings = (1, 3, 5, 5, 4, 4, 3, 2, 1, 0)
    for f in range(10):
        ox = f * POD_W
        pod_shell(c, ox, openings[f])
        if f == 2:  # the shot leaves
            c.disc(ox + 80, 32, 5, EMBER)
            c.disc(ox + 82, 32, 3, EMBER_HOT)
        if f == 3:
            c.disc(ox + 80, 32, 3, mix(EMBER, HULL_DARK, 0.4))
    c.outline(OUTLINE)
    return c


def lens(c, ox, f, glow_only=False):
    """The beam lens on the pod's nose; brighter while charging and firing."""
    heat = (0, 1, 2, 3, 4, 5, 5, 3, 1)[f]
    cx, cy = ox + 74, 32
    if glow_only:
        if heat == 0:
            return
        r = 3 + heat * 2
        c.disc(cx, cy, r, mix(LENS, (0, 0, 0), 0.55) + (90,))
        c.disc(cx, cy, max(2, r - 3), LENS + (170,))
        c.disc(cx, cy, max(1, r - 6), LENS_HOT + (230,))
        return
    c.disc(cx, cy, 6, HULL_DARK)
    c.disc(cx, cy, 4, mix(LENS, HULL_DARK, 0.7 - heat * 0.12))
    if heat >= 3:
        c.disc(cx, cy, 2, LENS_HOT)


def final_pod_beam():
    c = Canvas(9 * POD_W, POD_H)
    for f in range(9):
        ox = f * POD_W
        pod_shell(c, ox, 0)
        lens(c, ox, f)
    c.outline(OUTLINE)
    return c


def final_pod_glow():
    c = Canvas(9 * POD_W, POD_H)
    for f in range(9):
        lens(c, f * POD_W, f, glow_only=True)
    return c


def final_flame():
    c = Canvas(55, 39)
    for y in range(39):
        t = y / 38.0
        half = int(round(26 * (1 - t) ** 0.8))
        for x in range(27 - half, 28 + half):
            d = abs(x - 27) / max(1.0, half)
            if d < 0.35 and t < 0.6:
                color = EMBER_HOT + (255,)
            elif d < 0.7:
                color = EMBER + (230,)
            else:
                color = mix(EMBER, (120, 30, 10), 0.5) + (160,)
            c.px(x, y, color)
    return c


def final_beam():
    c = Canvas(14, 6)
    for row in range(6):
        shift = (0, 1, 2, 1, 0, -1)[row]
        for x in range(14):
            d = abs(x - 6.5 - shift * 0.5) / 7.0
            if d < 0.25:
                color = LENS_HOT + (255,)
            elif d < 0.6:
                color = LENS + (220,)
            else:
                color = mix(LENS, (20, 40, 120), 0.6) + (120,)
            c.px(x, row, color)
    return c


def final_top_hit():
    c = Canvas(10 * 38, 15)
    for f in range(10):
        ox = f * 38
        # a torn plate with a burning crack; the flames lick up and down over the loop
        c.ellipse(ox + 19, 12, 16, 3, HULL_DARK)
        c.line(ox + 6, 12, ox + 32, 11, OUTLINE)
        for k in range(5):
            x = ox + 8 + k * 5
            h = 3 + int(round(3 * (1 + math.sin(f * 0.63 + k * 1.7))))
            c.vline(x, 12 - h, 12, EMBER)
            c.vline(x, 12 - h // 2, 12, EMBER_HOT)
        if f % 3 == 0:
            c.px(ox + 12 + f, 2, EMBER_HOT)
    return c


def sheets():
    return {
        "final_body": final_body(),
        "final_pod": final_pod(),
        "final_pod_beam": final_pod_beam(),
        "final_pod_glow": final_pod_glow(),
        "final_flame": final_flame(),
        "final_beam": final_beam(),
        "final_top_hit": final_top_hit(),
    }


def main():
    save_sheets(sheets(), os.path.join(content_folder(), "bosses"))


if __name__ == "__main__":
    main()
