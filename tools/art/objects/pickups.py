#!/usr/bin/env python3
"""Draws the sheets of the item pickups, the boosts and the notes: content/objects/<name>.png, each in
the frame layout its kind cuts it by (texture pixels; the game draws them four times larger).
    player/item_icons   22x22 icons, ten a row, icon n for item id n (0..59): guns, abilities, named
                        items, the three keys and the jukebox's records; the pickups, the player's
                        item pose and the pause menu share it
    item_device         seven 16x16 frames of the teleporter turning (drawn for item 11)
    energy_boost        ten 48x48 frames of a pulsing energy cell, and energy_boost_glow its light
    powerup             seven 16x16 frames of a spinning star, and powerup_glow its light
    note                six 16x16 frames of a pinned note fluttering
Run: python3 tools/art/objects/pickups.py [content folder].
"""

import colorsys
import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, shade  # noqa: E402

WHITE = (255, 255, 255, 255)
INK = (30, 26, 40, 255)
STEEL = (150, 162, 178)
STEEL_DARK = (74, 82, 98)
ENERGY = (120, 210, 255)
GOLD = (250, 205, 70)
ICON = 22

# Item ids with a gun: the accent of each, so the icons tell the guns apart.
GUN_ACCENTS = {1: (250, 140, 60), 2: (110, 110, 120), 3: (250, 220, 70), 4: (120, 230, 120), 5: (110, 200, 255),
               6: (110, 160, 70), 7: (240, 80, 80), 8: (230, 120, 230), 9: (90, 230, 220), 15: (200, 120, 60)}
NAMED_COLOURS = {20: (255, 200, 30), 21: (248, 88, 152), 22: (184, 248, 24), 23: (248, 120, 248), 24: (60, 188, 252)}
KEY_COLOURS = {30: (230, 70, 60), 31: (80, 140, 240), 32: (90, 210, 100)}


def plate(c, ox, oy, colour):
    """The round badge every icon sits on."""
    c.disc(ox + 11, oy + 11, 10, shade(colour, 0.35))
    c.disc(ox + 11, oy + 11, 9, shade(colour, 0.55))


def gun(c, ox, oy, accent, item):
    plate(c, ox, oy, accent)
    barrel = 6 + (item * 3) % 5
    c.rect(ox + 4, oy + 8, 9, 5, STEEL + (255,))
    c.rect(ox + 13, oy + 9, barrel - 4, 3, STEEL_DARK + (255,))
    c.rect(ox + 6, oy + 13, 3, 5, STEEL_DARK + (255,))
    c.rect(ox + 5, oy + 9, 6, 2, accent + (255,))
    if item in (2, 6, 8):  # the launchers: a fat muzzle
        c.rect(ox + 15, oy + 7, 3, 7, accent + (255,))
    if item == 5:  # the beam: a lens
        c.disc(ox + 17, oy + 10, 2, (220, 250, 255, 255))
    c.px(ox + 11, oy + 9, WHITE)


