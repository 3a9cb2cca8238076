#!/usr/bin/env python3
"""Draws the camp market's people and things in the sizes the game reads:

  characters/look22.png, look23.png  two talking characters (the trader and the warp keeper): 16x16
                                     cells, frame across (2), pose down (0 idle, 1 walk, 2 own, 3 spare)
  characters/lookNN.png              every other character look's sheet the game reads (LOOK_SHEETS):
                                     a townsperson in the look's cell size, frames across, poses down
  characters/talk_spot.png           the invisible talk spot's 64x64 editor marker (drawn at scale 1)
  characters/hover_body.png          the hovering survey drone: 40x40 cells, 4 columns, 2 rows
  characters/hover_strip.png         the drone's thruster strip: 6 frames of 14x6
  characters/drifter_body.png        the lantern spirit: 18x20 cells, 2 columns, 2 rows
  characters/drifter_panel.png       the 32x32 panel it shows while it talks
  characters/visitor*.png            the scripted visitor: body, its glow, and six appearance cells
                                     of 54x54 (and their glow)
  objects/dispenser.png              the upgrade station: 6 frames of 22x30, rows for health (y 0),
                                     energy (y 30) and bombs (y 60)
  objects/chest.png                  the chest: 11 frames of 16x22 (0-1 closed, 2-9 opening, 10 open)
  objects/pool_preview.png           the deadly pool's 192x192 editor swatch
  objects/terminal.png               the code terminal, 12x10, drawn whole
  effects/money_large.png            the large coin: 7 frames of 24x24

Run: python3 tools/art/characters.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, hash01, mix, shade  # noqa: E402

OUTLINE = (24, 20, 28, 255)
SKIN = (236, 196, 160, 255)


def person_cell(c, ox, oy, frame, pose, coat, hat, extra):
    """A small standing figure; frame 1 breathes (idle and own pose) or steps (walk)."""
    bob = 1 if frame == 1 and pose in (0, 2) else 0
    step = frame if pose == 1 else 0
    top = oy + 2 + bob
    c.rect(ox + 5, top, 6, 2, hat)            # hat or hair
    c.rect(ox + 6, top + 2, 4, 3, SKIN)       # face
    c.px(ox + 7, top + 3, OUTLINE)
    c.px(ox + 9, top + 3, OUTLINE)
    c.rect(ox + 5, top + 5, 6, 6, coat)       # body
    c.rect(ox + 5, top + 9, 6, 1, shade(coat, 0.7))
    c.rect(ox + 6, oy + 13, 1, 2, shade(coat, 0.5))  # legs
    c.rect(ox + 9, oy + 13, 1, 2, shade(coat, 0.5))
    c.rect(ox + 5 + step, oy + 15, 2, 1, OUTLINE)
    c.rect(ox + 9 - step, oy + 15, 2, 1, OUTLINE)
    extra(c, ox, oy, top, frame, pose)


def trader_extra(c, ox, oy, top, frame, pose):
    """A pack on the back; in his own pose he holds up a coin that glints."""
    c.rect(ox + 3, top + 5, 2, 5, (150, 100, 60, 255))
    if pose == 2:
        c.rect(ox + 11, top + 4, 2, 1, SKIN)
        c.px(ox + 13, top + 3, (255, 220, 90, 255) if frame else (200, 160, 60, 255))


def keeper_extra(c, ox, oy, top, frame, pose):
    """A tuning rod that sparks blue in her own pose."""
    c.vline(ox + 12, top + 2, oy + 14, (170, 170, 190, 255))
    tip = (120, 220, 255, 255) if pose == 2 and frame else (90, 140, 200, 255)
    c.px(ox + 12, top + 1, tip)


def person_sheet(coat, hat, extra):
    c = Canvas(32, 64)
    for pose in range(4):
        for frame in range(2):
            person_cell(c, frame * 16, pose * 16, frame, pose, coat, hat, extra)
    c.outline(OUTLINE)
    return c


# The character looks whose sheets no other script draws: sheet number -> (cell width, cell height,
# frames across, poses down), as the talking character reads its cells. Looks 6..9 share sheets 0..3;
# 02, 15, 17 and 21 come from the cut-scene, ambush and dialogue scripts, 22 and 23 are drawn above.
_PLAIN = (16, 16, 2, 4)
_WIDE_WALK = (16, 16, 8, 4)    # looks 10..13: eight walk frames
_BIG = (32, 32, 16, 6)         # looks 26 and 29..42: long poses, up to sixteen frames
LOOK_SHEETS = {n: _PLAIN for n in (0, 1, 3, 4, 5, 18, 19, 20, 24, 27, 28)}
LOOK_SHEETS.update({n: _WIDE_WALK for n in (10, 11, 12, 13)})
LOOK_SHEETS.update({14: (16, 20, 8, 4), 16: (25, 25, 2, 4), 25: (17, 17, 2, 4), 26: (32, 32, 2, 4),
                    33: (25, 17, 16, 6)})
LOOK_SHEETS.update({n: _BIG for n in range(29, 43) if n != 33})

_COATS = [(170, 80, 50), (60, 110, 160), (90, 140, 70), (150, 60, 120), (200, 160, 60), (80, 80, 90),
          (120, 90, 60), (50, 130, 130), (180, 110, 90), (100, 70, 150)]
_HAIR = [(60, 40, 30), (200, 180, 120), (30, 30, 34), (150, 70, 40), (210, 210, 220), (90, 60, 40)]
_SKINS = [(236, 196, 160), (200, 150, 110), (150, 100, 70), (250, 215, 185)]


def _pick(table, look, salt):
    return table[int(hash01(look, salt) * len(table))] + (255,)


# The camp's children (Little Fen, Pip, Little Rook): a head shorter than the grown-ups, drawn by the
# same figure with its legs and coat cut short.
CHILD_LOOKS = (11, 13, 32)
CHILD_SHORTER = 4  # units of the 16-unit figure


def look_cell(c, ox, oy, w, h, look, frame, pose):
    """A townsperson filling a w x h cell, feet on its bottom row; the walk (pose 1) steps by frame,
    the other poses breathe, and pose 2 (its own) raises an arm. A child stands shorter."""
    coat, hair, skin = _pick(_COATS, look, 1), _pick(_HAIR, look, 2), _pick(_SKINS, look, 3)
    u = max(1, h // 16)  # pixels per unit of the 16-unit figure
    cx = ox + w // 2
    bob = u if pose != 1 and frame % 2 == 1 else 0
    step = (frame % 4 - 1 if frame % 4 < 3 else 1) * u if pose == 1 else 0
    top = oy + h - 14 * u + bob + (CHILD_SHORTER * u if look in CHILD_LOOKS else 0)
    if look in CHILD_LOOKS:
        return child_figure(c, cx, top, oy + h - u, u, bob, step, pose, frame, (coat, hair, skin))
    c.rect(cx - 3 * u, top, 6 * u, 2 * u, hair)
    c.rect(cx - 2 * u, top + 2 * u, 4 * u, 3 * u, skin)
    c.px(cx - u, top + 3 * u, OUTLINE)
    c.px(cx + u, top + 3 * u, OUTLINE)
    c.rect(cx - 3 * u, top + 5 * u, 6 * u, 6 * u - bob, coat)
    c.rect(cx - 3 * u, top + 9 * u - bob, 6 * u, u, shade(coat, 0.7))
    legs = shade(coat, 0.5)
    foot = oy + h - u
    for side, shift in ((-2, step), (1, -step)):
        c.rect(cx + side * u + shift, top + 11 * u - bob, u, foot - (top + 11 * u - bob), legs)
        c.rect(cx + side * u + shift - (u if side < 0 else 0), foot, 2 * u, u, OUTLINE)
    if pose == 2:  # the own pose: one arm up, a light in the hand on odd frames
        c.rect(cx + 3 * u, top + 3 * u, u, 3 * u, skin)
        if frame % 2:
            c.px(cx + 3 * u, top + 2 * u, (255, 230, 120, 255))
    if int(hash01(look, 4) * 3) == 0 and h >= 20:  # some carry a pack
        c.rect(cx - 4 * u, top + 5 * u, u, 4 * u, shade(coat, 0.8))


def child_figure(c, cx, top, foot, u, bob, step, pose, frame, colours):
    """A child's figure: a big head over a short coat and short legs, feet on `foot`."""
    coat, hair, skin = colours
    c.rect(cx - 3 * u, top, 6 * u, 2 * u, hair)
    c.rect(cx - 2 * u, top + 2 * u, 4 * u, 3 * u, skin)
    c.px(cx - u, top + 3 * u, OUTLINE)
    c.px(cx + u, top + 3 * u, OUTLINE)
    c.rect(cx - 2 * u, top + 5 * u, 4 * u, 3 * u - bob, coat)
    legs = shade(coat, 0.5)
    for side, shift in ((-2, step), (1, -step)):
        c.rect(cx + side * u + shift, top + 8 * u - bob, u, foot - (top + 8 * u - bob), legs)
        c.rect(cx + side * u + shift - (u if side < 0 else 0), foot, 2 * u, u, OUTLINE)
    if pose == 2:  # the own pose: one arm up, waving
        c.rect(cx + 2 * u, top + 2 * u + (u if frame % 2 else 0), u, 3 * u, skin)


