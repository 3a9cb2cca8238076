#!/usr/bin/env python3
"""Draws the nine tilesets (content/tiles/tileset1.png .. tileset9.png): 960 x 960 sheets of 16 x 16 tiles.

Every named tile of tiledefs.TILES gets a small piece of pixel art; the rest of each sheet stays
transparent. Run from anywhere: python3 tools/art/tiles.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, hash01, mix, shade  # noqa: E402
import tiledefs  # noqa: E402
from tiledefs import TILE  # noqa: E402

N, E, S, W = 1, 2, 4, 8

# Palette
ROCK = (104, 86, 76)
ROCK_DARK = (58, 46, 44)
ROCK_LIGHT = (146, 124, 104)
MOSS = (78, 132, 56)
MOSS_LIGHT = (140, 186, 84)
MOSS_DARK = (44, 82, 40)
BRICK = (134, 74, 52)
BRICK_DARK = (84, 44, 34)
MORTAR = (66, 56, 54)
DIRT = (112, 78, 50)
DIRT_DARK = (70, 48, 32)
WOOD = (150, 100, 58)
WOOD_DARK = (98, 62, 36)
WOOD_LIGHT = (190, 140, 86)
STEEL = (150, 160, 172)
STEEL_DARK = (84, 92, 104)
STEEL_LIGHT = (214, 222, 230)
LAVA = (236, 96, 28)
LAVA_LIGHT = (255, 214, 90)
LAVA_DARK = (170, 40, 20)
WATER = (52, 120, 190, 190)
WATER_LIGHT = (150, 210, 240, 220)
SHADOW = (18, 12, 20)
CAVE = (52, 44, 52)
GLASS = (255, 208, 112)


def noise_fill(c, base, seed, lo=0.86, hi=1.1, speck=0.0, speck_color=None):
    for y in range(TILE):
        for x in range(TILE):
            n = hash01(x, y, seed)
            color = shade(base, lo + (hi - lo) * n)
            if speck and hash01(y, x, seed + 7) < speck:
                color = speck_color or shade(base, 0.7)
            c.px(x, y, color)


def rock_interior(c, seed, base=ROCK):
    noise_fill(c, base, seed, 0.9, 1.06)
    # a few pebbles with a lit top and a dark bottom
    for k in range(3):
        px = int(hash01(seed, k, 1) * 12) + 2
        py = int(hash01(seed, k, 2) * 12) + 2
        c.px(px, py, shade(base, 1.25))
        c.px(px + 1, py, shade(base, 1.18))
        c.px(px, py + 1, shade(base, 0.7))
        c.px(px + 1, py + 1, shade(base, 0.68))
    # one crack
    x, y = int(hash01(seed, 9) * 10) + 3, int(hash01(seed, 8) * 6) + 5
    for k in range(4):
        c.px(x, y, shade(base, 0.62))
        x += 1 if hash01(seed, k, 3) > 0.5 else 0
        y += 1


def joined_edges(c, mask, base, dark, grass, grass_light, grass_dark):
    if not mask & N:
        for x in range(TILE):
            depth = 3 + (1 if hash01(x, 77, base[0]) > 0.55 else 0) + (1 if hash01(x, 78) > 0.85 else 0)
            for y in range(depth):
                c.px(x, y, grass_light if y == 0 else (grass if y < depth - 1 else grass_dark))
            c.px(x, depth, shade(base, 0.7))
    if not mask & S:
        for x in range(TILE):
            c.px(x, 15, dark)
            if hash01(x, 91) > 0.5:
                c.px(x, 14, shade(base, 0.75))
    if not mask & W:
        for y in range(TILE):
            c.px(0, y, dark)
            if c.get(1, y)[:3] == tuple(shade(base, 1.0)[:3]) or hash01(y, 5) > 0.4:
                c.px(1, y, mix(c.get(1, y), shade(base, 1.2), 0.5))
    if not mask & E:
        for y in range(TILE):
            c.px(15, y, dark)
            c.px(14, y, mix(c.get(14, y), shade(base, 0.78), 0.6))
    # round the outer corners
    for corner, (cx, cy) in ((N | W, (0, 0)), (N | E, (15, 0)), (S | W, (0, 15)), (S | E, (15, 15))):
        if not mask & corner & (N | S) and not mask & corner & (E | W):
            c.px(cx, cy, (0, 0, 0, 0))


def draw_rock(mask):
    c = Canvas(TILE, TILE)
    rock_interior(c, 100 + mask)
    joined_edges(c, mask, ROCK, ROCK_DARK, MOSS, MOSS_LIGHT, MOSS_DARK)
    return c


def draw_dirt(mask):
    c = Canvas(TILE, TILE)
    noise_fill(c, DIRT, 300 + mask, 0.88, 1.08, speck=0.06, speck_color=(150, 120, 90))
    joined_edges(c, mask, DIRT, DIRT_DARK, (96, 150, 60), (160, 200, 90), (60, 100, 44))
    return c


def draw_brick(mask, seed=0):
    c = Canvas(TILE, TILE)
    c.rect(0, 0, TILE, TILE, MORTAR)
    for row in range(4):
        y0 = row * 4
        offset = 0 if row % 2 == 0 else 4
        for bx in range(-8, TILE, 8):
            x0 = bx + offset
            tone = 0.86 + 0.24 * hash01(row, bx, seed, mask)
            for y in range(y0, y0 + 3):
                for x in range(max(0, x0), min(TILE, x0 + 7)):
                    color = shade(BRICK, tone * (1.12 if y == y0 else 1.0))
                    c.px(x, y, color)
    if not mask & N:
        c.rect(0, 0, TILE, 2, (176, 150, 120))
        c.hline(0, 15, 2, (90, 70, 60))
    if not mask & S:
        c.hline(0, 15, 15, BRICK_DARK)
    if not mask & W:
        c.vline(0, 0, 15, BRICK_DARK)
    if not mask & E:
        c.vline(15, 0, 15, BRICK_DARK)
    return c


def draw_collision(value):
    colors = {1: (60, 60, 60), 2: (230, 210, 40), 3: (60, 110, 230), 4: (220, 40, 40), 5: (150, 60, 200),
              6: (210, 70, 190), 7: (250, 130, 20), 8: (40, 200, 210), 20: (40, 210, 80)}
    base = colors.get(value, (120, 120, 120))
    c = Canvas(TILE, TILE, base + (110,))
    c.frame(0, 0, TILE, TILE, base + (255,))
    # a glyph per meaning, readable in an editor
    ink = (255, 255, 255, 230)
    if value == 1:
        c.line(3, 3, 12, 12, ink)
        c.line(12, 3, 3, 12, ink)
    elif value == 2:
        c.rect(2, 3, 12, 3, ink)
    elif value == 3:
        c.vline(4, 2, 13, ink)
        c.vline(11, 2, 13, ink)
        for y in (4, 8, 12):
            c.hline(4, 11, y, ink)
    elif value == 4:
        for x0 in (2, 8):
            c.triangle(((x0, 13), (x0 + 3, 4), (x0 + 6, 13)), ink)
    elif value in (5, 6, 8):
        c.vline(7, 2, 13, ink)
        c.vline(8, 2, 13, ink)
        for k in range(value - 4 if value != 8 else 3):
            c.hline(3, 12, 4 + 3 * k, ink)
    elif value == 7:
        for y in (5, 9):
            for x in range(2, 14):
                c.px(x, y + (1 if (x // 2) % 2 else 0), ink)
    elif value == 20:
        c.vline(5, 2, 13, ink)
        c.rect(6, 2, 6, 5, ink)
    else:
        c.rect(6, 6, 4, 4, ink)
    return c


def draw_plank(kind):
    c = Canvas(TILE, TILE)
    c.rect(0, 1, TILE, 5, WOOD)
    c.hline(0, 15, 1, WOOD_LIGHT)
    c.hline(0, 15, 5, WOOD_DARK)
    c.hline(0, 15, 6, (40, 26, 20, 140))
    for x in range(0, TILE, 4):
        if hash01(x, 3) > 0.5:
            c.px(x + 1, 3, shade(WOOD, 0.8))
    c.px(3, 3, STEEL_DARK)
    c.px(12, 3, STEEL_DARK)
    if kind in ("l", "1"):
        c.vline(0, 1, 5, WOOD_DARK)
        c.line(2, 6, 6, 11, WOOD_DARK)
        c.line(3, 6, 7, 11, WOOD)
    if kind in ("r", "1"):
        c.vline(15, 1, 5, WOOD_DARK)
        c.line(13, 6, 9, 11, WOOD_DARK)
        c.line(12, 6, 8, 11, WOOD)
    return c


def draw_girder(kind):
    c = Canvas(TILE, TILE)
    c.rect(0, 0, TILE, 6, STEEL)
    c.hline(0, 15, 0, STEEL_LIGHT)
    c.hline(0, 15, 5, STEEL_DARK)
    for x in range(1, TILE, 5):
        c.px(x, 2, STEEL_DARK)
        c.px(x + 2, 3, STEEL_LIGHT)
    if kind in ("l", "1"):
        c.vline(0, 0, 5, STEEL_DARK)
    if kind in ("r", "1"):
        c.vline(15, 0, 5, STEEL_DARK)
    return c


def draw_ladder(top=False):
    c = Canvas(TILE, TILE)
    for x in (3, 12):
        c.vline(x, 0, 15, WOOD)
        c.vline(x - 1, 0, 15, WOOD_DARK)
        c.vline(x + 1, 0, 15, WOOD_LIGHT)
    for y in (2, 7, 12):
        c.hline(4, 11, y, WOOD_LIGHT)
        c.hline(4, 11, y + 1, WOOD_DARK)
    if top:
        c.rect(1, 0, 5, 2, WOOD_LIGHT)
        c.rect(10, 0, 5, 2, WOOD_LIGHT)
    return c


def draw_spikes(direction):
    c = Canvas(TILE, TILE)
    c.rect(0, 13, TILE, 3, STEEL_DARK)
    for x0 in (0, 4, 8, 12):
        c.triangle(((x0, 13), (x0 + 2, 3), (x0 + 4, 13)), STEEL)
        c.line(x0 + 2, 4, x0 + 2, 12, STEEL_LIGHT)
        c.px(x0 + 2, 3, (240, 240, 250))
    c.hline(0, 15, 15, (40, 40, 48))
    return rotate(c, direction)


def rotate(c, direction):
    """direction: 'up' (as drawn), 'down', 'left' (points left), 'right'."""
    if direction == "up":
        return c
    out = Canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            if direction == "down":
                out.px(x, 15 - y, c.get(x, y))
            elif direction == "left":
                out.px(y, 15 - x, c.get(x, y))
            else:
                out.px(15 - y, x, c.get(x, y))
    return out


def draw_liquid(top, base, light, dark, seed, alpha_body=255):
    c = Canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            t = y / 15.0
            color = mix(base, dark, t * 0.6)
            if hash01(x, y, seed) > 0.94:
                color = mix(color, light, 0.6)
            c.px(x, y, color[:3] + (base[3] if len(base) > 3 else alpha_body,))
    if top:
        for x in range(TILE):
            h = 3 + int(1.5 * math.sin(x / 16.0 * 2 * math.pi))
            for y in range(0, h):
                c.px(x, y, (0, 0, 0, 0))
            c.px(x, h, light)
            c.px(x, h + 1, mix(light, base, 0.5))
    return c


def draw_crate():
    c = Canvas(TILE, TILE)
    c.rect(0, 0, TILE, TILE, WOOD)
    c.frame(0, 0, TILE, TILE, WOOD_DARK)
    c.frame(1, 1, 14, 14, WOOD_LIGHT)
    c.line(2, 2, 13, 13, WOOD_DARK)
    c.line(2, 13, 13, 2, WOOD_DARK)
    for p in ((2, 2), (13, 2), (2, 13), (13, 13)):
        c.px(p[0], p[1], STEEL)
    return c


def draw_post():
    c = Canvas(TILE, TILE)
    c.rect(5, 0, 6, TILE, WOOD)
    c.vline(5, 0, 15, WOOD_DARK)
    c.vline(10, 0, 15, WOOD_DARK)
    c.vline(7, 0, 15, WOOD_LIGHT)
    for y in (3, 11):
        c.hline(5, 10, y, WOOD_DARK)
    return c


def draw_chain(color=STEEL, dark=STEEL_DARK):
    c = Canvas(TILE, TILE)
    for y0 in (0, 8):
        c.frame(6, y0, 4, 6, color)
        c.px(7, y0 + 1, dark)
        c.vline(8, y0 + 5, y0 + 8, dark)
    return c


def draw_rope():
    c = Canvas(TILE, TILE)
    for x in range(TILE):
        y = 2 + int(2 * math.sin(x / 15.0 * math.pi))
        c.px(x, y, (180, 150, 100))
        c.px(x, y + 1, (120, 90, 60))
    for x in (2, 8, 14):
        c.vline(x, 4, 9, (150, 120, 80))
    c.rect(0, 9, TILE, 3, WOOD)
    c.hline(0, 15, 9, WOOD_LIGHT)
    return c


def draw_tuft(seed, color=MOSS, light=MOSS_LIGHT):
    c = Canvas(TILE, TILE)
    for k in range(7):
        x = int(hash01(seed, k) * 14) + 1
        h = 2 + int(hash01(seed, k, 1) * 5)
        lean = 1 if hash01(seed, k, 2) > 0.5 else -1
        for i in range(h):
            c.px(x + (lean if i > h // 2 else 0), 15 - i, light if i == h - 1 else color)
    return c


def draw_flower(petal):
    c = draw_tuft(41)
    c.vline(8, 9, 15, MOSS_DARK)
    for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
        c.px(8 + dx, 8 + dy, petal)
    c.px(8, 8, (250, 230, 90))
    return c


def draw_pebbles():
    c = Canvas(TILE, TILE)
    for k in range(5):
        x = int(hash01(5, k) * 13) + 1
        c.rect(x, 13 + (k % 2), 2 + k % 2, 2, shade(ROCK_LIGHT, 0.8 + 0.1 * k))
        c.px(x, 13 + (k % 2), ROCK_LIGHT)
    return c


def draw_shroom(cap=(200, 60, 50), stem=(230, 220, 200)):
    c = Canvas(TILE, TILE)
    c.rect(7, 10, 2, 6, stem)
    c.ellipse(7.5, 9, 4.5, 3, cap)
    c.px(6, 8, (255, 255, 255))
    c.px(9, 7, (255, 255, 255))
    return c


def draw_bones(skull=False):
    c = Canvas(TILE, TILE)
    bone = (226, 218, 196)
    if skull:
        c.ellipse(8, 11, 4, 3.5, bone)
        c.rect(5, 13, 6, 3, bone)
        c.px(6, 11, SHADOW)
        c.px(10, 11, SHADOW)
        c.px(8, 13, SHADOW)
    else:
        c.line(2, 14, 12, 11, bone)
        c.line(3, 12, 13, 15, bone)
        for p in ((2, 13), (12, 10), (3, 11), (13, 14)):
            c.px(p[0], p[1], (250, 246, 230))
    return c


def draw_torch(mirror):
    c = Canvas(TILE, TILE)
    # wall plate and a cup that the flame prop sits in
    c.rect(1, 8, 3, 7, STEEL_DARK)
    c.line(3, 12, 7, 11, STEEL)
    c.rect(5, 13, 7, 2, (110, 80, 60))
    c.rect(6, 15, 5, 1, (80, 56, 44))
    return rotate(c, "up") if not mirror else mirror_x(c)


def mirror_x(c):
    out = Canvas(c.width, c.height)
    out.blit(c, 0, 0, flip_x=True)
    return out


def draw_fixture(seed, kind):
    """Small wall fixtures of the full special-id table (their props animate on top)."""
    c = Canvas(TILE, TILE)
    hue = [(180, 140, 80), (120, 160, 200), (200, 120, 160), (140, 190, 120)][seed % 4]
    if kind == "lamp":
        c.rect(6, 0, 4, 3, STEEL_DARK)
        c.vline(8, 3, 6, STEEL_DARK)
        c.ellipse(8, 9, 3, 3, GLASS)
        c.frame(5, 6, 7, 7, STEEL_DARK)
    elif kind == "drip":
        c.rect(2, 0, 12, 3, ROCK_DARK)
        c.triangle(((3, 3), (6, 3), (4, 8)), ROCK)
        c.triangle(((9, 3), (13, 3), (11, 10)), ROCK)
    elif kind == "spout":
        c.rect(1, 5, 8, 4, STEEL_DARK)
        c.rect(8, 6, 4, 2, STEEL)
        c.px(12, 7, hue)
    elif kind == "glow":
        c.disc(8, 8, 4, hue + (150,))
        c.disc(8, 8, 2, (255, 250, 220))
    elif kind == "candle":
        c.rect(6, 8, 4, 8, (236, 226, 200))
        c.vline(8, 6, 8, SHADOW)
    elif kind == "rail":
        c.rect(0, 6, 16, 3, STEEL_DARK)
        c.hline(0, 15, 6, STEEL)
    elif kind == "fan":
        c.disc(8, 8, 7, STEEL_DARK)
        c.disc(8, 8, 5, (40, 40, 50))
        c.disc(8, 8, 1, STEEL_LIGHT)
    elif kind == "beads":
        for y in range(0, 16, 3):
            c.px(8, y, hue)
            c.px(8, y + 1, shade(hue, 0.6))
    elif kind == "coil":
        for y in range(2, 14, 3):
            c.hline(4, 11, y, (200, 120, 60))
            c.hline(4, 11, y + 1, (120, 70, 40))
    elif kind == "spark":
        c.rect(3, 10, 10, 6, STEEL_DARK)
        c.rect(5, 8, 6, 2, STEEL)
    elif kind == "vent":
        c.rect(1, 3, 14, 10, STEEL_DARK)
        for y in (5, 8, 11):
            c.hline(2, 13, y, (30, 28, 34))
        c.frame(1, 3, 14, 10, STEEL)
    elif kind == "sconce":
        c.rect(5, 9, 6, 3, (150, 110, 70))
        c.rect(7, 12, 2, 4, STEEL_DARK)
        c.disc(8, 6, 2.5, (255, 200, 120, 200))
    else:  # wick
        c.rect(6, 10, 4, 6, (220, 210, 190))
        c.vline(8, 8, 10, SHADOW)
    return c


def draw_cave(seed, edge=None):
    c = Canvas(TILE, TILE)
    noise_fill(c, CAVE, 500 + seed, 0.85, 1.12)
    for k in range(2):
        x, y = int(hash01(seed, k, 4) * 12) + 2, int(hash01(seed, k, 5) * 12) + 2
        c.px(x, y, shade(CAVE, 1.35))
        c.px(x + 1, y + 1, shade(CAVE, 0.7))
    if edge == "top":
        for x in range(TILE):
            for y in range(int(hash01(x, 600) * 3)):
                c.px(x, y, (0, 0, 0, 0))
    elif edge == "bottom":
        for x in range(TILE):
            for y in range(15 - int(hash01(x, 601) * 3), TILE):
                c.px(x, y, (0, 0, 0, 0))
    elif edge == "left":
        for y in range(TILE):
            for x in range(int(hash01(y, 602) * 3)):
                c.px(x, y, (0, 0, 0, 0))
    elif edge == "right":
        for y in range(TILE):
            for x in range(15 - int(hash01(y, 603) * 3), TILE):
                c.px(x, y, (0, 0, 0, 0))
    return c


def draw_deep_cave(seed):
    """The far cave wall: darker and bluer than the near one, with a rare glint."""
    c = Canvas(TILE, TILE)
    noise_fill(c, (30, 26, 38), 520 + seed, 0.85, 1.15)
    if seed == 3:
        c.px(5, 9, (120, 200, 230))
        c.px(11, 4, (90, 150, 190))
    return c


def draw_backbrick(seed, top=False):
    c = draw_brick(15, seed + 40)
    for y in range(TILE):
        for x in range(TILE):
            c.px(x, y, shade(c.get(x, y), 0.5)[:3] + (255,))
    if top:
        c.rect(0, 0, TILE, 2, (96, 86, 80))
    return c


def draw_planks(seed, top=False):
    c = Canvas(TILE, TILE)
    for col in range(4):
        tone = 0.45 + 0.1 * hash01(seed, col)
        c.rect(col * 4, 0, 4, TILE, shade(WOOD, tone))
        c.vline(col * 4, 0, 15, shade(WOOD_DARK, 0.5))
        if hash01(seed, col, 2) > 0.5:
            c.px(col * 4 + 2, int(hash01(seed, col, 3) * 14) + 1, shade(WOOD_DARK, 0.4))
    if top:
        c.rect(0, 0, TILE, 2, shade(WOOD_LIGHT, 0.6))
    return c


def draw_window(lit):
    c = draw_backbrick(3)
    glass = GLASS if lit else (40, 44, 70)
    c.rect(3, 2, 10, 12, (70, 50, 40))
    c.rect(4, 3, 8, 10, glass)
    c.vline(8, 3, 12, (70, 50, 40))
    c.hline(4, 11, 7, (70, 50, 40))
    if lit:
        c.px(5, 4, (255, 250, 220))
    return c


def draw_arch(side):
    c = draw_backbrick(5)
    for y in range(TILE):
        for x in range(TILE):
            dx = (15 - x) if side == "l" else x
            if (dx - 16) ** 2 + (y - 16) ** 2 < 15 ** 2 or y > 10:
                pass
            if dx ** 2 + (16 - y) ** 2 < 13 ** 2:
                c.px(x, y, (24, 18, 26))
    return c


def draw_pillar(part):
    c = Canvas(TILE, TILE)
    c.rect(3, 0, 10, TILE, (112, 104, 112))
    c.vline(3, 0, 15, (70, 64, 74))
    c.vline(12, 0, 15, (70, 64, 74))
    c.vline(5, 0, 15, (150, 142, 150))
    c.vline(8, 0, 15, (96, 90, 100))
    if part == "top":
        c.rect(1, 0, 14, 3, (140, 132, 140))
        c.hline(1, 14, 3, (70, 64, 74))
    if part == "base":
        c.rect(1, 13, 14, 3, (140, 132, 140))
        c.hline(1, 14, 12, (70, 64, 74))
    return c


def draw_banner():
    c = Canvas(TILE, TILE)
    c.hline(1, 14, 0, WOOD_DARK)
    c.rect(3, 1, 10, 13, (150, 30, 40))
    c.triangle(((3, 13), (8, 13), (3, 16)), (150, 30, 40))
    c.triangle(((8, 13), (13, 13), (13, 16)), (150, 30, 40))
    c.vline(3, 1, 15, (110, 20, 30))
    c.disc(8, 6, 2, (240, 180, 60))
    return c


def draw_cobweb():
    c = Canvas(TILE, TILE)
    web = (220, 220, 230, 150)
    for k in range(4):
        c.line(0, 0, 15, k * 5, web)
        c.line(0, 0, k * 5, 15, web)
    for r in (5, 10):
        for a in range(0, 90, 10):
            c.px(int(r * math.cos(math.radians(a))), int(r * math.sin(math.radians(a))), web)
    return c


def draw_crack():
    c = draw_cave(7)
    x = 3
    for y in range(TILE):
        c.px(x, y, (20, 16, 22))
        x += 1 if hash01(y, 70) > 0.55 else (-1 if hash01(y, 71) > 0.7 else 0)
        x = max(1, min(14, x))
    return c


# --- tileset 3: timber ---
def draw_timber(name):
    c = Canvas(TILE, TILE)
    if name == "beam_h":
        c.rect(0, 5, TILE, 6, WOOD)
        c.hline(0, 15, 5, WOOD_LIGHT)
        c.hline(0, 15, 10, WOOD_DARK)
    elif name == "beam_v":
        c.rect(5, 0, 6, TILE, WOOD)
        c.vline(5, 0, 15, WOOD_LIGHT)
        c.vline(10, 0, 15, WOOD_DARK)
    elif name == "beam_x":
        c.rect(0, 5, TILE, 6, WOOD)
        c.rect(5, 0, 6, TILE, WOOD)
        c.frame(5, 5, 6, 6, WOOD_DARK)
        c.px(7, 7, STEEL)
    elif name in ("brace_l", "brace_r"):
        for k in range(-2, 3):
            c.line(0, 15 + k, 15 + k, 0, WOOD if k else WOOD_LIGHT)
        if name == "brace_r":
            c = mirror_x(c)
    elif name == "fence":
        c.rect(0, 4, TILE, 2, WOOD)
        c.rect(0, 10, TILE, 2, WOOD)
        for x in (2, 9):
            c.rect(x, 2, 3, 14, WOOD_LIGHT)
            c.vline(x + 2, 2, 15, WOOD_DARK)
    elif name == "fence_post":
        c.rect(6, 1, 4, 15, WOOD_LIGHT)
        c.vline(9, 1, 15, WOOD_DARK)
        c.px(7, 0, WOOD_LIGHT)
    elif name == "lamp_post":
        c.rect(7, 0, 2, TILE, (40, 40, 48))
        c.rect(5, 13, 6, 3, (40, 40, 48))
    elif name == "lamp_head":
        c.rect(7, 12, 2, 4, (40, 40, 48))
        c.rect(4, 4, 8, 8, (40, 40, 48))
        c.rect(5, 5, 6, 6, GLASS)
        c.rect(3, 2, 10, 2, (40, 40, 48))
    elif name == "sign":
        c.rect(1, 2, 14, 8, WOOD)
        c.frame(1, 2, 14, 8, WOOD_DARK)
        c.hline(3, 12, 5, WOOD_DARK)
        c.hline(3, 9, 7, WOOD_DARK)
        c.rect(7, 10, 2, 6, WOOD_DARK)
    elif name == "barrel":
        c.ellipse(7.5, 8, 6.5, 7.5, WOOD)
        c.hline(2, 13, 4, STEEL_DARK)
        c.hline(2, 13, 12, STEEL_DARK)
        c.vline(5, 2, 14, WOOD_LIGHT)
    elif name == "shelf":
        c.rect(0, 10, TILE, 2, WOOD)
        c.rect(2, 5, 3, 5, (120, 160, 200))
        c.rect(7, 6, 2, 4, (200, 120, 80))
        c.rect(11, 4, 3, 6, (160, 200, 120))
    elif name.startswith("frame"):
        c.rect(0, 0, TILE, 3, WOOD) if name[-2] == "t" else c.rect(0, 13, TILE, 3, WOOD)
        c.rect(0, 0, 3, TILE, WOOD) if name[-1] == "l" else c.rect(13, 0, 3, TILE, WOOD)
    elif name in ("roof_l", "roof_m", "roof_r"):
        for y in range(TILE):
            for x in range(TILE):
                inside = {"roof_l": y >= 15 - x, "roof_m": True, "roof_r": y >= x}[name]
                if inside:
                    c.px(x, y, shade((150, 60, 50), 0.8 + 0.25 * ((y // 3) % 2)))
    elif name == "chimney":
        c.rect(4, 0, 8, TILE, BRICK)
        c.frame(4, 0, 8, TILE, BRICK_DARK)
    elif name in ("tent_l", "tent_r", "tent_top"):
        cloth = (170, 150, 110)
        for y in range(TILE):
            for x in range(TILE):
                if name == "tent_l" and y >= 15 - x:
                    c.px(x, y, shade(cloth, 0.85 if (x // 4) % 2 else 1.0))
                if name == "tent_r" and y >= x:
                    c.px(x, y, shade(cloth, 0.7 if (x // 4) % 2 else 0.8))
                if name == "tent_top" and y >= abs(x - 8) * 2 - 2:
                    c.px(x, y, cloth)
        if name == "tent_top":
            c.vline(8, 0, 15, WOOD_DARK)
    elif name == "log_pile":
        for k, (x, y) in enumerate(((4, 12), (11, 12), (7.5, 6))):
            c.disc(x, y, 3.5, WOOD)
            c.disc(x, y, 1.5, WOOD_LIGHT)
    elif name in ("stone_block", "stone_top"):
        noise_fill(c, (130, 126, 120), 710)
        c.frame(0, 0, TILE, TILE, (80, 76, 74))
        if name == "stone_top":
            c.hline(1, 14, 1, (180, 176, 170))
    elif name == "statue_top":
        c.disc(8, 6, 4, (150, 150, 160))
        c.rect(4, 10, 8, 6, (140, 140, 150))
    elif name == "statue_base":
        c.rect(5, 0, 6, 8, (140, 140, 150))
        c.rect(2, 8, 12, 8, (110, 110, 120))
    elif name in ("well_l", "well_r"):
        c.rect(0, 6, TILE, 10, (120, 116, 110))
        for y in (8, 12):
            c.hline(0, 15, y, (80, 76, 74))
        if name == "well_l":
            c.rect(2, 0, 2, 6, WOOD)
        else:
            c.rect(12, 0, 2, 6, WOOD)
    return c


# --- tileset 4: foliage and markers ---
def draw_foliage(name):
    c = Canvas(TILE, TILE)
    leaf, leaf_l, leaf_d = (60, 130, 60), (110, 180, 80), (34, 80, 40)
    if name.startswith("bush"):
        cx = {"bush_l": 11, "bush_m": 8, "bush_r": 5}[name]
        c.ellipse(cx, 11, 9 if name == "bush_m" else 7, 6, leaf)
        for k in range(8):
            c.px(int(hash01(k, 801, cx) * 14) + 1, int(hash01(k, 802, cx) * 5) + 8, leaf_l)
        c.hline(0, 15, 15, leaf_d)
        if name == "bush_l":
            for y in range(TILE):
                for x in range(0, 3):
                    if c.get(x, y)[3] and x < 2 and y < 8:
                        c.px(x, y, (0, 0, 0, 0))
    elif name in ("vine_top", "vine", "vine_end"):
        for k, x in enumerate((4, 10)):
            end = 15 if name != "vine_end" else 8 + 4 * k
            c.vline(x, 0, end, leaf_d)
            for y in range(1, end, 4):
                c.px(x - 1, y, leaf)
                c.px(x + 1, y + 2, leaf_l)
        if name == "vine_top":
            c.hline(1, 14, 0, leaf)
    elif name == "fern":
        for k in range(5):
            c.line(8, 15, 2 + 3 * k, 6 + abs(2 - k), leaf if k % 2 else leaf_l)
    elif name == "reed":
        for x in (4, 7, 11):
            c.vline(x, 4, 15, (120, 140, 70))
            c.rect(x, 2, 1, 4, (110, 70, 40))
    elif name.startswith("flower"):
        c = draw_flower((220, 60, 70) if name.endswith("red") else (90, 120, 230))
    elif name.startswith("leaves"):
        cx = 14 if name[-1] == "l" else 2
        cy = 14 if name[-2] == "t" else 2
        c.disc(cx, cy, 12, leaf)
        for k in range(14):
            x, y = int(hash01(k, 811, cx) * 16), int(hash01(k, 812, cy) * 16)
            if c.get(x, y)[3]:
                c.px(x, y, leaf_l if k % 2 else leaf_d)
    elif name in ("root_top", "root", "root_end"):
        root = (110, 80, 56)
        end = 15 if name != "root_end" else 9
        x = 7
        for y in range(0, end + 1):
            c.px(x, y, root)
            c.px(x + 1, y, shade(root, 0.7))
            if hash01(y, 820) > 0.7:
                x += 1 if hash01(y, 821) > 0.5 else -1
                x = max(3, min(11, x))
        if name == "root_top":
            c.line(7, 2, 2, 0, root)
            c.line(8, 3, 14, 0, root)
    elif name == "moss_patch":
        for k in range(30):
            x, y = int(hash01(k, 830) * 16), int(hash01(k, 831) * 16)
            c.px(x, y, leaf if k % 3 else leaf_l)
    elif name == "lichen":
        for k in range(12):
            x, y = int(hash01(k, 840) * 15), int(hash01(k, 841) * 15)
            c.rect(x, y, 2, 1, (170, 190, 120))
    elif name == "sprout":
        c.vline(8, 10, 15, leaf)
        c.px(7, 10, leaf_l)
        c.px(9, 11, leaf_l)
    return c


def draw_marker(symbol):
    c = Canvas(TILE, TILE, (200, 30, 160, 120))
    c.frame(0, 0, TILE, TILE, (255, 60, 200, 255))
    ink = (255, 255, 255, 255)
    if symbol == "?":
        c.hline(5, 10, 3, ink)
        c.vline(10, 3, 7, ink)
        c.hline(7, 10, 7, ink)
        c.vline(7, 7, 9, ink)
        c.px(7, 12, ink)
    elif symbol == "!":
        c.vline(7, 3, 9, ink)
        c.vline(8, 3, 9, ink)
        c.rect(7, 12, 2, 2, ink)
    elif symbol == "h":
        c.vline(7, 3, 9, ink)
        c.rect(7, 12, 2, 2, ink)
        c.vline(11, 2, 13, ink)
    elif symbol == "g":
        c.disc(8, 8, 4, ink)
        c.disc(8, 8, 2, (200, 30, 160, 255))
    else:
        c.line(3, 3, 12, 12, ink)
    return c


def draw_vent(glow):
    c = Canvas(TILE, TILE)
    c.rect(1, 10, 14, 6, STEEL_DARK)
    c.frame(1, 10, 14, 6, STEEL)
    for x in range(3, 14, 3):
        c.vline(x, 11, 14, glow)
    return c


def draw_mist_window():
    c = draw_cave(9)
    c.ellipse(8, 8, 6, 6, (30, 60, 50))
    c.ellipse(8, 9, 4, 4, (60, 110, 90))
    return c


def draw_scatter(seed):
    c = Canvas(TILE, TILE)
    for k in range(6):
        x = int(hash01(seed, k) * 15)
        c.vline(x, 12 + k % 3, 15, (90, 150, 70))
    return c


# --- tileset 5: crystals and lights ---
def draw_crystal(name):
    c = Canvas(TILE, TILE)
    cyan, violet = (90, 220, 240), (180, 110, 240)
    if name in ("crystal_a", "crystal_b", "crystal_c"):
        color = {"crystal_a": cyan, "crystal_b": violet, "crystal_c": (120, 240, 150)}[name]
        for k, (x, h, w) in enumerate(((5, 10, 3), (9, 13, 3), (12, 7, 2), (2, 6, 2))):
            c.triangle(((x - w, 16), (x, 16 - h), (x + w, 16)), shade(color, 0.8 + 0.1 * k))
            c.line(x, 16 - h + 1, x, 15, shade(color, 1.3))
    elif name == "crystal_hang":
        for x, h in ((5, 9), (10, 13)):
            c.triangle(((x - 3, 0), (x, h), (x + 3, 0)), cyan)
            c.line(x, 0, x, h - 1, (220, 255, 255))
    elif name in ("glowshroom", "glowshroom2"):
        c = draw_shroom((80, 200, 220) if name == "glowshroom" else (200, 120, 230), (200, 230, 230))
    elif name == "lantern":
        c.vline(8, 0, 3, STEEL_DARK)
        c.rect(5, 4, 7, 9, STEEL_DARK)
        c.rect(6, 5, 5, 7, GLASS)
        c.hline(4, 12, 13, STEEL_DARK)
    elif name == "candles":
        for x, h in ((4, 6), (8, 9), (12, 5)):
            c.rect(x - 1, 16 - h, 3, h, (236, 226, 200))
            c.px(x, 15 - h, (255, 200, 80))
            c.px(x, 14 - h, (255, 240, 160))
    elif name == "gem_rock":
        rock_interior(c, 930)
        for k in range(3):
            x, y = int(hash01(k, 931) * 12) + 2, int(hash01(k, 932) * 12) + 2
            c.rect(x, y, 2, 2, cyan if k % 2 else violet)
    elif name == "glow_moss":
        for k in range(24):
            x, y = int(hash01(k, 940) * 16), 12 + int(hash01(k, 941) * 4)
            c.px(x, y, (120, 240, 160) if k % 2 else (60, 180, 110))
    elif name == "firefly":
        for k in range(3):
            x, y = int(hash01(k, 950) * 14) + 1, int(hash01(k, 951) * 14) + 1
            c.px(x, y, (250, 255, 150))
            c.px(x + 1, y, (250, 255, 150, 120))
    elif name == "ember_coal":
        c.ellipse(8, 13, 6, 3, (60, 40, 40))
        for k in range(6):
            c.px(int(hash01(k, 960) * 10) + 3, 12 + k % 3, LAVA_LIGHT if k % 2 else LAVA)
    return c


# --- tileset 6: sky ---
SKY_TOP = (22, 18, 52)
SKY_MID = (96, 60, 120)
SKY_LOW = (246, 150, 92)


def sky_color(t):
    return mix(SKY_TOP, SKY_MID, t / 0.6) if t < 0.6 else mix(SKY_MID, SKY_LOW, (t - 0.6) / 0.4)


def draw_sky(i):
    c = Canvas(TILE, TILE)
    for y in range(TILE):
        t0 = (i + y / 16.0) / 12.0
        for x in range(TILE):
            # ordered dither between the two nearest bands
            t = t0 + ((x * 7 + y * 3) % 4 - 1.5) / 12.0 / 16.0
            c.px(x, y, sky_color(min(max(t, 0), 1))[:3] + (255,))
    return c


def draw_stars(seed):
    c = draw_sky(seed % 2)
    for k in range(3 + seed):
        x, y = int(hash01(seed, k, 970) * 16), int(hash01(seed, k, 971) * 16)
        c.px(x, y, (255, 255, 230) if k % 2 else (180, 190, 255))
    return c


def cloud_sheet():
    c = Canvas(64, 32)
    for (x, y, r) in ((14, 20, 9), (26, 14, 11), (40, 16, 10), (52, 21, 8), (32, 22, 10)):
        c.disc(x, y, r, (236, 214, 226, 235))
    for y in range(32):
        for x in range(64):
            col = c.get(x, y)
            if col[3] and y > 22:
                c.px(x, y, (200, 170, 196, 235))
    return c


def moon_sheet():
    c = Canvas(32, 32)
    c.disc(16, 16, 12, (250, 240, 210))
    c.disc(12, 12, 3, (226, 214, 190))
    c.disc(20, 19, 2, (226, 214, 190))
    c.disc(18, 10, 1.5, (226, 214, 190))
    return c


# --- tileset 7: ridges ---
BANDS = {"far": (92, 72, 132), "mid": (64, 56, 104), "near": (40, 40, 70)}


def draw_ridge(band, name):
    color = BANDS[band]
    c = Canvas(TILE, TILE)
    def height(x):
        return {"fill": 16, "up": x + 1, "down": 16 - x, "flat": 14 - (1 if hash01(x, 980) > 0.6 else 0),
                "peak_l": min(16, 2 * x + 2), "peak_r": min(16, 32 - 2 * x), "foot_l": 1 + x // 2,
                "foot_r": 8 - x // 2, "snow": 16}[name]
    for x in range(TILE):
        h = height(x)
        for y in range(16 - h, 16):
            tone = 1.0 + 0.06 * ((x + y) % 3 == 0)
            c.px(x, y, shade(color, tone))
        if name != "fill" and h < 16 and h > 0:
            c.px(x, 16 - h, shade(color, 1.25))
    if name == "snow":
        for x in range(TILE):
            for y in range(0, 2 + int(hash01(x, 981) * 3)):
                c.px(x, y, (236, 232, 246))
    return c


def draw_silhouette(name):
    c = Canvas(TILE, TILE)
    color = (34, 34, 58)
    if name == "tree_top":
        c.ellipse(8, 12, 7, 7, color)
    elif name == "tree_mid":
        c.ellipse(8, 6, 8, 9, color)
    elif name == "tree_trunk":
        c.rect(6, 0, 4, 16, color)
    elif name == "pine_top":
        c.triangle(((8, 0), (2, 16), (14, 16)), color)
    elif name == "pine_mid":
        c.triangle(((8, 0), (0, 16), (16, 16)), color)
    elif name == "pine_trunk":
        c.rect(7, 0, 2, 16, color)
    return c


# --- tileset 8: metal ---
def draw_metal(name):
    c = Canvas(TILE, TILE)
    plate = (96, 104, 116)
    if name in ("plate", "plate_rivet", "panel_light", "panel_dark"):
        base = {"plate": plate, "plate_rivet": plate, "panel_light": (130, 140, 150),
                "panel_dark": (60, 66, 76)}[name]
        noise_fill(c, base, 990, 0.95, 1.04)
        c.frame(0, 0, TILE, TILE, shade(base, 0.6))
        c.hline(1, 14, 1, shade(base, 1.25))
        if name == "plate_rivet":
            for p in ((3, 3), (12, 3), (3, 12), (12, 12)):
                c.px(p[0], p[1], STEEL_LIGHT)
                c.px(p[0] + 1, p[1] + 1, STEEL_DARK)
        if name == "panel_light":
            c.rect(5, 5, 6, 3, (120, 230, 140))
    elif name == "grate":
        c.rect(0, 0, TILE, TILE, (40, 42, 50))
        for k in range(0, TILE, 4):
            c.vline(k, 0, 15, STEEL)
            c.hline(0, 15, k, STEEL)
    elif name.startswith("pipe"):
        pipe, pipe_l, pipe_d = (120, 130, 100), (170, 180, 140), (70, 76, 60)
        def h():
            c.rect(0, 5, TILE, 6, pipe)
            c.hline(0, 15, 5, pipe_l)
            c.hline(0, 15, 10, pipe_d)
        def v():
            c.rect(5, 0, 6, TILE, pipe)
            c.vline(5, 0, 15, pipe_l)
            c.vline(10, 0, 15, pipe_d)
        if name == "pipe_h":
            h()
        elif name == "pipe_v":
            v()
        else:
            # elbows: a quarter ring from one edge to another
            cx = 16 if name[-1] == "l" else 0
            cy = 16 if name[-2] == "t" else 0
            for y in range(TILE):
                for x in range(TILE):
                    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                    if 5 <= d <= 11:
                        c.px(x, y, pipe_l if d < 6.2 else (pipe_d if d > 9.8 else pipe))
    elif name == "valve":
        c.rect(0, 5, TILE, 6, (120, 130, 100))
        c.disc(8, 8, 5, (190, 50, 40))
        c.disc(8, 8, 2, (120, 30, 30))
    elif name in ("fan_a", "fan_b"):
        c.disc(8, 8, 7, STEEL_DARK)
        for k in range(4):
            a = math.radians(k * 90 + (45 if name == "fan_b" else 0))
            c.line(8, 8, 8 + int(6 * math.cos(a)), 8 + int(6 * math.sin(a)), STEEL_LIGHT)
    elif name == "stripes":
        for y in range(TILE):
            for x in range(TILE):
                c.px(x, y, (230, 190, 40) if ((x + y) // 4) % 2 else (30, 30, 34))
    elif name == "gauge":
        c.rect(0, 0, TILE, TILE, (70, 76, 86))
        c.disc(8, 8, 5, (230, 230, 220))
        c.line(8, 8, 11, 5, (200, 40, 40))
    elif name == "cable_h":
        for x in range(TILE):
            c.px(x, 7 + int(2 * math.sin(x / 5.0)), (30, 30, 36))
    elif name == "cable_v":
        for y in range(TILE):
            c.px(7 + int(2 * math.sin(y / 5.0)), y, (30, 30, 36))
    return c


# --- tileset 9: front shadows ---
def draw_shadow(name):
    c = Canvas(TILE, TILE)
    ink = SHADOW
    if name in ("shade_root_top", "shade_root", "shade_root_end"):
        end = 15 if name != "shade_root_end" else 10
        x = 8
        for y in range(end + 1):
            c.rect(x - 1, y, 3 if y < end - 2 else 2, 1, ink)
            if hash01(y, 1000) > 0.7:
                x += 1 if hash01(y, 1001) > 0.5 else -1
        if name == "shade_root_top":
            c.rect(0, 0, TILE, 3, ink)
    elif name == "stalactite":
        c.rect(0, 0, TILE, 2, ink)
        c.triangle(((3, 0), (7, 13), (11, 0)), ink)
    elif name == "stalactite_big":
        c.rect(0, 0, TILE, 4, ink)
        c.triangle(((0, 0), (6, 16), (14, 0)), ink)
    elif name == "leaf_clump":
        for k in range(8):
            c.disc(int(hash01(k, 1010) * 14) + 1, int(hash01(k, 1011) * 8) + 2, 3, ink)
    elif name == "leaf_edge":
        c.rect(0, 0, TILE, 6, ink)
        for x in range(0, TILE, 3):
            c.triangle(((x, 6), (x + 1, 10 + (x % 4)), (x + 3, 6)), ink)
    elif name == "grass_blades":
        for k in range(9):
            x, h = int(hash01(k, 1020) * 15), 4 + int(hash01(k, 1021) * 8)
            c.line(x, 15, x + (1 if k % 2 else -1), 15 - h, ink)
    elif name == "grass_tall":
        for k in range(7):
            x, h = int(hash01(k, 1030) * 15), 9 + int(hash01(k, 1031) * 7)
            c.line(x, 15, x + (2 if k % 2 else -2), 15 - h, ink)
            c.line(x + 1, 15, x + (2 if k % 2 else -2), 15 - h, ink)
    elif name in ("shade_rock_l", "shade_rock_r"):
        for y in range(TILE):
            w = 6 + int(4 * math.sin(y / 4.0))
            c.hline(0, w, y, ink)
        if name == "shade_rock_r":
            c = mirror_x(c)
    elif name == "shade_fill":
        c.rect(0, 0, TILE, TILE, ink)
    elif name == "chain_front":
        c = draw_chain((30, 26, 30), (10, 8, 10))
    elif name == "web_front":
        c = draw_cobweb()
    elif name == "drip_front":
        c.rect(0, 0, TILE, 3, ink)
        c.triangle(((6, 3), (8, 9), (10, 3)), ink)
        c.disc(8, 12, 1, (120, 160, 200, 180))
    return c


def tile_art(name):
    """The 16 x 16 picture of a named tile."""
    if name.startswith("collision"):
        return draw_collision(int(name[len("collision"):]))
    for prefix, fn in (("rockfill", None), ("brickfill", None)):
        if name.startswith(prefix):
            i = int(name[len(prefix):])
            if prefix == "rockfill":
                c = Canvas(TILE, TILE)
                rock_interior(c, 200 + i)
                return c
            return draw_brick(15, 50 + i)
    if name.startswith("rock"):
        return draw_rock(int(name[4:]))
    if name.startswith("brick"):
        return draw_brick(int(name[5:]))
    if name.startswith("dirt"):
        return draw_dirt(int(name[4:]))
    simple = {
        "plank_l": lambda: draw_plank("l"), "plank_m": lambda: draw_plank("m"), "plank_r": lambda: draw_plank("r"),
        "plank_1": lambda: draw_plank("1"), "girder_l": lambda: draw_girder("l"),
        "girder_m": lambda: draw_girder("m"), "girder_r": lambda: draw_girder("r"),
        "girder_1": lambda: draw_girder("1"), "ladder": draw_ladder, "ladder_top": lambda: draw_ladder(True),
        "spikes_up": lambda: draw_spikes("up"), "spikes_down": lambda: draw_spikes("down"),
        "spikes_left": lambda: draw_spikes("left"), "spikes_right": lambda: draw_spikes("right"),
        "lava_top": lambda: draw_liquid(True, LAVA, LAVA_LIGHT, LAVA_DARK, 11),
        "lava": lambda: draw_liquid(False, LAVA, LAVA_LIGHT, LAVA_DARK, 12),
        "water_top": lambda: draw_liquid(True, WATER, WATER_LIGHT, (20, 50, 110, 200), 13),
        "water": lambda: draw_liquid(False, WATER, WATER_LIGHT, (20, 50, 110, 200), 14),
        "crate": draw_crate, "post": draw_post, "chain": draw_chain, "rope": draw_rope,
        "tuft0": lambda: draw_tuft(1), "tuft1": lambda: draw_tuft(2), "tuft2": lambda: draw_tuft(3),
        "tuft3": lambda: draw_tuft(4, (150, 130, 60), (200, 180, 90)),
        "flower0": lambda: draw_flower((230, 80, 90)), "flower1": lambda: draw_flower((250, 220, 90)),
        "pebbles": draw_pebbles, "shroom": draw_shroom, "bones": draw_bones, "skull": lambda: draw_bones(True),
        "torch_left": lambda: draw_torch(False), "torch_right": lambda: draw_torch(True),
        "brazier": lambda: draw_timber("stone_top"),
        "cave_top": lambda: draw_cave(4, "top"), "cave_bottom": lambda: draw_cave(5, "bottom"),
        "cave_left": lambda: draw_cave(6, "left"), "cave_right": lambda: draw_cave(7, "right"),
        "window_lit": lambda: draw_window(True), "window_dark": lambda: draw_window(False),
        "arch_l": lambda: draw_arch("l"), "arch_r": lambda: draw_arch("r"), "pillar": lambda: draw_pillar("mid"),
        "pillar_top": lambda: draw_pillar("top"), "pillar_base": lambda: draw_pillar("base"),
        "banner": draw_banner, "cobweb": draw_cobweb, "backbrick_top": lambda: draw_backbrick(9, True),
        "planks_top": lambda: draw_planks(9, True), "crack": draw_crack,
        "mark_random_foe": lambda: draw_marker("?"), "mark_hazard": lambda: draw_marker("!"),
        "mark_hazard_half": lambda: draw_marker("h"), "mark_unused": lambda: draw_marker("x"),
        "mark_gunner_chance": lambda: draw_marker("g"),
        "vent_sparks": lambda: draw_vent((255, 240, 120)), "vent_embers": lambda: draw_vent((255, 120, 40)),
        "mist_window": draw_mist_window, "scatter_right": lambda: draw_scatter(1),
        "scatter_wide": lambda: draw_scatter(2), "scatter_left": lambda: draw_scatter(3),
    }
    if name in simple:
        return simple[name]()
    for prefix, fn in (("deepcave", lambda i: draw_deep_cave(i)), ("cave", lambda i: draw_cave(i)), ("backbrick", lambda i: draw_backbrick(i)),
                       ("planks", lambda i: draw_planks(i)), ("sky", draw_sky), ("stars", draw_stars)):
        if name.startswith(prefix) and name[len(prefix):].isdigit():
            return fn(int(name[len(prefix):]))
    fixture_kinds = {"wick": "wick", "drip": "drip", "lamp": "lamp", "spout": "spout", "glow": "glow",
                     "candle": "candle", "rail": "rail", "fan": "fan", "beads": "beads", "coil": "coil",
                     "vent": "vent", "spark": "spark", "sconce": "sconce"}
    stem = name.split("_")[0]
    if stem in fixture_kinds and tiledefs.position(tiledefs.TILES[name])[0] == 2:
        return draw_fixture(tiledefs.TILES[name], fixture_kinds[stem])
    if name.startswith("cloud_"):
        r, col = int(name.split("_")[1]), int(name.split("_")[2])
        sheet = cloud_sheet()
        c = Canvas(TILE, TILE)
        c.blit(sheet, 0, 0, col * TILE, r * TILE, TILE, TILE)
        return c
    if name.startswith("moon_"):
        r, col = int(name.split("_")[1]), int(name.split("_")[2])
        c = Canvas(TILE, TILE)
        c.blit(moon_sheet(), 0, 0, col * TILE, r * TILE, TILE, TILE)
        return c
    band = name.split("_")[0]
    if band in BANDS:
        return draw_ridge(band, name[len(band) + 1:])
    if name.startswith("silhouette_"):
        return draw_silhouette(name[len("silhouette_"):])
    tileset = tiledefs.position(tiledefs.TILES[name])[0]
    if tileset == 3:
        return draw_timber(name)
    if tileset == 4:
        return draw_foliage(name)
    if tileset == 5:
        return draw_crystal(name)
    if tileset == 8:
        return draw_metal(name)
    if tileset == 9:
        return draw_shadow(name)
    raise ValueError("no art for tile " + name)


def main():
    content = content_folder()
    out_dir = os.path.join(content, "tiles")
    os.makedirs(out_dir, exist_ok=True)
    sheets = [Canvas(tiledefs.SHEET, tiledefs.SHEET) for _ in range(9)]
    for name, g in sorted(tiledefs.TILES.items(), key=lambda kv: kv[1]):
        tileset, row, col = tiledefs.position(g)
        sheets[tileset - 1].blit(tile_art(name), col * TILE, row * TILE)
    for k, sheet in enumerate(sheets, start=1):
        path = os.path.join(out_dir, "tileset%d.png" % k)
        sheet.save(path)
        print("wrote", os.path.relpath(path), os.path.getsize(path), "bytes")


if __name__ == "__main__":
    main()
