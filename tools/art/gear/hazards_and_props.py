#!/usr/bin/env python3
"""Draws the sheets of the hazards, spawners, props, decorations, the two effect layers' sprites and
the travelling arena: content/gear/<name>.png, each in the frame layout its kind cuts it by (texture
pixels; the game draws them four times larger).
Run: python3 tools/art/gear/hazards_and_props.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, hash01, mix, shade  # noqa: E402

IRON = (96, 100, 112)
IRON_DARK = (52, 54, 64)
IRON_LIGHT = (160, 166, 180)
RUST = (150, 82, 48)
BRASS = (196, 156, 74)
EMBER = (255, 150, 60)
HOT = (255, 230, 140)
RED = (220, 60, 50)
VOLT = (120, 210, 255)
VOLT_WHITE = (220, 245, 255)
SAND = (200, 170, 120)
MOSS = (80, 130, 70)
WATER = (90, 160, 230)


def plate(c, x, y, w, h, base, seed=0):
    """A riveted metal plate with a light top edge and a dark bottom edge."""
    c.rect(x, y, w, h, base)
    for yy in range(h):
        for xx in range(w):
            if hash01(seed, xx, yy) > 0.9:
                c.px(x + xx, y + yy, shade(base, 0.9))
    c.hline(x, x + w - 1, y, shade(base, 1.35))
    c.hline(x, x + w - 1, y + h - 1, shade(base, 0.55))
    c.vline(x, y, y + h - 1, shade(base, 1.15))
    c.vline(x + w - 1, y, y + h - 1, shade(base, 0.7))
    for rx in (x + 1, x + w - 2):
        for ry in (y + 1, y + h - 2):
            if w > 4 and h > 4:
                c.px(rx, ry, shade(base, 1.5))


def glow_disc(c, cx, cy, r, colour):
    """A soft disc: bright core fading out."""
    for y in range(int(cy - r - 1), int(cy + r + 2)):
        for x in range(int(cx - r - 1), int(cx + r + 2)):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / max(r, 0.01)
            if d <= 1.0:
                a = int(255 * (1.0 - d) ** 1.5)
                c.px(x, y, colour[:3] + (a,))


# ---- effect layers ----------------------------------------------------------------------------


def effect_streak():
    c = Canvas(24, 2)
    for x in range(24):
        a = int(255 * (x / 23.0) ** 1.4)
        c.px(x, 0, (255, 255, 255, a))
        c.px(x, 1, (200, 220, 255, a // 2))
    return c


def effect_heavy():
    c = Canvas(12, 12)
    for x in range(12):
        for y in range(12):
            d = math.hypot(x - 5.5, y - 5.5)
            if d < 5.5 and hash01(3, x, y) > 0.25:
                c.px(x, y, mix(SAND, (255, 255, 255), 0.3)[:3] + (int(220 * (1 - d / 5.5)),))
    return c


# ---- explosive charge and triggered props -----------------------------------------------------


def charge_sheet():
    """Nine frames of 94x79: 0 unlit, 1-4 the fuse burning down, 5-7 the blast, 8 the crater."""
    w, h = 94, 79
    c = Canvas(w * 9, h)
    for f in range(9):
        ox = f * w
        if f <= 4:
            # A bundle of three sticks in a crate, its fuse curling up and burning down.
            c.rect(ox + 40, 54, 20, 22, (110, 74, 44))
            c.frame(ox + 40, 54, 20, 22, (70, 44, 26))
            for k in range(3):
                c.rect(ox + 43 + k * 5, 44, 4, 12, RED)
                c.vline(ox + 43 + k * 5, 44, 55, shade(RED, 1.3))
            length = 12 - f * 2
            for s in range(length):
                c.px(ox + 50 + int(4 * math.sin(s * 0.6)), 43 - s, (60, 50, 40))
            if f >= 1:
                sx, sy = ox + 50 + int(4 * math.sin(length * 0.6)), 43 - length
                glow_disc(c, sx, sy, 3, HOT)
                c.px(sx, sy, (255, 255, 255))
            continue
        c.ellipse(ox + 50, 74, 18, 4, (40, 32, 28))
        c.ellipse(ox + 50, 73, 14, 2, (24, 20, 18))
        if f <= 7:
            r = {5: 30, 6: 38, 7: 26}[f]
            glow_disc(c, ox + 50, 48, r, EMBER)
            glow_disc(c, ox + 50, 50, r * 0.6, HOT)
            for k in range(16):
                ang = hash01(f, k) * 2 * math.pi
                rr = r * (0.7 + 0.5 * hash01(f, k, 2))
                c.px(ox + 50 + int(math.cos(ang) * rr), 48 + int(math.sin(ang) * rr), (255, 255, 200))
    return c


def shaken_prop():
    """The base part (48x23) then nine frames of 46x23 of a hanging lamp rig swaying."""
    c = Canvas(48 + 9 * 46, 23)
    plate(c, 0, 0, 48, 8, IRON_DARK, 1)
    for x in range(4, 44, 8):
        c.vline(x, 8, 14, IRON)
    for f in range(9):
        ox = 48 + f * 46
        sway = int(round(3 * math.sin(f / 8.0 * 2 * math.pi))) if f else 0
        for k in range(3):
            x = ox + 8 + k * 15 + sway
            c.line(ox + 8 + k * 15, 0, x, 12, IRON_LIGHT)
            c.rect(x - 3, 12, 7, 5, BRASS)
            c.hline(x - 2, x + 2, 17, HOT)
    return c


def shield_station():
    """Seven frames of 66x47: a pylon whose ring charges up (1-6) around the player."""
    c = Canvas(66 * 7, 47)
    for f in range(7):
        ox = f * 66
        plate(c, ox + 22, 30, 22, 17, IRON, 7)
        c.rect(ox + 28, 6, 10, 24, IRON_DARK)
        c.vline(ox + 29, 6, 29, IRON_LIGHT)
        level = min(f, 6)
        for k in range(level * 4):
            c.px(ox + 33, 28 - k, VOLT)
        if f:
            r = 4 + f * 3
            for a in range(0, 360, 6):
                x = ox + 33 + int(math.cos(math.radians(a)) * r)
                y = 18 + int(math.sin(math.radians(a)) * r * 0.5)
                c.px(x, y, VOLT_WHITE if (a // 6 + f) % 3 == 0 else VOLT)
    return c


def shield_light():
    c = Canvas(40, 40)
    glow_disc(c, 20, 20, 19, VOLT)
    return c


# ---- contact hazards --------------------------------------------------------------------------


def mine():
    c = Canvas(16 * 4, 18)
    for f in range(4):
        ox = f * 16
        c.disc(ox + 8, 9, 6, IRON_DARK)
        c.disc(ox + 7, 8, 4, IRON)
        for k in range(4):
            ang = k * math.pi / 2 + f * math.pi / 8
            c.px(ox + 8 + int(round(math.cos(ang) * 7)), 9 + int(round(math.sin(ang) * 7)), IRON_LIGHT)
        c.px(ox + 8, 9, RED if f % 2 == 0 else HOT)
    return c


def strip_emitter():
    c = Canvas(48, 28)
    plate(c, 4, 0, 40, 18, IRON, 11)
    c.rect(12, 18, 24, 6, IRON_DARK)
    for x in range(14, 34, 4):
        c.rect(x, 24, 2, 4, VOLT)
    return c


def strip_beam():
    c = Canvas(48 * 12, 114)
    for f in range(12):
        ox = f * 48
        for y in range(114):
            wob = int(round(3 * math.sin(y * 0.25 + f * 1.3)))
            for x in range(-5, 6):
                t = abs(x) / 5.0
                col = mix(VOLT_WHITE, VOLT, t)
                c.px(ox + 24 + x + wob, y, col[:3] + (int(255 * (1 - t * 0.7)),))
            if hash01(f, y) > 0.93:
                c.px(ox + 24 + wob + int((hash01(f, y, 1) - 0.5) * 30), y, VOLT_WHITE)
    return c


def chain_hub():
    c = Canvas(14 * 4, 14)
    for f in range(4):
        ox = f * 14
        c.disc(ox + 7, 7, 6, IRON_DARK)
        c.disc(ox + 7, 7, 4, IRON)
        ang = f * math.pi / 2
        c.px(ox + 7 + int(round(math.cos(ang) * 3)), 7 + int(round(math.sin(ang) * 3)), IRON_LIGHT)
        c.px(ox + 7, 7, EMBER)
    return c


def chain_link():
    c = Canvas(14, 7)
    for f in range(2):
        ox = f * 7
        c.disc(ox + 3, 3, 3, RUST if f == 0 else EMBER)
        c.px(ox + 3, 3, HOT)
    return c


def chain_end():
    c = Canvas(30, 15)
    for f in range(2):
        ox = f * 15
        c.disc(ox + 7, 7, 7, IRON_DARK)
        c.disc(ox + 7, 7, 5, EMBER if f else RUST)
        for k in range(8):
            ang = k * math.pi / 4 + f * math.pi / 8
            c.px(ox + 7 + int(round(math.cos(ang) * 7)), 7 + int(round(math.sin(ang) * 7)), IRON_LIGHT)
        c.px(ox + 6, 6, HOT)
    return c


def jet_emitter():
    c = Canvas(52, 9)
    for f in range(2):
        ox = f * 26
        plate(c, ox, 0, 26, 6, IRON, 13)
        c.rect(ox + 8, 6, 10, 3, EMBER if f else RUST)
    return c


def jet():
    c = Canvas(10, 64)
    for y in range(64):
        for x in range(10):
            t = abs(x - 4.5) / 5.0
            col = mix(HOT, EMBER, t)
            if hash01(5, x, y) > 0.15 + t * 0.5:
                c.px(x, y, col[:3] + (int(255 * (1 - t * 0.6)),))
    return c


def column():
    c = Canvas(41, 112)
    plate(c, 0, 0, 41, 112, (110, 104, 98), 17)
    for y in range(8, 112, 16):
        c.hline(2, 38, y, (80, 74, 70))
    for y in range(100, 112):
        for x in range(0, 41, 6):
            c.triangle([(x, 104), (x + 5, 104), (x + 2, 111)], IRON_LIGHT)
    return c


# ---- foe spawners -----------------------------------------------------------------------------


def spawner_marker():
    c = Canvas(16, 16)
    c.frame(0, 0, 16, 16, (255, 80, 80))
    c.line(0, 0, 15, 15, (255, 80, 80))
    c.line(15, 0, 0, 15, (255, 80, 80))
    return c


def floor_hatch():
    c = Canvas(26, 21)
    plate(c, 0, 14, 26, 7, IRON, 19)
    c.rect(5, 16, 16, 3, IRON_DARK)
    for x in range(6, 20, 3):
        c.vline(x, 16, 18, (30, 30, 36))
    c.rect(8, 10, 10, 4, RUST)
    return c


def transformation():
    """Row 0: 14 tall frames of 96x144 (a figure dissolving); row 1: 13 low frames of 96x32."""
    c = Canvas(96 * 14, 144 + 32)
    for f in range(14):
        ox = f * 96
        t = f / 13.0
        body = mix((120, 110, 160), (80, 200, 110), t)
        h = int(70 - 30 * t)
        c.ellipse(ox + 48, 136 - h // 2, 12 + int(6 * t), h // 2, body)
        c.disc(ox + 48, 136 - h - 6, 8 - int(3 * t), shade(body, 1.2))
        for k in range(int(20 * t)):
            x = ox + 48 + int((hash01(f, k) - 0.5) * 50)
            y = 136 - int(hash01(f, k, 1) * 90)
            c.px(x, y, HOT)
    for f in range(13):
        ox = f * 96
        t = f / 12.0
        c.ellipse(ox + 48, 24, 18 + int(6 * math.sin(t * 6)), 6, mix((80, 200, 110), (60, 150, 90), t))
        if f % 2:
            c.px(ox + 40, 20, HOT)
            c.px(ox + 56, 20, HOT)
    return c


def wave_hatch():
    c = Canvas(32 * 5, 32)
    for f in range(5):
        ox = f * 32
        c.disc(ox + 16, 16, 14, shade(SAND, 0.7))
        c.disc(ox + 16, 16, 11, shade(SAND, 0.55))
        for k in range(6):
            ang = k * math.pi / 3 + f * 0.3
            c.line(ox + 16, 16, ox + 16 + int(math.cos(ang) * 11), 16 + int(math.sin(ang) * 11),
                   shade(SAND, 0.85))
    return c


def wave_hatch_open():
    c = Canvas(32 * 10, 32)
    for f in range(10):
        ox = f * 32
        c.disc(ox + 16, 16, 14, shade(SAND, 0.7))
        r = 2 + f
        c.disc(ox + 16, 16, min(r, 12), (20, 16, 12))
        if f >= 8:
            c.disc(ox + 16, 18, 4, (120, 200, 110))
    return c


# ---- boss encounter, turret, bands and drones -------------------------------------------------


def encounter_backdrop():
    c = Canvas(320, 128)
    for y in range(128):
        for x in range(320):
            n = hash01(23, x // 4, y // 4)
            c.px(x, y, mix((30, 24, 36), (46, 38, 54), n))
    for x in range(20, 320, 40):
        c.rect(x, 0, 6, 128, (24, 20, 28))
    return c


def encounter_wall():
    c = Canvas(32, 48)
    for y in range(0, 48, 8):
        for x in range(0, 32, 16):
            off = 8 if (y // 8) % 2 else 0
            plate(c, (x + off) % 32, y, 16, 8, (92, 84, 80), x + y)
    return c


def encounter_torch():
    c = Canvas(16, 14)
    for f in range(2):
        ox = f * 8
        c.rect(ox + 3, 8, 2, 6, RUST)
        glow_disc(c, ox + 4, 5 - f, 3, EMBER)
        c.px(ox + 4, 4 - f, HOT)
    return c


def turret():
    """Four columns (frames) by two rows (0 idle, 1 firing) of 32x32 cells."""
    c = Canvas(128, 64)
    for row in range(2):
        for f in range(4):
            ox, oy = f * 32, row * 32
            plate(c, ox + 6, oy + 22, 20, 10, IRON, f + row)
            c.disc(ox + 16, oy + 20, 7, IRON_DARK)
            recoil = 2 if row == 1 and f == 3 else 0
            c.rect(ox + 18 - recoil, oy + 17, 12, 4, IRON_LIGHT)
            c.px(ox + 12, oy + 19, VOLT if (f % 2 == 0 or row) else IRON)
            if row == 1 and f == 3:
                glow_disc(c, ox + 30, oy + 19, 2.5, HOT)
    return c


def band_cap():
    """The 18x10 cap at the origin of a 40x720 marker strip (the editor's preview cuts the strip)."""
    c = Canvas(40, 720)
    for y in range(12, 720, 24):
        c.rect(18, y, 4, 12, (255, 90, 90, 120))
    plate(c, 0, 0, 18, 8, IRON_DARK, 29)
    c.rect(4, 8, 10, 2, RED)
    return c


def band_beam():
    c = Canvas(96, 1)
    for f in range(6):
        for x in range(16):
            t = abs(x - 7.5) / 8.0
            flick = 0.75 + 0.25 * math.sin(f + x)
            c.px(f * 16 + x, 0, mix((255, 240, 220), RED, t)[:3] + (int(255 * (1 - t * 0.5) * flick),))
    return c


def generator_pad():
    c = Canvas(22, 10)
    plate(c, 0, 4, 22, 6, IRON, 31)
    c.rect(6, 2, 10, 2, VOLT)
    return c


def drone():
    """Five frames of 30x30: 0-2 idle (rotor turning), 3-4 firing (3 also the blink image)."""
    c = Canvas(150, 30)
    for f in range(5):
        ox = f * 30
        c.disc(ox + 15, 16, 6, IRON)
        c.disc(ox + 15, 16, 3, VOLT if f < 3 else HOT)
        span = [10, 6, 2][f % 3]
        c.hline(ox + 15 - span, ox + 15 + span, 8, IRON_LIGHT)
        c.vline(ox + 15, 8, 10, IRON_DARK)
        if f == 4:
            glow_disc(c, ox + 15, 24, 4, HOT)
    return c


def drone_beam():
    c = Canvas(10, 1)
    for x in range(10):
        t = abs(x - 4.5) / 5.0
        c.px(x, 0, (255, 120, 100, int(200 * (1 - t))))
    return c


# ---- droppers and splitting platforms ---------------------------------------------------------


def dropper():
    c = Canvas(12 * 14, 14)
    for f in range(14):
        ox = f * 12
        c.rect(ox + 1, 0, 10, 14, IRON_DARK)
        c.vline(ox + 1, 0, 13, IRON)
        c.vline(ox + 10, 0, 13, IRON)
        y = f
        c.hline(ox + 2, ox + 9, y % 14, IRON_LIGHT)
        c.hline(ox + 2, ox + 9, (y + 7) % 14, IRON_LIGHT)
    return c


def dropped_platform():
    c = Canvas(32, 24)
    plate(c, 0, 0, 32, 6, BRASS, 37)
    c.rect(4, 6, 24, 3, IRON_DARK)
    c.rect(14, 9, 4, 6, IRON)
    return c


def splitter():
    c = Canvas(80, 16)
    for ox, warn in ((0, False), (48, True)):
        base = RED if warn else (120, 126, 140)
        plate(c, ox, 0, 32, 6, base, 41 + ox)
        c.rect(ox + 4, 6, 24, 4, IRON_DARK)
        c.rect(ox + 2, 10, 6, 4, IRON)
        c.rect(ox + 24, 10, 6, 4, IRON)
        if warn:
            for x in range(ox + 3, ox + 30, 6):
                c.rect(x, 2, 3, 2, HOT)
    return c


def splitter_flame():
    c = Canvas(45, 9)
    for f in range(3):
        ox = f * 15
        for x in range(15):
            t = x / 14.0
            h = int(4 * (1 - t) + 1 + (f == 1))
            for y in range(4 - h // 2, 5 + h // 2):
                c.px(ox + 14 - x, y, mix(HOT, EMBER, t)[:3] + (int(255 * (1 - t * 0.8)),))
    return c


# ---- decorations ------------------------------------------------------------------------------


def temp_sprite():
    """Ten pictures of 264x121 (5 columns, 2 rows): scorch marks and wreckage left on the ground."""
    c = Canvas(264 * 5, 121 * 2)
    for row in range(2):
        for col in range(5):
            ox, oy = col * 264, row * 121
            seed = row * 5 + col
            c.ellipse(ox + 132, oy + 116, 90 + col * 6, 5, (30, 26, 24, 180))
            for k in range(30 + seed * 3):
                x = ox + 132 + int((hash01(seed, k) - 0.5) * 180)
                h = int(hash01(seed, k, 1) * (30 + 10 * row))
                c.vline(x, oy + 116 - h, oy + 116, mix(RUST, IRON_DARK, hash01(seed, k, 2)))
    return c


def oneshot():
    c = Canvas(39 * 20, 39)
    for f in range(20):
        ox = f * 39
        t = f / 19.0
        r = 4 + 15 * t
        for k in range(12):
            ang = k * math.pi / 6 + t
            x = ox + 19 + int(math.cos(ang) * r)
            y = 19 + int(math.sin(ang) * r)
            c.disc(x, y, max(0.5, 3 * (1 - t)), mix(HOT, (120, 110, 100), t))
    return c


def looping_prop():
    c = Canvas(88, 13)
    for f in range(8):
        ox = f * 11
        c.rect(ox + 2, 5, 7, 8, (110, 74, 44))
        c.frame(ox + 2, 5, 7, 8, (70, 44, 26))
        glow_disc(c, ox + 5.5, 3 + (f % 4 == 1), 2 + (f % 2), EMBER)
    return c


def decoration():
    c = Canvas(160, 16)
    for f in range(10):
        ox = f * 16
        hit = f >= 2
        c.disc(ox + 8, 8, 6, IRON_DARK)
        c.disc(ox + 8, 8, 4, (RED if hit and f % 2 == 0 else VOLT) if hit else (VOLT if f == 0 else shade(VOLT, 0.7)))
        if hit:
            r = 2 + (f - 2)
            for a in range(0, 360, 45):
                c.px(ox + 8 + int(math.cos(math.radians(a)) * r), 8 + int(math.sin(math.radians(a)) * r), HOT)
    return c


def spout():
    c = Canvas(128, 32)
    for row in range(2):
        for f in range(8):
            ox, oy = f * 16, row * 16
            plate(c, ox + 2, oy + (0 if row == 0 else 6), 12, 10, (90, 120, 110), f)
            mouth = oy + 12 if row == 0 else oy + 2
            c.rect(ox + 5, mouth, 6, 3, (30, 60, 80))
            c.px(ox + 6 + f % 4, mouth + (1 if row == 0 else 0), WATER)
    return c


def spout_stream():
    c = Canvas(16 * 15, 96)
    for row in range(2):
        for f in range(15):
            ox, oy = f * 16, row * 48
            for y in range(48):
                yy = y if row == 0 else 47 - y
                phase = (yy + f * 3) % 15
                for x in range(5, 11):
                    if hash01(row, f, x, y) > 0.35:
                        c.px(ox + x, oy + y, mix(WATER, (230, 245, 255), phase / 30.0)[:3] + (170,))
    return c


def sliding_column():
    c = Canvas(64, 64)
    for f in range(4):
        ox = f * 16
        plate(c, ox + 2, 0, 12, 64, IRON, f)
        for y in range(4, 64, 10):
            c.px(ox + 8, y, HOT if f else RUST)
    return c


def sliding_slab():
    c = Canvas(32, 30)
    plate(c, 0, 0, 32, 8, (120, 126, 140), 43)
    c.rect(2, 8, 28, 2, IRON_DARK)
    return c


# ---- travelling arena -------------------------------------------------------------------------


def arena_layer(width, height, base, seed, towers):
    c = Canvas(width, height)
    for x in range(0, width, 6):
        if hash01(seed, x) < towers:
            h = int(height * (0.3 + 0.6 * hash01(seed, x, 1)))
            c.rect(x, height - h, 5, h, base)
            if hash01(seed, x, 2) > 0.5:
                c.px(x + 2, height - h + 3, HOT)
    return c


def arena_near():
    c = Canvas(128, 24)
    plate(c, 0, 16, 128, 8, IRON_DARK, 47)
    for x in range(0, 128, 16):
        c.rect(x + 6, 0, 4, 16, IRON)
    return c


def arena_near_detail():
    c = Canvas(48, 20)
    for k in range(3):
        c.rect(k * 16 + 2, 4, 12, 12, (60, 60, 70))
        c.px(k * 16 + 8, 8, EMBER)
    return c


def arena_bottom():
    c = Canvas(32, 48)
    for y in range(48):
        for x in range(32):
            c.px(x, y, mix((40, 36, 40), (60, 54, 58), hash01(53, x // 2, y // 2)))
    c.hline(0, 31, 0, IRON_LIGHT)
    return c


def arena_haze():
    c = Canvas(160, 40)
    for y in range(40):
        for x in range(160):
            a = int(60 * math.sin(math.pi * y / 40.0) * (0.6 + 0.4 * hash01(59, x // 8, y // 8)))
            c.px(x, y, (210, 200, 190, a))
    return c


def arena_glow():
    """The light of a near column's lamp: a soft warm bloom, wider than high."""
    c = Canvas(24, 12)
    for y in range(12):
        for x in range(24):
            d = math.hypot((x - 11.5) / 12.0, (y - 5.5) / 6.0)
            a = int(255 * max(0.0, 1.0 - d) ** 1.6)
            if a > 0:
                c.px(x, y, (255, 220, 170, a))
    return c


def main():
    content = content_folder()
    folder = os.path.join(content, "gear")
    os.makedirs(folder, exist_ok=True)
    sheets = {
        "effect_streak": effect_streak(), "effect_heavy": effect_heavy(),
        "charge": charge_sheet(), "shaken_prop": shaken_prop(), "shield_station": shield_station(),
        "shield_light": shield_light(), "mine": mine(), "strip_emitter": strip_emitter(),
        "strip_beam": strip_beam(), "chain_hub": chain_hub(), "chain_link": chain_link(),
        "chain_end": chain_end(), "jet_emitter": jet_emitter(), "jet": jet(), "column": column(),
        "spawner_marker": spawner_marker(), "floor_hatch": floor_hatch(), "transformation": transformation(),
        "wave_hatch": wave_hatch(), "wave_hatch_open": wave_hatch_open(),
        "encounter_backdrop": encounter_backdrop(), "encounter_wall": encounter_wall(),
        "encounter_torch": encounter_torch(), "turret": turret(), "band_cap": band_cap(),
        "band_beam": band_beam(), "generator_pad": generator_pad(), "drone": drone(),
        "drone_beam": drone_beam(), "dropper": dropper(), "dropped_platform": dropped_platform(),
        "splitter": splitter(), "splitter_flame": splitter_flame(), "temp_sprite": temp_sprite(),
        "oneshot": oneshot(), "looping_prop": looping_prop(), "decoration": decoration(), "spout": spout(),
        "spout_stream": spout_stream(), "sliding_column": sliding_column(), "sliding_slab": sliding_slab(),
        "arena_far": arena_layer(48, 24, (50, 44, 60), 61, 0.7),
        "arena_mid": arena_layer(48, 20, (70, 62, 78), 67, 0.5),
        "arena_near": arena_near(), "arena_near_detail": arena_near_detail(), "arena_bottom": arena_bottom(),
        "arena_haze": arena_haze(), "arena_glow": arena_glow(),
    }
    for name, canvas in sheets.items():
        canvas.save(os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main()
