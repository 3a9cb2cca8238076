#!/usr/bin/env python3
"""Draws the shell's own art: plain and fade textures, the button-glyph sheet, the idle animation
of the two sprite sets (splash and loading screens), the on-screen pad, and writes the font
descriptions (the sound engine's settings and cues are make_sounds.py's).

Run: python3 tools/art/shell.py [content folder]."""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, TOOLS)
from pixelart import Canvas, mix, shade  # noqa: E402

# The content folder written into: the repository's unless the first argument names another.
ROOT = os.path.join(TOOLS, "..", "content")


def out(*parts):
    path = os.path.join(ROOT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


# A 3x5 pixel font for the button letters and small labels.
GLYPHS = {
    "A": ["010", "101", "111", "101", "101"],
    "B": ["110", "101", "110", "101", "110"],
    "X": ["101", "101", "010", "101", "101"],
    "Y": ["101", "101", "010", "010", "010"],
    "L": ["100", "100", "100", "100", "111"],
    "R": ["110", "101", "110", "101", "101"],
    "D": ["110", "101", "101", "101", "110"],
    "T": ["111", "010", "010", "010", "010"],
    "P": ["110", "101", "110", "100", "100"],
    "M": ["101", "111", "111", "101", "101"],
    "S": ["011", "100", "010", "001", "110"],
}


def text(canvas, s, x, y, scale, color):
    for i, ch in enumerate(s):
        rows = GLYPHS[ch]
        for gy, row in enumerate(rows):
            for gx, bit in enumerate(row):
                if bit == "1":
                    canvas.rect(x + (i * 4 + gx) * scale, y + gy * scale, scale, scale, color)


def text_width(s, scale):
    return (len(s) * 4 - 1) * scale


# ---- plain textures --------------------------------------------------------------------------

def blank():
    c = Canvas(64, 64, (255, 255, 255, 255))
    c.save(out("textures", "blank.png"))


def fade():
    # A warm glow from the centre: fade mode 1 and the highlights draw it.
    w, h = 1280, 720
    c = Canvas(w, h)
    data = c.data
    for y in range(h):
        dy = (y - h / 2) / (h / 2)
        for x in range(w):
            dx = (x - w / 2) / (w / 2)
            d = min(1.0, math.sqrt(dx * dx * 0.8 + dy * dy))
            t = 1.0 - d
            i = (y * w + x) * 4
            data[i] = int(255 * (0.35 + 0.65 * t))
            data[i + 1] = int(200 * (0.2 + 0.8 * t * t))
            data[i + 2] = int(120 * t * t * t)
            data[i + 3] = 255
    c.save(out("textures", "fade.png"))


def button_sheet():
    # 64x64 cells: pause, then the A, B, X, Y, map and start glyphs.
    c = Canvas(448, 64)
    # pause
    c.disc(32, 32, 28, (30, 30, 40, 220))
    c.disc(32, 32, 26, (70, 70, 90, 230))
    c.rect(22, 18, 8, 28, (240, 240, 240, 255))
    c.rect(36, 18, 8, 28, (240, 240, 240, 255))
    colors = [(80, 200, 90), (220, 70, 60), (70, 130, 230), (230, 200, 60)]
    for k, (letter, col) in enumerate(zip("ABXY", colors)):
        cx = 64 * (k + 1) + 32
        c.disc(cx, 32, 27, shade(col, 0.5))
        c.disc(cx, 32, 24, col)
        text(c, letter, cx - text_width(letter, 6) // 2, 17, 6, (255, 255, 255, 255))
    for k, label in enumerate(["M", "S"]):
        x0 = 64 * (k + 5)
        c.rect(x0 + 6, 16, 52, 32, (50, 50, 60, 230))
        c.frame(x0 + 6, 16, 52, 32, (200, 200, 210, 255))
        text(c, label, x0 + 32 - text_width(label, 4) // 2, 22, 4, (255, 255, 255, 255))
    c.save(out("textures", "buttons.png"))


# ---- idle animation --------------------------------------------------------------------------

def character(c, ox, oy, palette, pose):
    """One 24x24 frame of the little explorer; pose holds small offsets of the animation."""
    suit, visor, skin, boot = palette
    bob = pose.get("bob", 0)
    # legs and boots
    c.rect(ox + 8, oy + 17, 3, 5, shade(suit, 0.8))
    c.rect(ox + 13, oy + 17, 3, 5, shade(suit, 0.8))
    lift = pose.get("foot", 0)
    c.rect(ox + 7, oy + 21, 5, 2, boot)
    c.rect(ox + 13, oy + 21 - lift, 5, 2, boot)
    # body
    c.rect(ox + 7, oy + 10 + bob, 10, 8, suit)
    c.rect(ox + 7, oy + 15 + bob, 10, 1, shade(suit, 0.7))
    # arms
    arm = pose.get("arm", 0)
    c.rect(ox + 5, oy + 11 + bob - arm, 2, 6, shade(suit, 0.9))
    c.rect(ox + 17, oy + 11 + bob - arm, 2, 6, shade(suit, 0.9))
    # head with visor
    hy = oy + 3 + bob + pose.get("head", 0)
    c.rect(ox + 7, hy, 10, 8, skin)
    c.frame(ox + 7, hy, 10, 8, shade(skin, 0.6))
    look = pose.get("look", 0)
    if pose.get("blink"):
        c.rect(ox + 10 + look, hy + 4, 5, 1, shade(visor, 0.5))
    else:
        c.rect(ox + 9 + look, hy + 3, 6, 3, visor)
        c.px(ox + 10 + look, hy + 3, (255, 255, 255, 255))
    # antenna
    c.px(ox + 12, hy - 1, shade(suit, 1.2))
    c.px(ox + 12, hy - 2, (255, 210, 80, 255))


def idle_sets():
    palettes = {
        "a": ((60, 120, 200, 255), (120, 230, 255, 255), (230, 190, 150, 255), (60, 50, 40, 255)),
        "b": ((190, 80, 70, 255), (255, 220, 110, 255), (200, 160, 120, 255), (50, 40, 60, 255)),
    }
    for name, pal in palettes.items():
        still = Canvas(24, 24)
        character(still, 0, 0, pal, {})
        still.save(out("player", "still_%s.png" % name))
        sheet = Canvas(24 * 15, 24 * 3)
        for f in range(15):
            # variant 0: looks left and right, blinks
            look = [0, -1, -1, -1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0][f]
            character(sheet, f * 24, 0, pal, {"look": look, "blink": f in (10, 11)})
            # variant 1: stretches the arms up
            arm = [0, 1, 2, 3, 3, 4, 4, 4, 4, 3, 3, 2, 1, 1, 0][f]
            character(sheet, f * 24, 24, pal, {"arm": arm, "bob": -1 if 4 <= f <= 13 else 0})
            # variant 2: taps a foot
            foot = 1 if f >= 9 and f % 2 == 1 else 0
            character(sheet, f * 24, 48, pal, {"foot": foot, "look": 1})
        sheet.save(out("player", "idle_%s.png" % name))


# ---- on-screen pad ---------------------------------------------------------------------------

def round_button(w, h, col, label):
    c = Canvas(w, h)
    r = min(w, h) / 2 - 1
    c.ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, shade(col, 0.45))
    c.ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3, col)
    c.ellipse(w / 2, h / 2 - r * 0.25, w / 2 - 8, h / 2 * 0.45, mix(col, (255, 255, 255, 255), 0.25))
    scale = max(2, int(r / 5))
    text(c, label, int(w / 2 - text_width(label, scale) / 2), int(h / 2 - 2.5 * scale), scale, (255, 255, 255, 255))
    return c


def flat_button(w, h, col, label):
    c = Canvas(w, h)
    c.rect(1, 1, w - 2, h - 2, shade(col, 0.5))
    c.rect(3, 3, w - 6, h - 6, col)
    c.frame(0, 0, w, h, (230, 230, 230, 255))
    scale = max(2, min((h - 10) // 5, (w - 10) // max(1, len(label) * 4)))
    text(c, label, w // 2 - text_width(label, scale) // 2, h // 2 - (5 * scale) // 2, scale, (255, 255, 255, 255))
    return c


def pad():
    grey = (90, 95, 110, 255)
    round_button(122, 121, (80, 200, 90, 255), "A").save(out("pad", "button_a.png"))
    round_button(90, 89, (70, 130, 230, 255), "X").save(out("pad", "button_x.png"))
    round_button(68, 68, (230, 200, 60, 255), "Y").save(out("pad", "button_y.png"))
    round_button(59, 59, (220, 70, 60, 255), "B").save(out("pad", "button_b.png"))
    flat_button(65, 64, grey, "D").save(out("pad", "left_shoulder.png"))
    flat_button(58, 49, grey, "P").save(out("pad", "start_back.png"))
    flat_button(108, 55, grey, "R").save(out("pad", "right_shoulder.png"))
    flat_button(65, 64, grey, "L").save(out("pad", "left_trigger.png"))
    flat_button(65, 64, grey, "T").save(out("pad", "right_trigger.png"))
    up = Canvas(50, 49)
    up.rect(1, 1, 48, 47, shade(grey, 0.5))
    up.rect(3, 3, 44, 43, grey)
    up.triangle([(25, 10), (12, 34), (38, 34)], (240, 240, 240, 255))
    up.save(out("pad", "dpad_up.png"))
    knob = Canvas(64, 64)
    knob.disc(32, 32, 30, (40, 40, 50, 230))
    knob.disc(32, 32, 27, (150, 155, 170, 255))
    knob.disc(28, 27, 12, (190, 195, 210, 255))
    knob.save(out("pad", "stick_knob.png"))
    for name, col in (("stick_base", (120, 125, 140, 150)), ("stick_ring", (240, 190, 90, 200))):
        ring = Canvas(216, 216)
        ring.disc(108, 108, 106, col)
        ring.disc(108, 108, 96, (0, 0, 0, 0))
        data = ring.data
        for y in range(216):
            for x in range(216):
                if (x - 108) ** 2 + (y - 108) ** 2 < 96 * 96:
                    i = (y * 216 + x) * 4
                    data[i:i + 4] = bytes((30, 32, 40, 90))
        ring.save(out("pad", name + ".png"))
    bg = Canvas(1024, 266)
    data = bg.data
    for y in range(266):
        t = y / 265
        col = mix((28, 26, 34, 255), (14, 13, 18, 255), t)
        for x in range(1024):
            i = (y * 1024 + x) * 4
            data[i:i + 4] = bytes(col)
    bg.hline(0, 1023, 52, (90, 70, 50, 255))
    bg.save(out("pad", "background.png"))


# ---- fonts -----------------------------------------------------------------------------------

FONTS = {
    "editor": "face=DejaVuSansMono.ttf size=14 spacing=0",
    "dialogue": "face=DejaVuSans.ttf size=22 spacing=0",
    "main": "face=DejaVuSans-Bold.ttf size=24 spacing=0",
    "small": "face=DejaVuSansMono-Bold.ttf size=7 spacing=0",
    # The HUD's counters and the controls page's key names, drawn at the size they are shown.
    "counter": "face=DejaVuSansMono-Bold.ttf size=28 spacing=0",
    "menu": "face=DejaVuSans-Bold.ttf size=26 spacing=0",
}


def fonts():
    for name, line in FONTS.items():
        with open(out("fonts", name + ".font"), "w") as f:
            f.write(line + "\n")


def main():
    global ROOT
    if len(sys.argv) > 1:
        ROOT = sys.argv[1]
    blank()
    fade()
    button_sheet()
    idle_sets()
    pad()
    fonts()


if __name__ == "__main__":
    main()