def ability(c, ox, oy, item):
    colour = {0: (255, 170, 60), 10: (120, 230, 160), 11: (170, 130, 255), 12: (255, 120, 90),
              13: (110, 200, 255), 14: (210, 190, 140), 19: (90, 90, 100)}.get(item, (200, 200, 200))
    plate(c, ox, oy, colour)
    col = colour + (255,)
    if item == 0:  # the charge gun: a small gun with a spark
        c.rect(ox + 5, oy + 9, 9, 4, STEEL + (255,))
        c.disc(ox + 16, oy + 10, 3, col)
        c.px(ox + 16, oy + 10, WHITE)
    elif item == 10:  # dash: speed lines and a boot
        for k in range(3):
            c.hline(ox + 3, ox + 9, oy + 7 + 3 * k, col)
        c.rect(ox + 11, oy + 8, 6, 7, col)
        c.rect(ox + 11, oy + 14, 8, 2, WHITE)
    elif item == 11:  # teleporter: a ring with a dot
        c.disc(ox + 11, oy + 11, 6, col)
        c.disc(ox + 11, oy + 11, 4, shade(colour, 0.4))
        c.disc(ox + 11, oy + 11, 1, WHITE)
    elif item == 12:  # charge shot: a big glowing ball
        c.disc(ox + 11, oy + 11, 6, col)
        c.disc(ox + 10, oy + 10, 3, (255, 230, 200, 255))
    elif item == 13:  # double jump: two chevrons up
        for k in range(2):
            y = oy + 6 + 5 * k
            c.line(ox + 6, y + 4, ox + 11, y, col)
            c.line(ox + 11, y, ox + 16, y + 4, col)
    elif item == 14:  # the badge
        c.disc(ox + 11, oy + 11, 5, GOLD + (255,))
        c.rect(ox + 9, oy + 15, 4, 4, (200, 60, 60, 255))
    elif item == 19:  # the bomb bag: a bomb with a fuse
        c.disc(ox + 11, oy + 12, 5, (40, 40, 50, 255))
        c.line(ox + 13, oy + 7, ox + 16, oy + 4, (200, 160, 90, 255))
        c.px(ox + 16, oy + 4, (255, 220, 80, 255))
    else:  # an unused id: a plain sealed crate
        c.rect(ox + 6, oy + 6, 10, 10, col)
        c.frame(ox + 6, oy + 6, 10, 10, INK)


def named_item(c, ox, oy, item):
    colour = NAMED_COLOURS[item]
    plate(c, ox, oy, colour)
    col = colour + (255,)
    if item == 20:  # health tank
        c.rect(ox + 7, oy + 5, 8, 12, col)
        c.rect(ox + 10, oy + 7, 2, 8, WHITE)
        c.rect(ox + 8, oy + 10, 6, 2, WHITE)
    elif item == 21:  # energy tank
        c.rect(ox + 7, oy + 5, 8, 12, col)
        c.line(ox + 12, oy + 6, ox + 9, oy + 11, WHITE)
        c.line(ox + 9, oy + 11, ox + 13, oy + 11, WHITE)
        c.line(ox + 13, oy + 11, ox + 10, oy + 16, WHITE)
    elif item == 22:  # shield
        c.triangle([(ox + 5, oy + 6), (ox + 17, oy + 6), (ox + 11, oy + 18)], col)
        c.rect(ox + 5, oy + 5, 13, 3, col)
    elif item == 23:  # map chip
        c.rect(ox + 5, oy + 7, 12, 9, col)
        for k in range(4):
            c.vline(ox + 6 + 3 * k, oy + 16, oy + 18, STEEL + (255,))
    else:  # lift key
        c.disc(ox + 8, oy + 11, 4, col)
        c.rect(ox + 11, oy + 10, 7, 2, col)
        c.rect(ox + 15, oy + 12, 2, 3, col)


def key(c, ox, oy, item):
    colour = KEY_COLOURS[item]
    plate(c, ox, oy, (60, 60, 70))
    col = colour + (255,)
    c.disc(ox + 7, oy + 11, 4, col)
    c.disc(ox + 7, oy + 11, 1, INK)
    c.rect(ox + 10, oy + 10, 9, 3, col)
    c.rect(ox + 15, oy + 13, 2, 3, col)
    c.rect(ox + 18, oy + 13, 1, 2, col)


def record(c, ox, oy, item):
    hue = (item - 40) / 18.0
    r, g, b = colorsys.hsv_to_rgb(hue, 0.6, 1.0)
    label = (int(r * 255), int(g * 255), int(b * 255), 255)
    c.disc(ox + 11, oy + 11, 9, (24, 24, 30, 255))
    c.disc(ox + 11, oy + 11, 7, (44, 44, 54, 255))
    c.disc(ox + 11, oy + 11, 3, label)
    c.px(ox + 11, oy + 11, INK)
    c.px(ox + 6, oy + 7, (120, 120, 140, 255))


