#!/usr/bin/env python3
"""Draws the cut-scene art in the sizes the game reads (cells in pixels, drawn at scale 4 unless
said otherwise):

  content/cutscene/blank.png        a faint mark, what a sprite of an unknown kind shows
  content/cutscene/spark.png        18 frames of 34x28: a burst of embers that flares and fades
  content/cutscene/flash.png        6 frames of 27x24: a short white flash
  content/cutscene/waker.png        10 frames of 32x23: a sleeper who sits up (waker_b: the other set)
  content/cutscene/banner.png       98x179: a long banner hanging from a beam
  content/cutscene/lantern.png      13x16: a small lit lantern
  content/cutscene/hatch.png        12 frames of 106x15: a floor hatch opening, plank by plank
  content/cutscene/collapse.png     28 frames of 353x53, five to a row: a rope bridge giving way
  content/cutscene/vista.png        14 frames of 161x60, seven to a row: dawn over the caves
  content/cutscene/vista_end.png    162x60: the vista in full daylight
  content/cutscene/scene_back.png   320x180: the gathering hall, back wall and floor
  content/cutscene/scene_front.png  320x180: its front pillars and railing (transparent between)
  content/cutscene/scene_lamp_glow.png   26x30: the light of one of the hall's hanging lamps
  content/cutscene/scene_beam_narrow.png 44x180: the shaft of light on the stage (centre 22)
  content/cutscene/scene_beam_wide.png   190x180: the wider wash around it (centre 95)
  content/cutscene/scene_figure.png 21 cells of 22x25: the lamp keeper on the stage, raising the lamp
  content/cutscene/scene_crowd.png  8 x 3 cells of 25x25: the crowd, one figure a cell
  content/cutscene/scene_actor.png  5 x 4 cells of 18x22: three actors (walk 0-3, final pose 4)
  content/cutscene/scene_walker.png 8 cells of 25x27: a guard pacing on the spot
  content/flight/ship.png           two 230x91 cells: the craft and its glow
  content/flight/streak.png         24x2: a light streak (drawn at scale 1 to 2.4)
  content/flight/flame.png          eight 260x140 frames: an engine flame (drawn at scale 1 and less)
  content/flight/strip.png          176x1: the light band across the view (stretched)
  content/flight/overlay.png        300x64: the chapter card laid over the view's corner (scale 1)
  content/characters/look02.png     Old Brann at the lookout (the dialogue script's character cells)
  content/characters/look15.png     Tally at the lookout

Run: python3 tools/art/cutscene.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, TOOLS)

from art.dialogue import character_sheet  # noqa: E402
from pixelart import Canvas, content_folder, hash01, mix, shade  # noqa: E402

OUTLINE = (24, 20, 28, 255)
EMBER = (255, 150, 60, 255)
GOLD = (255, 214, 110, 255)
WHITE = (255, 255, 255, 255)
STONE = (92, 84, 96, 255)
WOOD = (120, 84, 52, 255)
ROPE = (170, 140, 90, 255)
SKY_NIGHT = (24, 22, 52, 255)
SKY_DAY = (120, 170, 220, 255)


def strip(cells, w, h, per_row=None):
    per_row = per_row or cells
    rows = (cells + per_row - 1) // per_row
    return Canvas(w * per_row, h * rows)


def cell_origin(i, w, h, per_row):
    return (i % per_row) * w, (i // per_row) * h


def spark():
    w, h, n = 34, 28, 18
    c = strip(n, w, h)
    for f in range(n):
        ox = f * w
        life = f / (n - 1)
        for k in range(14):
            ang = hash01(k, 3) * math.tau
            dist = (3 + hash01(k, 5) * 11) * (0.3 + life)
            x = ox + 17 + math.cos(ang) * dist
            y = 14 + math.sin(ang) * dist - life * 4
            col = mix(GOLD, (160, 40, 20, 255), life)
            if life < 0.9:
                c.px(int(x), int(y), col)
                if life < 0.4:
                    c.px(int(x) + 1, int(y), shade(col, 0.8))
        if f < 6:
            c.disc(ox + 17, 14, 4 - f * 0.6, mix(WHITE, GOLD, f / 6))
    return c


def flash():
    w, h, n = 27, 24, 6
    c = strip(n, w, h)
    for f in range(n):
        r = 3 + f * 2
        a = 255 - f * 40
        c.disc(f * w + 13, 12, min(r, 11), (255, 255, 230, a))
        c.disc(f * w + 13, 12, max(1, r - 4), (255, 255, 255, min(255, a + 30)))
    return c


def waker(hair, shirt):
    """A sleeper on a bedroll who sits up and opens the eyes over ten frames."""
    w, h, n = 32, 23, 10
    c = strip(n, w, h)
    skin = (236, 196, 160, 255)
    for f in range(n):
        ox = f * w
        c.rect(ox + 2, 19, 28, 3, (90, 60, 50, 255))  # bedroll
        c.rect(ox + 2, 18, 28, 1, (130, 90, 70, 255))
        rise = min(1.0, f / 7)
        # body pivots from lying (head at the left) to sitting
        hx = int(round(6 + rise * 10))
        hy = int(round(15 - rise * 11))
        c.line(ox + hx, hy + 3, ox + 20, 17, shirt)
        c.line(ox + hx + 1, hy + 3, ox + 21, 17, shirt)
        c.line(ox + hx, hy + 4, ox + 20, 18, shade(shirt, 0.8))
        c.rect(ox + 20, 16, 8, 3, (70, 70, 110, 255))  # legs under the blanket
        c.disc(ox + hx, hy, 3, skin)
        c.rect(ox + hx - 3, hy - 3, 6, 2, hair)
        if f >= 8:
            c.px(ox + hx + 1, hy, OUTLINE)
            if f == 9:
                c.px(ox + hx - 1, hy, OUTLINE)
        else:
            c.hline(ox + hx - 1, ox + hx + 1, hy + 1, shade(skin, 0.7))
    c.outline(OUTLINE)
    return c


def banner():
    c = Canvas(98, 179)
    c.rect(0, 0, 98, 6, WOOD)
    c.rect(0, 0, 98, 1, shade(WOOD, 1.3))
    cloth = (140, 40, 50, 255)
    for y in range(6, 170):
        sway = int(math.sin(y / 22.0) * 2)
        c.rect(12 + sway, y, 74, 1, cloth if y % 9 else shade(cloth, 0.85))
    c.triangle([(12, 169), (86, 169), (49, 178)], cloth)
    # an ember crest
    c.disc(49, 70, 16, GOLD)
    c.disc(49, 70, 12, cloth)
    c.triangle([(49, 52), (40, 80), (58, 80)], EMBER)
    c.triangle([(49, 62), (44, 80), (54, 80)], GOLD)
    for x in range(22, 78, 8):
        c.rect(x, 120, 4, 30, shade(cloth, 0.7))
    c.outline(OUTLINE)
    return c


def lantern():
    c = Canvas(13, 16)
    c.vline(6, 0, 2, (60, 60, 60, 255))
    c.rect(3, 3, 7, 2, (70, 60, 50, 255))
    c.rect(3, 5, 7, 8, GOLD)
    c.rect(5, 7, 3, 4, WHITE)
    c.rect(3, 13, 7, 2, (70, 60, 50, 255))
    c.outline(OUTLINE)
    return c


def hatch():
    """Twelve frames: a row of planks over a dark pit, swinging down one by one from the left."""
    w, h, n = 106, 15, 12
    c = strip(n, w, h)
    for f in range(n):
        ox = f * w
        c.rect(ox, 0, w, h, (18, 14, 22, 255))
        planks = 10
        opened = min(planks, f)
        for p in range(planks):
            x = ox + 3 + p * 10
            if p < opened:
                c.rect(x + 3, 0, 3, 13, shade(WOOD, 0.6))  # hanging down, edge-on
            else:
                c.rect(x, 0, 9, 5, WOOD)
                c.rect(x, 0, 9, 1, shade(WOOD, 1.3))
                c.px(x + 1, 2, OUTLINE)
                c.px(x + 7, 2, OUTLINE)
        c.rect(ox, 0, 2, h, STONE)
        c.rect(ox + w - 2, 0, 2, h, STONE)
    return c


def collapse():
    """A rope bridge across a gorge: it sags, the planks fall, and the ropes swing (frames 23-27)."""
    w, h, n, per = 353, 53, 28, 5
    c = strip(n, w, h, per)
    for f in range(n):
        ox, oy = cell_origin(f, w, h, per)
        c.rect(ox, oy + 8, 14, h - 8, STONE)
        c.rect(ox + w - 14, oy + 8, 14, h - 8, STONE)
        sag = min(f, 20) * 0.6
        broken = f >= 20
        for x in range(14, w - 14, 8):
            t = (x - 14) / (w - 28)
            y = 10 + math.sin(t * math.pi) * (6 + sag)
            if broken:
                side = -1 if t < 0.5 else 1
                swing = math.sin((f - 20) * 0.9) * 3
                anchor = 14 if side < 0 else w - 14
                dist = abs(x - anchor)
                y = 10 + dist * 0.25 + swing * (dist / 170.0)
                x_draw = anchor + side * int(dist * 0.3)
                c.px(ox + x_draw, oy + int(y), ROPE)
                continue
            fall = max(0, f - 12 - int(hash01(x, 7) * 8)) * 3
            if oy + int(y) + fall < oy + h - 2:
                c.rect(ox + x, oy + int(y) + fall, 6, 2, WOOD)
            c.px(ox + x, oy + int(y) - 3, ROPE)
            c.px(ox + x + 4, oy + int(y) - 3, ROPE)
        if 18 <= f <= 22:
            for k in range(10):
                c.px(ox + 150 + int(hash01(f, k) * 60), oy + 30 + int(hash01(k, f) * 20), (200, 190, 170, 255))
    return c


def vista_frame(c, ox, oy, w, h, t):
    for y in range(h):
        c.rect(ox, oy + y, w, 1, mix(mix(SKY_NIGHT, SKY_DAY, t), (250, 190, 140, 255), (y / h) * 0.5 * t))
    sun_y = oy + int(50 - t * 34)
    c.disc(ox + 110, sun_y, 7, mix(EMBER, (255, 250, 220, 255), t))
    for x in range(w):
        ridge = int(40 + math.sin(x / 13.0) * 5 + math.sin(x / 5.0) * 2)
        c.vline(ox + x, oy + ridge, oy + h - 1, mix((30, 26, 40, 255), (70, 80, 70, 255), t))
    for k in range(int(6 * (1 - t))):
        c.px(ox + int(hash01(k, 1) * w), oy + int(hash01(k, 2) * 30), WHITE)


def vista():
    w, h, n, per = 161, 60, 14, 7
    c = strip(n, w, h, per)
    for f in range(n):
        ox, oy = cell_origin(f, w, h, per)
        vista_frame(c, ox, oy, w, h, f / (n - 1))
    return c


def vista_end():
    c = Canvas(162, 60)
    vista_frame(c, 0, 0, 162, 60, 1.0)
    return c


def scene_back():
    c = Canvas(320, 180)
    for y in range(180):
        c.rect(0, y, 320, 1, mix((40, 30, 44, 255), (70, 52, 50, 255), y / 180))
    for x in range(0, 320, 40):
        c.rect(x + 16, 20, 8, 100, shade(STONE, 0.8))
    c.rect(0, 120, 320, 60, (58, 44, 40, 255))  # floor
    for x in range(0, 320, 16):
        c.vline(x, 120, 179, (50, 38, 34, 255))
    c.rect(120, 84, 80, 12, WOOD)  # the stage
    c.rect(120, 84, 80, 2, shade(WOOD, 1.3))
    for x in (40, 280):
        c.disc(x, 40, 6, GOLD)
        c.disc(x, 40, 3, WHITE)
    return c


def scene_front():
    c = Canvas(320, 180)
    for x in (0, 300):
        c.rect(x, 0, 20, 180, STONE)
        c.rect(x + 2, 0, 2, 180, shade(STONE, 1.3))
    c.rect(0, 0, 320, 8, shade(STONE, 0.7))
    c.rect(20, 166, 280, 3, WOOD)
    for x in range(24, 300, 12):
        c.rect(x, 169, 2, 11, WOOD)
    for x in SCENE_LAMPS:  # hanging from the top beam, under the glows' light
        c.vline(x, 8, 12, ROPE)
        c.rect(x - 2, 12, 5, 6, shade(GOLD, 0.8))
        c.rect(x - 1, 13, 3, 4, WHITE)
    return c


SCENE_LAMPS = (71, 97, 228, 254)  # texel columns: the lamp glows are drawn centred on them


def soft_light(w, h, light):
    """A glow texture: white whose alpha is light(u, v) with u, v in 0..1 across and down."""
    c = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            a = max(0.0, min(1.0, light((x + 0.5) / w, (y + 0.5) / h)))
            if a > 0:
                c.px(x, y, (255, 255, 255, int(255 * a)))
    return c


def scene_lamp_glow():
    return soft_light(26, 30, lambda u, v: (1 - min(1.0, math.hypot(u - 0.5, (v - 0.4) * 0.9) * 2)) ** 2)


def beam(w, h, top, bottom):
    """A shaft from the top centre, `top` of the width wide at the top, `bottom` at the foot."""
    def light(u, v):
        half = (top + (bottom - top) * v) / 2
        return (1 - min(1.0, abs(u - 0.5) / half)) ** 1.5 * (0.5 + 0.5 * v)
    return soft_light(w, h, light)


def scene_beam_narrow():
    return beam(44, 180, 0.3, 1.0)


def scene_beam_wide():
    return beam(190, 180, 0.2, 1.0)


def scene_figure():
    """The lamp keeper: raises the lamp over cells 0..11, holds it lit 12..19, lowers it at 20."""
    w, h, n = 22, 25, 21
    c = strip(n, w, h)
    robe = (60, 70, 120, 255)
    for f in range(n):
        ox = f * w
        c.rect(ox + 7, 10, 8, 13, robe)
        c.rect(ox + 6, 22, 10, 2, shade(robe, 0.7))
        c.disc(ox + 11, 6, 3, (236, 196, 160, 255))
        lift = min(f, 11) / 11.0 if f < 20 else 0.3
        hand_y = int(16 - lift * 14)
        c.line(ox + 14, 12, ox + 18, hand_y, robe)
        glow = 120 + (f % 4) * 30 if 12 <= f < 20 else 60
        c.disc(ox + 18, max(2, hand_y - 1), 2, (255, 210, 90, min(255, glow + 100)))
    c.outline(OUTLINE)
    return c


def crowd_figure(c, ox, oy, col, row):
    base = [(150, 60, 60), (60, 120, 80), (80, 90, 150), (160, 130, 60),
            (110, 70, 130), (70, 130, 140), (150, 100, 80), (90, 90, 90)][col]
    cloth = base + (255,)
    tall = 14 + (col * 3 + row) % 5
    top = oy + 25 - tall
    c.rect(ox + 8, top + 5, 9, tall - 5, cloth)
    c.disc(ox + 12, top + 3, 3, (230 - row * 30, 190 - row * 25, 150 - row * 20, 255))
    if (col + row) % 3 == 0:
        c.rect(ox + 9, top - 1, 7, 2, shade(cloth, 0.6))  # a hood
    c.rect(ox + 9, oy + 24, 2, 1, OUTLINE)
    c.rect(ox + 14, oy + 24, 2, 1, OUTLINE)


def scene_crowd():
    c = Canvas(200, 75)
    for row in range(3):
        for col in range(8):
            crowd_figure(c, col * 25, row * 25, col, row)
    c.outline(OUTLINE)
    return c


def scene_actor():
    c = Canvas(90, 88)
    looks = [(70, 110, 160), (150, 70, 60), (80, 140, 80), (160, 90, 150)]
    for row in range(4):
        cloth = looks[row] + (255,)
        for f in range(5):
            ox, oy = f * 18, row * 22
            step = (f % 2) * 2 - 1 if f < 4 else 0
            c.rect(ox + 5, oy + 7, 8, 10, cloth)
            c.disc(ox + 9, oy + 4, 3, (236, 196, 160, 255))
            c.rect(ox + 6 + step, oy + 17, 2, 5, shade(cloth, 0.6))
            c.rect(ox + 10 - step, oy + 17, 2, 5, shade(cloth, 0.6))
            if f == 4:  # final pose: both arms raised
                c.line(ox + 5, oy + 8, ox + 2, oy + 2, cloth)
                c.line(ox + 12, oy + 8, ox + 15, oy + 2, cloth)
    c.outline(OUTLINE)
    return c


def scene_walker():
    c = Canvas(200, 27)
    armour = (120, 120, 140, 255)
    for f in range(8):
        ox = f * 25
        bob = 1 if f % 4 in (1, 2) else 0
        c.rect(ox + 8, 8 + bob, 9, 11, armour)
        c.rect(ox + 9, 2 + bob, 7, 6, shade(armour, 1.2))
        c.rect(ox + 11, 4 + bob, 4, 2, OUTLINE)
        lx = [0, 1, 2, 1, 0, -1, -2, -1][f]
        c.rect(ox + 9 + lx, 19, 3, 7, shade(armour, 0.7))
        c.rect(ox + 14 - lx, 19, 3, 7, shade(armour, 0.7))
        c.vline(ox + 19, 0, 25, WOOD)  # spear
        c.px(ox + 19, 0, WHITE)
    c.outline(OUTLINE)
    return c


def ship():
    c = Canvas(460, 91)
    hull = (150, 158, 176, 255)
    dark = shade(hull, 0.6)
    for cell in range(2):
        ox = cell * 230
        glow = cell == 1
        for x in range(200):
            t = x / 200.0
            half = int(12 + 26 * math.sin(min(1.0, t * 1.4) * math.pi / 2) * (1 - max(0, t - 0.75) * 3))
            mid = 46
            if glow:
                c.px(ox + 20 + x, mid - half, (180, 220, 255, 255))
                c.px(ox + 20 + x, mid + half, (180, 220, 255, 255))
            else:
                c.vline(ox + 20 + x, mid - half, mid + half, mix(hull, dark, abs((mid - 10) - mid + half / 2) / 40))
                c.px(ox + 20 + x, mid - half, shade(hull, 1.3))
                c.px(ox + 20 + x, mid + half, dark)
        if not glow:
            for k in range(6):
                c.rect(ox + 70 + k * 18, 38, 10, 6, (90, 200, 240, 255))  # windows
            c.rect(ox + 18, 14, 22, 16, dark)  # the four engine housings, where the flames are
            c.rect(ox + 28, 52, 14, 10, dark)
            c.rect(ox + 46, 70, 10, 8, dark)
            c.rect(ox + 46, 80, 10, 6, dark)
            c.triangle([(ox + 150, 20), (ox + 110, 20), (ox + 90, 4)], shade(hull, 0.8))
        else:
            for k in range(6):
                c.rect(ox + 70 + k * 18, 38, 10, 6, (200, 240, 255, 255))
            c.rect(ox + 18, 14, 4, 16, (255, 200, 120, 255))
    return c


def flame():
    w, h, n = 260, 140, 8
    c = strip(n, w, h)
    for f in range(n):
        ox = f * w
        length = 200 + int(hash01(f, 11) * 50)
        for x in range(length):
            t = x / length  # 0 at the nozzle (right), 1 at the tip (left)
            half = (1 - t) * 30 + math.sin(x / 9.0 + f) * 4 * t
            col = mix(mix(WHITE, GOLD, min(1, t * 2)), (220, 60, 30, 0), max(0, t - 0.4) / 0.6)
            px = ox + w - 1 - x
            for y in range(int(70 - half), int(70 + half) + 1):
                c.px(px, y, col)
    return c


def streak():
    c = Canvas(24, 2)
    for x in range(24):
        c.px(x, 0, (200, 220, 255, int(255 * x / 23)))
        c.px(x, 1, (160, 190, 255, int(160 * x / 23)))
    return c


def glow_strip():
    c = Canvas(176, 1)
    for x in range(176):
        c.px(x, 0, (90, 120, 200, int(120 + 100 * math.sin(x / 175.0 * math.pi))))
    return c


def overlay():
    c = Canvas(300, 64)
    c.rect(0, 0, 300, 64, (0, 0, 0, 150))
    c.rect(0, 60, 300, 4, EMBER)
    # a row of small ember marks: the chapter's sign
    for k in range(12):
        x = 20 + k * 22
        c.triangle([(x, 44), (x + 8, 44), (x + 4, 20 + int(hash01(k, 9) * 10))], mix(EMBER, GOLD, k / 11))
    return c


def blank():
    c = Canvas(8, 8)
    c.frame(0, 0, 8, 8, (255, 255, 255, 40))
    return c


def main():
    content = content_folder()
    cut = os.path.join(content, "cutscene")
    fly = os.path.join(content, "flight")
    os.makedirs(cut, exist_ok=True)
    os.makedirs(fly, exist_ok=True)
    sheets = {
        "blank": blank, "spark": spark, "flash": flash, "banner": banner, "lantern": lantern,
        "hatch": hatch, "collapse": collapse, "vista": vista, "vista_end": vista_end,
        "scene_back": scene_back, "scene_front": scene_front, "scene_figure": scene_figure,
        "scene_lamp_glow": scene_lamp_glow, "scene_beam_narrow": scene_beam_narrow,
        "scene_beam_wide": scene_beam_wide,
        "scene_crowd": scene_crowd, "scene_actor": scene_actor, "scene_walker": scene_walker,
    }
    for name, draw in sheets.items():
        draw().save(os.path.join(cut, name + ".png"))
    waker((60, 40, 30, 255), (80, 120, 170, 255)).save(os.path.join(cut, "waker.png"))
    waker((200, 120, 50, 255), (150, 80, 120, 255)).save(os.path.join(cut, "waker_b.png"))
    chars = os.path.join(content, "characters")
    os.makedirs(chars, exist_ok=True)
    # Old Brann in a grey coat with a brown cap; Tally in ember orange with a green scarf
    character_sheet((110, 110, 120, 255), (120, 80, 50, 255), (230, 190, 150, 255)).save(
        os.path.join(chars, "look02.png"))
    character_sheet((210, 120, 50, 255), (70, 140, 80, 255), (240, 200, 165, 255)).save(
        os.path.join(chars, "look15.png"))
    for name, draw in {"ship": ship, "streak": streak, "flame": flame, "strip": glow_strip,
                       "overlay": overlay}.items():
        draw().save(os.path.join(fly, name + ".png"))


if __name__ == "__main__":
    main()
