#!/usr/bin/env python3
"""Draws the sheets of the blocks, switches, barriers, zones, doors, gates and shutters:
content/objects/<name>.png, each in the frame layout its kind cuts it by (texture pixels; the game
draws them four times larger).
Run: python3 tools/art/objects/blocks_and_doors.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, hash01, mix, shade  # noqa: E402

STONE = (128, 120, 112)
STONE_DARK = (74, 68, 64)
STONE_LIGHT = (178, 170, 160)
STEEL = (140, 152, 166)
STEEL_DARK = (70, 78, 92)
STEEL_LIGHT = (200, 210, 222)
BRASS = (196, 156, 74)
BRASS_DARK = (120, 88, 40)
EMBER = (255, 150, 60)
# One colour per switch channel: the levers, switches and barriers of a channel share it.
CHANNELS = [(240, 90, 60), (80, 170, 250), (100, 220, 110), (250, 210, 70), (200, 110, 240), (90, 230, 220),
            (250, 150, 200), (230, 230, 230)]
# Sliding door variants, one per key colour.
DOOR_COLOURS = [(220, 70, 60), (70, 140, 230), (90, 200, 100), (230, 190, 60)]


def block(c, x0, y0, w, h, base, seed):
    """A bevelled stone block with a speckled face."""
    c.rect(x0, y0, w, h, base)
    for y in range(h):
        for x in range(w):
            n = hash01(seed, x, y)
            if n > 0.8:
                c.px(x0 + x, y0 + y, shade(base, 0.88))
            elif n < 0.08:
                c.px(x0 + x, y0 + y, shade(base, 1.12))
    c.hline(x0, x0 + w - 1, y0, shade(base, 1.35))
    c.vline(x0, y0, y0 + h - 1, shade(base, 1.2))
    c.hline(x0, x0 + w - 1, y0 + h - 1, shade(base, 0.55))
    c.vline(x0 + w - 1, y0, y0 + h - 1, shade(base, 0.65))


def cracks(c, x0, y0, w, h, amount, seed, colour):
    """Cracks running in from the middle; amount 0..1 how far they have spread."""
    cx, cy = x0 + w // 2, y0 + h // 2
    for k in range(5):
        ang = hash01(seed, k) * 2 * math.pi
        length = amount * (w / 2) * (0.6 + 0.4 * hash01(seed, k, 1))
        px, py = cx, cy
        steps = int(length)
        for s in range(steps):
            ang += (hash01(seed, k, s) - 0.5) * 0.7
            px += math.cos(ang)
            py += math.sin(ang)
            c.px(int(px), int(py), colour)


def pickup_block():
    """Twelve glint frames of a brass-bound block, then the spent one."""
    s = 16
    c = Canvas(13 * s, s)
    for f in range(13):
        x0 = f * s
        spent = f == 12
        base = STONE_DARK if spent else BRASS
        block(c, x0, 0, s, s, base, 3)
        c.frame(x0 + 3, 3, 10, 10, shade(base, 0.7))
        if not spent:
            c.rect(x0 + 6, 5, 4, 6, (255, 236, 150))
            c.px(x0 + 7, 12, (255, 236, 150))
            c.px(x0 + 8, 12, (255, 236, 150))
            # A glint sweeping across the face.
            g = f - 2
            for k in range(s):
                gx = g * 2 + k - s // 2
                gy = k
                if 0 <= gx < s and 1 <= gy < s - 1:
                    c.px(x0 + gx, gy, (255, 255, 230, 150))
    return c


def shatter_block():
    c = Canvas(16, 16)
    block(c, 0, 0, 16, 16, (110, 120, 140), 21)
    cracks(c, 0, 0, 16, 16, 0.9, 23, (60, 64, 80))
    return c


def breakable():
    """A clay urn with an ember glow inside."""
    c = Canvas(15, 14)
    body = (176, 104, 64)
    c.ellipse(7, 8, 6.5, 5.5, body)
    c.rect(4, 1, 7, 3, body)
    c.hline(3, 11, 1, shade(body, 1.3))
    c.ellipse(7, 8, 4, 3, shade(body, 1.15))
    c.hline(2, 12, 8, shade(body, 0.7))
    c.disc(7, 2, 1.5, EMBER)
    c.outline((60, 32, 20))
    return c


def phasing_block():
    """Six frames of a crystal block whose light pulses."""
    s = 26
    c = Canvas(6 * s, s)
    for f in range(6):
        x0 = f * s
        t = 0.5 + 0.5 * math.sin(f / 6 * 2 * math.pi)
        base = mix((70, 90, 170), (120, 170, 240), t)
        block(c, x0 + 5, 5, 16, 16, base, 31)
        c.frame(x0 + 4, 4, 18, 18, mix((150, 200, 255), (220, 240, 255), t)[:3] + (140,))
        for k in range(3):
            c.px(x0 + 8 + 4 * k, 8 + (f + k) % 8, (230, 245, 255))
    return c


def barrier_sheets():
    head = Canvas(2 * 24, 8 * 10)
    beam = Canvas(8 * 8, 1)
    cap = Canvas(12, 3)
    for ch, col in enumerate(CHANNELS):
        for f in range(2):
            x0, y0 = f * 24, ch * 10
            c_body = STEEL_DARK
            head.rect(x0 + 2, y0 + 1, 20, 8, c_body)
            head.hline(x0 + 2, x0 + 21, y0 + 1, STEEL_LIGHT)
            head.hline(x0 + 2, x0 + 21, y0 + 8, shade(c_body, 0.6))
            head.rect(x0 + 8, y0 + 3, 8, 4, shade(col, 1.0 if f == 0 else 0.7))
            head.px(x0 + 4, y0 + 4, STEEL)
            head.px(x0 + 19, y0 + 4, STEEL)
        for x in range(8):
            edge = min(x, 7 - x)
            a = [90, 170, 230, 255][min(edge, 3)]
            beam.px(ch * 8 + x, 0, mix(col, (255, 255, 255), 0.5 if edge == 3 else 0.0)[:3] + (a,))
    cap.rect(0, 0, 12, 3, STEEL_DARK)
    cap.hline(0, 11, 0, STEEL_LIGHT)
    return head, beam, cap


def lever_sheets():
    """The handle's six frames tip from up (on) through down (off) and back."""
    handle = Canvas(6 * 10, 21)
    angles = [-50, -20, 20, 50, 20, -20]
    for f, a in enumerate(angles):
        x0 = f * 10
        handle.rect(x0 + 2, 16, 6, 5, STEEL_DARK)
        handle.hline(x0 + 2, x0 + 7, 16, STEEL_LIGHT)
        r = math.radians(a)
        bx, by = x0 + 5, 17
        tx, ty = bx + math.sin(r) * 12, by - math.cos(r) * 12
        handle.line(int(bx), by, int(round(tx)), int(round(ty)), BRASS_DARK)
        handle.line(int(bx) - 1, by, int(round(tx)) - 1, int(round(ty)), BRASS)
        handle.disc(tx, ty, 1.6, (220, 60, 50))
    panel = Canvas(9, 14)
    panel.rect(0, 0, 9, 14, STEEL_DARK)
    panel.frame(0, 0, 9, 14, shade(STEEL_DARK, 0.6))
    panel.hline(1, 7, 1, STEEL)
    for y in (4, 8, 11):
        panel.hline(2, 6, y, shade(STEEL_DARK, 1.3))
    lights = Canvas(8 * 8, 7)
    for ch, col in enumerate(CHANNELS):
        for cell, lit in ((0, False), (4, True)):
            x0 = ch * 8 + cell
            lights.rect(x0, 0, 4, 7, (30, 30, 36))
            lights.rect(x0 + 1, 1, 2, 5, col if lit else shade(col, 0.4))
            if lit:
                lights.px(x0 + 1, 1, (255, 255, 255))
    return handle, panel, lights


