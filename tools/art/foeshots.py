#!/usr/bin/env python3
"""Draws the sheets of the foes' shots in the frame sizes the game reads from them (frames run
across; each sheet is content/foeshots/<name>.png):

  common, fragment, wave, orb   6 or 7 frames of 14x14: glowing orbs that pulse
  flicker_orb, fan_orb          2 frames of 14x14;  droplet, pellet: one 14x14 frame
  orb_large                     6 frames of 39x39
  bolt 4 x 22x14, smoke_shot 3 x 32x16, flat_bolt 2 x 11x7, rail_shot 4 x 23x18: bolts pointing right
  ball 4 x 11x11, boomerang 4 x 12x12, arc 3 x 12x12, arc_small 6 x 7x7 in 3 rows (fading)
  shell 10x10, lobbed 8x8, dart 10x6, drip 6x6, ring_spark 7x7, fade_spark 10x10: one image each

Run: python3 tools/art/foeshots.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, mix, save_sheets, shade  # noqa: E402

OUTLINE = (26, 14, 20, 255)


def orb(c, ox, oy, size, core, rim, phase):
    """A round glowing orb in the cell at (ox, oy), its glow pulsing with the phase (0..1)."""
    cx = cy = (size - 1) / 2.0
    r = size / 2.0 - 1 - 0.8 * (0.5 + 0.5 * math.sin(phase * math.tau))
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - cx, y - cy)
            if d <= r:
                t = d / max(r, 0.1)
                c.px(ox + x, oy + y, mix((255, 255, 235), mix(core, rim, t), min(1.0, t * 1.6)))
            elif d <= r + 1:
                c.px(ox + x, oy + y, shade(rim, 0.6)[:3] + (150,))


def orb_sheet(frames, size, core, rim):
    c = Canvas(frames * size, size)
    for f in range(frames):
        orb(c, f * size, 0, size, core, rim, f / frames)
    return c


def bolt_sheet(frames, w, h, core, rim):
    """A bolt pointing right with a flickering tail."""
    c = Canvas(frames * w, h)
    for f in range(frames):
        ox = f * w
        tail = 2 + (f % 2)
        c.ellipse(ox + w // 2, h // 2, w // 2 - 1, max(1, h // 2 - 1), rim)
        c.ellipse(ox + w // 2 + 1, h // 2, max(1, w // 3 - 1), max(1, h // 4), core)
        for k in range(tail):
            c.px(ox + k, h // 2, shade(rim, 0.5 + 0.15 * k))
        c.px(ox + w - 2, h // 2, (255, 255, 240))
    return c


def single(size_w, size_h, draw):
    c = Canvas(size_w, size_h)
    draw(c)
    return c


def arc_small():
    size = 7
    c = Canvas(6 * size, 3 * size)
    for row in range(3):
        fade = 1.0 - 0.3 * row
        for f in range(6):
            orb(c, f * size, row * size, size, shade((255, 150, 60), fade), shade((200, 60, 30), fade), f / 6.0)
    return c


def sheets():
    red, crimson = (255, 120, 90), (190, 30, 40)
    violet, indigo = (220, 150, 255), (110, 40, 180)
    green, moss = (190, 255, 130), (60, 150, 40)
    gold, amber = (255, 230, 120), (210, 130, 20)
    cyan, navy = (170, 240, 255), (40, 110, 190)
    return {
        "common": orb_sheet(6, 14, red, crimson),
        "fragment": orb_sheet(6, 14, gold, amber),
        "wave": orb_sheet(6, 14, cyan, navy),
        "orb": orb_sheet(7, 14, violet, indigo),
        "flicker_orb": orb_sheet(2, 14, green, moss),
        "fan_orb": orb_sheet(2, 14, gold, crimson),
        "orb_large": orb_sheet(6, 39, violet, indigo),
        "droplet": orb_sheet(1, 14, green, moss),
        "pellet": orb_sheet(1, 14, (240, 200, 160), (150, 90, 50)),
        "bolt": bolt_sheet(4, 22, 14, (255, 240, 200), crimson),
        "smoke_shot": bolt_sheet(3, 32, 16, (255, 250, 160), amber),
        "flat_bolt": bolt_sheet(2, 11, 7, (255, 255, 220), red),
        "rail_shot": bolt_sheet(4, 23, 18, (230, 250, 255), navy),
        "ball": orb_sheet(4, 11, (255, 190, 120), (170, 70, 30)),
        "boomerang": single(48, 12, lambda c: [
            (c.line(f * 12 + 1, 10, f * 12 + 6, 2 + f % 2, (200, 200, 220)),
             c.line(f * 12 + 6, 2 + f % 2, f * 12 + 10, 10, (150, 150, 180)),
             c.px(f * 12 + 6, 2 + f % 2, (255, 255, 255))) for f in range(4)]),
        "arc": orb_sheet(3, 12, (255, 170, 80), (200, 60, 30)),
        "arc_small": arc_small(),
        "shell": single(10, 10, lambda c: (c.disc(5, 5, 4, (90, 90, 100)), c.disc(4, 4, 2, (160, 160, 170)),
                                           c.px(8, 2, (255, 200, 60)), c.outline(OUTLINE))),
        "lobbed": single(8, 8, lambda c: (c.disc(4, 4, 3, moss), c.disc(3, 3, 1, green), c.outline(OUTLINE))),
        "dart": single(10, 6, lambda c: (c.triangle([(9, 3), (2, 1), (2, 5)], (200, 210, 230)),
                                         c.hline(0, 3, 3, (120, 80, 60)))),
        "drip": single(6, 6, lambda c: (c.disc(3, 3, 2, (120, 220, 120)), c.px(2, 2, (230, 255, 230)))),
        "ring_spark": single(7, 7, lambda c: (c.disc(3, 3, 3, (255, 210, 150, 160)), c.disc(3, 3, 1, (255, 255, 240)))),
        "fade_spark": single(10, 10, lambda c: (c.disc(5, 5, 4, (200, 220, 255, 140)),
                                               c.disc(5, 5, 2, (255, 255, 255)))),
    }


def main():
    save_sheets(sheets(), os.path.join(content_folder(), "foeshots"))


if __name__ == "__main__":
    main()
