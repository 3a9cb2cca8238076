#!/usr/bin/env python3
"""Draws the sheets of the conveyor belts, the transport capsule, the elevator, the spring pads, the
updraft columns and the orbiting platforms (the checkpoint's ledge is art/scenery.py's):
content/objects/<name>.png, each in the frame layout its kind cuts it by (texture pixels; the game draws
them four times larger).
Run: python3 tools/art/objects/conveyors_and_lifts.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, hash01, mix, shade  # noqa: E402

STEEL = (120, 130, 146)
STEEL_DARK = (58, 64, 78)
STEEL_LIGHT = (190, 200, 214)
RUBBER = (40, 40, 46)
RUBBER_LIGHT = (86, 86, 96)
HAZARD_YELLOW = (232, 190, 60)
IRON_DARK = (44, 40, 40)
BRASS = (206, 162, 76)
BRASS_DARK = (128, 92, 40)
GLASS = (120, 190, 220)
LAMP_GREEN = (110, 240, 140)
LAMP_RED = (255, 90, 80)
AIR = (200, 232, 255)
AIR_BLUE = (130, 190, 250)
GOLD = (255, 222, 90)
GOLD_LIGHT = (255, 250, 200)
WARN_RED = (230, 50, 50)


def alpha(colour, a):
    return tuple(colour[:3]) + (max(0, min(255, int(a))),)


def plate(c, x0, y0, w, h, base, seed):
    """A metal plate with a little grain and a bevel."""
    c.rect(x0, y0, w, h, base)
    for y in range(h):
        for x in range(w):
            n = hash01(seed, x, y)
            if n > 0.92:
                c.px(x0 + x, y0 + y, shade(base, 0.9))
            elif n < 0.04:
                c.px(x0 + x, y0 + y, shade(base, 1.1))
    c.hline(x0, x0 + w - 1, y0, shade(base, 1.35))
    c.vline(x0, y0, y0 + h - 1, shade(base, 1.15))
    c.hline(x0, x0 + w - 1, y0 + h - 1, shade(base, 0.55))
    c.vline(x0 + w - 1, y0, y0 + h - 1, shade(base, 0.65))


# ---- Conveyor belt -------------------------------------------------------------------------------

def conveyor_belt():
    """Three 48x16 frames: a steel housing with a rubber belt on top whose treads move one third of
    their spacing per frame (the belt runs left to right as the frames count up)."""
    fw, fh = 48, 16
    c = Canvas(3 * fw, fh)
    for f in range(3):
        x0 = f * fw
        plate(c, x0, 3, fw, fh - 3, STEEL_DARK, 21)
        # The belt over the top and its treads.
        c.rect(x0, 0, fw, 3, RUBBER)
        for x in range(fw):
            if (x + 2 * f) % 6 < 2:
                c.px(x0 + x, 0, RUBBER_LIGHT)
                c.px(x0 + x, 1, shade(RUBBER_LIGHT, 0.8))
        # Rollers along the housing.
        for k in range(4):
            cx = x0 + 6 + k * 12
            c.disc(cx, 9, 3, STEEL)
            spoke = (k * 3 + f) % 3
            c.px(cx - 1 + spoke, 8, STEEL_LIGHT)
            c.px(cx, 9, shade(STEEL, 0.5))
        c.hline(x0, x0 + fw - 1, fh - 2, HAZARD_YELLOW)
    return c


# ---- Transport capsule ---------------------------------------------------------------------------

def capsule_body():
    """One 38x37 frame: a rounded pod on a base, its window left open for the player inside."""
    c = Canvas(38, 37)
    c.ellipse(19, 14, 18, 14, STEEL_DARK)
    c.ellipse(19, 14, 16, 12, STEEL)
    c.ellipse(19, 14, 11, 9, alpha(GLASS, 90))
    c.rect(3, 24, 32, 13, STEEL_DARK)
    plate(c, 5, 25, 28, 11, STEEL, 31)
    c.hline(5, 32, 33, HAZARD_YELLOW)
    c.hline(8, 29, 21, STEEL_LIGHT)
    return c


def capsule_cover():
    """One 32x178 frame: the long sliding cover; only its lower end shows over the capsule."""
    c = Canvas(32, 178)
    plate(c, 0, 0, 32, 178, STEEL_DARK, 41)
    for y in range(8, 178, 16):
        c.hline(2, 29, y, shade(STEEL_DARK, 0.7))
    c.rect(6, 150, 20, 18, alpha(GLASS, 150))
    c.hline(6, 25, 150, shade(GLASS, 1.3))
    c.hline(0, 31, 176, HAZARD_YELLOW)
    return c


def capsule_light(colour):
    """Seven 9x8 frames of a lamp blinking in a chase."""
    c = Canvas(9 * 7, 8)
    for f in range(7):
        x0 = f * 9
        c.rect(x0, 0, 9, 8, STEEL_DARK)
        on = 0.4 + 0.6 * (0.5 + 0.5 * math.cos(f / 7.0 * 2 * math.pi))
        c.disc(x0 + 4, 4, 3, shade(colour, on))
        c.px(x0 + 3, 3, mix(colour, (255, 255, 255), on * 0.7))
    return c


# ---- Elevator ------------------------------------------------------------------------------------

def elevator_car():
    """Five 32x41 frames: the open cage of the car with a roof lamp that pulses."""
    c = Canvas(5 * 32, 41)
    for f in range(5):
        x0 = f * 32
        # Roof and floor; the floor's top is the box's top (row 30).
        plate(c, x0, 0, 32, 5, STEEL_DARK, 51)
        plate(c, x0, 30, 32, 11, STEEL, 52)
        c.hline(x0 + 1, x0 + 30, 39, HAZARD_YELLOW)
        # Side posts and the back wall's slats.
        c.rect(x0, 5, 3, 25, STEEL_DARK)
        c.rect(x0 + 29, 5, 3, 25, STEEL_DARK)
        for y in range(8, 29, 4):
            c.hline(x0 + 3, x0 + 28, y, alpha(STEEL_DARK, 110))
        glow = 0.5 + 0.5 * math.sin(f / 5.0 * 2 * math.pi)
        c.rect(x0 + 13, 1, 6, 3, mix(BRASS_DARK, GOLD_LIGHT, glow))
    return c


def elevator_door():
    """One 26x17 frame: the grille that closes over the cage's front."""
    c = Canvas(26, 17)
    for x in range(0, 26, 3):
        c.vline(x, 0, 16, STEEL_LIGHT)
    for y in (0, 8, 16):
        c.hline(0, 25, y, STEEL)
    return c