def look_sheet(look, cell):
    w, h, frames, poses = cell
    c = Canvas(w * frames, h * poses)
    for pose in range(poses):
        for frame in range(frames):
            look_cell(c, frame * w, pose * h, w, h, look, frame, pose)
    return c


def talk_spot():
    c = Canvas(64, 64)
    c.frame(0, 0, 64, 64, (255, 255, 255, 200))
    c.frame(2, 2, 60, 60, (255, 255, 255, 90))
    for i in range(8):  # a speech mark in the middle
        c.rect(20, 22 + i, 24, 1, (255, 255, 255, 140))
    c.triangle([(24, 30), (32, 30), (22, 40)], (255, 255, 255, 140))
    return c


def drone_body():
    """A round survey drone with one eye; rows 0 and 1 look left-ish and right-ish, columns blink."""
    c = Canvas(160, 80)
    for row in range(2):
        for col in range(4):
            ox, oy = col * 40, row * 40
            c.disc(ox + 20, oy + 18, 11, (150, 160, 170, 255))
            c.disc(ox + 20, oy + 16, 9, (190, 200, 210, 255))
            c.rect(ox + 10, oy + 26, 20, 3, (110, 118, 128, 255))
            eye_x = ox + 17 + row * 6
            lit = (255, 120, 60, 255) if col != 3 else (120, 60, 40, 255)
            c.disc(eye_x, oy + 17, 3, (40, 40, 50, 255))
            c.disc(eye_x, oy + 17, 2, lit)
            c.vline(ox + 20, oy + 4, oy + 7, (90, 90, 100, 255))
            c.px(ox + 20, oy + 3, (255, 80, 80, 255) if col % 2 else (120, 40, 40, 255))
    c.outline(OUTLINE)
    return c


