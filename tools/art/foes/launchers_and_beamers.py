#!/usr/bin/env python3
"""Draws the sheets of the flyer launcher and its flyer, the segmented bouncing foe, the two beam
casters, the deflecting shooter and the hanging bomber in the frame sizes the game reads (frames run
across; content/foes/<name>.png).

  foe146 36x32, two rows (flying left, flying right); the launcher shows the same sheet
  foe146_rotor 5 x 32x16; foe146_under 32x32 (the hanging pod, drawn from its top edge)
  bigfoe144 7 x 3 rows of 32x32 (body frames, head frames flying/turning, tail frames)
  foe148 7 x 4 rows of 25x28 (hovering with its kick, warning, opening, beaming); foe148_glow 25x25;
         foe148_beam 13x1; foe148_beam_light 8x1; foe148_glow_light 16x1
  foe150 2 x 3 rows of 48x32 (walking, turning, firing); foe150_turret 3 x 2 rows of 17x17;
         foe150_beam 12x1; foe150_light 42x66
  foe155 4 x 3 rows of 41x46 (firing, turning, walking); foe155_flash 5 x 22x20
  foe157 5 x 32x32 (hanging, then the four throw frames); foe157_rope 36x1024 (the thread at x 20)

Run: python3 tools/art/foes/launchers_and_beamers.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, mix, save_sheets  # noqa: E402

OUTLINE = (20, 14, 24, 255)
WHITE = (255, 255, 255, 255)
STEEL = (128, 136, 156)
DARK = (58, 60, 78)
RUST = (170, 84, 48)
AMBER = (240, 176, 60)
EYE = (255, 70, 60)
TEAL = (60, 170, 170)
VIOLET = (130, 80, 170)
BEAM = (150, 230, 255)


def flyer():
    c = Canvas(36, 64)
    for row in range(2):
        oy = row * 32
        c.ellipse(18, oy + 16, 14, 8, RUST)
        c.ellipse(18, oy + 13, 10, 4, mix(RUST, WHITE, 0.35))
        nose = 31 if row == 1 else 4  # the nose on the flying side
        c.disc(nose, oy + 16, 3, DARK)
        c.px(nose + (1 if row == 1 else -1), oy + 15, EYE)
        c.vline(18, oy + 4, oy + 8, DARK)
    c.outline(OUTLINE)
    return c


def flyer_rotor():
    c = Canvas(5 * 32, 16)
    for f in range(5):
        ox = f * 32
        half = int(14 * abs(math.cos(f * math.pi / 5))) + 2
        c.hline(ox + 16 - half, ox + 16 + half, 14, STEEL)
        c.rect(ox + 15, 12, 3, 4, DARK)
    return c


def flyer_under():
    c = Canvas(32, 32)
    c.rect(14, 0, 4, 6, DARK)
    c.ellipse(16, 10, 6, 5, STEEL)
    c.px(16, 13, AMBER)
    c.outline(OUTLINE)
    return c


def segmented():
    c = Canvas(7 * 32, 3 * 32)
    for f in range(7):
        ox = f * 32
        # body: a ring segment whose plates pulse
        swell = (0, 1, 2, 3, 2, 1, 0)[f]
        c.disc(ox + 16, 16, 10 + swell // 2, VIOLET)
        c.disc(ox + 16, 16, 6, mix(VIOLET, WHITE, 0.3))
        c.disc(ox + 16, 16, 2 + swell // 2, AMBER)
        # tail: a barbed fin that sways
        sway = int(3 * math.sin(f * 2 * math.pi / 7))
        c.triangle([(ox + 4, 64 + 16), (ox + 26, 64 + 10 + sway), (ox + 26, 64 + 22 + sway)], VIOLET)
        c.line(ox + 6, 64 + 16, ox + 24, 64 + 16 + sway, mix(VIOLET, WHITE, 0.4))
    for f in range(3):
        ox = f * 32
        # head: flying, then two turning frames squashed sideways
        rx = (13, 10, 7)[f]
        c.ellipse(ox + 16, 32 + 16, rx, 13, VIOLET)
        c.ellipse(ox + 16, 32 + 12, max(rx - 4, 2), 5, mix(VIOLET, WHITE, 0.35))
        c.disc(ox + 16 + rx // 2, 32 + 14, 2, EYE)
        c.rect(ox + 16 + rx - 3, 32 + 20, 4, 2, WHITE)
    c.outline(OUTLINE)
    return c


def beam_hoverer():
    c = Canvas(7 * 25, 4 * 28)
    for state in range(4):
        for f in range(7):
            ox, oy = f * 25, state * 28
            kick = 2 if (state == 0 and 1 <= f <= 3) else 0
            c.ellipse(ox + 12, oy + 10, 10, 8, TEAL)
            c.ellipse(ox + 12, oy + 7, 6, 3, mix(TEAL, WHITE, 0.4))
            # the emitter under the body opens as it gets ready
            opening = (0, 1, 3, 4)[state]
            c.rect(ox + 8, oy + 18, 9, 3 + kick, DARK)
            if opening:
                c.rect(ox + 12 - opening, oy + 21, 2 * opening + 1, 3, BEAM if state == 3 else AMBER)
            if state == 1 and f % 2 == 1:
                c.disc(ox + 12, oy + 10, 3, EYE)  # the warning blink
            else:
                c.disc(ox + 12, oy + 10, 2, EYE)
            if kick:
                c.vline(ox + 12, oy + 24, oy + 27, AMBER)
    c.outline(OUTLINE)
    return c


def glow(w, h, color, strength=1.0):
    c = Canvas(w, h)
    cx, cy = (w - 1) / 2, (h - 1) / 2
    for y in range(h):
        for x in range(w):
            d = math.hypot((x - cx) / (w / 2), (y - cy) / (h / 2))
            a = max(0.0, 1.0 - d) ** 1.6 * strength
            if a > 0.02:
                c.px(x, y, (color[0], color[1], color[2], int(255 * a)))
    return c


def strip(w, color):
    c = Canvas(w, 1)
    for x in range(w):
        t = abs(x - (w - 1) / 2) / (w / 2)
        c.px(x, 0, mix(WHITE, color, t)[:3] + (int(255 * (1.0 - t * 0.6)),))
    return c


def walker_turret():
    body = Canvas(2 * 48, 3 * 32)
    for state in range(3):
        for f in range(2):
            ox, oy = f * 48, state * 32
            step = (1, -1)[f] if state == 0 else 0
            c = body
            c.rect(ox + 10, oy + 8, 28, 14, STEEL)
            c.rect(ox + 12, oy + 9, 24, 3, mix(STEEL, WHITE, 0.4))
            c.rect(ox + 13 + step * 2, oy + 22, 5, 9, DARK)
            c.rect(ox + 30 - step * 2, oy + 22, 5, 9, DARK)
            if state == 1:
                c.rect(ox + 21, oy + 12, 6, 6, AMBER)  # turning: the hatch shows
            else:
                c.disc(ox + 36, oy + 14, 2, EYE)
    body.outline(OUTLINE)
    turret = Canvas(3 * 17, 2 * 17)
    for row in range(2):
        for f in range(3):
            ox, oy = f * 17, row * 17
            c = turret
            c.disc(ox + 8, oy + 10, 6, DARK)
            c.disc(ox + 8, oy + 10, 3, (BEAM, AMBER, EYE)[f])
            c.rect(ox + 7, oy + 1, 3, 5, STEEL)
    turret.outline(OUTLINE)
    return body, turret


def deflector():
    c = Canvas(4 * 41, 3 * 46)
    for state in range(3):
        for f in range(4):
            ox, oy = f * 41, state * 46
            stride = (0, 3, 0, -3)[f] if state == 2 else 0
            c.rect(ox + 12 + stride, oy + 34, 6, 11, DARK)
            c.rect(ox + 23 - stride, oy + 34, 6, 11, DARK)
            c.rect(ox + 8, oy + 8, 25, 27, STEEL)
            c.rect(ox + 10, oy + 10, 21, 4, mix(STEEL, WHITE, 0.45))
            c.rect(ox + 8, oy + 24, 25, 3, RUST)
            if state == 1:
                c.rect(ox + 18, oy + 12, 5, 10, AMBER)  # turning: seen face on
            else:
                c.disc(ox + 28, oy + 16, 2, EYE)
                recoil = 2 if (state == 0 and f == 3) else 0
                c.rect(ox + 30 - recoil, oy + 18, 11, 5, DARK)  # the gun arm
    c.outline(OUTLINE)
    flash = Canvas(5 * 22, 20)
    for f in range(5):
        r = (9, 8, 6, 4, 2)[f]
        flash.disc(f * 22 + 6, 10, r, AMBER)
        flash.disc(f * 22 + 6, 10, max(r - 3, 1), WHITE)
        flash.hline(f * 22 + 6, f * 22 + 6 + 2 * r, 10, WHITE)
    return c, flash


def bomber():
    c = Canvas(5 * 32, 32)
    for f in range(5):
        ox = f * 32
        c.disc(ox + 16, 20, 10, DARK)
        c.disc(ox + 16, 18, 6, mix(DARK, WHITE, 0.3))
        c.disc(ox + 13, 20, 2, EYE)
        c.disc(ox + 19, 20, 2, EYE)
        c.vline(ox + 16, 2, 10, STEEL)  # where the thread holds it
        # the throw: an arm swings round over frames 1 to 4
        if f:
            a = (-2.4, -1.4, -0.2, 0.6)[f - 1]
            x1, y1 = ox + 16 + int(11 * math.cos(a)), 20 + int(11 * math.sin(a))
            c.line(ox + 16, 20, x1, y1, STEEL)
            if f == 1:
                c.disc(x1, y1, 3, RUST)  # the bomb in hand
    c.outline(OUTLINE)
    rope = Canvas(36, 1024)
    for y in range(1024):
        c2 = STEEL if (y // 6) % 2 else mix(STEEL, WHITE, 0.3)
        rope.px(20, y, c2)
        rope.px(21, y, DARK)
    return c, rope


def sheets():
    body, turret = walker_turret()
    deflect, flash = deflector()
    bomb, rope = bomber()
    return {
        "foe146": flyer(),
        "foe146_rotor": flyer_rotor(),
        "foe146_under": flyer_under(),
        "bigfoe144": segmented(),
        "foe148": beam_hoverer(),
        "foe148_glow": glow(25, 25, BEAM),
        "foe148_beam": strip(13, BEAM),
        "foe148_beam_light": strip(8, BEAM),
        "foe148_glow_light": strip(16, BEAM),
        "foe150": body,
        "foe150_turret": turret,
        "foe150_beam": strip(12, EYE),
        "foe150_light": glow(42, 66, EYE, 0.7),
        "foe155": deflect,
        "foe155_flash": flash,
        "foe157": bomb,
        "foe157_rope": rope,
    }


def main():
    save_sheets(sheets(), os.path.join(content_folder(), "foes"))


if __name__ == "__main__":
    main()
