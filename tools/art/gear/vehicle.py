#!/usr/bin/env python3
"""Draws the rideable vehicle's sheets: content/gear/vehicle.png and content/gear/vehicle_alt.png (the
other sprite set's colours). Each is 15 columns by 12 rows of 108x57 frames (texture pixels; the game
draws them four times larger): a row per state (parked and the first run of boarding, the second run
of boarding, jumping, idle, driving, smashing), then the same six rows in the hurt colours. The
crawler faces left; the game mirrors it to face right. Its box (the part that stands on the ground)
is the 32x36 block at (39, 21) of each frame.
Run: python3 tools/art/gear/vehicle.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, hash01, mix, shade  # noqa: E402

FRAME_W, FRAME_H = 108, 57
COLUMNS, STATES = 15, 6
PARKED, BOARDING, JUMPING, IDLE, DRIVING, SMASHING = range(STATES)
FRAMES = {PARKED: 15, BOARDING: 12, JUMPING: 7, IDLE: 6, DRIVING: 8, SMASHING: 9}

PALETTES = {
    "vehicle": {"hull": (178, 120, 52), "trim": (226, 176, 84), "dark": (70, 48, 30), "glass": (120, 210, 255),
                "track": (54, 52, 58), "lamp": (255, 220, 120)},
    "vehicle_alt": {"hull": (70, 128, 96), "trim": (140, 200, 150), "dark": (30, 56, 44), "glass": (255, 170, 200),
                    "track": (50, 54, 60), "lamp": (200, 255, 200)},
}
HURT = (255, 70, 60)


def hurt(colour, on):
    return mix(colour, HURT, 0.55) if on else colour


def tracks(c, ox, oy, pal, phase, lift, on):
    """The two track wheels and the tread under the hull (rows 46..56, lifted by `lift`)."""
    y = oy + 46 - lift
    c.rect(ox + 33, y, 44, 10, hurt(pal["track"], on))
    c.hline(ox + 34, ox + 75, y, hurt(shade(pal["track"], 1.6), on))
    for k in range(11):
        x = ox + 34 + ((k * 4 + phase) % 42)
        c.px(x, y + 9, hurt(shade(pal["track"], 1.9), on))
        c.px(x, y, hurt(shade(pal["track"], 0.6), on))
    for wx in (39, 55, 71):
        c.disc(ox + wx, y + 5, 3, hurt(shade(pal["track"], 1.4), on))
        c.px(ox + wx, y + 5, hurt(pal["dark"], on))


def hull(c, ox, oy, pal, bob, on):
    """The cabin and its armour, with the window at the front (left)."""
    top = oy + 21 + bob
    for yy in range(26):
        for xx in range(36):
            base = pal["hull"] if hash01(83, xx // 3, yy // 3) > 0.12 else shade(pal["hull"], 0.85)
            c.px(ox + 37 + xx, top + yy, hurt(base, on))
    c.hline(ox + 37, ox + 72, top, hurt(pal["trim"], on))
    c.hline(ox + 37, ox + 72, top + 25, hurt(pal["dark"], on))
    c.vline(ox + 37, top, top + 25, hurt(shade(pal["hull"], 1.2), on))
    c.vline(ox + 72, top, top + 25, hurt(pal["dark"], on))
    c.rect(ox + 40, top + 5, 10, 7, hurt(pal["glass"], on))      # the window
    c.hline(ox + 41, ox + 44, top + 6, (255, 255, 255, 200))
    for rx in (52, 60, 68):                                      # rivets
        c.px(ox + rx, top + 3, hurt(pal["dark"], on))
        c.px(ox + rx, top + 20, hurt(pal["dark"], on))
    return top


def guns(c, ox, top, pal, recoil, on):
    """Two barrels at the front, one high and one low."""
    for gy, length in ((top + 14, 14), (top + 19, 10)):
        c.rect(ox + 37 - length + recoil, gy, length, 3, hurt(shade(pal["track"], 1.3), on))
        c.px(ox + 37 - length + recoil, gy + 1, hurt(pal["lamp"], on))


def hatch(c, ox, top, pal, opened, on):
    """The roof hatch: flat when shut, swung up and back as it opens (0..1)."""
    angle = opened * math.pi * 0.6
    hx, hy = ox + 62, top
    for t in range(14):
        x = int(round(hx - t * math.cos(angle)))
        y = int(round(hy - t * math.sin(angle)))
        c.px(x, y, hurt(pal["trim"], on))
        c.px(x, y + 1, hurt(pal["dark"], on))
    if opened > 0.3:
        c.rect(ox + 49, top + 1, 12, 2, (20, 16, 14, 255))


def lamp(c, ox, top, pal, level, on):
    colour = mix(pal["dark"], pal["lamp"], level)
    c.rect(ox + 68, top + 8, 3, 3, hurt(colour, on))
    if level > 0.5:
        c.px(ox + 67, top + 9, (255, 255, 255, int(120 * level)))


def hammer(c, ox, oy, top, pal, swing, on):
    """The smash arm: raised over the roof (swing 0) down to the ground in front (swing 1); its head
    follows a bowed path between the two and never leaves the frame."""
    px_, py = ox + 42, top + 8
    raised, slammed = (52.0, 6.0), (16.0, 50.0)
    bow = 10.0 * math.sin(math.pi * max(0.0, min(1.0, swing)))
    ex = int(round(ox + raised[0] + (slammed[0] - raised[0]) * swing - bow))
    ey = int(round(oy + raised[1] + (slammed[1] - raised[1]) * swing - bow))
    c.line(px_, py, ex, ey, hurt(shade(pal["track"], 1.5), on))
    c.line(px_ + 1, py, ex + 1, ey, hurt(pal["dark"], on))
    c.rect(ex - 5, ey - 4, 10, 8, hurt(pal["trim"], on))
    c.frame(ex - 5, ey - 4, 10, 8, hurt(pal["dark"], on))
    if swing >= 1.0:
        for k in range(6):
            c.px(ex - 8 + 3 * k, ey + 5 - (k % 2), (230, 220, 200, 255))


def draw_frame(c, ox, oy, state, frame, pal, on):
    bob, lift, phase, open_, light, recoil, swing = 0, 0, 0, 0.0, 1.0, 0, None
    if state == PARKED:
        open_, light = frame / 14.0, frame / 14.0 * 0.5
    elif state == BOARDING:
        open_, light = max(0.0, 1.0 - frame / 9.0), 0.5 + frame / 22.0
    elif state == JUMPING:
        bob = (2, 3, 2, -2, -3, 3, 1)[frame]
        lift = (0, 0, 0, 3, 5, 0, 0)[frame]
    elif state == IDLE:
        bob = (0, 0, 1, 1, 0, 0)[frame]
        light = 0.7 + 0.3 * math.sin(frame / 6.0 * math.tau)
    elif state == DRIVING:
        bob, phase, recoil = frame % 2, frame * 2, 0
    elif state == SMASHING:
        swing = (0.0, 0.1, 0.0, -0.1, 0.4, 1.0, 1.0, 0.6, 0.3)[frame]
        bob = 2 if frame in (5, 6) else 0
    tracks(c, ox, oy, pal, phase, lift, on)
    top = hull(c, ox, oy, pal, bob, on)
    guns(c, ox, top, pal, recoil, on)
    hatch(c, ox, top, pal, open_, on)
    lamp(c, ox, top, pal, light, on)
    if swing is not None:
        hammer(c, ox, oy, top, pal, max(0.0, swing), on)


def sheet(pal):
    c = Canvas(FRAME_W * COLUMNS, FRAME_H * STATES * 2)
    for row in range(STATES * 2):
        state = row % STATES
        for frame in range(FRAMES[state]):
            draw_frame(c, frame * FRAME_W, row * FRAME_H, state, frame, pal, row >= STATES)
    return c


def main():
    content = content_folder()
    folder = os.path.join(content, "gear")
    os.makedirs(folder, exist_ok=True)
    for name, pal in PALETTES.items():
        sheet(pal).save(os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main()
