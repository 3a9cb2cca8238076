#!/usr/bin/env python3
"""Draws the sheets of the timed effects, particles, pickups and debris, in the frame sizes the game
reads from them:

  content/effects/   blast (64x64 frames, two rows: fire and smoke), flash (48x48), spark (46x53,
                     muzzle at 12,40), jitter (32x32), pickups (18x18 cells: kind across, size down)
  content/particles/ smoke_puff, explosion, emitter_puff (11 frames of 16x16), growing_puff (9 of
                     24x24), sparkle (three 7x7), drift (5x5), speck (15 of 3x3), float (11 of 5x5)
  content/debris/    one sheet per debris group (NNN = its first kind), the plank and the casing

The particle sheets are drawn light: the game tints them. Debris frames are irregular chunks in the
colours of what broke. Run: python3 tools/art/effects.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, hash01, shade  # noqa: E402

FIRE = [(255, 250, 210), (255, 220, 110), (255, 160, 50), (220, 80, 30), (120, 40, 30)]
SMOKE = [(235, 235, 240), (200, 200, 210), (160, 160, 172), (110, 110, 122)]
OUTLINE = (24, 20, 28, 255)


def soft_disc(c, cx, cy, r, color, strength=1.0, power=1.2):
    for y in range(int(cy - r - 1), int(cy + r + 2)):
        for x in range(int(cx - r - 1), int(cx + r + 2)):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / max(r, 0.01)
            if d < 1.0:
                a = int(255 * strength * (1 - d) ** power)
                if a > 0:
                    c.px(x, y, tuple(color[:3]) + (min(255, a),))


def puff(c, ox, oy, size, t, palette, seed, lumps=6):
    """A lumpy cloud in a size x size cell; t 0..1 grows it and thins it."""
    cx = cy = size / 2
    radius = size * (0.18 + 0.26 * t)
    fade = 1.0 - 0.75 * t
    for k in range(lumps):
        a = hash01(seed, k) * math.tau
        d = radius * 0.55 * hash01(seed, k, 1)
        r = radius * (0.55 + 0.35 * hash01(seed, k, 2))
        col = palette[min(len(palette) - 1, int(t * (len(palette) - 1) + hash01(seed, k, 3)))]
        soft_disc(c, ox + cx + math.cos(a) * d, oy + cy + math.sin(a) * d, r, col, fade, 0.7)


def fireball(c, ox, oy, size, t, seed):
    """An explosion frame: a hot core that swells, reddens and breaks into smoke."""
    cx = cy = size / 2
    for k in range(7):
        a = hash01(seed, k) * math.tau
        d = size * 0.16 * t * hash01(seed, k, 1)
        r = size * (0.16 + 0.26 * math.sin(min(1.0, t * 1.4) * math.pi / 2)) * (0.7 + 0.3 * hash01(seed, k, 2))
        heat = min(len(FIRE) - 1, int(t * 4 + hash01(seed, k, 3) * 1.5))
        col = FIRE[heat] if t < 0.75 else SMOKE[min(3, int((t - 0.75) * 12))]
        soft_disc(c, ox + cx + math.cos(a) * d, oy + cy + math.sin(a) * d, r, col, 1.0 - 0.6 * t, 0.5)


# ---- effects ------------------------------------------------------------------------------------

def effect_sheet():
    c = Canvas(5 * 64, 2 * 64)
    for f in range(5):
        t = f / 4
        fireball(c, f * 64, 0, 64, t, 11 + f)
        puff(c, f * 64, 64, 64, t, SMOKE, 31 + f, 8)
        # sparks flung out of the blast
        for k in range(6):
            a = hash01(5, k) * math.tau
            d = 8 + 22 * t
            c.px(int(f * 64 + 32 + math.cos(a) * d), int(32 + math.sin(a) * d), FIRE[1] + (255,))
    return c


def flash_sheet():
    c = Canvas(6 * 48, 48)
    for f in range(6):
        t = f / 5
        soft_disc(c, f * 48 + 24, 24, 22 * (1 - 0.5 * t), (255, 250, 220), 1.0 - 0.8 * t, 1.5)
        for k in range(4):
            a = k * math.pi / 4 + t
            for s in range(int(20 * (1 - t)) + 2):
                c.px(int(f * 48 + 24 + math.cos(a) * s), int(24 + math.sin(a) * s), (255, 255, 255, int(220 * (1 - t))))
                c.px(int(f * 48 + 24 - math.cos(a) * s), int(24 - math.sin(a) * s), (255, 255, 255, int(220 * (1 - t))))
    return c


def spark_sheet():
    """A muzzle spark whose root is at (12, 40): a cone of sparks spraying right and up from it."""
    c = Canvas(9 * 46, 53)
    for f in range(9):
        t = f / 8
        ox = f * 46
        soft_disc(c, ox + 12, 40, 9 * (1 - t) + 2, (255, 240, 170), 1.0 - t, 1.0)
        for k in range(10):
            a = -0.2 - 1.1 * hash01(7, k)
            length = (14 + 18 * hash01(7, k, 1)) * (0.4 + t)
            start = length * 0.5 * t
            for s in range(int(start), int(length)):
                x = ox + 12 + math.cos(a) * s
                y = 40 + math.sin(a) * s
                col = FIRE[min(4, int(s / max(length, 1) * 3 + t * 2))]
                c.px(int(x), int(y), col + (int(255 * (1 - 0.7 * t)),))
    return c


def jitter_sheet():
    c = Canvas(8 * 32, 32)
    for f in range(8):
        t = f / 7
        jx = int((hash01(3, f) - 0.5) * 6)
        jy = int((hash01(4, f) - 0.5) * 6)
        fireball(c, f * 32 + jx, jy, 32, t, 50 + f)
    return c


def pickup_sheet():
    """Eight kinds (four items, two frames each) across, three sizes down, 18 x 18 cells."""
    c = Canvas(8 * 18, 3 * 18)
    scales = [1.0, 0.7, 0.48]
    for size, s in enumerate(scales):
        for kind in range(8):
            item, frame = kind // 2, kind % 2
            ox, oy = kind * 18, size * 18
            cell = Canvas(18, 18)
            r = 8 * s
            if item == 0:  # throwable: a round bomb with a lit fuse
                cell.disc(9, 10, r * 0.8, (60, 64, 80, 255))
                cell.disc(9 - r * 0.3, 10 - r * 0.3, max(1, r * 0.22), (150, 156, 180, 255))
                cell.line(9, int(10 - r * 0.8), int(9 + r * 0.5), int(10 - r * 1.1), (160, 120, 70, 255))
                cell.px(int(9 + r * 0.5), int(10 - r * 1.1) - 1, FIRE[frame] + (255,))
            elif item == 1:  # health: a red heart that pulses
                k = r * (1.0 if frame == 0 else 0.88)
                cell.disc(9 - k * 0.42, 8, k * 0.5, (220, 40, 60, 255))
                cell.disc(9 + k * 0.42, 8, k * 0.5, (220, 40, 60, 255))
                cell.triangle([(9 - k * 0.9, 8.5), (9 + k * 0.9, 8.5), (9, 8 + k * 0.95)], (220, 40, 60, 255))
                cell.px(int(9 - k * 0.45), int(8 - k * 0.2), (255, 170, 180, 255))
            elif item == 2:  # money: a coin that turns
                w = r * (0.8 if frame == 0 else 0.35)
                cell.ellipse(9, 9, max(1, w), r * 0.8, (240, 190, 40, 255))
                cell.ellipse(9, 9, max(0.5, w * 0.55), r * 0.5, (255, 230, 120, 255))
            else:  # energy: a glowing cell with a bolt
                glow = (90, 220, 255) if frame == 0 else (160, 240, 255)
                cell.rect(int(9 - r * 0.45), int(9 - r * 0.8), max(1, int(r * 0.9)), max(2, int(r * 1.6)), glow + (255,))
                cell.line(int(9 + r * 0.2), int(9 - r * 0.6), int(9 - r * 0.2), 9, (255, 255, 255, 255))
                cell.line(int(9 - r * 0.2), 9, int(9 + r * 0.2), int(9 + r * 0.6), (255, 255, 255, 255))
            cell.outline(OUTLINE)
            c.blit(cell, ox, oy)
    return c


# ---- particles ----------------------------------------------------------------------------------

def strip(frames, size, draw):
    c = Canvas(frames * size, size)
    for f in range(frames):
        draw(c, f * size, f / max(1, frames - 1), f)
    return c


def sparkle_sheet():
    c = Canvas(21, 7)
    for f, (arm, core) in enumerate([(1, 1), (3, 1), (2, 0)]):
        ox = f * 7
        c.px(ox + 2, 2, (255, 255, 255, 255))
        for s in range(1, arm + 1):
            a = int(255 * (1 - s / (arm + 1)))
            for dx, dy in ((s, 0), (-s, 0), (0, s), (0, -s)):
                c.px(ox + 2 + dx, 2 + dy, (255, 255, 230, a))
        if core:
            for dx, dy in ((1, 1), (-1, -1), (1, -1), (-1, 1)):
                c.px(ox + 2 + dx, 2 + dy, (255, 255, 255, 90))
    return c


def particle_sheets():
    sheets = {
        "smoke_puff": strip(11, 16, lambda c, ox, t, f: puff(c, ox, 0, 16, t, SMOKE[:2] + [(255, 255, 255)], 70 + f, 4)),
        "explosion": strip(11, 16, lambda c, ox, t, f: fireball(c, ox, 0, 16, t, 90 + f)),
        "emitter_puff": strip(11, 16, lambda c, ox, t, f: puff(c, ox, 0, 16, t, [(255, 255, 255), (220, 230, 255)], 110 + f, 5)),
        "growing_puff": strip(9, 24, lambda c, ox, t, f: puff(c, ox, 0, 24, t, SMOKE, 130 + f, 6)),
        "sparkle": sparkle_sheet(),
    }
    drift = Canvas(5, 5)
    drift.rect(1, 1, 3, 3, (230, 230, 240, 255))
    drift.px(2, 0, (200, 200, 215, 255))
    drift.px(4, 2, (200, 200, 215, 255))
    sheets["drift"] = drift
    speck = Canvas(15 * 3, 3)
    for f in range(15):
        a = 120 + int(135 * hash01(9, f))
        speck.px(f * 3 + 1, 1, (255, 255, 255, 255))
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if hash01(10, f, dx, dy) > 0.4:
                speck.px(f * 3 + 1 + dx, 1 + dy, (255, 255, 255, a // 2))
    sheets["speck"] = speck
    floating = Canvas(11 * 5, 5)
    for f in range(11):
        angle = f / 11 * math.pi
        for s in range(-2, 3):
            floating.px(int(f * 5 + 2 + math.cos(angle) * s), int(2 + math.sin(angle) * s * 0.6),
                        (255, 250, 220, 255 - 40 * abs(s)))
    sheets["float"] = floating
    return sheets


# ---- debris -------------------------------------------------------------------------------------

# (sheet number, frames, frame width, frame height, rows, palette, style)
PLAYER = [(60, 120, 200), (200, 200, 210), (120, 230, 255), (60, 50, 40)]
PLAYER_B = [(190, 80, 70), (150, 150, 170), (255, 220, 110), (50, 40, 60)]
WOOD = [(150, 100, 58), (190, 140, 86), (98, 62, 36)]
STONE = [(128, 124, 120), (176, 170, 164), (78, 74, 72)]
METAL = [(150, 160, 172), (200, 208, 220), (84, 92, 104)]
ALIEN = [(96, 160, 80), (150, 210, 110), (50, 90, 50)]
RUST = [(170, 90, 50), (210, 140, 80), (100, 50, 30)]
VIOLET = [(130, 90, 170), (180, 140, 220), (70, 50, 100)]
CRIMSON = [(180, 50, 60), (230, 110, 110), (100, 30, 40)]
AMBER = [(220, 170, 60), (250, 220, 120), (140, 100, 30)]

DEBRIS = [
    (0, 10, 16, 16, 1, PLAYER, "body"), (10, 10, 16, 16, 1, ALIEN, "chunk"), (20, 10, 16, 16, 1, RUST, "chunk"),
    (30, 10, 16, 16, 1, METAL, "bit"), (40, 12, 22, 22, 1, PLAYER, "gear"), (50, 10, 16, 16, 1, VIOLET, "chunk"),
    (60, 10, 16, 16, 1, STONE, "chunk"), (70, 10, 8, 8, 1, WOOD, "chip"), (80, 10, 16, 16, 1, AMBER, "shard"),
    (90, 10, 16, 16, 1, CRIMSON, "chunk"), (100, 10, 16, 16, 1, ALIEN, "shard"), (110, 10, 16, 16, 1, METAL, "plate"),
    (120, 10, 16, 16, 1, RUST, "plate"), (130, 10, 16, 16, 1, VIOLET, "plate"), (140, 10, 16, 16, 1, METAL, "chunk"),
    (150, 10, 16, 16, 1, AMBER, "chunk"), (160, 10, 16, 16, 1, CRIMSON, "plate"), (170, 6, 16, 16, 1, STONE, "plate"),
    (176, 14, 16, 16, 1, RUST, "gear"), (190, 9, 16, 16, 1, WOOD, "plate"), (200, 10, 16, 16, 1, STONE, "shard"),
    (210, 10, 16, 16, 1, METAL, "shard"), (220, 10, 16, 16, 1, STONE, "chunk"), (230, 10, 8, 8, 1, WOOD, "splinter"),
    (240, 10, 16, 16, 1, ALIEN, "plate"), (250, 10, 16, 16, 1, AMBER, "plate"), (260, 14, 16, 16, 1, METAL, "gear"),
    (280, 10, 16, 16, 1, VIOLET, "shard"), (290, 10, 16, 16, 1, CRIMSON, "shard"), (300, 10, 16, 16, 1, RUST, "shard"),
    (310, 10, 16, 16, 1, ALIEN, "chunk"), (320, 10, 16, 16, 1, STONE, "plate"), (330, 10, 16, 16, 1, METAL, "gear"),
    (340, 10, 16, 16, 1, AMBER, "shard"), (350, 10, 16, 16, 1, VIOLET, "chunk"), (360, 10, 16, 16, 1, RUST, "chunk"),
    (370, 10, 16, 16, 1, CRIMSON, "gear"), (380, 10, 16, 16, 1, METAL, "plate"), (390, 10, 16, 16, 1, ALIEN, "gear"),
    (400, 10, 16, 16, 1, STONE, "gear"), (410, 30, 16, 16, 1, STONE, "chunk"), (440, 10, 16, 16, 1, STONE, "shard"),
    (450, 10, 16, 16, 2, VIOLET, "plate"), (470, 20, 16, 16, 1, VIOLET, "chunk"), (490, 10, 16, 16, 1, VIOLET, "gear"),
    (500, 20, 16, 16, 1, METAL, "plate"), (520, 10, 16, 16, 1, AMBER, "gear"), (530, 10, 16, 16, 1, CRIMSON, "plate"),
    (540, 20, 16, 16, 1, RUST, "plate"), (560, 10, 16, 16, 1, PLAYER_B, "body"), (570, 10, 16, 16, 1, METAL, "bit"),
    (580, 10, 16, 16, 1, AMBER, "chunk"),
]


def polygon(cell, points, color):
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    for i in range(len(points)):
        cell.triangle([(cx, cy), points[i], points[(i + 1) % len(points)]], color)


def fragment(w, h, palette, style, seed):
    """One debris frame: a shape of the style, shaded from the top-left, outlined."""
    base, light, dark = palette[0], palette[1], palette[2]
    cell = Canvas(w, h)
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 1.5
    if style == "body":
        part = seed % 10
        suit, pack, visor, boot = palette
        if part in (0, 1):  # arm
            cell.rect(int(cx - 2), int(cy - 5), 4, 10, suit + (255,))
            cell.rect(int(cx - 2), int(cy + 3), 4, 2, shade(suit, 0.7))
        elif part == 2:  # torso
            cell.rect(int(cx - 5), int(cy - 5), 10, 11, suit + (255,))
            cell.rect(int(cx - 4), int(cy - 4), 3, 6, pack + (255,))
        elif part in (3, 4, 5, 6):  # legs and helmet, drawn lengthwise
            cell.rect(int(cx - 2), int(cy - 6), 4, 12, (suit if part != 6 else pack) + (255,))
            cell.rect(int(cx - 2), int(cy + 4), 5, 2, boot + (255,))
        else:  # small flat bits
            cell.rect(int(cx - 3), int(cy - 1), 6, 3, (visor if part == 7 else pack) + (255,))
    elif style == "chip" or style == "splinter":
        long = style == "splinter"
        pts = [(cx - (3.5 if long else 2.5), cy - 1), (cx + (3.5 if long else 2), cy - (0 if long else 2)),
               (cx + 2.5, cy + (1 if long else 2)), (cx - 2, cy + 1.5)]
        polygon(cell, pts, base + (255,))
        cell.px(int(cx - 1), int(cy - 1), light + (255,))
    elif style == "gear":
        cell.disc(cx - 0.5, cy - 0.5, r * 0.8, base + (255,))
        for k in range(6):
            a = k * math.pi / 3 + hash01(seed) * 0.5
            cell.disc(cx - 0.5 + math.cos(a) * r * 0.85, cy - 0.5 + math.sin(a) * r * 0.85, max(1, r * 0.22), base + (255,))
        cell.disc(cx - 0.5, cy - 0.5, max(1, r * 0.3), dark + (255,))
    else:
        n = 5 if style == "chunk" else (3 if style == "shard" else 4)
        pts = []
        for k in range(n):
            a = (k + hash01(seed, k) * 0.6) / n * math.tau
            rr = r * (0.55 + 0.45 * hash01(seed, k, 1))
            if style == "plate":
                rr = r * (0.85 + 0.15 * hash01(seed, k, 1))
            if style == "bit":
                rr *= 0.6
            pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr * (0.55 if style == "plate" else 1.0)))
        polygon(cell, pts, base + (255,))
        # light on the upper-left half, a dark crack
        for y in range(h):
            for x in range(w):
                px = cell.get(x, y)
                if px[3] and (x - cx) + (y - cy) < -r * 0.3:
                    cell.px(x, y, light + (255,))
        cell.line(int(cx), int(cy), int(cx + r * 0.5), int(cy + r * 0.4), dark + (255,))
    cell.outline(OUTLINE)
    return cell


def debris_sheets():
    sheets = {}
    for first, frames, w, h, rows, palette, style in DEBRIS:
        c = Canvas(frames * w, rows * h)
        for row in range(rows):
            for f in range(frames):
                pal = palette if row == 0 else [shade(p, 0.8)[:3] for p in palette]
                c.blit(fragment(w, h, pal, style, first + f + row * 10), f * w, row * h)
        sheets["%03d" % first] = c
    plank = Canvas(35, 4)
    plank.rect(0, 0, 35, 4, WOOD[0] + (255,))
    plank.hline(0, 34, 0, WOOD[1] + (255,))
    plank.hline(0, 34, 3, WOOD[2] + (255,))
    for x in (4, 30):
        plank.px(x, 1, (60, 60, 70, 255))
    sheets["plank"] = plank
    casing = Canvas(4, 4)
    casing.rect(1, 0, 2, 4, (220, 170, 60, 255))
    casing.px(1, 0, (250, 220, 120, 255))
    casing.rect(1, 3, 2, 1, (150, 110, 40, 255))
    sheets["casing"] = casing
    return sheets


def main():
    content = content_folder()
    groups = {
        "effects": {"blast": effect_sheet(), "flash": flash_sheet(), "spark": spark_sheet(), "jitter": jitter_sheet(),
                    "pickups": pickup_sheet()},
        "particles": particle_sheets(),
        "debris": debris_sheets(),
    }
    for folder, sheets in groups.items():
        os.makedirs(os.path.join(content, folder), exist_ok=True)
        for name, canvas in sheets.items():
            canvas.save(os.path.join(content, folder, name + ".png"))


if __name__ == "__main__":
    main()
