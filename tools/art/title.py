#!/usr/bin/env python3
"""Draws the title screen's pictures and the game's logo in the sizes the game reads from them:

  content/title/  base (640x360 dusk sky), pulse (640x360 glow over the horizon), particles (7x3
                  cells of 10x10 embers, one row per depth), mid (640x100 far ridges), near (640x120
                  hills), foreground (640x116 ground), craft (7x2 cells of 229x114, its lights
                  blinking), name (225x34 title lettering), ground_sprites (four 11x13 braziers),
                  sparks (fifteen 13x21 frames of a rising spark), flames (three 13x16 jets),
                  hero_a and hero_b (fifteen 26x25 cells each: rest, a cheer up to cell 12 or 13,
                  and back), intro (320x24 studio picture), intro_band (10x33 band colour at x 9),
                  intro_anim (four 5x5 flame cells), logo (four 100x62 frames; its top-left pixel
                  is the colour of the game-over screen), glyphs (16x16 cells of the controller's
                  buttons and sticks and two keyboard keys, where the options page's controls view
                  reads them)

All pictures are drawn at twice (the backdrop) or four times (intro, logo, heroes) their size.

Run: python3 tools/art/title.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, TOOLS)

from art.player import SETS  # noqa: E402
from pixelart import Canvas, content_folder, hash01, mix, out_path, shade  # noqa: E402

EMBER = (255, 150, 50, 255)
GOLD = (255, 214, 110, 255)
DEEP = (14, 12, 34, 255)  # the game-over screen's colour

# A 5x7 pixel font for the lettering.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    " ": ["00000"] * 7,
}


def lettering(c, s, x, y, scale, colour_at, spacing=1):
    """Draws text; colour_at(row 0..6) gives each glyph row's colour."""
    for i, ch in enumerate(s):
        for gy, row in enumerate(FONT[ch]):
            for gx, bit in enumerate(row):
                if bit == "1":
                    c.rect(x + (i * (5 + spacing) + gx) * scale, y + gy * scale, scale, scale, colour_at(gy))


def lettering_width(s, scale, spacing=1):
    return (len(s) * (5 + spacing) - spacing) * scale


# ---- backdrop --------------------------------------------------------------------------------------

def base(content):
    c = Canvas(640, 360)
    stops = [(0, (10, 8, 30)), (120, (40, 22, 70)), (200, (140, 60, 80)), (250, (240, 130, 70)), (360, (255, 190, 110))]
    for y in range(360):
        for i in range(len(stops) - 1):
            if stops[i][0] <= y <= stops[i + 1][0]:
                t = (y - stops[i][0]) / (stops[i + 1][0] - stops[i][0])
                colour = mix(stops[i][1], stops[i + 1][1], t)
        c.hline(0, 639, y, colour)
    for n in range(90):
        x, y = int(hash01(n, 1) * 640), int(hash01(n, 2) * 150)
        c.px(x, y, mix((255, 255, 255), (40, 22, 70), y / 200))
    c.disc(470, 215, 34, (255, 200, 120, 255))
    c.disc(470, 215, 28, (255, 226, 160, 255))
    c.save(out_path(content, "title", "base.png"))


def pulse(content):
    c = Canvas(640, 360)
    for y in range(120, 300):
        a = max(0.0, 1.0 - abs(y - 230) / 70.0) ** 2
        for x in range(640):
            glow = a * (0.6 + 0.4 * math.exp(-((x - 470) / 160.0) ** 2))
            if glow > 0.02:
                c.px(x, y, (255, 120, 60, int(150 * glow)))
    c.save(out_path(content, "title", "pulse.png"))


def ridge(width, height, seed, base_y, amp, colour, top_colour=None):
    c = Canvas(width, height)
    for x in range(width):
        h = base_y
        for k, (freq, weight) in enumerate([(0.011, 1.0), (0.037, 0.45), (0.09, 0.2)]):
            h += amp * weight * math.sin(x * freq + seed * (k + 1.7))
        top = max(0, int(h))
        for y in range(top, height):
            c.px(x, y, colour)
        if top_colour:
            c.px(x, top, top_colour)
    return c