def drone_strip():
    c = Canvas(84, 6)
    for f in range(6):
        for x in range(14):
            glow = 0.5 + 0.5 * math.sin((x + f * 2.3) * 0.9)
            c.rect(f * 14 + x, 0, 1, 2 + int(glow * 4), mix((255, 140, 40, 255), (255, 240, 150, 255), glow))
    return c


def drifter_body():
    """A lantern spirit: a flame in a little paper lantern; row 0 flickers, row 1 glows."""
    c = Canvas(36, 40)
    for row in range(2):
        for col in range(2):
            ox, oy = col * 18, row * 20
            c.rect(ox + 5, oy + 4, 8, 12, (240, 210, 150, 255))
            c.rect(ox + 4, oy + 3, 10, 1, (150, 60, 40, 255))
            c.rect(ox + 4, oy + 16, 10, 1, (150, 60, 40, 255))
            flame = (255, 200, 60, 255) if (col + row) % 2 else (255, 150, 40, 255)
            c.disc(ox + 9, oy + 10 - col, 2, flame)
            c.px(ox + 8, oy + 8, (40, 30, 30, 255))
            c.px(ox + 10, oy + 8, (40, 30, 30, 255))
            c.vline(ox + 9, oy + 1, oy + 2, (120, 90, 60, 255))
    c.outline(OUTLINE)
    return c