def channel_switch():
    """Thirteen frames a row, one row per channel: a dial turning from off (0) to on (12)."""
    s = 19
    c = Canvas(13 * s, 8 * s)
    for ch, col in enumerate(CHANNELS):
        for f in range(13):
            x0, y0 = f * s, ch * s
            c.disc(x0 + 9, y0 + 9, 8, STEEL_DARK)
            c.disc(x0 + 9, y0 + 9, 6, shade(col, 0.45 + 0.55 * f / 12))
            ang = math.radians(-90 + 180 * f / 12)
            c.line(x0 + 9, y0 + 9, x0 + 9 + int(round(math.cos(ang) * 6)), y0 + 9 + int(round(math.sin(ang) * 6)),
                   STEEL_LIGHT)
            c.disc(x0 + 9, y0 + 9, 1.2, STEEL_LIGHT)
    return c


def linked_sheet(variant, frames=8, w=154, h=54):
    """A long engine bay whose pistons run when its link switch fires."""
    c = Canvas(frames * w, h)
    frame_col = BRASS_DARK if variant == 0 else STEEL_DARK
    for f in range(frames):
        x0 = f * w
        c.rect(x0, h - 8, w, 8, frame_col)
        c.hline(x0, x0 + w - 1, h - 8, shade(frame_col, 1.4))
        phase = f / frames * 2 * math.pi
        for k in range(6):
            px = x0 + 10 + k * 24
            lift = int(10 + 10 * math.sin(phase + k * 1.1))
            c.rect(px, h - 8 - lift - 14, 12, 14 + lift, STEEL)
            c.vline(px, h - 8 - lift - 14, h - 9, STEEL_LIGHT)
            c.rect(px - 2, h - 8 - lift - 16, 16, 3, BRASS if variant == 0 else (120, 190, 230))
    return c