def layers(content):
    ridge(640, 100, 1.3, 30, 16, (70, 34, 70, 255), (140, 70, 90, 255)).save(out_path(content, "title", "mid.png"))
    ridge(640, 120, 4.1, 40, 12, (40, 20, 44, 255), (90, 44, 60, 255)).save(out_path(content, "title", "near.png"))
    c = ridge(640, 116, 7.7, 8, 4, (22, 12, 20, 255), (60, 30, 30, 255))
    for n in range(60):
        x, y = int(hash01(n, 7) * 640), 14 + int(hash01(n, 8) * 100)
        c.rect(x, y, 2 + int(hash01(n, 9) * 4), 1, (34, 20, 28, 255))
    c.save(out_path(content, "title", "foreground.png"))


def particles(content):
    c = Canvas(70, 30)
    colours = [(255, 220, 140), (255, 170, 70), (255, 120, 40), (255, 90, 40), (255, 200, 90), (250, 240, 200),
               (255, 140, 90)]
    for layer in range(3):
        fade = [1.0, 0.75, 0.5][layer]
        for v in range(7):
            r = 1 + (v % 3) - (1 if layer == 2 and v % 3 else 0)
            cx, cy = v * 10 + 5, layer * 10 + 5
            core = colours[v]
            for y in range(-r - 1, r + 2):
                for x in range(-r - 1, r + 2):
                    d = math.hypot(x, y)
                    if d <= r + 0.5:
                        c.px(cx + x, cy + y, shade(core + (255,), fade))
                    elif d <= r + 1.5:
                        c.px(cx + x, cy + y, core + (int(110 * fade),))
    c.save(out_path(content, "title", "particles.png"))


def craft_cell(c, ox, oy, frame):
    hull = (70, 64, 80, 255)
    dark = (40, 36, 50, 255)
    light = (120, 110, 130, 255)
    # The hull: a wide body on three landing legs with engine pods below.
    c.ellipse(ox + 114, oy + 60, 100, 30, hull)
    c.rect(ox + 24, oy + 56, 180, 20, hull)
    c.hline(ox + 20, ox + 208, oy + 44, light)
    c.ellipse(ox + 114, oy + 38, 44, 20, (90, 82, 100, 255))
    c.ellipse(ox + 114, oy + 34, 30, 10, (150, 200, 230, 255))  # the canopy
    for i, px_ in enumerate([32, 62, 92]):
        c.rect(ox + px_, oy + 76, 20, 14, dark)  # engine pods (flames below them)
        c.rect(ox + px_ + 4, oy + 90, 12, 4, (90, 60, 50, 255))
    for lx in [20, 114, 204]:
        c.line(ox + lx, oy + 72, ox + lx + (6 if lx > 114 else -6 if lx < 114 else 0), oy + 108, dark)
        c.rect(ox + lx - 6 + (6 if lx > 114 else -6 if lx < 114 else 0), oy + 108, 12, 3, dark)
    # Window lights blinking in turn, and a beacon.
    for w in range(8):
        on = (w + frame) % 4 != 0
        c.rect(ox + 44 + w * 18, oy + 58, 6, 4, (255, 200, 90, 255) if on else (90, 70, 50, 255))
    beacon = (255, 80, 60, 255) if frame % 7 < 3 else (110, 40, 40, 255)
    c.rect(ox + 112, oy + 16, 4, 4, beacon)


