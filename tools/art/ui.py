#!/usr/bin/env python3
"""Draws the HUD, menu and credits pictures in the sizes the game reads from them:

  content/ui/      hud_sheet (8x4: columns 0-2 health colours, 3 energy, 4 empty, 5-7 the throwable
                   icon), hud_countdown (two 76x20 frames), hud_keypad (286x468, twelve keys),
                   hud_key (90x90 key highlight), hud_bar (700x96: normal, alternate and upper-half
                   rows of 32), menu_cell (26x24 item grid cell), warp_map (1100x500 picture of the
                   world whose stations lie where the warp menu puts its icons), warp_icons (7x8
                   cells: icon and highlight columns, three icon rows and the objective marker)
  content/credits/ opening (nine 320x180 frames, five in the top row), backdrop (320x180) and four
                   320x180 star layers, each holding one star on a transparent picture

Run: python3 tools/art/ui.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder, hash01, mix, out_path, shade  # noqa: E402

WHITE = (255, 255, 255, 255)
INK = (20, 18, 30, 255)
EMBER = (255, 150, 50, 255)
GOLD = (250, 210, 90, 255)

# Warp destinations: offsets from the screen centre, as the warp menu places its icons.
WARP_OFFSETS = [(72, -95), (132, -3), (257, 104), (-243, -83), (-108, -15), (-284, 77), (-164, 97), (-88, 133)]
WARP_MAP_TOP_LEFT = (90, 140)  # screen point of the map picture's top-left corner
WARP_MAP_SIZE = (1100, 500)


def hud_sheet(content):
    c = Canvas(8, 4)
    columns = [(90, 230, 90), (240, 200, 60), (230, 60, 50), (80, 190, 255), (50, 50, 60)]
    for x, col in enumerate(columns):
        for y in range(4):
            c.px(x, y, shade(col, 1.15 if y == 0 else (0.8 if y == 3 else 1.0)))
    # The throwable: a round bomb with a fuse, 3x4 texels.
    bomb = [".F.", "BBB", "BBB", ".B."]
    for y, row in enumerate(bomb):
        for x, ch in enumerate(row):
            if ch == "B":
                c.px(5 + x, y, (70, 70, 80, 255) if y < 3 else (40, 40, 50, 255))
            elif ch == "F":
                c.px(5 + x, y, EMBER)
    c.save(out_path(content, "ui", "hud_sheet.png"))


def countdown(content):
    c = Canvas(152, 20)
    for f, edge in enumerate([(90, 200, 255, 255), (255, 120, 60, 255)]):
        ox = f * 76
        c.rect(ox, 0, 76, 20, (10, 12, 24, 230))
        c.frame(ox, 0, 76, 20, edge)
        c.frame(ox + 1, 1, 74, 18, shade(edge, 0.5))
    c.save(out_path(content, "ui", "hud_countdown.png"))


def keypad(content):
    c = Canvas(286, 468)
    c.rect(0, 0, 286, 468, (30, 34, 48, 255))
    c.frame(0, 0, 286, 468, (120, 130, 160, 255))
    c.frame(3, 3, 280, 462, (60, 66, 90, 255))
    # The code window at the top.
    c.rect(20, 20, 246, 70, (8, 10, 16, 255))
    c.frame(20, 20, 246, 70, (90, 200, 120, 255))
    # Keys: centres at (143 + dx, 234 + dy).
    for row, dy in enumerate((-105, -7, 91, 189)):
        for col, dx in enumerate((-98, 0, 98)):
            cx, cy = 143 + dx, 234 + dy
            face = (70, 76, 100, 255)
            if row == 3 and col == 0:
                face = (110, 50, 50, 255)
            if row == 3 and col == 2:
                face = (50, 110, 60, 255)
            c.rect(cx - 40, cy - 40, 80, 80, shade(face, 0.6))
            c.rect(cx - 38, cy - 40, 76, 74, face)
            c.hline(cx - 38, cx + 37, cy - 40, shade(face, 1.4))
    c.save(out_path(content, "ui", "hud_keypad.png"))


def key_highlight(content):
    c = Canvas(90, 90)
    for i in range(4):
        a = 255 - i * 50
        c.frame(i, i, 90 - 2 * i, 90 - 2 * i, (255, 220, 90, a))
    c.save(out_path(content, "ui", "hud_key.png"))


def boss_bar(content):
    c = Canvas(700, 96)
    rows = [((220, 60, 40), (255, 140, 60)), ((90, 110, 230), (160, 200, 255)), ((250, 200, 60), (255, 250, 180))]
    for r, (low, high) in enumerate(rows):
        for y in range(32):
            t = abs(y - 12) / 20.0
            col = mix(high, low, min(1.0, t))
            if y in (0, 31):
                col = shade(low, 0.5)
            c.hline(0, 699, r * 32 + y, col)
        for x in range(0, 700, 35):  # faint segment marks
            c.vline(x, r * 32 + 4, r * 32 + 27, shade(low, 0.8))
    c.save(out_path(content, "ui", "hud_bar.png"))


def menu_cell(content):
    c = Canvas(26, 24)
    c.frame(0, 0, 26, 24, WHITE)
    c.frame(1, 1, 24, 22, (255, 255, 255, 120))
    for x, y in ((0, 0), (25, 0), (0, 23), (25, 23)):
        c.px(x, y, (0, 0, 0, 0))
    c.save(out_path(content, "ui", "menu_cell.png"))


def warp_map(content):
    w, h = WARP_MAP_SIZE
    c = Canvas(w, h)
    ox, oy = WARP_MAP_TOP_LEFT
    points = [(640 + dx - ox + 14, 360 + dy - oy + 16) for dx, dy in WARP_OFFSETS]
    sea = (14, 30, 52, 255)
    land = (60, 78, 54, 255)
    rock = (92, 84, 70, 255)
    c.rect(0, 0, w, h, sea)
    # Land: blobs around the stations, lumpy at the edges.
    for y in range(h):
        for x in range(w):
            best = 0.0
            for i, (px, py) in enumerate(points):
                d = math.hypot(x - px, (y - py) * 1.3)
                best = max(best, 1.0 - d / (150 + 40 * hash01(i, 7)))
            best += (hash01(x // 12, y // 12, 3) - 0.5) * 0.25
            if best > 0.05:
                col = land if best < 0.55 else rock
                if hash01(x // 4, y // 4, 11) < 0.08:
                    col = shade(col, 1.15)
                c.px(x, y, col)
            elif hash01(x, y, 5) < 0.004:
                c.px(x, y, (60, 90, 130, 255))  # glints on the water
    # Paths between the stations in story order.
    order = [1, 0, 2, 4, 3, 5, 6, 7, 4]
    for a, b in zip(order, order[1:]):
        (x0, y0), (x1, y1) = points[a], points[b]
        steps = int(math.hypot(x1 - x0, y1 - y0) / 6)
        for s in range(steps):
            t = s / max(1, steps)
            x, y = int(x0 + (x1 - x0) * t), int(y0 + (y1 - y0) * t)
            if s % 2 == 0:
                c.rect(x - 1, y - 1, 3, 3, (220, 200, 150, 255))
    for px, py in points:
        c.disc(px, py, 22, (30, 30, 40, 160))
    c.frame(0, 0, w, h, (140, 150, 170, 255))
    c.save(out_path(content, "ui", "warp_map.png"))


def warp_icons(content):
    c = Canvas(14, 32)
    tints = [(120, 220, 255, 255), (255, 200, 90, 255), (200, 130, 255, 255)]
    for r, tint in enumerate(tints):
        oy = r * 8
        # The station: a ringed tower.
        c.rect(2, oy + 1, 3, 6, tint)
        c.rect(1, oy + 6, 5, 2, shade(tint, 0.6))
        c.px(3, oy, WHITE)
        # The highlight: a bright frame around the same cell.
        c.frame(7, oy, 7, 8, WHITE)
        c.frame(8, oy + 1, 5, 6, (255, 255, 160, 200))
    # Objective marker: a downward arrow.
    for y in range(5):
        c.hline(7 + y // 2, 13 - y // 2, 24 + y, (255, 90, 60, 255))
    c.rect(9, 29, 3, 3, (255, 90, 60, 255))
    c.save(out_path(content, "ui", "warp_icons.png"))


def sky(c, ox, oy, t):
    """Night sky over the ember hills; t 0..1 brightens the horizon."""
    for y in range(180):
        col = mix((6, 8, 22), (60 + int(120 * t), 30 + int(40 * t), 40), (y / 180.0) ** 2)
        c.hline(ox, ox + 319, oy + y, col)
    for i in range(60):
        x, y = int(hash01(i, 1) * 320), int(hash01(i, 2) * 110)
        c.px(ox + x, oy + y, (200, 200, 230, 255))
    for x in range(320):
        hill = 140 + int(12 * math.sin(x / 23.0) + 8 * math.sin(x / 7.3 + 1))
        c.vline(ox + x, oy + hill, oy + 179, (16, 12, 20, 255))


def credits_art(content):
    sheet = Canvas(1600, 360)
    for f in range(9):
        ox, oy = (f % 5) * 320, (f // 5) * 180
        sky(sheet, ox, oy, f / 8.0)
        # A rising ember grows with each frame.
        r = 3 + f * 3
        sheet.disc(ox + 160, oy + 150 - f * 8, r, EMBER)
        sheet.disc(ox + 160, oy + 150 - f * 8, max(1, r - 3), GOLD)
    sheet.save(out_path(content, "credits", "opening.png"))
    back = Canvas(320, 180)
    sky(back, 0, 0, 1.0)
    back.save(out_path(content, "credits", "backdrop.png"))
    for k, (x, y) in enumerate([(40, 30), (270, 22), (110, 70), (215, 95)]):
        star = Canvas(320, 180)
        for d in range(-4, 5):
            a = 255 - abs(d) * 50
            star.px(x + d, y, (255, 240, 200, a))
            star.px(x, y + d, (255, 240, 200, a))
        star.disc(x, y, 1, WHITE)
        star.save(out_path(content, "credits", f"star{k + 1}.png"))


def main():
    content = content_folder()
    hud_sheet(content)
    countdown(content)
    keypad(content)
    key_highlight(content)
    boss_bar(content)
    menu_cell(content)
    warp_map(content)
    warp_icons(content)
    credits_art(content)


if __name__ == "__main__":
    main()