def zone_marker():
    c = Canvas(64, 64, (255, 255, 255, 255))
    return c


def script_trigger():
    """Eleven frames of a runestone whose sigil brightens and fades."""
    s = 24
    c = Canvas(11 * s, s)
    for f in range(11):
        x0 = f * s
        t = 0.5 + 0.5 * math.cos(f / 11 * 2 * math.pi)
        c.rect(x0 + 6, 4, 12, 18, STONE_DARK)
        c.rect(x0 + 7, 3, 10, 1, STONE_DARK)
        c.hline(x0 + 6, x0 + 17, 4, STONE)
        glow = mix((120, 60, 30), (255, 200, 90), t)
        c.vline(x0 + 12, 7, 17, glow)
        c.hline(x0 + 9, x0 + 15, 10, glow)
        c.px(x0 + 10, 15, glow)
        c.px(x0 + 14, 15, glow)
        c.rect(x0 + 4, 21, 16, 2, STONE)
    return c


def trigger_overlay():
    """Four talk marks over a trigger: dots, '!', '?', and a spark."""
    c = Canvas(14, 32)
    white = (250, 250, 240)
    for row in range(4):
        y0 = row * 8
        c.rect(1, y0, 12, 7, (40, 36, 48))
        c.frame(1, y0, 12, 7, white)
    for x in (4, 7, 10):
        c.px(x, 3, white)
    c.vline(7, 9, 12, white)
    c.px(7, 14, white)
    c.hline(6, 8, 17, white)
    c.px(8, 18, white)
    c.px(7, 19, white)
    c.px(7, 21, white)
    c.line(4, 27, 10, 27, EMBER)
    c.line(7, 25, 7, 29, EMBER)
    return c


def deflector():
    """Three frames of an angled mirror plate."""
    c = Canvas(3 * 12, 12)
    for f in range(3):
        x0 = f * 12
        c.triangle([(x0 + 1, 11), (x0 + 11, 11), (x0 + 11, 1)], STEEL_DARK)
        c.line(x0 + 1, 10, x0 + 10, 1, mix(STEEL_LIGHT, (180, 230, 255), f / 2))
        c.line(x0 + 2, 10, x0 + 10, 2, STEEL)
        c.px(x0 + 3 + 3 * f, 8 - 3 * f, (255, 255, 255))
    return c


def pillar_sheets():
    """The platform's top: four resting frames, then six of a warning glow."""
    top = Canvas(10 * 32, 20)
    for f in range(10):
        x0 = f * 32
        block(top, x0, 0, 32, 8, STONE, 41)
        top.rect(x0 + 10, 8, 12, 6, STONE_DARK)
        warn = f >= 4
        light = mix((80, 40, 20), (255, 90, 40), 0.5 + 0.5 * math.sin(f * 1.7)) if warn else EMBER
        top.rect(x0 + 13, 2, 6, 3, light if (warn or f % 2 == 0) else shade(EMBER, 0.7))
    pillar = Canvas(10, 160)
    for y in range(160):
        for x in range(10):
            col = STONE_LIGHT if x < 2 else (STONE if x < 7 else STONE_DARK)
            if y % 16 == 0:
                col = shade(col, 0.7)
            pillar.px(x, y, col)
    return top, pillar


def sliding_door_sheets():
    caps = Canvas(4 * 32, 64)
    bars = Canvas(20, 4)
    for v, col in enumerate(DOOR_COLOURS):
        x0 = v * 32
        for y0 in (0, 32):
            caps.rect(x0 + 2, y0 + 4, 28, 8, STEEL_DARK) if y0 == 0 else caps.rect(x0 + 2, y0 + 20, 28, 8, STEEL_DARK)
            band = y0 + 6 if y0 == 0 else y0 + 22
            caps.rect(x0 + 4, band, 24, 4, col)
            caps.hline(x0 + 2, x0 + 29, band - 2, STEEL_LIGHT)
            caps.disc(x0 + 16, band + 2, 1.5, (255, 255, 255))
        for x in range(20):
            edge = min(x, 19 - x)
            bars.px(x, v, shade(col, 0.5 + 0.1 * min(edge, 5)) if 3 <= x <= 16 else STEEL_DARK)
    return caps, bars


