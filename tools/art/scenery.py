#!/usr/bin/env python3
"""Draws the textures the scenery-prop and decoration catalogues load by kind name:
content/props/<kind>.png and content/decor/<kind>.png, each a strip of frame cells (15 per row, at
most two rows) of the kind's frame size, plus the editors' two preview textures.

The kinds the demo world places get their own pictures (campfire, tent, trees, lanterns...); every
other kind gets a generated picture that fits its frame shape and animates through its cells.
Run: python3 tools/art/scenery.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, TOOLS)

import gamenames  # noqa: E402
from pixelart import Canvas, content_folder, hash01, shade  # noqa: E402

WOOD = (150, 100, 58)
WOOD_DARK = (98, 62, 36)
WOOD_LIGHT = (190, 140, 86)
STONE = (128, 124, 120)
STONE_DARK = (78, 74, 72)
STONE_LIGHT = (176, 170, 164)
LEAF = (56, 120, 60)
LEAF_LIGHT = (104, 170, 80)
LEAF_DARK = (30, 74, 42)
FIRE = [(255, 246, 180), (255, 200, 80), (250, 130, 40), (210, 60, 30)]
STEEL = (150, 160, 172)
STEEL_DARK = (84, 92, 104)
CLOTH = (176, 60, 50)


def flame(c, cx, base_y, height, width, phase, seed):
    """A flickering flame whose bottom centre is (cx, base_y)."""
    for y in range(int(height)):
        t = y / max(1.0, height - 1)
        half = width * (1 - t) ** 0.8 * (0.85 + 0.15 * math.sin(phase * 6.28 + y * 0.9 + seed))
        sway = math.sin(phase * 6.28 + t * 3 + seed) * t * width * 0.4
        for x in range(int(cx - half - 1), int(cx + half + 2)):
            d = abs(x + 0.5 - (cx + sway)) / max(half, 0.5)
            if d <= 1.0:
                k = min(3, int(d * 2.2 + t * 1.8))
                c.px(x, int(base_y - y), FIRE[k])


def glow(c, cx, cy, r, color, strength=1.0):
    for y in range(int(cy - r - 1), int(cy + r + 2)):
        for x in range(int(cx - r - 1), int(cx + r + 2)):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / r
            if d < 1.0:
                a = int(255 * strength * (1 - d) ** 1.6)
                if a > 0:
                    c.px(x, y, color[:3] + (min(255, a),))


# ---------------------------------------------------------------------------------------------------
# Cells: draw(c, x0, y0, w, h, i, n) paints cell i of n at (x0, y0).

def campfire(c, x0, y0, w, h, i, n):
    phase = i / n
    flame(c, x0 + w / 2, y0 + h - 7, h * 0.62 + 3 * math.sin(phase * 6.28), w * 0.32, phase, 1)
    for dx in (-7, 0, 7):
        c.rect(x0 + w // 2 + dx - 4, y0 + h - 6, 9, 3, WOOD if dx else WOOD_DARK)
        c.px(x0 + w // 2 + dx - 4, y0 + h - 6, WOOD_LIGHT)
    for k in range(5):
        c.rect(x0 + 2 + k * 5, y0 + h - 3, 4, 3, STONE if k % 2 else STONE_DARK)


def tent(c, x0, y0, w, h, i, n):
    cloth, dark = (170, 150, 110), (120, 100, 74)
    for y in range(8, h):
        t = (y - 8) / (h - 8)
        half = int(t * w / 2)
        for x in range(w // 2 - half, w // 2 + half):
            stripe = ((x - w // 2) // 5) % 2
            c.px(x0 + x, y0 + y, shade(cloth if stripe else dark, 0.9 + 0.2 * t))
    c.triangle(((x0 + w / 2 - 6, y0 + h), (x0 + w / 2, y0 + h - 22), (x0 + w / 2 + 6, y0 + h)), (40, 30, 30))
    c.vline(x0 + w // 2, y0 + 2, y0 + 10, WOOD_DARK)
    c.rect(x0 + w // 2 + 1, y0 + 2, 5, 3, CLOTH)


def log(c, x0, y0, w, h, i, n):
    c.rect(x0, y0 + 1, w, h - 1, WOOD)
    c.hline(x0, x0 + w - 1, y0 + 1, WOOD_LIGHT)
    c.hline(x0, x0 + w - 1, y0 + h - 1, WOOD_DARK)
    c.ellipse(x0 + 2, y0 + h / 2, 2, h / 2 - 0.5, (200, 160, 110))
    c.ellipse(x0 + w - 3, y0 + h / 2, 2, h / 2 - 0.5, (200, 160, 110))


def crates(c, x0, y0, w, h, i, n):
    for k in range(2):
        bx = x0 + k * (w // 2)
        c.rect(bx, y0, w // 2 - 1, h, WOOD)
        c.frame(bx, y0, w // 2 - 1, h, WOOD_DARK)
        c.line(bx + 1, y0 + 1, bx + w // 2 - 3, y0 + h - 2, WOOD_DARK)


def barrel(c, x0, y0, w, h, i, n):
    c.ellipse(x0 + w / 2 - 0.5, y0 + h / 2, w / 2, h / 2, WOOD)
    c.rect(x0 + 1, y0 + 2, w - 2, h - 4, WOOD)
    for y in (3, h - 4):
        c.hline(x0 + 1, x0 + w - 2, y0 + y, STEEL_DARK)
    c.vline(x0 + 4, y0 + 2, y0 + h - 3, WOOD_LIGHT)


def signpost(c, x0, y0, w, h, i, n):
    c.rect(x0 + w // 2 - 1, y0 + 6, 3, h - 6, WOOD_DARK)
    c.rect(x0 + 1, y0 + 2, w - 2, 8, WOOD)
    c.frame(x0 + 1, y0 + 2, w - 2, 8, WOOD_DARK)
    c.triangle(((x0 + w - 1, y0 + 2), (x0 + w - 1, y0 + 9), (x0 + w + 3, y0 + 6)), WOOD)
    c.hline(x0 + 4, x0 + w - 5, y0 + 5, WOOD_DARK)


def lamp_post(c, x0, y0, w, h, i, n):
    iron = (44, 44, 52)
    glow(c, x0 + w / 2, y0 + 10, 13, (255, 210, 120), 0.6)
    c.rect(x0 + w // 2 - 1, y0 + 16, 3, h - 16, iron)
    c.rect(x0 + w // 2 - 4, y0 + h - 3, 9, 3, iron)
    c.rect(x0 + w // 2 - 4, y0 + 5, 9, 11, iron)
    c.rect(x0 + w // 2 - 3, y0 + 6, 7, 9, (255, 220, 130))
    c.rect(x0 + w // 2 - 5, y0 + 3, 11, 2, iron)


def lantern(c, x0, y0, w, h, i, n):
    angle = math.sin(i / max(1, n) * 6.28) * 0.18
    cx = x0 + w / 2
    length = h - 10
    ex = cx + math.sin(angle) * length
    ey = y0 + math.cos(angle) * length
    c.line(int(cx), y0, int(ex), int(ey), (60, 60, 70))
    glow(c, ex, ey + 5, 5.5, (255, 200, 110), 0.8)
    c.rect(int(ex) - 3, int(ey), 7, 9, (50, 50, 60))
    c.rect(int(ex) - 2, int(ey) + 1, 5, 7, (255, 220, 140))


def flag(c, x0, y0, w, h, i, n):
    c.rect(x0 + 1, y0, 2, h, (70, 56, 48))
    c.px(x0 + 1, y0, (230, 200, 90))
    for x in range(3, w):
        wave = math.sin(i / n * 6.28 + x * 0.55) * 1.6 * (x / w)
        for y in range(2, 12):
            col = CLOTH if y < 7 else (230, 180, 70)
            c.px(x0 + x, int(y0 + y + wave), shade(col, 0.85 + 0.15 * math.sin(i / n * 6.28 + x * 0.55)))


def tree(c, x0, y0, w, h, i, n, kind="round", seed=0):
    trunk_w = max(6, w // 8)
    cx = x0 + w // 2
    c.rect(cx - trunk_w // 2, y0 + h // 2, trunk_w, h // 2, (86, 60, 44))
    c.vline(cx - trunk_w // 2, y0 + h // 2, y0 + h - 1, (60, 40, 30))
    c.line(cx, y0 + h - 30, cx - 14, y0 + h - 48, (86, 60, 44))
    for k in range(4):
        c.px(cx - trunk_w // 2 + 1 + k, y0 + h - 1, (60, 40, 30))
    if kind == "pine":
        for layer in range(5):
            top = y0 + 4 + layer * (h // 7)
            half = 10 + layer * (w // 11)
            c.triangle(((cx, top), (cx - half, top + h // 4), (cx + half, top + h // 4)),
                       shade(LEAF_DARK, 1.0 + 0.12 * layer))
    else:
        blobs = [(0.5, 0.28, 0.34), (0.3, 0.4, 0.26), (0.7, 0.4, 0.26), (0.5, 0.5, 0.24), (0.22, 0.26, 0.18),
                 (0.78, 0.26, 0.18)]
        for bx, by, r in blobs:
            c.disc(x0 + w * bx, y0 + h * by, w * r, LEAF)
        for k in range(160):
            x = x0 + int(hash01(seed, k, 1) * w)
            y = y0 + int(hash01(seed, k, 2) * h * 0.7)
            if c.get(x, y)[3]:
                c.px(x, y, LEAF_LIGHT if hash01(seed, k, 3) > 0.5 else LEAF_DARK)


def crystal_cluster(c, x0, y0, w, h, i, n):
    pulse = 0.5 + 0.5 * math.sin(i / n * 6.28)
    glow(c, x0 + w / 2, y0 + h * 0.6, w / 2, (90, 220, 240), 0.25 + 0.35 * pulse)
    for k, (fx, fh, fw) in enumerate(((0.5, 0.85, 6), (0.32, 0.6, 5), (0.68, 0.65, 5), (0.18, 0.35, 3),
                                      (0.82, 0.4, 3))):
        bx = x0 + w * fx
        top = y0 + h - h * fh
        col = shade((90, 220, 240), 0.75 + 0.1 * k + 0.15 * pulse)
        c.triangle(((bx - fw, y0 + h), (bx, top), (bx + fw, y0 + h)), col)
        c.line(int(bx), int(top) + 1, int(bx), y0 + h - 1, (220, 255, 255))


def lavafall(c, x0, y0, w, h, i, n):
    for y in range(h):
        t = ((y - i * 3) % 8) / 8.0
        col = FIRE[1] if t < 0.3 else (FIRE[2] if t < 0.7 else FIRE[3])
        c.rect(x0 + 1, y0 + y, w - 2, 1, col)
        if (y + i) % 5 == 0:
            c.px(x0, y0 + y, FIRE[0])


def gear(c, x0, y0, w, h, i, n):
    cx, cy = x0 + w / 2, y0 + h / 2
    turn = i / n * (math.pi / 4)
    r = min(w, h) / 2 - 1
    for y in range(h):
        for x in range(w):
            dx, dy = x0 + x + 0.5 - cx, y0 + y + 0.5 - cy
            d = math.hypot(dx, dy)
            a = math.atan2(dy, dx) - turn
            tooth = r * (0.8 + 0.2 * (math.cos(a * 8) > 0.2))
            if d < tooth and d > r * 0.22:
                c.px(x0 + x, y0 + y, STEEL if d < r * 0.6 else STEEL_DARK)
    c.disc(cx, cy, r * 0.15, STEEL_DARK)


def fireflies(c, x0, y0, w, h, i, n):
    for k in range(3):
        x = x0 + int(w / 2 + math.sin(i / n * 6.28 + k * 2.1) * (w / 2 - 2))
        y = y0 + int(h / 2 + math.cos(i / n * 6.28 * 1.3 + k) * (h / 2 - 2))
        glow(c, x, y, 2.5, (230, 255, 140), 0.6)
        c.px(x, y, (250, 255, 200))


def bird(c, x0, y0, w, h, i, n):
    body = (60, 60, 80)
    peck = i in (3, 4) if n >= 5 else False
    flap = i in (7, 8)
    c.ellipse(x0 + w / 2, y0 + h - 7, 5, 3.5, body)
    hx, hy = (x0 + w / 2 + 5, y0 + h - (6 if peck else 11))
    c.disc(hx, hy, 2.5, body)
    c.px(int(hx) + 3, int(hy), (240, 180, 60))
    c.px(int(hx) + 1, int(hy) - 1, (255, 255, 255))
    if flap:
        c.triangle(((x0 + w / 2 - 2, y0 + h - 9), (x0 + 1, y0 + 2), (x0 + w / 2 + 2, y0 + h - 9)), body)
    else:
        c.line(int(x0 + w / 2 - 4), y0 + h - 7, int(x0 + w / 2 + 2), y0 + h - 8, (90, 90, 110))
    c.vline(int(x0 + w / 2), y0 + h - 4, y0 + h - 1, (200, 140, 60))


def statue(c, x0, y0, w, h, i, n):
    c.rect(x0 + 4, y0 + h - 12, w - 8, 12, STONE_DARK)
    c.rect(x0 + 2, y0 + h - 14, w - 4, 3, STONE)
    cx = x0 + w // 2
    c.rect(cx - 8, y0 + 22, 16, h - 36, STONE)
    c.disc(cx, y0 + 14, 8, STONE)
    c.line(cx - 8, y0 + 26, cx - 18, y0 + 8, STONE)
    c.line(cx - 9, y0 + 26, cx - 19, y0 + 8, STONE)
    c.vline(cx - 19, y0 + 2, y0 + 10, STONE_LIGHT)
    c.vline(cx + 6, y0 + 22, y0 + h - 15, STONE_DARK)
    for k in range(30):
        x, y = x0 + int(hash01(k, 75) * w), y0 + int(hash01(k, 76) * h)
        if c.get(x, y)[3]:
            c.px(x, y, (90, 140, 80))


def well(c, x0, y0, w, h, i, n):
    c.rect(x0 + 2, y0 + h - 16, w - 4, 16, STONE)
    for y in range(h - 16, h, 4):
        c.hline(x0 + 2, x0 + w - 3, y0 + y, STONE_DARK)
    c.rect(x0 + 4, y0 + 6, 3, h - 22, WOOD_DARK)
    c.rect(x0 + w - 7, y0 + 6, 3, h - 22, WOOD_DARK)
    c.triangle(((x0, y0 + 8), (x0 + w / 2, y0), (x0 + w, y0 + 8)), (150, 60, 50))
    c.hline(x0 + 6, x0 + w - 7, y0 + 14, (180, 150, 100))


def rock(c, x0, y0, w, h, i, n, seed=3):
    c.ellipse(x0 + w / 2 - 0.5, y0 + h * 0.6, w / 2, h * 0.45, STONE)
    c.rect(x0, y0 + int(h * 0.6), w, h - int(h * 0.6), STONE)
    for k in range(w * h // 12):
        x, y = x0 + int(hash01(seed, k, 1) * w), y0 + int(hash01(seed, k, 2) * h)
        if c.get(x, y)[3]:
            c.px(x, y, STONE_LIGHT if hash01(seed, k, 3) > 0.6 else STONE_DARK)
    c.hline(x0, x0 + w - 1, y0 + h - 1, STONE_DARK)


def stalagmite(c, x0, y0, w, h, i, n):
    c.triangle(((x0, y0 + h), (x0 + w / 2, y0), (x0 + w, y0 + h)), (112, 96, 86))
    c.triangle(((x0 + w / 2, y0 + 2), (x0 + w * 0.7, y0 + h), (x0 + w, y0 + h)), (80, 68, 62))


def saw(c, x0, y0, w, h, i, n):
    cx, cy = x0 + w / 2, y0 + h / 2
    for y in range(h):
        for x in range(w):
            d = math.hypot(x0 + x + 0.5 - cx, y0 + y + 0.5 - cy)
            a = math.atan2(y0 + y + 0.5 - cy, x0 + x + 0.5 - cx)
            if d < w / 2 * (0.75 + 0.25 * ((a * 8 / 6.28) % 1)):
                c.px(x0 + x, y0 + y, STEEL if d > 2 else STEEL_DARK)


def shimmer(c, x0, y0, w, h, i, n):
    for x in range(w):
        t = (math.sin(x * 0.15 - i / n * 6.28 * 2) + 1) / 2
        c.px(x0 + x, y0, (255, 200 + int(55 * t), 120, int(90 + 140 * t)))


def mushrooms(c, x0, y0, w, h, i, n):
    cap = (80, 200, 220) if i == 0 else (130, 230, 240)
    c.rect(x0 + 3, y0 + 4, 2, h - 4, (220, 230, 230))
    c.ellipse(x0 + 3.5, y0 + 3, 3.5, 2.5, cap)


def small_flame(c, x0, y0, w, h, i, n):
    flame(c, x0 + w / 2, y0 + h - 1, h - 1 - (i % 3), w * 0.42, i / n, 2)


def brazier(c, x0, y0, w, h, i, n):
    flame(c, x0 + w / 2, y0 + h - 14, h * 0.6 + 2 * math.sin(i / n * 6.28), w * 0.3, i / n, 3)
    c.rect(x0 + 6, y0 + h - 14, w - 12, 5, STEEL_DARK)
    c.hline(x0 + 6, x0 + w - 7, y0 + h - 14, STEEL)
    c.rect(x0 + w // 2 - 3, y0 + h - 9, 6, 9, STEEL_DARK)


def fan(c, x0, y0, w, h, i, n):
    cx, cy = x0 + w / 2, y0 + h / 2
    c.disc(cx, cy, w / 2 - 1, (50, 52, 60))
    c.disc(cx, cy, w / 2 - 4, (30, 30, 36))
    for k in range(3):
        a = i / n * (2 * math.pi / 3) + k * 2 * math.pi / 3
        for t in range(2, int(w / 2 - 5)):
            for s in (-2, -1, 0, 1, 2):
                x = cx + math.cos(a) * t - math.sin(a) * s * (t / (w / 2)) * 3
                y = cy + math.sin(a) * t + math.cos(a) * s * (t / (w / 2)) * 3
                c.px(int(x), int(y), STEEL)
    c.disc(cx, cy, 3, STEEL_DARK)


def generic(c, x0, y0, w, h, i, n, seed):
    """A fitting picture for kinds the demo does not place: its shape follows the frame size, and its
    brightness or position moves through the cells."""
    phase = i / max(1, n)
    hue = [(220, 120, 60), (90, 200, 230), (150, 220, 110), (220, 200, 90), (190, 130, 230), (230, 110, 130)]
    base = hue[seed % len(hue)]
    pulse = 0.75 + 0.25 * math.sin(phase * 6.28)
    if w <= 2 or h <= 2:
        c.rect(x0, y0, w, h, shade(base, pulse * 1.2))
        return
    if h >= 3 * w:      # tall: a hanging strand or stream
        for y in range(h):
            x = x0 + w // 2 + int(math.sin(y * 0.3 + phase * 6.28) * (w / 2 - 0.5))
            c.px(x, y0 + y, shade(base, 0.7 + 0.3 * ((y + i) % 4 == 0)))
            if w > 3:
                c.px(x + 1, y0 + y, shade(base, 0.55))
    elif w >= 3 * h:    # wide: a beam with a travelling glint
        c.rect(x0, y0, w, h, shade(base, 0.55))
        c.hline(x0, x0 + w - 1, y0, shade(base, 0.85))
        gx = x0 + int(phase * w)
        c.rect(gx, y0, max(1, w // 8), h, shade(base, 1.3))
    else:               # roundish: a lit orb on a small stand
        r = min(w, h) / 2 - 1
        glow(c, x0 + w / 2, y0 + h / 2, r + 1, base, 0.35 * pulse)
        c.ellipse(x0 + w / 2, y0 + h / 2, r * 0.6, r * 0.6, shade(base, pulse))
        c.px(int(x0 + w / 2 - r * 0.25), int(y0 + h / 2 - r * 0.25), (255, 255, 240))


# Pictures of the kinds the demo world places (and a few near them), by catalogue row.
DESIGNED = {
    2: campfire, 83: tent, 104: log, 44: crates, 53: barrel, 54: barrel, 52: signpost, 100: lamp_post,
    157: lantern, 172: flag, 159: lambda c, *a: tree(c, *a, seed=1), 162: lambda c, *a: tree(c, *a, seed=2),
    163: lambda c, *a: tree(c, *a, kind="pine"), 164: lambda c, *a: tree(c, *a, seed=4),
    165: lambda c, *a: tree(c, *a, kind="pine"), 76: crystal_cluster, 69: lavafall, 173: gear, 181: fireflies,
    47: bird, 75: statue, 78: well, 95: stalagmite, 86: rock, 91: lambda c, *a: rock(c, *a, seed=7),
    84: lambda c, *a: rock(c, *a, seed=9), 135: saw, 214: shimmer, 145: mushrooms, 13: small_flame,
    45: small_flame, 14: brazier, 61: fan,
}


def strip(w, h, cells, painter):
    cells = max(1, cells)
    cols = min(cells, 15)
    rows = 2 if cells > 15 else 1
    c = Canvas(max(1, w * cols), max(1, h * rows))
    for i in range(cells):
        painter(c, (i % 15) * w, (i // 15) * h, w, h, i, cells)
    return c


# ---------------------------------------------------------------------------------------------------
# Decorations: soft lights for the glow layer.

def decor_picture(name, w, h, i, n, seed, c, x0, y0):
    phase = i / max(1, n)
    warm = [(255, 190, 110), (255, 140, 70), (120, 210, 255), (200, 150, 255), (160, 255, 170)][seed % 5]
    if h >= 2 * w:      # a shaft of light falling from above
        for y in range(h):
            t = y / h
            for x in range(w):
                d = abs(x + 0.5 - w / 2) / (w / 2)
                a = int(200 * (1 - d) ** 1.5 * (1 - t) ** 0.7)
                if a > 0:
                    c.px(x0 + x, y0 + y, warm[:3] + (a,))
    elif w >= 2 * h:    # a band of mist
        for y in range(h):
            for x in range(w):
                d = abs(y + 0.5 - h / 2) / (h / 2)
                wave = 0.6 + 0.4 * math.sin(x * 0.12 + phase * 6.28 + y * 0.05)
                a = int(150 * (1 - d) ** 1.2 * wave)
                if a > 0:
                    c.px(x0 + x, y0 + y, warm[:3] + (a,))
    else:               # a round glow, with rays on animated kinds
        r = min(w, h) / 2
        for y in range(h):
            for x in range(w):
                dx, dy = x + 0.5 - w / 2, y + 0.5 - h / 2
                d = math.hypot(dx, dy) / r
                if d >= 1:
                    continue
                a = (1 - d) ** 1.8
                if n > 1:
                    ang = math.atan2(dy, dx) + phase * 6.28 / 4
                    a *= 0.7 + 0.3 * math.cos(ang * 6)
                    a *= 0.8 + 0.2 * math.sin(phase * 6.28)
                c.px(x0 + x, y0 + y, warm[:3] + (int(230 * a),))


def decor_strip(name, w, h, cells, seed):
    cells = max(1, cells)
    c = Canvas(max(1, w * min(cells, 15)), max(1, h * (2 if cells > 15 else 1)))
    for i in range(cells):
        decor_picture(name, w, h, i, cells, seed, c, (i % 15) * w, (i // 15) * h)
    return c


# ---------------------------------------------------------------------------------------------------
# Sheets of the level objects the demo world places, in the frame layouts their kinds draw from.
# Their asset names are proposals (objects/<name>) for the kinds' own code to load.

def door_sheet():
    """Frames of 34 x 28: row y 0 the idle loop (8 frames), row y 28 the opening (12 frames), row y 56
    the idle loop of a door the story keeps shut (8 frames: barred across, a red light over the bar)."""
    fw_, fh = 34, 28
    c = Canvas(fw_ * 12, fh * 3)
    frame_col, panel, panel_d = (84, 70, 62), (120, 84, 52), (86, 58, 36)
    for row in range(3):
        for i in range(12 if row == 1 else 8):
            x0, y0 = i * fw_, row * fh
            c.rect(x0 + 5, y0 + 2, 24, 26, frame_col)            # stone frame
            c.rect(x0 + 8, y0 + 5, 18, 23, (20, 14, 18))         # the dark doorway
            opened = min(9, i) / 9.0 if row == 1 else 0           # panels slide apart while opening
            gap = int(9 * opened)
            for side in (0, 1):
                px0 = x0 + 8 + (0 if side == 0 else 9 + gap) - (gap if side == 0 else 0)
                for x in range(px0, px0 + 9):
                    if x0 + 8 <= x < x0 + 26:
                        c.vline(x, y0 + 5, y0 + 27, panel if (x - px0) % 4 else panel_d)
            if row == 0:   # idle: a rune that glows up and down
                glow(c, x0 + 17, y0 + 13, 4, (255, 190, 90), 0.3 + 0.3 * math.sin(i / 8 * 6.28))
            if row == 2:
                door_bar(c, x0, y0, i)
            c.hline(x0 + 5, x0 + 28, y0 + 2, (150, 136, 120))
    return c


def door_bar(c, x0, y0, i):
    """A shut door's iron bar across both panels, bolted to the frame, and a red light over it."""
    c.rect(x0 + 4, y0 + 14, 26, 4, STEEL_DARK)
    c.hline(x0 + 4, x0 + 29, y0 + 14, STEEL)
    c.hline(x0 + 4, x0 + 29, y0 + 17, (40, 42, 50))
    for bx in (x0 + 6, x0 + 27):
        c.rect(bx - 1, y0 + 13, 3, 6, (40, 42, 50))
        c.px(bx, y0 + 15, STEEL)
    glow(c, x0 + 17, y0 + 9, 5, (240, 50, 40), 0.45 + 0.2 * math.sin(i / 8 * 6.28))
    c.rect(x0 + 16, y0 + 8, 2, 2, (255, 96, 72))