def elevator_rail():
    """Eight 16x16 frames of the rail segment; its rungs slide down while the car travels."""
    c = Canvas(8 * 16, 16)
    for f in range(8):
        x0 = f * 16
        c.rect(x0 + 1, 0, 3, 16, STEEL_DARK)
        c.rect(x0 + 12, 0, 3, 16, STEEL_DARK)
        c.vline(x0 + 2, 0, 15, STEEL)
        c.vline(x0 + 13, 0, 15, STEEL)
        for y in range(0, 16, 8):
            yy = (y + 2 * f) % 16
            c.hline(x0 + 4, x0 + 11, yy, shade(STEEL, 0.8))
    return c


# ---- Spring pad ----------------------------------------------------------------------------------

def spring_pad():
    """Ten 16x39 frames: 0..2 at rest, 3 squashed, 4 flung up, then settling back (5..9). The base is at
    the bottom (rows 23..38 are the 64-unit box)."""
    heights = [0, 0, 0, -3, 8, 5, 3, 1, 0, 0]
    c = Canvas(10 * 16, 39)
    for f, lift in enumerate(heights):
        x0 = f * 16
        plate(c, x0 + 1, 33, 14, 6, STEEL_DARK, 61)
        top = 24 - lift
        # The coil from the base to the pad.
        for y in range(top + 3, 33):
            x = x0 + 4 + int(3.5 + 3.5 * math.sin((y - top) * 1.4))
            c.px(x, y, BRASS)
            c.px(x + 1, y, BRASS_DARK)
        plate(c, x0, top, 16, 3, HAZARD_YELLOW, 62)
        c.hline(x0 + 2, x0 + 13, top, shade(HAZARD_YELLOW, 1.2))
    return c


# ---- Updraft column ------------------------------------------------------------------------------