def drifter_panel():
    """A paper sign with a warm glow around its edge."""
    c = Canvas(32, 32)
    for y in range(32):
        for x in range(32):
            d = max(abs(x - 15.5), abs(y - 15.5))
            if d < 15:
                c.px(x, y, (250, 232, 190, 255) if d < 12 else (255, 190, 90, int(255 * (15 - d) / 3)))
    for i, w in enumerate((16, 12, 18, 10)):
        c.rect(8, 9 + i * 4, w, 1, (120, 90, 70, 255))
    return c


def visitor_cell(c, ox, oy, reveal, glow_only=False):
    """A tall hooded visitor; reveal 0..1 draws the figure from a column of light."""
    cx = ox + 27
    for y in range(6, 50):
        half = int((4 + (y - 6) * 0.35) * reveal) + (1 if y > 12 else 0)
        for x in range(cx - half, cx + half + 1):
            if glow_only:
                c.px(x, oy + y, (140, 200, 255, int(120 * (1 - abs(x - cx) / (half + 1)))))
            else:
                base = (70, 60, 110, 255) if y > 14 else (50, 44, 80, 255)
                c.px(x, oy + y, mix(base, (190, 220, 255, 255), (1 - reveal) * 0.8))
    if reveal > 0.6 and not glow_only:
        c.px(cx - 2, oy + 11, (160, 230, 255, 255))
        c.px(cx + 2, oy + 11, (160, 230, 255, 255))
    if glow_only:
        c.disc(cx, oy + 10, 5, (170, 220, 255, 90))


def visitor_sheets(content):
    body, glow = Canvas(54, 54), Canvas(54, 54)
    visitor_cell(body, 0, 0, 1.0)
    visitor_cell(glow, 0, 0, 1.0, glow_only=True)
    appear, appear_glow = Canvas(324, 54), Canvas(324, 54)
    for f in range(6):
        visitor_cell(appear, f * 54, 0, (f + 1) / 6.0)
        visitor_cell(appear_glow, f * 54, 0, (f + 1) / 6.0, glow_only=True)
    folder = os.path.join(content, "characters")
    body.save(os.path.join(folder, "visitor.png"))
    glow.save(os.path.join(folder, "visitor_glow.png"))
    appear.save(os.path.join(folder, "visitor_appear.png"))
    appear_glow.save(os.path.join(folder, "visitor_appear_glow.png"))


def dispenser():
    """A tall cabinet with a pulsing window: red for health, blue for energy, grey for bombs."""
    c = Canvas(132, 90)
    tints = [(230, 60, 60, 255), (60, 170, 250, 255), (190, 190, 190, 255)]
    for row, tint in enumerate(tints):
        for f in range(6):
            ox, oy = f * 22, row * 30
            c.rect(ox + 6, oy + 3, 10, 25, (90, 84, 96, 255))
            c.rect(ox + 5, oy + 27, 12, 2, (60, 56, 66, 255))
            c.rect(ox + 7, oy + 2, 8, 1, (120, 114, 126, 255))
            pulse = 0.7 + 0.3 * math.sin(f / 6 * 2 * math.pi)
            c.rect(ox + 8, oy + 6, 6, 9, shade(tint, pulse))
            c.rect(ox + 9, oy + 7, 2, 2, (255, 255, 255, 180))
            c.rect(ox + 8, oy + 18, 6, 1, shade(tint, 0.6))
            c.rect(ox + 8, oy + 21, 6, 1, shade(tint, 0.6))
    return c