def warp_body():
    c = Canvas(96, 55)
    for i in range(2):
        x0 = i * 48
        c.rect(x0 + 6, 44, 36, 11, (70, 74, 90))                  # base
        c.hline(x0 + 6, x0 + 41, 44, (140, 150, 170))
        c.rect(x0 + 10, 8, 5, 36, (90, 96, 116))                  # two pillars
        c.rect(x0 + 33, 8, 5, 36, (90, 96, 116))
        c.rect(x0 + 8, 4, 32, 5, (110, 118, 140))                 # lintel
        for y in range(10, 43):
            a = int(70 + 60 * math.sin((y + i * 4) * 0.6))
            c.hline(x0 + 15, x0 + 32, y, (120, 200, 255, max(0, a)))
        c.disc(x0 + 24, 6, 2, (160, 240, 255) if i else (90, 170, 230))
    return c


def warp_overlay(k):
    c = Canvas(70, 45)
    glow(c, 35, 26, 30 if k == 1 else 20, (110, 190, 255) if k == 1 else (200, 240, 255), 0.45)
    return c


def warp_lights():
    c = Canvas(36, 18)
    for i in range(2):
        c.rect(i * 18 + 6, 6, 6, 6, (60, 64, 80))
        glow(c, i * 18 + 9, 9, 8, (120, 220, 255) if i else (60, 140, 200), 0.8)
    return c


