#!/usr/bin/env python3
"""Draws the sheets of the platform generators and their platforms, the timed flame traps, the jet
vents, the arena gate, the arrow blocks, the beam emitters and the crushers: content/objects/<name>.png,
each in the frame layout its kind cuts it by (texture pixels; the game draws them four times larger).
Run: python3 tools/art/objects/traps_and_generators.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, hash01, mix, shade  # noqa: E402

STEEL = (120, 130, 146)
STEEL_DARK = (58, 64, 78)
STEEL_LIGHT = (190, 200, 214)
IRON = (84, 78, 76)
IRON_DARK = (44, 40, 40)
HAZARD_YELLOW = (232, 190, 60)
EMBER = (255, 150, 60)
FLAME_CORE = (255, 244, 180)
FLAME_MID = (255, 176, 70)
FLAME_EDGE = (226, 84, 40)
STEAM = (220, 236, 250)
STEAM_BLUE = (150, 200, 240)
ENERGY = (120, 230, 255)
ENERGY_CORE = (230, 255, 255)
BEAM_RED = (255, 70, 90)


def alpha(colour, a):
    """The colour's RGB with alpha a."""
    return tuple(colour[:3]) + (max(0, min(255, int(a))),)


def plate(c, x0, y0, w, h, base, seed, bevel=True):
    """A riveted metal plate with a little grain."""
    c.rect(x0, y0, w, h, base)
    for y in range(h):
        for x in range(w):
            n = hash01(seed, x, y)
            if n > 0.9:
                c.px(x0 + x, y0 + y, shade(base, 0.9))
            elif n < 0.05:
                c.px(x0 + x, y0 + y, shade(base, 1.1))
    if bevel:
        c.hline(x0, x0 + w - 1, y0, shade(base, 1.35))
        c.vline(x0, y0, y0 + h - 1, shade(base, 1.15))
        c.hline(x0, x0 + w - 1, y0 + h - 1, shade(base, 0.55))
        c.vline(x0 + w - 1, y0, y0 + h - 1, shade(base, 0.65))