def item_icons(content):
    c = Canvas(ICON * 10, ICON * 6)
    for item in range(60):
        ox, oy = (item % 10) * ICON, (item // 10) * ICON
        if item in GUN_ACCENTS:
            gun(c, ox, oy, GUN_ACCENTS[item], item)
        elif item in NAMED_COLOURS:
            named_item(c, ox, oy, item)
        elif item in KEY_COLOURS:
            key(c, ox, oy, item)
        elif 40 <= item <= 57:
            record(c, ox, oy, item)
        else:
            ability(c, ox, oy, item)
    c.save(os.path.join(content, "player", "item_icons.png"))


def item_device(content):
    c = Canvas(16 * 7, 16)
    for f in range(7):
        ox = f * 16
        c.rect(ox + 4, 12, 8, 3, STEEL_DARK + (255,))
        a = f / 7.0 * 2 * math.pi
        w = max(1, int(round(abs(math.cos(a)) * 5)))
        c.rect(ox + 8 - w, 3, 2 * w, 9, (170, 130, 255, 255))
        c.rect(ox + 8 - max(1, w - 2), 5, 2 * max(1, w - 2), 5, (230, 210, 255, 255))
        c.px(ox + 8, 1 + f % 2, WHITE)
    c.save(out(content, "item_device"))


def energy_boost(content):
    size, frames = 48, 10
    c = Canvas(size * frames, size)
    for f in range(frames):
        ox = f * size
        pulse = 0.5 + 0.5 * math.sin(f / frames * 2 * math.pi)
        c.disc(ox + 24, 24, 14 + int(3 * pulse), (60, 140, 255, 70))
        c.rect(ox + 16, 12, 16, 24, (40, 60, 90, 255))
        c.rect(ox + 18, 14, 12, 20, shade(ENERGY, 0.6 + 0.4 * pulse))
        c.rect(ox + 21, 9, 6, 3, STEEL + (255,))
        c.line(ox + 26, 15, ox + 21, 24, WHITE)
        c.line(ox + 21, 24, ox + 27, 24, WHITE)
        c.line(ox + 27, 24, ox + 22, 33, WHITE)
    c.save(out(content, "energy_boost"))
    glow = Canvas(size, size)
    for r in range(22, 0, -2):
        glow.disc(24, 24, r, (90, 170, 255, int(10 + (22 - r) * 5)))
    glow.save(out(content, "energy_boost_glow"))


def powerup(content):
    frames = 7
    c = Canvas(16 * frames, 16)
    for f in range(frames):
        ox = f * 16
        a0 = f / frames * 2 * math.pi / 5
        pts = []
        for k in range(10):
            r = 7 if k % 2 == 0 else 3
            a = a0 + k * math.pi / 5
            pts.append((ox + 8 + r * math.sin(a), 8 - r * math.cos(a)))
        for k in range(10):
            c.triangle([(ox + 8, 8), pts[k], pts[(k + 1) % 10]], GOLD + (255,))
        c.disc(ox + 8, 8, 2, (255, 250, 210, 255))
    c.save(out(content, "powerup"))
    glow = Canvas(16, 16)
    for r in range(8, 0, -1):
        glow.disc(8, 8, r, (255, 210, 90, int(20 + (8 - r) * 18)))
    glow.save(out(content, "powerup_glow"))


def note(content):
    frames = 6
    c = Canvas(16 * frames, 16)
    for f in range(frames):
        ox = f * 16
        lift = (0, 1, 2, 1, 0, 0)[f]
        c.rect(ox + 3, 3, 10, 11 - lift, (236, 226, 196, 255))
        c.rect(ox + 3, 14 - lift, 10 - lift * 2, lift + 1, (236, 226, 196, 255))
        for k in range(3):
            c.hline(ox + 5, ox + 10, 6 + 2 * k, (120, 110, 96, 255))
        c.disc(ox + 8, 3, 1, (220, 60, 60, 255))
    c.save(out(content, "note"))


def out(content, name):
    folder = os.path.join(content, "objects")
    os.makedirs(folder, exist_ok=True)
    return os.path.join(folder, name + ".png")


def main():
    content = content_folder()
    item_icons(content)
    item_device(content)
    energy_boost(content)
    powerup(content)
    note(content)


if __name__ == "__main__":
    main()
