#!/usr/bin/env python3
"""Draws the burrowing wyrm's sheets in the sizes the game reads (content/bosses/<name>.png).

  wyrm_head     50x52 frames, 18 across; rows 0..4 are its looks (0 at rest, 1 climbing and idle,
                2 spitting a fan, 3 letting out hornets, 4 spitting a volley and striking); rows 5..9
                are the same rows as white silhouettes (the hit flash). Drawn facing right; the game
                mirrors it. The head's pivot is at (25, 32).
  wyrm_segment  22x10, one ring of the body, centred on (11, 5)

Run: python3 tools/art/bosses/wyrm.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, hash01, mix, shade, silhouette  # noqa: E402

OUTLINE = (26, 16, 20, 255)
WHITE = (255, 255, 255, 255)
HIDE = (122, 84, 64)
HIDE_LIGHT = (176, 128, 92)
PLATE = (84, 92, 70)
PLATE_LIGHT = (132, 146, 104)
MAW = (70, 14, 22)
TOOTH = (236, 226, 196)
EYE = (255, 214, 70)
SPIT = (150, 230, 90)

FW, FH = 50, 52
COLS, ROWS = 18, 5


def mouth_for(row, frame):
    """How far the jaw hangs open (0 shut .. 1 wide) in a row's frame."""
    if row == 0:
        return 0.1 * (frame % 3)
    if row == 1:
        return 0.15 + 0.15 * math.sin(frame * 1.3)
    if row == 2:
        return min(1.0, frame / 4.0) if frame <= 4 else 1.0 - (frame - 4) * 0.3
    if row == 3:
        return 0.6 + 0.4 * ((frame % 3) / 2.0)
    return 0.5 + 0.5 * abs(math.sin(frame * 0.8))


def draw_head(c, ox, oy, row, frame):
    """One head: a plated dome over a hinged jaw, facing right; bob moves it a pixel or two."""
    bob = int(round(math.sin(frame * 0.9 + row) * 1.5))
    cx, cy = ox + 24, oy + 30 + bob
    open_ = max(0.0, min(1.0, mouth_for(row, frame)))
    # neck stub joining the body below
    c.rect(cx - 8, cy + 8, 16, oy + FH - (cy + 8), HIDE)
    # skull
    c.ellipse(cx, cy - 4, 17, 13, OUTLINE)
    c.ellipse(cx, cy - 4, 16, 12, HIDE)
    c.ellipse(cx - 3, cy - 8, 10, 6, HIDE_LIGHT)
    # back plates
    for i in range(4):
        px = cx - 14 + i * 6
        py = cy - 15 + abs(i - 1)
        c.rect(px, py, 5, 4, PLATE)
        c.hline(px, px + 4, py, PLATE_LIGHT)
    # the maw opens on the right
    gap = int(2 + open_ * 10)
    mx = cx + 6
    c.rect(mx, cy - 2, 13, gap, MAW)
    for t in range(3):
        c.px(mx + 2 + t * 4, cy - 2, TOOTH)
        c.px(mx + 2 + t * 4, cy - 1, TOOTH)
        c.px(mx + 4 + t * 4, cy - 3 + gap, TOOTH)
    # jaw
    c.rect(cx - 10, cy - 2 + gap, 28, 6, OUTLINE)
    c.rect(cx - 9, cy - 1 + gap, 26, 4, HIDE)
    c.hline(cx - 9, cx + 16, cy - 1 + gap, HIDE_LIGHT)
    # eyes
    c.rect(cx + 4, cy - 10, 3, 3, OUTLINE)
    c.px(cx + 5, cy - 9, EYE)
    c.rect(cx - 2, cy - 11, 3, 3, OUTLINE)
    c.px(cx - 1, cy - 10, EYE)
    # what leaves the mouth
    if row in (2, 4) and open_ > 0.6:
        for k in range(3 + frame % 3):
            sx = mx + 13 + k * 3
            sy = cy - 1 + int(hash01(row, frame, k) * gap)
            c.disc(sx, sy, 1, SPIT)
    if row == 3 and open_ > 0.7:
        c.disc(mx + 14, cy + gap // 2, 2, (240, 200, 60, 255))


def head_sheet():
    c = Canvas(FW * COLS, FH * ROWS * 2)
    for row in range(ROWS):
        for frame in range(COLS):
            draw_head(c, frame * FW, row * FH, row, frame)
    for row in range(ROWS):
        silhouette(c, 0, row * FH, FW * COLS, FH, c, 0, (row + ROWS) * FH)
    return c


def segment():
    c = Canvas(22, 10)
    c.ellipse(11, 5, 10, 4, OUTLINE)
    c.ellipse(11, 5, 9, 3, HIDE)
    c.hline(4, 17, 3, HIDE_LIGHT)
    for x in (6, 11, 16):
        c.vline(x, 2, 7, shade(HIDE, 0.7))
    c.rect(8, 0, 6, 2, PLATE)
    c.hline(8, 13, 0, mix(PLATE, PLATE_LIGHT, 0.6))
    return c


def main():
    content = content_folder()
    out = os.path.join(content, "bosses")
    os.makedirs(out, exist_ok=True)
    head_sheet().save(os.path.join(out, "wyrm_head.png"))
    segment().save(os.path.join(out, "wyrm_segment.png"))
    print("art/bosses/wyrm: wyrm_head, wyrm_segment")


if __name__ == "__main__":
    main()