def stripes(c, x0, y0, w, h, phase=0):
    """Yellow and black warning stripes."""
    for y in range(h):
        for x in range(w):
            on = ((x + y + phase) // 2) % 2 == 0
            c.px(x0 + x, y0 + y, HAZARD_YELLOW if on else IRON_DARK)


# ---- Platform generator and its platform ---------------------------------------------------------

def platform_generator():
    """Row 0: the hatch opening, frames 0..8; row 1: the closed hatch's blinking lights, frames 0..8."""
    fw, fh = 48, 14
    c = Canvas(9 * fw, 2 * fh)
    for row in range(2):
        for f in range(9):
            x0, y0 = f * fw, row * fh
            # The housing: a low steel box whose top (at y 2) is the standing surface.
            plate(c, x0, y0 + 2, fw, fh - 2, STEEL_DARK, 11)
            c.hline(x0, x0 + fw - 1, y0 + 2, STEEL_LIGHT)
            stripes(c, x0 + 2, y0 + 10, fw - 4, 2, f)
            opening = f if row == 0 else 0
            gap = opening * 2  # each door slides this far
            half = (fw - 8) // 2
            # The two doors, sliding apart from the middle.
            for side in (0, 1):
                dw = max(0, half - gap)
                dx = x0 + 4 if side == 0 else x0 + fw - 4 - dw
                if dw > 0:
                    c.rect(dx, y0 + 3, dw, 6, STEEL)
                    c.hline(dx, dx + dw - 1, y0 + 3, STEEL_LIGHT)
            if gap > 0:
                # The glow of the platform waiting inside.
                gx0 = x0 + 4 + max(0, half - gap)
                gx1 = x0 + fw - 4 - max(0, half - gap)
                for x in range(gx0, gx1):
                    t = 0.5 + 0.5 * math.sin(x * 0.7 + f)
                    c.px(x, y0 + 4, mix(ENERGY, ENERGY_CORE, t))
                    c.px(x, y0 + 5, shade(ENERGY, 0.7))
                    c.rect(x, y0 + 6, 1, 3, (20, 40, 60))
            if row == 1:
                # Two lamps chasing along the rim while it idles.
                for k in range(3):
                    lit = (f + k * 3) % 9 < 2
                    c.rect(x0 + 10 + k * 13, y0, 3, 2, EMBER if lit else shade(EMBER, 0.35))
            else:
                c.rect(x0 + 10, y0, 3, 2, ENERGY if f > 0 else shade(EMBER, 0.35))
                c.rect(x0 + 35, y0, 3, 2, ENERGY if f > 0 else shade(EMBER, 0.35))
    return c


def generated_platform():
    """Two 46x7 frames of a floating slab of light."""
    fw, fh = 46, 7
    c = Canvas(2 * fw, fh)
    for f in range(2):
        x0 = f * fw
        for x in range(fw):
            t = 0.5 + 0.5 * math.sin(x * 0.45 + f * math.pi)
            c.px(x0 + x, 0, mix(ENERGY, ENERGY_CORE, t))
            c.px(x0 + x, 1, ENERGY_CORE if (x + f) % 6 == 0 else ENERGY)
            c.px(x0 + x, 2, shade(ENERGY, 0.8))
            c.px(x0 + x, 3, alpha(shade(ENERGY, 0.6), 200))
            if (x + 3 * f) % 5 < 2:
                c.px(x0 + x, 4, alpha(shade(ENERGY, 0.5), 150))
            if (x * 7 + f) % 9 == 0:
                c.px(x0 + x, 5, alpha(shade(ENERGY, 0.5), 100))
                c.px(x0 + x, 6, alpha(shade(ENERGY, 0.4), 60))
        c.vline(x0, 0, 3, STEEL_LIGHT)
        c.vline(x0 + fw - 1, 0, 3, STEEL_LIGHT)
    return c


# ---- Timed flame trap ----------------------------------------------------------------------------

def flame(c, x0, top, bottom, strength, seed):
    """A flame licking up from `bottom` to `top` (rows), strength 0..1 its width."""
    height = bottom - top
    if height <= 0:
        return
    for y in range(top, bottom):
        t = (y - top) / height  # 0 at the tip, 1 at the root
        half = (1.5 + 5.5 * strength) * (0.35 + 0.65 * math.sqrt(t))
        wobble = (hash01(seed, y) - 0.5) * 1.5
        cx = 8 + wobble * (1 - t)
        for x in range(16):
            d = abs(x + 0.5 - cx)
            if d > half:
                continue
            k = d / max(half, 0.01)
            if k < 0.35:
                col = FLAME_CORE
            elif k < 0.7:
                col = FLAME_MID
            else:
                col = FLAME_EDGE
            if t < 0.15:
                col = mix(col, FLAME_EDGE, 0.6)
            c.px(x0 + x, y, col)


def timed_hazard():
    """Ten 16x35 frames: 0 off, 1 the warning glow, 2..5 igniting and burning, 6..9 going out. The nozzle
    sits at rows 19..26, just under the trap's cell; the flame rises through the cell above it."""
    fw, fh = 16, 35
    c = Canvas(10 * fw, fh)
    heights = {2: 6, 3: 11, 4: 17, 5: 19, 6: 16, 7: 11, 8: 6, 9: 2}
    for f in range(10):
        x0 = f * fw
        # The nozzle.
        plate(c, x0 + 3, 19, 10, 8, IRON, 5)
        c.rect(x0 + 5, 19, 6, 2, IRON_DARK)
        stripes(c, x0 + 1, 25, 14, 2, f)
        glow = f == 1 or f >= 2
        c.rect(x0 + 6, 19, 4, 1, EMBER if glow else shade(EMBER, 0.3))
        if f in heights:
            h = heights[f]
            strength = {2: 0.4, 3: 0.7, 4: 1.0, 5: 1.0, 6: 0.9, 7: 0.7, 8: 0.4, 9: 0.2}[f]
            flame(c, x0, 19 - h, 19, strength, f)
        if f == 1:
            for x in range(5, 11):
                c.px(x0 + x, 18, FLAME_EDGE)
    return c


# ---- Jet vents -----------------------------------------------------------------------------------

def jetvent_base():
    """Nine 44x32 frames of the vent's housing; its mouth (x 6..37) lights up with the eruption."""
    fw, fh = 44, 32
    c = Canvas(9 * fw, fh)
    glow = [0.15, 0.25, 0.45, 0.7, 0.9, 1.0, 0.95, 0.6, 0.3]
    for f in range(9):
        x0 = f * fw
        # Rims left and right of the mouth, and the body below.
        plate(c, x0, 0, 6, fh, STEEL_DARK, 21)
        plate(c, x0 + fw - 6, 0, 6, fh, STEEL_DARK, 22)
        plate(c, x0 + 6, 8, fw - 12, fh - 8, IRON, 23)
        stripes(c, x0, 0, 6, 2)
        stripes(c, x0 + fw - 6, 0, 6, 2)
        # The mouth: dark slots with a glow from below.
        g = glow[f]
        for y in range(0, 8):
            for x in range(6, fw - 6):
                heat = g * (0.4 + 0.6 * (y / 7.0))
                col = mix((30, 34, 44), STEAM_BLUE, heat)
                if x % 4 == 0:
                    col = shade(STEEL_DARK, 0.8)
                c.px(x0 + x, y, col)
        for k in range(4):
            c.rect(x0 + 9 + k * 8, 14, 4, 12, shade(IRON, 0.6))
            c.rect(x0 + 10 + k * 8, 15, 2, 10, mix(IRON_DARK, STEAM_BLUE, g * 0.5))
        # Idle flicker: a wisp at the mouth.
        if f in (0, 1):
            for x in range(8, fw - 8, 5):
                c.px(x0 + x + f, 0, STEAM)
    return c


def jetvent_column():
    """Nine 31x91 frames of the jet: faint wisps (0, 1), rising (2..4), blazing (5, 6), dying (7, 8)."""
    fw, fh = 31, 91
    c = Canvas(9 * fw, fh)
    reach = [6, 8, 30, 60, 85, 91, 91, 50, 20]
    width = [0.15, 0.2, 0.6, 0.85, 1.0, 1.0, 1.0, 0.7, 0.35]
    for f in range(9):
        x0 = f * fw
        top = fh - reach[f]
        for y in range(top, fh):
            t = (y - top) / max(1, reach[f])
            half = 15.5 * width[f] * (0.75 + 0.25 * t)
            for x in range(fw):
                d = abs(x + 0.5 - 15.5) / max(half, 0.01)
                if d > 1:
                    continue
                n = hash01(f, x, y // 2)
                if f < 2 and n < 0.6:
                    continue
                col = mix(STEAM, STEAM_BLUE, d)
                if d < 0.3 and f >= 4:
                    col = (255, 255, 255)
                a = int(255 * (1 - 0.6 * d) * (0.55 + 0.45 * t))
                if n > 0.85:
                    a = int(a * 0.6)
                c.px(x0 + x, y, alpha(col, max(40, a)))
    return c


# ---- Arena gate ----------------------------------------------------------------------------------

def arena_gate():
    """The cap: eight 48x20 frames with running lights; the body: one 44x72 column of bars."""
    cap = Canvas(8 * 48, 20)
    for f in range(8):
        x0 = f * 48
        plate(cap, x0, 4, 48, 16, STEEL_DARK, 31)
        plate(cap, x0 + 2, 0, 44, 6, STEEL, 32)
        stripes(cap, x0 + 2, 16, 44, 3, f)
        for k in range(6):
            lit = (k + f) % 8 < 2
            cap.rect(x0 + 4 + k * 7, 8, 4, 4, BEAM_RED if lit else shade(BEAM_RED, 0.3))
    body = Canvas(44, 72)
    plate(body, 0, 0, 44, 72, IRON_DARK, 33, bevel=False)
    for k in range(5):
        x = 2 + k * 9
        body.rect(x, 0, 5, 72, STEEL)
        body.vline(x, 0, 71, STEEL_LIGHT)
        body.vline(x + 4, 0, 71, STEEL_DARK)
    for y in (10, 36, 62):
        body.rect(0, y, 44, 4, STEEL_DARK)
        body.hline(0, 43, y, STEEL)
    return cap, body


# ---- Arrow block ---------------------------------------------------------------------------------

def arrowblock_border():
    """A 64x64 opaque sheet (the game fills the block black from it) whose first row holds the 4x4
    border tiles: frames 0..3 at rest (a slow glow), 4..5 sliding (bright)."""
    c = Canvas(64, 64, (24, 22, 30))
    for y in range(4, 64):
        for x in range(64):
            if hash01(41, x, y) > 0.93:
                c.px(x, y, (34, 32, 42))
    rest = [0.35, 0.5, 0.65, 0.5]
    for f in range(6):
        x0 = f * 4
        level = rest[f] if f < 4 else (1.0 if f == 4 else 0.85)
        base = mix(STEEL_DARK, ENERGY, level) if f < 4 else mix(EMBER, FLAME_CORE, 0.4 if f == 4 else 0.0)
        c.rect(x0, 0, 4, 4, base)
        c.px(x0, 0, shade(base, 1.3))
        c.px(x0 + 3, 3, shade(base, 0.6))
    return c


def arrowblock_arrow():
    """Eight 16x16 frames of an arrow pointing up, its glow running up its shaft."""
    c = Canvas(8 * 16, 16)
    for f in range(8):
        x0 = f * 16
        pts = [(x0 + 8, 2), (x0 + 2, 8), (x0 + 14, 8)]
        c.triangle(pts, ENERGY)
        c.rect(x0 + 6, 8, 4, 6, ENERGY)
        band = 13 - (f * 2) % 14
        for y in range(2, 14):
            if abs(y - band) <= 1:
                for x in range(16):
                    if c.get(x0 + x, y)[3] > 0:
                        c.px(x0 + x, y, ENERGY_CORE)
        c.outline(shade(ENERGY, 0.4))
    return c


# ---- Beam emitter --------------------------------------------------------------------------------

def beam_sheets():
    body = Canvas(3 * 16, 16)
    for f in range(3):
        x0 = f * 16
        c = body
        c.disc(x0 + 8, 8, 6, STEEL_DARK)
        c.disc(x0 + 8, 8, 5, STEEL)
        c.disc(x0 + 8, 8, 3, mix(BEAM_RED, (255, 220, 220), f / 2.0))
        for (dx, dy) in ((0, -7), (0, 7), (-7, 0), (7, 0)):
            c.rect(x0 + 8 + dx - (1 if dx == 0 else 0), 8 + dy - (1 if dy == 0 else 0), 2 if dx == 0 else 1,
                   2 if dy == 0 else 1, STEEL_LIGHT)
        c.px(x0 + 6 + f, 6, (255, 255, 255))
    strip = Canvas(14, 6)
    for row in range(6):
        for x in range(14):
            d = abs(x + 0.5 - 7) / 7.0
            pulse = 0.75 + 0.25 * math.sin(row * math.pi / 3)
            if d < 0.25:
                col, a = (255, 240, 240), 255
            elif d < 0.6:
                col, a = BEAM_RED, int(230 * pulse)
            else:
                col, a = shade(BEAM_RED, 0.7), int(110 * pulse * (1 - d))
            if a > 0:
                strip.px(x, row, alpha(col, a))
    glow = Canvas(32, 32)
    for y in range(32):
        for x in range(32):
            d = math.hypot(x + 0.5 - 17, y + 0.5 - 17) / 15.0
            if d < 1:
                glow.px(x, y, alpha(BEAM_RED, 90 * (1 - d) ** 2))
    return body, strip, glow


# ---- Crusher -------------------------------------------------------------------------------------

def crusher_sheets():
    """The head (three 16x30 segments: left end, middle, right end; its face at the top), the base plate
    (three 16x14 segments) and the two rods (22 and 16 wide, 256 long, cut to length by the game)."""
    head = Canvas(48, 30)
    for s in range(3):
        x0 = s * 16
        plate(head, x0, 0, 16, 30, IRON, 51 + s, bevel=False)
        head.hline(x0, x0 + 15, 0, STEEL_LIGHT)
        stripes(head, x0, 1, 16, 4, s * 16)
        head.hline(x0, x0 + 15, 5, IRON_DARK)
        for y in (12, 22):
            head.hline(x0, x0 + 15, y, shade(IRON, 0.7))
            head.px(x0 + 4, y + 2, STEEL_LIGHT)
            head.px(x0 + 11, y + 2, STEEL_LIGHT)
        head.hline(x0, x0 + 15, 29, IRON_DARK)
        if s == 0:
            head.vline(x0, 0, 29, STEEL_LIGHT)
        if s == 2:
            head.vline(x0 + 15, 0, 29, IRON_DARK)
    plate_sheet = Canvas(48, 14)
    for s in range(3):
        x0 = s * 16
        plate(plate_sheet, x0, 0, 16, 14, STEEL_DARK, 61 + s, bevel=False)
        plate_sheet.hline(x0, x0 + 15, 0, STEEL)
        plate_sheet.hline(x0, x0 + 15, 13, IRON_DARK)
        plate_sheet.px(x0 + 8, 6, STEEL_LIGHT)
        if s == 0:
            plate_sheet.vline(x0, 0, 13, STEEL)
        if s == 2:
            plate_sheet.vline(x0 + 15, 0, 13, IRON_DARK)
    rods = []
    for width in (22, 16):
        rod = Canvas(width, 256)
        for y in range(256):
            for x in range(2, width - 2):
                t = (x - 2) / max(1, width - 5)
                col = mix(STEEL_LIGHT, STEEL_DARK, abs(t - 0.35) * 1.4)
                if y % 16 == 0:
                    col = shade(col, 0.75)
                rod.px(x, y, col)
        rods.append(rod)
    return head, plate_sheet, rods[0], rods[1]


def main():
    content = content_folder()
    folder = os.path.join(content, "objects")
    os.makedirs(folder, exist_ok=True)
    cap, body = arena_gate()
    beam_body, beam_strip, beam_glow = beam_sheets()
    head, plate_sheet, thick, thin = crusher_sheets()
    sheets = {
        "platform_generator": platform_generator(), "generated_platform": generated_platform(),
        "timed_hazard": timed_hazard(), "jetvent_base": jetvent_base(), "jetvent_column": jetvent_column(),
        "arena_gate_cap": cap, "arena_gate_body": body, "arrowblock_border": arrowblock_border(),
        "arrowblock_arrow": arrowblock_arrow(), "beam_emitter": beam_body, "beam_strip": beam_strip,
        "beam_glow": beam_glow, "crusher_head": head, "crusher_plate": plate_sheet,
        "crusher_rod_thick": thick, "crusher_rod_thin": thin,
    }
    for name, canvas in sheets.items():
        canvas.save(os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main()