def updraft_base():
    """Nine 43x16 frames: the fan grate at the column's foot, its blades turning."""
    c = Canvas(9 * 43, 16)
    for f in range(9):
        x0 = f * 43
        plate(c, x0, 8, 43, 8, STEEL_DARK, 71)
        for k in range(5):
            bx = x0 + 3 + k * 8
            phase = (f + k) % 3
            c.rect(bx + phase, 4, 3, 4, STEEL)
            c.px(bx + phase, 4, STEEL_LIGHT)
        c.hline(x0, x0 + 42, 15, HAZARD_YELLOW)
    return c


def updraft_column():
    """Twelve 43x100 frames of rising streaks, fading toward the top."""
    c = Canvas(12 * 43, 100)
    for f in range(12):
        x0 = f * 43
        for s in range(14):
            sx = 2 + int(hash01(81, s) * 39)
            length = 6 + int(hash01(82, s) * 10)
            start = (int(hash01(83, s) * 100) - f * 9) % 100
            for i in range(length):
                y = (start + i) % 100
                fade = min(1.0, y / 60.0)
                c.px(x0 + sx, y, alpha(AIR if i < 2 else AIR_BLUE, 40 + 120 * fade))
    return c


# ---- Orbiting platform ---------------------------------------------------------------------------

def orbit_platform():
    """Two 48x18 frames: a riveted slab with a lamp row that alternates."""
    c = Canvas(2 * 48, 18)
    for f in range(2):
        x0 = f * 48
        plate(c, x0, 0, 48, 6, STEEL, 101)
        c.hline(x0, x0 + 47, 0, STEEL_LIGHT)
        for k in range(6):
            lit = (k + f) % 2 == 0
            c.rect(x0 + 3 + k * 8, 2, 2, 2, LAMP_GREEN if lit else shade(LAMP_GREEN, 0.35))
        # The hanger under its middle.
        c.triangle([(x0 + 18, 6), (x0 + 30, 6), (x0 + 24, 17)], STEEL_DARK)
        c.disc(x0 + 24, 14, 2, BRASS)
    return c


def orbit_chain():
    """One 7x7 chain link."""
    c = Canvas(7, 7)
    c.disc(3, 3, 3, BRASS_DARK)
    c.disc(3, 3, 1, (0, 0, 0, 0))
    c.px(2, 1, BRASS)
    c.px(1, 2, BRASS)
    return c


def orbit_hub():
    """Four 40x38 frames: the hub the chain hangs from, its spokes turning."""
    c = Canvas(4 * 40, 38)
    for f in range(4):
        x0 = f * 40
        c.disc(x0 + 20, 19, 17, STEEL_DARK)
        c.disc(x0 + 20, 19, 14, STEEL)
        for k in range(4):
            a = (k / 4.0 + f / 16.0) * 2 * math.pi
            c.line(x0 + 20, 19, x0 + 20 + int(round(12 * math.cos(a))), 19 + int(round(12 * math.sin(a))),
                   STEEL_DARK)
        c.disc(x0 + 20, 19, 4, BRASS)
        c.px(x0 + 19, 18, GOLD_LIGHT)
    return c


def orbit_warning():
    """Two 16x17 frames of the warning sign over a charged platform: lit and dark."""
    c = Canvas(2 * 16, 17)
    for f in range(2):
        x0 = f * 16
        colour = WARN_RED if f == 0 else shade(WARN_RED, 0.45)
        c.triangle([(x0 + 8, 0), (x0, 14), (x0 + 15, 14)], colour)
        c.rect(x0 + 7, 4, 2, 6, IRON_DARK)
        c.rect(x0 + 7, 11, 2, 2, IRON_DARK)
        c.vline(x0 + 8, 15, 16, STEEL_DARK)
    return c


def main():
    content = content_folder()
    folder = os.path.join(content, "objects")
    os.makedirs(folder, exist_ok=True)
    sheets = {
        "conveyor_belt": conveyor_belt(), "capsule_body": capsule_body(), "capsule_cover": capsule_cover(),
        "capsule_light_left": capsule_light(LAMP_GREEN), "capsule_light_right": capsule_light(LAMP_RED),
        "elevator_car": elevator_car(), "elevator_door": elevator_door(), "elevator_rail": elevator_rail(),
        "spring_pad": spring_pad(), "updraft_base": updraft_base(), "updraft_column": updraft_column(),
        "orbit_platform": orbit_platform(), "orbit_chain": orbit_chain(),
        "orbit_hub": orbit_hub(), "orbit_warning": orbit_warning(),
    }
    for name, canvas in sheets.items():
        canvas.save(os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main()
