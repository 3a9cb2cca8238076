#!/usr/bin/env python3
"""Draws the sheets of the player's weapons, their muzzle flashes, shots and bombs, and the block
that shots wear down, in the frame sizes the game reads from them:

  content/objects/hitbreakblock    19x17 frames: the hit count 0..4 across, two looks down (rows 0, 17)
  content/weapons/<gun>            the gun bodies, pointing right: frames across, seven rows down (row 0
                                   plain, rows 1..6 the energy-boost glow in turn)
  content/weapons/*_flash, muzzle_blast, charge_glow, charge_release   muzzle flashes and glows
  content/shots/*                  the shots' frames, pointing right
  content/bombs/*                  the bombs: 7x7 frames with the trail dot at (28, 0), or their own cells

Run: python3 tools/art/weapons.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, hash01, mix, rgba  # noqa: E402

OUTLINE = (22, 18, 26, 255)
STONE = [(150, 132, 118), (120, 104, 94), (92, 78, 72)]
METAL = [(168, 178, 196), (124, 134, 156), (84, 92, 112)]


def crack(c, ox, oy, seed, hits, w, h):
    """Cracks spreading from the middle, more with every hit."""
    dark = (40, 30, 30, 255)
    for k in range(hits * 2):
        x, y = ox + w // 2, oy + h // 2
        a = hash01(seed, k) * math.tau
        for step in range(3 + hits):
            x2 = x + int(round(math.cos(a) * 2))
            y2 = y + int(round(math.sin(a) * 2))
            c.line(x, y, max(ox + 1, min(ox + w - 3, x2)), max(oy + 1, min(oy + h - 2, y2)), dark)
            x, y = max(ox + 1, min(ox + w - 3, x2)), max(oy + 1, min(oy + h - 2, y2))
            a += (hash01(seed, k, step) - 0.5) * 1.4


def hit_break_block():
    """A block drawn 76x68 over its 64x64 box: 4 pixels of overhang left, 8 right, 4 below."""
    w, h = 19, 17
    c = Canvas(w * 5, h * 2)
    for row, palette in enumerate((STONE, METAL)):
        for hits in range(5):
            ox, oy = hits * w, row * h
            # The body covers the box: pixels 1..16 across, 0..15 down; a shadow lip below.
            c.rect(ox + 1, oy, 16, 16, palette[1])
            c.rect(ox + 1, oy, 16, 2, palette[0])
            c.rect(ox + 1, oy + 14, 16, 2, palette[2])
            c.rect(ox + 2, oy + 16, 16, 1, (0, 0, 0, 90))
            for k in range(6):
                x = ox + 2 + int(hash01(row, k) * 13)
                y = oy + 3 + int(hash01(row, k, 1) * 10)
                c.px(x, y, palette[0] if k % 2 else palette[2])
            c.frame(ox + 1, oy, 16, 16, OUTLINE)
            crack(c, ox, oy, 7 + row, hits, w, h)
    return c


# --- weapons -------------------------------------------------------------------------------------

GUN_METAL = [(196, 204, 220), (132, 142, 164), (78, 84, 104)]
GRIP = (86, 60, 44)
# The energy boost lights the gun up in these tints, one row each.
BOOST = [None, (255, 120, 90), (255, 200, 80), (140, 255, 120), (90, 220, 255), (150, 130, 255), (255, 120, 230)]

# name: (frame width, frame height, frames, accent colour, barrel length share, barrel height)
GUNS = {
    "autogun": (15, 10, 1, (240, 190, 70), 0.55, 2),
    "scattergun": (15, 7, 4, (210, 90, 60), 0.6, 2),
    "spreadgun": (16, 8, 3, (110, 220, 120), 0.45, 3),
    "triplegun": (16, 16, 3, (120, 180, 255), 0.5, 4),
    "clustergun": (14, 16, 3, (255, 150, 60), 0.45, 5),
    "heavygun": (15, 7, 1, (170, 170, 190), 0.65, 3),
    "launcher": (20, 11, 1, (120, 200, 90), 0.5, 4),
    "bombgun": (16, 10, 1, (230, 80, 80), 0.4, 5),
    "beamgun": (18, 8, 5, (90, 230, 255), 0.6, 2),
    "missilegun": (19, 10, 1, (240, 240, 120), 0.5, 4),
    "chargegun": (12, 6, 2, (120, 160, 255), 0.5, 2),
}


def tint(color, boost, t=0.45):
    return mix(color, boost, t) if boost else rgba(color)


def gun_frame(c, ox, oy, w, h, frame, accent, barrel_share, barrel_h, boost):
    """A gun seen from the side, muzzle to the right: body, barrel, grip and a coloured stripe."""
    metal = [tint(m, boost) for m in GUN_METAL]
    acc = tint(accent, boost, 0.3)
    body_h = max(3, h // 2 + 1)
    body_y = oy + max(0, (h - body_h) // 2 - 1)
    body_w = max(4, int(w * (1 - barrel_share)) + 1)
    c.rect(ox, body_y, body_w, body_h, metal[1])
    c.hline(ox, ox + body_w - 1, body_y, metal[0])
    c.hline(ox, ox + body_w - 1, body_y + body_h - 1, metal[2])
    by = body_y + max(0, (body_h - barrel_h) // 2)
    recoil = 1 if frame == 3 else 0  # the reloading frame pulls the barrel back
    c.rect(ox + body_w - recoil, by, w - body_w, barrel_h, metal[0])
    c.hline(ox + body_w - recoil, ox + w - 1 - recoil, by + barrel_h - 1, metal[2])
    c.rect(ox + 1, body_y + 1, max(1, body_w - 3), 1, acc)
    grip_h = max(1, h - (body_y - oy) - body_h)
    c.rect(ox + 1, body_y + body_h, 2, grip_h, GRIP + (255,))
    if frame in (1, 2) or (frame == 1 and w == 12):
        c.px(ox + w - 1, by, (255, 255, 220, 255))  # a glint at the muzzle
    if frame == 1 and w == 12:
        c.rect(ox + w - 2, by, 2, barrel_h, (255, 240, 180, 255))


def gun_sheet(name):
    w, h, frames, accent, share, barrel_h = GUNS[name]
    c = Canvas(w * frames, h * len(BOOST))
    for row, boost in enumerate(BOOST):
        for f in range(frames):
            gun_frame(c, f * w, row * h, w, h, f, accent, share, barrel_h, boost)
    return c


def starburst(c, ox, oy, w, h, size, seed, hot=(255, 250, 210), warm=(255, 190, 60), edge=(240, 90, 30)):
    """A flash opening to the right from the middle of its left edge."""
    cy = oy + h / 2
    for x in range(w):
        for y in range(h):
            dx = x / max(1, w - 1)
            dy = abs(oy + y + 0.5 - cy) / (h / 2)
            spike = 0.55 + 0.45 * math.cos(dy * 5 + hash01(seed, y) * 2)
            r = (dx * 0.9 + dy) / max(0.05, size * spike)
            if r < 0.35:
                c.px(ox + x, oy + y, hot + (255,))
            elif r < 0.65:
                c.px(ox + x, oy + y, warm + (235,))
            elif r < 0.9:
                c.px(ox + x, oy + y, edge + (170,))


def flash_sheet(w, h, frames, seed):
    c = Canvas(w * frames, h)
    for f in range(frames):
        starburst(c, f * w, 0, w, h, 1.0 - 0.13 * f, seed + f)
    return c


def glow_sheet(size, frames, seed, colour=(140, 190, 255)):
    """A pulsing round glow, centred in each frame."""
    c = Canvas(size * frames, size)
    for f in range(frames):
        r = size / 2 - 1 - 3 * abs(math.sin(f * 0.9))
        for x in range(size):
            for y in range(size):
                d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
                if d < r * 0.4:
                    c.px(f * size + x, y, (255, 255, 255, 255))
                elif d < r:
                    a = int(220 * (1 - d / r) + 30 * hash01(seed, f, x, y))
                    c.px(f * size + x, y, colour + (max(0, min(255, a)),))
    return c


# --- shots ---------------------------------------------------------------------------------------

def bolt(c, ox, oy, w, h, core, halo, f):
    """An energy bolt pointing right: a bright head and a tail that flickers by frame."""
    cy = h / 2
    for x in range(w):
        t = x / max(1, w - 1)
        half = (h / 2) * (0.3 + 0.7 * t) * (0.85 + 0.15 * math.sin(f * 1.7 + x))
        for y in range(h):
            d = abs(y + 0.5 - cy)
            if d < half * 0.45:
                c.px(ox + x, oy + y, core + (255,))
            elif d < half:
                c.px(ox + x, oy + y, halo + (int(120 + 120 * t),))


def bolt_sheet(w, h, frames, core, halo):
    c = Canvas(w * frames, h)
    for f in range(frames):
        bolt(c, f * w, 0, w, h, core, halo, f)
    return c


def orb_sheet(size, frames, core, halo):
    c = Canvas(size * frames, size)
    for f in range(frames):
        r = size / 2 - 1 - (f % 3)
        c.disc(f * size + size // 2, size // 2, int(r), halo + (180,))
        c.disc(f * size + size // 2, size // 2, max(1, int(r * 0.55)), core + (255,))
    return c


def missile_sheet(w, h, frames, body, fin):
    """A missile pointing right with a flickering exhaust at its tail."""
    c = Canvas(w * frames, h)
    for f in range(frames):
        ox = f * w
        cy = h // 2
        bh = max(3, h // 2)
        c.rect(ox + 3, cy - bh // 2, w - 6, bh, body + (255,))
        c.triangle([(ox + w - 3, cy - bh // 2), (ox + w - 1, cy), (ox + w - 3, cy + bh // 2)], (220, 60, 50, 255))
        c.rect(ox + 3, 0, 3, h, fin + (255,))
        flame = 2 + (f % 2)
        c.rect(ox, cy - 1, flame, 2, (255, 200, 80, 255))
    return c


def bomb_sheet(cell, frames, body, fuse, dot=True):
    """A round bomb turning by frame with a sparking fuse; the trail dot at (28, 0) for the 7x7 kinds."""
    width = max(cell * frames, 35 if dot else 0)
    c = Canvas(width, cell)
    for f in range(frames):
        ox = f * cell
        r = max(2, cell // 2 - 1)
        c.disc(ox + cell // 2, cell // 2, r, body + (255,))
        c.px(ox + cell // 2 - r // 2, cell // 2 - r // 2, (255, 255, 255, 200))
        a = f * math.tau / frames
        fx = ox + cell // 2 + int(round(math.cos(a) * r))
        fy = cell // 2 + int(round(math.sin(a) * r))
        c.px(min(ox + cell - 1, max(ox, fx)), min(cell - 1, max(0, fy)), fuse + (255,))
    if dot:
        c.rect(28, 0, 7, 7, TRANSPARENT_CELL)
        c.disc(31, 3, 2, (255, 200, 120, 200))
    return c


TRANSPARENT_CELL = (0, 0, 0, 0)


def weapons(content):
    out = os.path.join(content, "weapons")
    os.makedirs(out, exist_ok=True)
    for name in GUNS:
        gun_sheet(name).save(os.path.join(out, name + ".png"))
    flash_sheet(17, 14, 1, 1).save(os.path.join(out, "autogun_flash.png"))
    flash_sheet(21, 26, 1, 2).save(os.path.join(out, "scatter_flash.png"))
    flash_sheet(9, 8, 1, 3).save(os.path.join(out, "small_flash.png"))
    flash_sheet(27, 24, 6, 4).save(os.path.join(out, "muzzle_blast.png"))
    flash_sheet(15, 15, 2, 5).save(os.path.join(out, "launcher_flash.png"))
    flash_sheet(15, 14, 1, 6).save(os.path.join(out, "missile_flash.png"))
    glow_sheet(28, 13, 7).save(os.path.join(out, "charge_glow.png"))
    flash_sheet(37, 26, 7, 8).save(os.path.join(out, "charge_release.png"))


def shots(content):
    out = os.path.join(content, "shots")
    os.makedirs(out, exist_ok=True)
    bolt_sheet(20, 10, 4, (230, 240, 255), (90, 150, 255)).save(os.path.join(out, "charge_shot.png"))
    bolt_sheet(48, 10, 4, (255, 255, 230), (255, 170, 60)).save(os.path.join(out, "heavy_shot.png"))
    bolt_sheet(23, 18, 4, (255, 250, 200), (255, 200, 70)).save(os.path.join(out, "rapid_shot.png"))
    bolt_sheet(6, 10, 1, (220, 255, 220), (90, 230, 110)).save(os.path.join(out, "spread_shot.png"))
    bolt_sheet(1, 10, 1, (230, 255, 255), (80, 220, 255)).save(os.path.join(out, "beam.png"))
    orb_sheet(16, 4, (230, 240, 255), (120, 170, 255)).save(os.path.join(out, "return_shot.png"))
    missile_sheet(27, 12, 2, (200, 205, 215), (90, 100, 120)).save(os.path.join(out, "missile.png"))
    missile_sheet(18, 9, 2, (210, 200, 160), (120, 90, 60)).save(os.path.join(out, "missile_small.png"))
    missile_sheet(33, 15, 4, (170, 180, 200), (200, 70, 60)).save(os.path.join(out, "missile_long.png"))
    orb_sheet(47, 9, (255, 240, 200), (255, 120, 60)).save(os.path.join(out, "missile_orb.png"))
    orb_sheet(8, 1, (255, 230, 150), (255, 150, 60)).save(os.path.join(out, "lob.png"))
    orb_sheet(14, 8, (255, 220, 140), (240, 110, 40)).save(os.path.join(out, "cluster_fragment.png"))
    bomb_sheet(16, 4, (60, 60, 76), (255, 120, 60), dot=False).save(os.path.join(out, "bomb_shot.png"))
    orb_sheet(14, 4, (255, 200, 200), (230, 60, 60)).save(os.path.join(out, "dropped_shot.png"))


def bombs(content):
    out = os.path.join(content, "bombs")
    os.makedirs(out, exist_ok=True)
    bomb_sheet(7, 4, (52, 52, 70), (255, 170, 60)).save(os.path.join(out, "player_bomb.png"))
    bomb_sheet(7, 4, (90, 60, 40), (255, 220, 80)).save(os.path.join(out, "flyer_bomb.png"))
    bomb_sheet(7, 4, (70, 90, 50), (255, 90, 60)).save(os.path.join(out, "foe_bomb.png"))
    bomb_sheet(12, 2, (110, 40, 40), (255, 230, 120), dot=False).save(os.path.join(out, "gate_boss_bomb.png"))
    bomb_sheet(16, 6, (60, 70, 100), (255, 120, 200), dot=False).save(os.path.join(out, "foe157_bomb.png"))


def main():
    content = content_folder()
    os.makedirs(os.path.join(content, "objects"), exist_ok=True)
    hit_break_block().save(os.path.join(content, "objects", "hitbreakblock.png"))
    weapons(content)
    shots(content)
    bombs(content)


if __name__ == "__main__":
    main()