def craft(content):
    c = Canvas(229 * 7, 114 * 2)
    for f in range(14):
        craft_cell(c, 229 * (f % 7), 114 * (f // 7), f)
    c.save(out_path(content, "title", "craft.png"))


def name(content):
    c = Canvas(225, 34)
    s = "EMBERFALL"
    x0 = (225 - lettering_width(s, 4)) // 2
    ramp = [(255, 240, 170), (255, 214, 110), (255, 180, 80), (255, 150, 50), (240, 110, 40), (210, 80, 40),
            (170, 50, 40)]
    lettering(c, s, x0 + 1, 4, 4, lambda row: (60, 20, 20, 255))  # shadow
    lettering(c, s, x0, 3, 4, lambda row: ramp[row] + (255,))
    c.save(out_path(content, "title", "name.png"))


def ground_sprites(content):
    c = Canvas(44, 13)
    for f in range(4):
        ox = f * 11
        c.rect(ox + 3, 9, 5, 4, (60, 50, 50, 255))  # the brazier
        c.rect(ox + 2, 8, 7, 1, (90, 70, 60, 255))
        h = [4, 6, 5, 7][f]
        for y in range(h):
            w = max(1, 3 - y // 2)
            c.rect(ox + 5 - w // 2 + (f % 2 if y > 2 else 0), 7 - y, w, 1, mix(GOLD, EMBER, y / h))
    c.save(out_path(content, "title", "ground_sprites.png"))


def sparks(content):
    c = Canvas(13 * 15, 21)
    for f in range(15):
        ox = f * 13
        y = 18 - f
        bright = 1.0 - f / 15
        c.px(ox + 6 + (f % 3) - 1, y, shade(GOLD, 0.6 + 0.4 * bright))
        if f < 10:
            c.px(ox + 6, y + 1, EMBER[:3] + (int(200 * bright),))
    c.save(out_path(content, "title", "sparks.png"))


def flames(content):
    c = Canvas(39, 16)
    for f in range(3):
        ox = f * 13
        length = [12, 15, 10][f]
        for y in range(length):
            w = max(1, 7 - y // 2 - (f % 2))
            colour = mix((255, 250, 210), (255, 90, 30), y / length)
            c.rect(ox + 6 - w // 2, y, w, 1, colour)
    c.save(out_path(content, "title", "flames.png"))


def hero(content, name_, body, trim, hold):
    c = Canvas(26 * 15, 25)
    for cell in range(15):
        ox = cell * 26
        # Rest at 0, a cheer that rises to the hold cell and stays, then back down at 14.
        t = 0.0 if cell in (0, 14) else min(cell, hold) / hold
        lift = int(round(3 * math.sin(min(1.0, t) * math.pi / 2)))
        arm = t
        top = 4 - lift
        c.rect(ox + 10, top, 6, 6, (240, 200, 160, 255))  # head
        c.rect(ox + 10, top, 6, 2, trim)  # hair
        c.rect(ox + 9, top + 6, 8, 8, body)  # body
        c.rect(ox + 10, top + 14, 2, 6 + lift, shade(body, 0.6))
        c.rect(ox + 14, top + 14, 2, 6 + lift, shade(body, 0.6))
        # Arms: down at rest, raised with the cheer.
        for side, x in ((-1, ox + 7), (1, ox + 17)):
            hand_y = int(top + 13 - 10 * arm)
            c.line(x + (1 if side < 0 else 0), top + 7, x + (1 if side < 0 else 0), hand_y, shade(body, 0.85))
        if cell == hold:
            c.px(ox + 13, top - 2, GOLD)
    c.save(out_path(content, "title", name_ + ".png"))


def intro(content):
    c = Canvas(320, 24)
    s = "EMBER WORKS"
    lettering(c, s, 122, 8, 2, lambda row: (60, 40, 50, 255))
    # An anvil under the animated flame (the flame is drawn at x 112).
    c.rect(108, 15, 12, 3, (70, 60, 70, 255))
    c.rect(111, 18, 6, 3, (70, 60, 70, 255))
    c.rect(106, 21, 16, 2, (70, 60, 70, 255))
    c.save(out_path(content, "title", "intro.png"))
    band = Canvas(10, 33, (238, 228, 214, 255))
    for y in range(33):
        band.px(9, y, mix((250, 240, 226), (226, 212, 196), y / 32))
    band.save(out_path(content, "title", "intro_band.png"))
    anim = Canvas(20, 5)
    shapes = [["00100", "01110", "01110", "11111", "01110"], ["00010", "00110", "01110", "11110", "01110"],
              ["00100", "00100", "01110", "11111", "01110"], ["01000", "01100", "01110", "01111", "01110"]]
    for f, shape in enumerate(shapes):
        for y, row in enumerate(shape):
            for x, bit in enumerate(row):
                if bit == "1":
                    anim.px(f * 5 + x, y, mix(GOLD, EMBER, y / 4))
    anim.save(out_path(content, "title", "intro_anim.png"))


def logo(content):
    c = Canvas(400, 62, DEEP)
    for f in range(4):
        ox = f * 100
        top = "EMBER"
        bottom = "FALL"
        glow = [0.0, 0.15, 0.3, 0.15][f]
        ramp = [mix(GOLD, (255, 255, 230), glow), GOLD, mix(GOLD, EMBER, 0.4), EMBER, mix(EMBER, (200, 60, 40), 0.5),
                (200, 60, 40, 255), (160, 40, 40, 255)]
        lettering(c, top, ox + (100 - lettering_width(top, 3)) // 2, 4, 3, lambda row: ramp[row])
        lettering(c, bottom, ox + (100 - lettering_width(bottom, 3)) // 2, 30, 3, lambda row: ramp[row])
        # Embers drifting up past the letters.
        for n in range(5):
            x = ox + 8 + int(hash01(n, 3) * 84)
            y = 56 - (int(hash01(n, 4) * 50) + f * 4) % 52
            c.px(x, y, EMBER)
        c.px(ox, 0, DEEP)
    c.save(out_path(content, "title", "logo.png"))


# A 3x5 font for the glyphs' letters.
TINY = {
    "A": ["010", "101", "111", "101", "101"], "B": ["110", "101", "110", "101", "110"],
    "X": ["101", "101", "010", "101", "101"], "Y": ["101", "101", "010", "010", "010"],
    "L": ["100", "100", "100", "100", "111"], "R": ["110", "101", "110", "101", "101"],
    "T": ["111", "010", "010", "010", "010"], "F": ["111", "100", "110", "100", "100"],
    "4": ["101", "101", "111", "001", "001"], "S": ["011", "100", "010", "001", "110"],
    "P": ["110", "101", "110", "100", "100"], "C": ["011", "100", "100", "100", "011"],
    "E": ["111", "100", "110", "100", "111"],
}


def tiny(c, s, x, y, colour):
    for i, ch in enumerate(s):
        for gy, row in enumerate(TINY[ch]):
            for gx, bit in enumerate(row):
                if bit == "1":
                    c.px(x + i * 4 + gx, y + gy, colour)


def glyphs(content):
    c = Canvas(144, 128)
    white = (255, 255, 255, 255)

    def button(x, y, letter, colour):
        c.disc(x + 8, y + 8, 7, shade(colour, 0.55))
        c.disc(x + 8, y + 8, 6, colour)
        tiny(c, letter, x + 7, y + 6, white)

    def cap(x, y, w, h, label):
        c.rect(x + 1, y + 2, w - 2, h - 3, (60, 60, 70, 255))
        c.frame(x + 1, y + 2, w - 2, h - 3, (210, 210, 220, 255))
        tiny(c, label, x + (w - len(label) * 4 + 1) // 2, y + (h - 5) // 2 + 1, white)

    def dpad(x, y, lit_up=False):
        c.rect(x + 6, y + 2, 4, 12, (200, 200, 210, 255))
        c.rect(x + 2, y + 6, 12, 4, (200, 200, 210, 255))
        if lit_up:
            c.rect(x + 6, y + 2, 4, 4, (255, 220, 90, 255))

    dpad(64, 16)          # the direction pad
    dpad(0, 16, True)     # its up direction
    c.disc(56, 88, 7, (90, 90, 100, 255))  # the left stick
    c.disc(56, 88, 4, (160, 160, 170, 255))
    button(16, 32, "A", (80, 200, 90, 255))
    button(16, 48, "B", (220, 70, 60, 255))
    button(16, 64, "X", (70, 130, 230, 255))
    button(16, 80, "Y", (230, 200, 60, 255))
    c.disc(55, 41, 7, (80, 200, 90, 255))  # a touch on the screen: a finger's round mark
    c.disc(55, 41, 4, (200, 255, 200, 255))
    cap(0, 96, 17, 16, "L")
    cap(17, 96, 17, 16, "R")
    cap(0, 112, 16, 16, "P")
    cap(16, 112, 16, 16, "RT")
    cap(128, 0, 16, 16, "SP")
    cap(128, 16, 16, 16, "F4")
    c.save(out_path(content, "title", "glyphs.png"))


def main():
    content = content_folder()
    base(content)
    pulse(content)
    layers(content)
    particles(content)
    craft(content)
    name(content)
    ground_sprites(content)
    sparks(content)
    flames(content)
    # Each portrait wears the suit its character wears in play (sprite sets a and b).
    hero(content, "hero_a", SETS["a"]["suit"], (120, 60, 30, 255), 13)
    hero(content, "hero_b", SETS["b"]["suit"], (230, 220, 200, 255), 12)
    intro(content)
    logo(content)
    glyphs(content)


if __name__ == "__main__":
    main()
