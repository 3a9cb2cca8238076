#!/usr/bin/env python3
"""Draws the sheets of the carry platform (reel, bridge body, trigger), the shuttle platforms (the
oscillating platform and the ferry share one sheet), the collapsing ledge and the drifting raft with its
direction arrows: content/objects/<name>.png, each in the frame layout its kind cuts it by (texture
pixels; the game draws them four times larger).
Run: python3 tools/art/objects/carried_platforms.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, hash01, mix, shade  # noqa: E402

BRASS = (196, 150, 72)
BRASS_DARK = (112, 80, 40)
BRASS_LIGHT = (240, 204, 120)
STEEL = (120, 130, 146)
STEEL_DARK = (58, 64, 78)
STEEL_LIGHT = (190, 200, 214)
WOOD = (140, 96, 58)
WOOD_DARK = (86, 56, 34)
WOOD_LIGHT = (184, 134, 84)
MOSS = (92, 140, 76)
STONE = (132, 120, 112)
STONE_DARK = (74, 66, 62)
STONE_LIGHT = (184, 172, 160)
CYAN = (80, 220, 220)
CYAN_CORE = (210, 255, 255)
RED = (232, 72, 60)
AMBER = (255, 196, 80)
OUTLINE = (30, 26, 30)


def grain(c, x0, y0, w, h, base, seed, rate=0.1):
    """A fill with a little noise."""
    for y in range(h):
        for x in range(w):
            n = hash01(seed, x, y)
            colour = shade(base, 0.88) if n < rate else shade(base, 1.1) if n > 1 - rate else base
            c.px(x0 + x, y0 + y, colour)


# ---- Carry platform --------------------------------------------------------------------------------

def carry_reel():
    """Six 19x16 frames: the winding reel at the anchored end, its spokes turned a step per frame."""
    fw, fh = 19, 16
    c = Canvas(6 * fw, fh)
    for f in range(6):
        x0 = f * fw
        # The mount: a bracket under the reel, its top level with the bridge (the bridge sits at y 4).
        c.rect(x0 + 2, 10, 14, 6, STEEL_DARK)
        c.hline(x0 + 2, x0 + 15, 10, STEEL)
        c.rect(x0 + 15, 4, 4, 4, STEEL)  # the arm that holds the bridge's end
        c.hline(x0 + 15, x0 + 18, 4, STEEL_LIGHT)
        cx, cy, r = x0 + 8, 6, 5
        c.disc(cx, cy, r + 1, OUTLINE)
        c.disc(cx, cy, r, BRASS)
        c.disc(cx, cy, r - 2, BRASS_DARK)
        for k in range(3):
            a = f * math.pi / 9 + k * 2 * math.pi / 3
            c.line(cx, cy, cx + round(math.cos(a) * (r - 1)), cy + round(math.sin(a) * (r - 1)), BRASS_LIGHT)
        c.px(cx, cy, OUTLINE)
    return c


def carry_body():
    """A 128x8 strip: the plank bridge, drawn from its anchored end (x 0) outward."""
    w, h = 128, 8
    c = Canvas(w, h)
    grain(c, 0, 1, w, 4, WOOD, 31)
    c.hline(0, w - 1, 0, WOOD_LIGHT)
    c.hline(0, w - 1, 5, WOOD_DARK)
    for x in range(0, w, 8):
        c.vline(x, 1, 4, WOOD_DARK)
        c.px(x + 2, 2, BRASS_LIGHT)
    # The cables under the planks.
    for x in range(w):
        c.px(x, 6 + (x // 4) % 2, STEEL_DARK)
    return c


def carry_trigger():
    """Seven 11x20 frames: a target on a post; its light circles in frames 0..5 and flashes in 6."""
    fw, fh = 11, 20
    c = Canvas(7 * fw, fh)
    for f in range(7):
        x0 = f * fw
        c.rect(x0 + 4, 10, 3, 10, STEEL_DARK)
        c.vline(x0 + 4, 10, 19, STEEL)
        c.disc(x0 + 5, 5, 5, OUTLINE)
        c.disc(x0 + 5, 5, 4, AMBER if f == 6 else RED)
        c.disc(x0 + 5, 5, 2, (255, 255, 255) if f == 6 else (250, 230, 200))
        if f < 6:
            a = f * math.pi / 3
            c.px(x0 + 5 + round(math.cos(a) * 3), 5 + round(math.sin(a) * 3), AMBER)
    return c


# ---- Shuttle platforms -------------------------------------------------------------------------------

def shuttle_platform():
    """16x20 tiles: left end, middle, right end across; six rows of the glow under the hull animating."""
    tw, th = 16, 20
    c = Canvas(3 * tw, 6 * th)
    for row in range(6):
        for tile in range(3):
            x0, y0 = tile * tw, row * th
            # The deck: its top at y 0 is the standing surface, 8 pixels of plated hull under it.
            grain(c, x0, y0 + 1, tw, 6, STEEL, 53 + tile)
            c.hline(x0, x0 + tw - 1, y0, STEEL_LIGHT)
            c.hline(x0, x0 + tw - 1, y0 + 7, STEEL_DARK)
            for x in (x0 + 3, x0 + 12):
                c.px(x, y0 + 3, STEEL_DARK)
            if tile == 0:
                c.vline(x0, y0, y0 + 7, OUTLINE)
                c.vline(x0 + 1, y0 + 1, y0 + 6, STEEL_LIGHT)
            if tile == 2:
                c.vline(x0 + tw - 1, y0, y0 + 7, OUTLINE)
                c.vline(x0 + tw - 2, y0 + 1, y0 + 6, STEEL_DARK)
            # The thruster glow below, pulsing with the row.
            pulse = 0.5 + 0.5 * math.sin(row * math.pi / 3)
            for y in range(8, 8 + 4 + round(pulse * 4)):
                fade = 1 - (y - 8) / 9
                for x in range(3, tw - 3):
                    if hash01(row, tile, x, y) < fade:
                        c.px(x0 + x, y0 + y, mix(CYAN, CYAN_CORE, fade * pulse)[:3] + (int(255 * fade),))
    return c


# ---- Collapsing ledge --------------------------------------------------------------------------------

def fading_ledge():
    """Two 8x5 frames: the stone ledge, then its cracked flash frame."""
    c = Canvas(16, 5)
    for f in range(2):
        x0 = f * 8
        grain(c, x0, 1, 8, 3, STONE, 71)
        c.hline(x0, x0 + 7, 0, MOSS)
        c.hline(x0, x0 + 7, 4, STONE_DARK)
        if f == 1:
            for x, y in ((x0 + 2, 1), (x0 + 3, 2), (x0 + 3, 3), (x0 + 5, 1), (x0 + 6, 2)):
                c.px(x, y, OUTLINE)
            c.hline(x0, x0 + 7, 0, STONE_LIGHT)
    return c


# ---- Drifting raft -----------------------------------------------------------------------------------

def raft():
    """35x17 frames: columns 0 and 1 the idle sway, 2 the warning flash; row 0 idle, row 1 ridden."""
    fw, fh = 35, 17
    c = Canvas(3 * fw, 2 * fh)
    for row in range(2):
        for col in range(3):
            x0, y0 = col * fw, row * fh
            sway = 1 if col == 1 else 0
            # The deck (top at y 2, the raft's top), logs lashed side by side.
            for log in range(5):
                lx = x0 + 1 + log * 7
                grain(c, lx, y0 + 2 + sway, 6, 4, WOOD, 90 + log)
                c.hline(lx, lx + 5, y0 + 2 + sway, WOOD_LIGHT)
                c.hline(lx, lx + 5, y0 + 5 + sway, WOOD_DARK)
            c.vline(x0 + 8, y0 + 2 + sway, y0 + 5 + sway, BRASS_DARK)
            c.vline(x0 + 26, y0 + 2 + sway, y0 + 5 + sway, BRASS_DARK)
            # The float drum under it with its charge light.
            c.rect(x0 + 4, y0 + 7 + sway, 27, 7, STEEL_DARK)
            c.hline(x0 + 4, x0 + 30, y0 + 7 + sway, STEEL)
            light = AMBER if col == 2 else (RED if row == 1 else shade(RED, 0.6))
            c.rect(x0 + 16, y0 + 9 + sway, 3, 3, light)
            # Ridden: the jets under it burn.
            if row == 1:
                for x in (x0 + 7, x0 + 27):
                    c.vline(x, y0 + 14 + sway, y0 + 16, CYAN)
                    c.px(x, y0 + 14 + sway, CYAN_CORE)
    return c


def raft_arrow():
    """21x7 cells: column 0 lit (ridden), column 1 dim; rows up, down, left, right."""
    c = Canvas(42, 28)
    for col, colour in ((0, CYAN_CORE), (1, shade(CYAN, 0.6))):
        for row in range(4):
            x0, y0 = col * 21, row * 7
            cx, cy = x0 + 10, y0 + 3
            if row == 0:
                pts = [(cx - 3, cy + 2), (cx + 3, cy + 2), (cx, cy - 3)]
            elif row == 1:
                pts = [(cx - 3, cy - 2), (cx + 3, cy - 2), (cx, cy + 3)]
            elif row == 2:
                pts = [(cx + 3, cy - 3), (cx + 3, cy + 3), (cx - 4, cy)]
            else:
                pts = [(cx - 3, cy - 3), (cx - 3, cy + 3), (cx + 4, cy)]
            c.triangle(pts, colour)
    return c


def main():
    content = content_folder()
    folder = os.path.join(content, "objects")
    os.makedirs(folder, exist_ok=True)
    sheets = {
        "carry_reel": carry_reel(), "carry_body": carry_body(), "carry_trigger": carry_trigger(),
        "shuttle_platform": shuttle_platform(), "fading_ledge": fading_ledge(), "raft": raft(),
        "raft_arrow": raft_arrow(),
    }
    for name, canvas in sheets.items():
        canvas.save(os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main()