def gate_sheets():
    cap = Canvas(2 * 16, 4)
    for f in range(2):
        cap.rect(f * 16, 0, 16, 4, BRASS_DARK)
        cap.hline(f * 16, f * 16 + 15, 0, BRASS)
        cap.px(f * 16 + (4 if f == 0 else 11), 2, EMBER)
    bar = Canvas(16, 48)
    for y in range(48):
        for x in range(16):
            if x % 5 in (1, 2):
                bar.px(x, y, STEEL if x % 5 == 1 else STEEL_DARK)
        if y % 12 == 6:
            bar.hline(0, 15, y, STEEL_DARK)
    return cap, bar


def shutter_sheet(rows, frames, closed):
    """Frames from open (0: slats gathered at the top) to closed (the last: slats all the way down)."""
    c = Canvas(frames * 16, rows)
    for f in range(frames):
        x0 = f * 16
        c.rect(x0, 0, 16, 6, STEEL_DARK)
        c.hline(x0, x0 + 15, 0, STEEL_LIGHT)
        reach = 6 + int((rows - 6) * min(1.0, f / closed))
        for y in range(6, reach):
            col = STEEL if (y - 6) % 6 < 4 else STEEL_DARK
            c.hline(x0 + 2, x0 + 13, y, col)
        if reach > 8:
            c.hline(x0 + 1, x0 + 14, reach - 1, shade(STEEL_DARK, 0.7))
    return c


def backdrop_sheets():
    floor = Canvas(4 * 240, 49)
    for f in range(4):
        x0 = f * 240
        floor.rect(x0, 0, 240, 49, (58, 52, 60))
        floor.rect(x0, 0, 240, 4, STEEL_DARK)
        for k in range(12):
            gx = x0 + (k * 20 + f * 5) % 240
            floor.rect(gx, 6, 3, 43, (44, 40, 48))
        for k in range(30):
            floor.px(x0 + (k * 8 + f * 2) % 240, 3, EMBER)
    # A lamp panel framing the two blinkers drawn over its ends.
    overlay = Canvas(48, 18)
    overlay.rect(0, 0, 48, 18, (40, 36, 48))
    overlay.frame(0, 0, 48, 18, STEEL)
    overlay.hline(12, 35, 9, STEEL_DARK)
    blink = Canvas(2 * 8, 14)
    for f in range(2):
        blink.rect(f * 8 + 1, 2, 6, 10, (255, 120, 60) if f == 0 else (90, 40, 30))
    return floor, overlay, blink


def main():
    content = content_folder()
    folder = os.path.join(content, "objects")
    os.makedirs(folder, exist_ok=True)
    head, beam, cap = barrier_sheets()
    handle, panel, lights = lever_sheets()
    top, pillar = pillar_sheets()
    caps, bars = sliding_door_sheets()
    gate_cap, gate_bar = gate_sheets()
    floor, overlay, blink = backdrop_sheets()
    sheets = {
        "pickupblock": pickup_block(), "shatterblock": shatter_block(),
        "breakable": breakable(), "phasingblock": phasing_block(), "barrier_head": head, "barrier_beam": beam,
        "barrier_cap": cap, "lever_handle": handle, "lever_panel": panel, "lever_lights": lights,
        "channel_switch": channel_switch(), "linked_a": linked_sheet(0), "linked_b": linked_sheet(1),
        "zone_marker": zone_marker(), "script_trigger": script_trigger(), "trigger_overlay": trigger_overlay(),
        "deflector": deflector(), "pillar_top": top, "pillar": pillar, "sliding_door_caps": caps,
        "sliding_door_bars": bars, "gate_cap": gate_cap, "gate_bar": gate_bar,
        "shutter_192": shutter_sheet(80, 10, 9), "shutter_256": shutter_sheet(96, 14, 11),
        "shutter_320": shutter_sheet(112, 14, 13), "backdrop_floor": floor, "backdrop_overlay": overlay,
        "backdrop_blink": blink,
    }
    for name, canvas in sheets.items():
        canvas.save(os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main()
