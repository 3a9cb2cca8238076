#!/usr/bin/env python3
"""Draws the boss sheets in the frame sizes the game reads (content/bosses/<name>.png).

  gate_boss        64x48 frames; rows 0..8 are its actions (0 beam, 1 taunt, 2 and 3 throws, 4 hold,
                   5 idle, 6 missiles, 7 walk, 8 stomp), 18 frames across; rows 9..17 are the same rows
                   as white silhouettes (the hit flash). Drawn facing left; the game mirrors it. The
                   body sits on the frame's bottom edge, centred on column 32.
  gate_boss_flash  4 frames of 36x19 (the missile muzzle flash)
  gate_boss_beam   16x10 (the beam, stretched along its aim from its left end)
  collapse_machine      4 frames of 128x96 (the collapse scene's machine idling, centred)
  collapse_machine_run  3 rows of 7 frames of 128x96 (17 used: it rears up and runs, flame below)
  collapse_slab         7 frames of 88x76 (the cracking ceiling slab)
  collapse_floor        96x16 (the floor block the machine crashes through)
  flame                 55x39 (a thruster flame pointing down, its root at the top centre)
  warden           the flying warden: 68-wide frames; rows at y = stage x 82 for stages 0..3 (hover,
                   opening, launching, closing), 77 high from stage x 82 + 10 for the sweeps (4, 5), 71
                   high from y 504 for charging; a white copy of everything 574 lower (the hit flash)
  warden_beacon    16x24 (the arena's warning beacon)
  warden_arc       12 frames of 48x64 (the electric arc under a sweep, top down)
  warden_exhaust   8 frames of 18x13 (the thruster's flame)
  rider_*          the travelling arena's rider, in parts the game lays out: body 54x28 (and its white
                   copy below), cannon 13 frames of 37x14 in two rows (shut, firing), gun 4 frames of
                   40x18, idle 12 frames of 39x38 in four rows (and white copies below), pod 17x23,
                   housing 24x26, gun_flash 62x90 (the flash at 31,45), cannon_flash 30x10,
                   launch_flash 33x13, beam 9 frames of 295x80 (charging, firing, fading), beam_glow 295x80

Run: python3 tools/art/bosses/gate_warden_and_rider.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, mix, save_sheets, whole_silhouette  # noqa: E402

OUTLINE = (20, 14, 24, 255)
WHITE = (255, 255, 255, 255)
ARMOUR = (150, 70, 60)
ARMOUR_LIGHT = (210, 120, 90)
STEEL = (110, 118, 138)
DARK = (48, 50, 64)
GLOW = (255, 220, 120)
EYE = (120, 240, 255)

GATE_W, GATE_H = 64, 48
GATE_ROWS = 9
GATE_COLS = 18


def gate_legs(c, stride, crouch):
    """Two heavy legs under the body; stride moves the feet apart, crouch lowers the hips."""
    hip = 38 + crouch
    for side, shift in ((-1, -stride), (1, stride)):
        fx = 32 + side * 7 + shift
        c.rect(32 + side * 7 - 3, hip, 6, 47 - hip - 2, STEEL)
        c.rect(fx - 5, 45, 10, 3, DARK)
        c.px(fx - 5, 44, DARK)


def gate_body(c, crouch, hatch, arm, racks):
    """The armoured torso, the visor facing left, the chest hatch (0 shut .. 1 open), the throwing
    arm's lift (0 down .. 1 up) and the shoulder racks' opening (0 .. 1)."""
    top = 22 + crouch
    c.rect(21, top, 23, 17, ARMOUR)
    c.rect(22, top + 1, 10, 4, ARMOUR_LIGHT)
    c.rect(18, top + 3, 5, 9, DARK)  # visor housing on the front (left)
    c.rect(18, top + 5, 3, 3, EYE)
    # chest hatch
    c.rect(24, top + 8, 9, 7, DARK)
    if hatch > 0:
        glow = mix(DARK, GLOW, hatch)
        c.rect(25, top + 9, 7, 5, glow)
        c.rect(24, top + 8 - int(3 * hatch), 9, 2, STEEL)
    # shoulder racks behind and ahead, rising with `racks`
    lift = int(4 * racks)
    for rx in (23, 37):
        c.rect(rx, top - 6 - lift, 6, 7 + lift, STEEL)
        for k in range(2):
            c.px(rx + 1 + 3 * k, top - 5 - lift, GLOW if racks > 0.5 else DARK)
    # the arm on the front: down at rest, swinging up for a throw
    ax = 20
    ay = top + 12 - int(12 * arm)
    c.rect(ax - 3, min(ay, top + 4), 4, abs(top + 12 - ay) + 4, STEEL)
    c.disc(ax - 2, ay, 2, ARMOUR_LIGHT)


def gate_frame(row, f):
    c = Canvas(GATE_W, GATE_H)
    crouch, stride, hatch, arm, racks = 0, 0, 0.0, 0.0, 0.0
    if row == 0:  # beam: the hatch opens over 14 frames, then glows
        hatch = min(1.0, f / 14.0)
        crouch = 1 if f >= 15 else 0
    elif row == 1:  # taunt: a bounce
        crouch = (0, 1, 2, 1)[f % 4]
        arm = 0.5 + 0.5 * math.sin(f * 0.9)
    elif row in (2, 3):  # throws: the arm winds up and releases around frame 9..10
        arm = min(1.0, f / 9.0) if f <= 10 else max(0.0, 1.0 - (f - 10) / 3.0)
    elif row == 4:  # hold: a slow breathing
        crouch = (0, 0, 1, 1, 1, 0, 0, 0, 1, 0)[f % 10]
    elif row == 5:  # idle
        crouch = (0, 1, 1, 0)[f % 4]
    elif row == 6:  # missiles: racks rise over frames 1..7, drop after 9
        racks = min(1.0, f / 7.0) if f <= 8 else max(0.0, 1.0 - (f - 8) / 3.0)
    elif row == 7:  # walk
        stride = (0, 2, 4, 2, 0, -2, -4, -2)[f % 8]
        crouch = (0, 1, 0, 0, 0, 1, 0, 0)[f % 8]
    elif row == 8:  # stomp: a squat and a slam
        crouch = (0, 2, 3, 4, 4, 1)[min(f, 5)]
    gate_legs(c, stride, crouch)
    gate_body(c, crouch, hatch, arm, racks)
    c.outline(OUTLINE)
    return c


def gate_boss():
    sheet = Canvas(GATE_COLS * GATE_W, 2 * GATE_ROWS * GATE_H)
    for row in range(GATE_ROWS):
        for f in range(GATE_COLS):
            frame = gate_frame(row, f)
            sheet.blit(frame, f * GATE_W, row * GATE_H)
            whole_silhouette(frame, sheet, f * GATE_W, (row + GATE_ROWS) * GATE_H)
    return sheet


def gate_boss_flash():
    c = Canvas(4 * 36, 19)
    for f in range(4):
        r = (8, 6, 4, 2)[f]
        cx, cy = f * 36 + 18, 14
        c.disc(cx, cy, r, mix(GLOW, WHITE, 0.3))
        c.disc(cx, cy, max(1, r - 3), WHITE)
        for k in range(6):
            a = k * math.pi / 3 + f
            c.line(cx, cy, int(cx + math.cos(a) * (r + 4)), int(cy + math.sin(a) * (r + 2)), GLOW)
    return c


def gate_boss_beam():
    c = Canvas(16, 10)
    for y in range(10):
        d = abs(y - 4.5) / 4.5
        col = mix(WHITE, (255, 90, 60, 255), d)
        col = (col[0], col[1], col[2], int(255 * (1.0 - d * 0.7)))
        c.hline(0, 15, y, col)
    return c


MACHINE = (90, 96, 110)
MACHINE_LIGHT = (150, 158, 175)
RUST = (140, 80, 50)
STONE = (104, 96, 90)
STONE_LIGHT = (150, 140, 128)


def machine_frame(c, ox, oy, f, rear):
    """The collapse machine: a squat hull on treads, a hooded eye; rear (0..1) tilts it up."""
    lift = int(10 * rear)
    cx, base = ox + 64, oy + 80
    c.rect(cx - 44, base - 8, 88, 12, DARK)  # treads
    for k in range(8):
        c.rect(cx - 42 + k * 11 + (f % 2) * 3, base - 6, 4, 8, STEEL)
    c.rect(cx - 38, base - 38 - lift, 76, 32 + lift // 2, MACHINE)
    c.rect(cx - 36, base - 36 - lift, 30, 6, MACHINE_LIGHT)
    c.rect(cx - 30, base - 54 - lift, 40, 18, RUST)
    c.rect(cx - 20, base - 48 - lift, 12, 6, EYE if f % 4 != 3 else DARK)
    c.rect(cx + 14, base - 60 - lift, 8, 24, STEEL)  # exhaust stack
    c.disc(cx + 18, base - 62 - lift - (f % 3), 3, (200, 200, 200, 160))


def collapse_machine():
    c = Canvas(4 * 128, 96)
    for f in range(4):
        machine_frame(c, f * 128, 0, f, 0.0)
    c.outline(OUTLINE)
    return c


def collapse_machine_run():
    c = Canvas(7 * 128, 3 * 96)
    for n in range(17):
        row, col = divmod(n, 7)
        rear = min(1.0, n / 14.0)
        machine_frame(c, col * 128, row * 96, n, rear)
    c.outline(OUTLINE)
    return c


def collapse_slab():
    c = Canvas(7 * 88, 76)
    for f in range(7):
        ox = f * 88
        c.rect(ox + 2, 2, 84, 72, STONE)
        c.rect(ox + 4, 4, 80, 8, STONE_LIGHT)
        for k in range(f + 1):  # the cracks spread frame by frame
            x0 = ox + 10 + (k * 23) % 70
            c.line(x0, 12, x0 + 8 - (k % 3) * 6, 70, DARK)
    c.outline(OUTLINE)
    return c


def collapse_floor():
    c = Canvas(96, 16)
    c.rect(0, 0, 96, 16, STONE)
    c.rect(0, 0, 96, 3, STONE_LIGHT)
    for x in range(0, 96, 16):
        c.vline(x, 3, 15, DARK)
    return c


def flame():
    c = Canvas(55, 39)
    for y in range(39):
        half = int(18 * (1.0 - y / 39.0)) + 1
        t = y / 39.0
        col = mix(WHITE, (255, 120, 40, 255), t)
        col = (col[0], col[1], col[2], int(255 * (1.0 - t * 0.8)))
        c.hline(27 - half, 27 + half, y, col)
    return c


HULL = (70, 110, 90)
HULL_LIGHT = (120, 170, 140)
WARDEN_FLASH = 574


def warden_body(c, ox, top, f, stage):
    """The hovering hull: 24 wide and 30 high from (ox + 18, top); the launcher rises above it."""
    bob = (0, 1, 1, 0, -1, -1)[f % 6] if stage == 0 else 0
    t = top + bob
    c.rect(ox + 18, t + 6, 25, 20, HULL)
    c.rect(ox + 20, t + 8, 10, 4, HULL_LIGHT)
    c.rect(ox + 26, t + 14, 8, 5, DARK)
    c.rect(ox + 27, t + 15, 6, 3, EYE if f % 3 else WHITE)
    c.rect(ox + 22, t + 26, 16, 4, STEEL)  # the thruster housing under it
    if stage in (1, 2, 3):
        opened = {1: min(f, 11) / 11.0, 2: 1.0, 3: max(0.0, 1.0 - f / 10.0)}[stage]
        h = int(26 * opened)
        c.rect(ox + 25, t + 6 - h, 10, h, STEEL)
        if stage == 2 and f >= 8:
            c.rect(ox + 27, t + 4 - h, 6, 4, GLOW)
    if stage in (4, 5):
        side = 18 if stage == 4 else 40
        c.rect(ox + side, t + 20, 3, 10, GLOW if 4 < f < 9 else STEEL)
    if stage == 6:
        c.rect(ox + 16, t + 4, 29, 2, GLOW if f % 2 == 0 else STEEL)


def warden():
    c = Canvas(13 * 68, 2 * WARDEN_FLASH)
    frames = {0: 6, 1: 12, 2: 13, 3: 11, 4: 11, 5: 11}
    for stage, count in frames.items():
        for f in range(count):
            cell = Canvas(68, 82)
            warden_body(cell, 0, 45, f, stage)
            cell.outline(OUTLINE)
            c.blit(cell, f * 68, stage * 82)
            whole_silhouette(cell, c, f * 68, stage * 82 + WARDEN_FLASH)
    for n in range(7):  # charging: frame/2 on even frames, the rest pose on odd ones
        cell = Canvas(68, 71)
        warden_body(cell, 0, 39, n * 2, 6)
        cell.outline(OUTLINE)
        c.blit(cell, n * 68, 504)
        whole_silhouette(cell, c, n * 68, 504 + WARDEN_FLASH)
    return c


def warden_beacon():
    c = Canvas(16, 24)
    c.rect(4, 0, 8, 6, STEEL)
    c.disc(8, 14, 6, (255, 60, 40, 255))
    c.disc(7, 12, 2, WHITE)
    c.outline(OUTLINE)
    return c


def warden_arc():
    c = Canvas(12 * 48, 64)
    for f in range(12):
        x = f * 48 + 24
        for y in range(64):
            x += int(round(math.sin(f * 1.7 + y * 0.6) * 2))
            x = max(f * 48 + 4, min(f * 48 + 43, x))
            c.px(x, y, WHITE)
            c.px(x + 1, y, (140, 220, 255, 200))
            c.px(x - 1, y, (140, 220, 255, 120))
    return c


def warden_exhaust():
    c = Canvas(8 * 18, 13)
    for f in range(8):
        for y in range(13):
            half = max(1, int((8 - y * 0.5) * (0.8 + 0.2 * math.sin(f))))
            col = mix((255, 240, 200, 255), (255, 100, 30, 255), y / 13.0)
            c.hline(f * 18 + 9 - half, f * 18 + 9 + half, y, col)
    return c


RIDER = (120, 90, 150)
RIDER_LIGHT = (170, 140, 200)


def rider_body():
    c = Canvas(54, 56)
    cell = Canvas(54, 28)
    cell.rect(2, 4, 50, 18, RIDER)
    cell.rect(4, 5, 46, 4, RIDER_LIGHT)
    cell.rect(8, 22, 38, 5, DARK)
    for k in range(5):
        cell.rect(10 + k * 8, 12, 4, 4, GLOW if k % 2 else DARK)
    cell.outline(OUTLINE)
    c.blit(cell, 0, 0)
    whole_silhouette(cell, c, 0, 28)
    return c


def rider_cannon():
    c = Canvas(13 * 37, 28)
    for phase in range(2):
        for f in range(13):
            ox, oy = f * 37, phase * 14
            open_ = min(f, 7) / 7.0 if phase else 1.0
            c.rect(ox + 4, oy + 3, 20, 8, STEEL)
            length = int(8 + 12 * open_)
            c.rect(ox + 20, oy + 5, length, 4, DARK)
            if phase == 0 and f in (2, 6, 10):
                c.rect(ox + 20 + length - 3, oy + 5, 3, 4, GLOW)
    return c


def rider_gun():
    c = Canvas(4 * 40, 18)
    for f in range(4):
        ox = f * 40
        kick = (0, 2, 3, 1)[f]
        c.rect(ox + 4 - kick, 5, 20, 8, STEEL)
        c.rect(ox + 22 - kick, 7, 16, 4, DARK)
    c.outline(OUTLINE)
    return c


def rider_idle():
    c = Canvas(12 * 39, 8 * 38)
    for kind in range(4):
        for f in range(12):
            cell = Canvas(39, 38)
            tilt = int(2 * math.sin(f * 0.8 + kind)) if kind else 0
            cell.rect(8, 12 + tilt, 23, 20, RIDER)
            cell.rect(10, 14 + tilt, 19, 6, (60, 200, 230, 255))
            cell.rect(12, 15 + tilt, 6, 2, WHITE)
            cell.rect(17, 4 + tilt, 4, 8, STEEL)
            cell.disc(19, 4 + tilt, 2, GLOW if (f + kind) % 3 == 0 else EYE)
            cell.outline(OUTLINE)
            c.blit(cell, f * 39, kind * 38)
            whole_silhouette(cell, c, f * 39, kind * 38 + 152)
    return c


def rider_small(w, h, color):
    c = Canvas(w, h)
    c.rect(1, 1, w - 2, h - 2, color)
    c.rect(2, 2, w - 4, 3, RIDER_LIGHT)
    c.outline(OUTLINE)
    return c


def rider_flash(w, h, cx, cy, r):
    c = Canvas(w, h)
    c.disc(cx, cy, r, mix(GLOW, WHITE, 0.2))
    c.disc(cx, cy, max(1, r // 2), WHITE)
    return c


def rider_beam_glow():
    """The laser's light: one column of 48 rows, brightest at row 22 (the draw's origin)."""
    c = Canvas(1, 48)
    for y in range(48):
        d = min(1.0, abs(y - 22) / 22.0)
        col = mix(WHITE, (200, 80, 255, 255), d)
        c.px(0, y, (col[0], col[1], col[2], int(255 * (1.0 - d) ** 1.5)))
    return c


def rider_beam():
    c = Canvas(295, 9 * 80)
    for f in range(9):
        oy = f * 80
        # frames 0..1 charge, 3..5 fire, 6..8 fade
        width = {0: 4, 1: 8, 2: 14, 3: 30, 4: 34, 5: 30, 6: 18, 7: 8, 8: 3}[f]
        for y in range(40 - width // 2, 40 + width // 2):
            d = abs(y - 40) / max(1.0, width / 2.0)
            col = mix(WHITE, (200, 80, 255, 255), d)
            col = (col[0], col[1], col[2], int(255 * (1.0 - d * 0.6)))
            c.hline(0, 294, oy + y, col)
    return c


def sheets():
    return {
        "rider_body": rider_body(),
        "rider_cannon": rider_cannon(),
        "rider_gun": rider_gun(),
        "rider_idle": rider_idle(),
        "rider_pod": rider_small(17, 23, RIDER),
        "rider_housing": rider_small(24, 26, STEEL),
        "rider_gun_flash": rider_flash(62, 90, 31, 45, 10),
        "rider_cannon_flash": rider_flash(30, 10, 15, 5, 4),
        "rider_launch_flash": rider_flash(33, 13, 17, 7, 5),
        "rider_beam": rider_beam(),
        "rider_beam_glow": rider_beam_glow(),
        "warden": warden(),
        "warden_beacon": warden_beacon(),
        "warden_arc": warden_arc(),
        "warden_exhaust": warden_exhaust(),
        "collapse_machine": collapse_machine(),
        "collapse_machine_run": collapse_machine_run(),
        "collapse_slab": collapse_slab(),
        "collapse_floor": collapse_floor(),
        "flame": flame(),
        "gate_boss": gate_boss(),
        "gate_boss_flash": gate_boss_flash(),
        "gate_boss_beam": gate_boss_beam(),
    }


def main():
    save_sheets(sheets(), os.path.join(content_folder(), "bosses"))


if __name__ == "__main__":
    main()