def checkpoint_sheet():
    """Seven 26 x 6 ledge frames: frame 0 unlit, later frames lit with a travelling gleam."""
    c = Canvas(26 * 7, 6)
    for i in range(7):
        x0 = i * 26
        c.rect(x0, 1, 26, 5, STONE)
        c.hline(x0, x0 + 25, 1, STONE_LIGHT)
        c.hline(x0, x0 + 25, 5, STONE_DARK)
        for k in range(3):
            lit = i > 0 and (k + i) % 3 == 0
            c.rect(x0 + 4 + 8 * k, 2, 3, 2, (120, 240, 150) if lit else (60, 90, 70))
        c.hline(x0 + 2, x0 + 23, 0, (120, 240, 150, 120 if i else 0))
    return c


def text_item_sheet():
    """Eight 16 x 16 cells: a floating scroll that turns and glints."""
    c = Canvas(128, 16)
    for i in range(8):
        x0 = i * 16
        w = max(2, int(10 * abs(math.cos(i / 8 * math.pi))))
        glow(c, x0 + 8, 8, 7, (255, 230, 150), 0.35)
        c.rect(x0 + 8 - w // 2, 3, w, 10, (236, 224, 190))
        c.hline(x0 + 8 - w // 2, x0 + 8 - w // 2 + w - 1, 3, (170, 130, 80))
        c.hline(x0 + 8 - w // 2, x0 + 8 - w // 2 + w - 1, 12, (170, 130, 80))
        if w > 5:
            c.hline(x0 + 9 - w // 2, x0 + 6 + w // 2, 6, (120, 100, 90))
            c.hline(x0 + 9 - w // 2, x0 + 5 + w // 2, 9, (120, 100, 90))
    return c


def platform_sheet():
    """16 x 20 tiles: columns left end, middle, right end; rows 0..5 are frames (a pulsing light)."""
    c = Canvas(48, 120)
    for row in range(6):
        y0 = row * 20
        for col in range(3):
            x0 = col * 16
            c.rect(x0, y0 + 2, 16, 8, (96, 104, 116))
            c.hline(x0, x0 + 15, y0 + 2, (170, 180, 196))
            c.hline(x0, x0 + 15, y0 + 9, (54, 58, 70))
            if col == 0:
                c.vline(x0, y0 + 2, y0 + 9, (54, 58, 70))
            if col == 2:
                c.vline(x0 + 15, y0 + 2, y0 + 9, (54, 58, 70))
            light = 0.4 + 0.6 * abs(math.sin((row + col) / 6 * math.pi))
            c.rect(x0 + 6, y0 + 5, 4, 2, shade((120, 220, 255), light))
            for k in range(3):   # a faint thruster glow under the platform
                c.hline(x0 + 4, x0 + 11, y0 + 11 + k, (120, 200, 255, max(0, int(90 * light) - 25 * k)))
    return c


OBJECT_SHEETS = {
    "objects/door": door_sheet,
    "objects/exitmarker": lambda: Canvas(256, 256, (255, 255, 255, 255)),
    "objects/warpstation": warp_body,
    "objects/warpoverlay1": lambda: warp_overlay(1),
    "objects/warpoverlay2": lambda: warp_overlay(2),
    "objects/warplights": warp_lights,
    "objects/checkpoint": checkpoint_sheet,
    "objects/textitem": text_item_sheet,
    "objects/platform": platform_sheet,
}


def main():
    content = content_folder()
    content = os.path.normpath(content)
    names = gamenames.Names()
    rows, extras, aliases = gamenames.scenery_table()
    written = 0
    seen = set()

    def save(canvas, asset):
        nonlocal written
        path = os.path.join(content, asset + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        canvas.save(path)
        written += 1

    for kind in rows + extras:
        if kind.handling == "Unknown":
            continue
        stored = aliases.get(kind.row, kind.name) if kind.row is not None else kind.name
        if stored in seen:
            continue
        seen.add(stored)
        seed = int(hash01(sum(map(ord, kind.name))) * 1000)
        painter = DESIGNED.get(kind.row, lambda c, *a, s=seed: generic(c, *a, seed=s))
        save(strip(kind.width, kind.height, kind.cells, painter), names.AssetPropFolder + stored)
    # The scenery editor's preview: the frame of row 15 enlarged to 17 x 32, ten cells.
    save(strip(17, 32, 10, flag), names.AssetSceneryPreview)

    decor, editor = gamenames.decor_table(names)
    done = set()
    for kind in decor:
        if kind.name == names.KindSceneryPropAsDecor:
            continue  # drawn from the prop folder, above
        seed = int(hash01(sum(map(ord, kind.name))) * 1000)
        save(decor_strip(kind.name, kind.width, kind.height, kind.cells, seed), names.AssetDecorFolder + kind.name)
        done.add(kind.name)
    # Names in the editor's list that Create does not configure still load a texture by their name.
    for name in editor:
        if name not in done and name != names.KindSceneryPropAsDecor:
            save(decor_strip(name, 16, 16, 1, 1), names.AssetDecorFolder + name)
            done.add(name)
    save(decor_strip("preview", 80, 80, 1, 0), names.AssetDecorPreview)
    for asset, painter in OBJECT_SHEETS.items():
        save(painter(), asset)
    print("wrote %d textures under %s" % (written, os.path.relpath(content)))


if __name__ == "__main__":
    main()