def chest():
    c = Canvas(176, 22)
    wood, band, gold = (150, 96, 52, 255), (90, 60, 40, 255), (250, 210, 80, 255)
    for f in range(11):
        ox = f * 16
        lid = 0 if f < 2 else min(6, f - 1)  # the lid swings up as it opens
        c.rect(ox + 1, 12, 14, 10, wood)
        c.rect(ox + 1, 12, 14, 1, band)
        c.rect(ox + 1, 17, 14, 1, band)
        c.rect(ox + 1, 12 - lid - 4, 14, 4, shade(wood, 1.1))
        c.rect(ox + 1, 12 - lid - 4, 14, 1, band)
        if f < 2:
            c.px(ox + 7 + f, 14, gold)  # the closed shimmer
            c.px(ox + 8, 13, (255, 250, 200, 255) if f else gold)
        else:
            for i in range(min(lid, 5)):
                c.px(ox + 4 + i * 2, 11 - i % 2, gold)
    return c


def pool_preview():
    return Canvas(192, 192, (255, 255, 255, 255))


def terminal():
    c = Canvas(12, 10)
    c.rect(1, 0, 10, 7, (70, 74, 86, 255))
    c.rect(2, 1, 8, 4, (40, 120, 90, 255))
    for x in range(3, 9, 2):
        c.px(x, 2, (140, 255, 190, 255))
    c.rect(4, 7, 4, 3, (90, 94, 106, 255))
    c.rect(2, 9, 8, 1, (60, 62, 70, 255))
    return c


def large_coin():
    c = Canvas(168, 24)
    for f in range(7):
        w = max(1, int(9 * abs(math.cos(f / 7 * math.pi))))
        c.ellipse(f * 24 + 12, 12, w, 9, (220, 170, 40, 255))
        if w > 2:
            c.ellipse(f * 24 + 12, 12, max(1, w - 2), 7, (255, 214, 80, 255))
            c.vline(f * 24 + 12, 7, 16, (200, 150, 30, 255))
    return c


def main():
    content = content_folder()
    for folder in ("characters", "objects", "effects"):
        os.makedirs(os.path.join(content, folder), exist_ok=True)
    chars = os.path.join(content, "characters")
    # look 22: Pell the trader, in a rust coat and a green cap
    person_sheet((170, 80, 50, 255), (70, 120, 70, 255), trader_extra).save(os.path.join(chars, "look22.png"))
    # look 23: Sabine the warp keeper, in deep blue with silver hair
    person_sheet((60, 70, 150, 255), (200, 200, 214, 255), keeper_extra).save(os.path.join(chars, "look23.png"))
    for look, cell in sorted(LOOK_SHEETS.items()):
        look_sheet(look, cell).save(os.path.join(chars, "look%02d.png" % look))
    talk_spot().save(os.path.join(chars, "talk_spot.png"))
    drone_body().save(os.path.join(chars, "hover_body.png"))
    drone_strip().save(os.path.join(chars, "hover_strip.png"))
    drifter_body().save(os.path.join(chars, "drifter_body.png"))
    drifter_panel().save(os.path.join(chars, "drifter_panel.png"))
    visitor_sheets(content)
    objects = os.path.join(content, "objects")
    dispenser().save(os.path.join(objects, "dispenser.png"))
    chest().save(os.path.join(objects, "chest.png"))
    pool_preview().save(os.path.join(objects, "pool_preview.png"))
    terminal().save(os.path.join(objects, "terminal.png"))
    large_coin().save(os.path.join(content, "effects", "money_large.png"))


if __name__ == "__main__":
    main()
