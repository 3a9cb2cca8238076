#!/usr/bin/env python3
"""Draws the gatehouse crusher and the conveyor hall's maw (content/bosses/<name>.png).

  crusher_body     81x46 frames, 21 across; row r is action r (0 shoot, 1 leap, 2 charge, 3 taunt,
                   4 stunned, 5 wind-up); rows 6..11 (from y 276) are the same as white silhouettes
                   (the hit flash). Drawn facing right; the game mirrors it. The feet stand on the
                   frame's bottom edge; its cannon points right at about (58, 30).
  crusher_eye      6 frames of 17x23 (the eye's glow while it fires; frame 0 dark)
  crusher_flare    3 frames of 33x91 (the tall light of a shot, fading)
  crusher_muzzle   8 frames of 76x85 (the muzzle flash, centred)
  maw_body         7 frames of 80x83 (0 shut .. 4 roaring, 5 and 6 the beam charged); a white copy
                   83 lower. It faces left; its mouth is at about (29, 58).
  maw_link         6x30 (one chain link)
  maw_beam         16x10 (the beam, stretched along its aim from its left end)
  maw_section      32x48 (the wall machinery beside the maw, broken by its defeat)

Run: python3 tools/art/bosses/crusher_and_maw.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, hash01, mix, save_sheets, shade, whole_silhouette  # noqa: E402

OUTLINE = (22, 16, 20, 255)
WHITE = (255, 255, 255, 255)
HIDE = (126, 96, 70, 255)
HIDE_LIGHT = (176, 140, 96, 255)
PLATE = (92, 98, 116, 255)
PLATE_LIGHT = (150, 160, 182, 255)
DARK = (44, 42, 54, 255)
FURNACE = (255, 170, 60, 255)
STAR = (255, 240, 120, 255)

CR_W, CR_H, CR_COLS, CR_ROWS = 81, 46, 21, 6
MAW_W, MAW_H, MAW_FRAMES = 80, 83, 7


def whiten(src):
    out = Canvas(src.width, src.height)
    whole_silhouette(src, out, 0, 0)
    return out


# --- the crusher -----------------------------------------------------------------------------


def crusher_frame(action, frame):
    """One pose: a squat armoured brute on four stubby legs, its cannon snout to the right."""
    c = Canvas(CR_W, CR_H)
    crouch, lift, lean, legs, recoil, stars, arms = 0, 0, 0, 0.0, 0, False, 0
    if action == 0:  # shoot: recoil at the two shots
        recoil = 3 if frame in (6, 7, 14, 15) else 0
        crouch = 1 if frame in (6, 14) else 0
    elif action == 1:  # leap: crouch, spring, hang, land
        crouch = (3, 4, 0, 0, 0, 0, 5, 2)[frame % 8]
        lift = (0, 0, 4, 6, 6, 6, 0, 0)[frame % 8]
    elif action == 2:  # charge: a galloping cycle, leaning in
        legs = frame / 8.0
        lean = 3
    elif action == 3:  # taunt: it rears and beats its plates
        arms = (0, 2, 4, 6, 4, 2)[frame % 6]
        crouch = -1 if frame % 6 in (2, 3, 4) else 0
    elif action == 4:  # stunned: slumped, stars overhead
        crouch = 4
        stars = True
    elif action == 5:  # wind-up: pawing, lowered head
        legs = (frame % 4) / 8.0
        crouch = 2
        lean = 4
    base = CR_H - 1 - lift
    # legs
    for i, lx in enumerate((22, 32, 48, 58)):
        phase = math.sin((legs + i * 0.25) * 2 * math.pi) if legs else 0.0
        dx = int(round(phase * 3))
        top = base - 9 + max(crouch, 0)
        c.rect(lx + dx - 3, top, 6, base - top + 1, HIDE)
        c.rect(lx + dx - 4, base - 1, 8, 2, DARK)
    # body
    cx, cy = 40 - recoil + lean, base - 16 + max(crouch, 0)
    c.ellipse(cx, cy, 24, 11, HIDE)
    c.ellipse(cx - 2, cy - 4, 20, 6, HIDE_LIGHT)
    for k in range(4):  # back plates
        px = cx - 16 + k * 9
        c.triangle([(px, cy - 9), (px + 8, cy - 9), (px + 3, cy - 17 - (k % 2) * 2 - arms)], PLATE)
        c.line(px + 1, cy - 10, px + 3, cy - 15 - arms, PLATE_LIGHT)
    # head and cannon snout on the right
    hx, hy = cx + 20, cy - 2 + (2 if lean else 0)
    c.ellipse(hx, hy, 8, 7, PLATE)
    c.rect(hx + 4, hy - 2, 10, 5, DARK)
    c.rect(hx + 13, hy - 3, 3, 7, PLATE_LIGHT)
    c.px(hx + 1, hy - 3, FURNACE)
    c.px(hx + 2, hy - 3, FURNACE)
    # the furnace glow in its belly
    c.ellipse(cx + 2, cy + 6, 5, 2, mix(DARK, FURNACE, 0.5 + 0.5 * hash01(action, frame)))
    if stars:
        for k in range(3):
            a = frame * 0.5 + k * 2.1
            sx, sy = int(cx + math.cos(a) * 12), int(cy - 22 + math.sin(a) * 3)
            c.px(sx, sy, STAR)
            c.px(sx + 1, sy, STAR)
            c.px(sx, sy + 1, STAR)
    c.outline(OUTLINE)
    return c


def crusher_body():
    sheet = Canvas(CR_W * CR_COLS, CR_H * CR_ROWS * 2)
    for action in range(CR_ROWS):
        for frame in range(CR_COLS):
            f = crusher_frame(action, frame)
            sheet.blit(f, frame * CR_W, action * CR_H)
            sheet.blit(whiten(f), frame * CR_W, (action + CR_ROWS) * CR_H)
    return sheet


def crusher_eye():
    sheet = Canvas(17 * 6, 23)
    for f in range(1, 6):
        strength = 1.0 - (f - 1) * 0.18
        for y in range(23):
            for x in range(17):
                d = math.hypot((x - 8) / 8.0, (y - 11) / 11.0)
                if d < 1.0:
                    a = int(255 * strength * (1.0 - d) ** 1.5)
                    if a > 0:
                        sheet.px(f * 17 + x, y, (255, 190, 90, a))
    return sheet


def crusher_flare():
    sheet = Canvas(33 * 3, 91)
    for f in range(3):
        strength = 1.0 - f * 0.3
        for y in range(91):
            for x in range(33):
                d = math.hypot((x - 16) / 16.0, (y - 45) / 45.0)
                if d < 1.0:
                    a = int(220 * strength * (1.0 - d) ** 2)
                    if a > 0:
                        sheet.px(f * 33 + x, y, (255, 220, 150, a))
    return sheet


def crusher_muzzle():
    sheet = Canvas(76 * 8, 85)
    for f in range(8):
        radius = 10 + f * 4
        fade = 1.0 - f / 8.0
        for y in range(85):
            for x in range(76):
                dx, dy = x - 38, y - 42
                r = math.hypot(dx, dy)
                spikes = 0.6 + 0.4 * abs(math.cos(math.atan2(dy, dx) * 4 + f))
                if r < radius * spikes:
                    t = r / max(radius * spikes, 1)
                    color = mix((255, 255, 230), (255, 140, 40), t)
                    sheet.px(f * 76 + x, y, (color[0], color[1], color[2], int(255 * fade * (1 - t * 0.6))))
    return sheet


# --- the maw ---------------------------------------------------------------------------------


def maw_frame(frame):
    """A great iron head hanging from the right, jaw open by the frame, its mouth at the lower left."""
    c = Canvas(MAW_W, MAW_H)
    open_ = (0, 3, 6, 9, 12, 10, 10)[frame]
    # skull
    c.ellipse(44, 34, 30, 28, PLATE)
    c.ellipse(40, 28, 24, 18, PLATE_LIGHT)
    for k in range(5):  # rivets
        c.px(24 + k * 10, 12 + (k % 2) * 3, DARK)
    # brow and eye
    c.rect(16, 26, 30, 5, DARK)
    eye = FURNACE if frame < 5 else (255, 90, 60, 255)
    c.ellipse(26, 34, 5, 3, eye)
    # upper jaw over the mouth
    c.rect(14, 48, 40, 6, PLATE)
    c.hline(14, 53, 48, PLATE_LIGHT)
    # mouth, its throat glowing while it charges
    throat = mix(DARK, FURNACE, min(1.0, 0.3 + 0.11 * frame))
    c.rect(18, 54, 28, 4 + open_, throat)
    for k in range(6):  # teeth
        c.triangle([(18 + k * 5, 54), (22 + k * 5, 54), (20 + k * 5, 58)], WHITE)
    # lower jaw hanging by the frame
    jy = 58 + open_
    c.rect(16, jy, 34, 7, HIDE)
    c.hline(16, 49, jy, HIDE_LIGHT)
    for k in range(6):
        c.triangle([(19 + k * 5, jy), (23 + k * 5, jy), (21 + k * 5, jy - 4)], WHITE)
    # the neck and pipes to the right
    c.rect(66, 26, 13, 22, DARK)
    c.rect(68, 30, 11, 3, PLATE_LIGHT)
    c.rect(68, 40, 11, 3, PLATE_LIGHT)
    c.outline(OUTLINE)
    return c


def maw_body():
    sheet = Canvas(MAW_W * MAW_FRAMES, MAW_H * 2)
    for f in range(MAW_FRAMES):
        frame = maw_frame(f)
        sheet.blit(frame, f * MAW_W, 0)
        sheet.blit(whiten(frame), f * MAW_W, MAW_H)
    return sheet


def maw_link():
    c = Canvas(6, 30)
    c.rect(1, 0, 4, 30, PLATE)
    c.rect(2, 3, 2, 24, DARK)
    c.vline(1, 0, 29, PLATE_LIGHT)
    return c


def maw_beam():
    c = Canvas(16, 10)
    for y in range(10):
        t = abs(y - 4.5) / 5.0
        color = mix((255, 255, 255), (255, 80, 60), t)
        for x in range(16):
            c.px(x, y, (color[0], color[1], color[2], int(255 * (1 - t * 0.7))))
    return c


def maw_section():
    c = Canvas(32, 48)
    c.rect(0, 0, 32, 48, shade(PLATE, 0.8))
    for y in range(0, 48, 8):
        c.hline(0, 31, y, DARK)
    for x in (6, 18, 28):
        c.rect(x, 4, 3, 40, DARK)
        c.vline(x, 4, 43, PLATE_LIGHT)
    for k in range(6):
        c.px(int(hash01(k, 1) * 30) + 1, int(hash01(k, 2) * 46) + 1, FURNACE)
    return c


def sheets():
    return {
        "crusher_body": crusher_body(),
        "crusher_eye": crusher_eye(),
        "crusher_flare": crusher_flare(),
        "crusher_muzzle": crusher_muzzle(),
        "maw_body": maw_body(),
        "maw_link": maw_link(),
        "maw_beam": maw_beam(),
        "maw_section": maw_section(),
    }


def main():
    save_sheets(sheets(), os.path.join(content_folder(), "bosses"))


if __name__ == "__main__":
    main()
