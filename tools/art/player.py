#!/usr/bin/env python3
"""Draws the player's sheets for both sprite sets (a: standard, b: alternative): the body sheet of
colour blocks (192 x 192 each, an 8 x 8 grid of 24 x 24 cells), the arrival, teleport, hazard and
capture strips, and the shared sheets: beacon, shock, jet flame, item icons, weapon wheel and its
icons.

Run: python3 tools/art/player.py [content folder]  (writes into its player/)."""

import colorsys
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, TOOLS)
from pixelart import Canvas, mix, shade  # noqa: E402

# The content folder written into: the repository's unless the first argument names another.
ROOT = os.path.join(TOOLS, "..", "content")

WHITE = (255, 255, 255, 255)
GOLD = (255, 210, 80, 255)

SETS = {
    "a": {"suit": (60, 120, 200, 255), "visor": (120, 230, 255, 255), "skin": (230, 190, 150, 255),
          "boot": (60, 50, 40, 255), "pack": (200, 200, 210, 255)},
    "b": {"suit": (190, 80, 70, 255), "visor": (255, 220, 110, 255), "skin": (200, 160, 120, 255),
          "boot": (50, 40, 60, 255), "pack": (150, 150, 170, 255)},
}


def out(*parts):
    path = os.path.join(ROOT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def figure(c, ox, oy, pal, pose=None):
    """One 24 x 24 cell of the explorer. pose keys: legs (run phase 0..7 or 'tuck', 'spread'),
    arms ('up', 'fwd', 'wall', 'climbL', 'climbR', 'lever0..4'), back (back view), pack (jet pack),
    lean (pixels forward)."""
    p = pose or {}
    suit, visor, skin, boot = pal["suit"], pal["visor"], pal["skin"], pal["boot"]
    lean = p.get("lean", 0)
    legs = p.get("legs")
    # legs
    if legs == "tuck":
        c.rect(ox + 8, oy + 16, 3, 3, shade(suit, 0.8))
        c.rect(ox + 13, oy + 16, 3, 3, shade(suit, 0.8))
        c.rect(ox + 7, oy + 18, 5, 2, boot)
        c.rect(ox + 13, oy + 18, 5, 2, boot)
    elif legs == "spread":
        c.rect(ox + 6, oy + 17, 3, 5, shade(suit, 0.8))
        c.rect(ox + 15, oy + 17, 3, 5, shade(suit, 0.8))
        c.rect(ox + 5, oy + 21, 4, 2, boot)
        c.rect(ox + 15, oy + 21, 4, 2, boot)
    elif isinstance(legs, int):
        swing = [0, 2, 3, 2, 0, -2, -3, -2][legs % 8]
        c.rect(ox + 10 + swing, oy + 17, 3, 4, shade(suit, 0.8))
        c.rect(ox + 11 - swing, oy + 17, 3, 4, shade(suit, 0.7))
        c.rect(ox + 9 + swing, oy + 21, 5, 2, boot)
        c.rect(ox + 10 - swing, oy + 21, 5, 2, shade(boot, 1.3))
    else:
        c.rect(ox + 8, oy + 17, 3, 5, shade(suit, 0.8))
        c.rect(ox + 13, oy + 17, 3, 5, shade(suit, 0.8))
        c.rect(ox + 7, oy + 21, 5, 2, boot)
        c.rect(ox + 13, oy + 21, 5, 2, boot)
    # jet pack behind the body
    if p.get("pack"):
        c.rect(ox + 4 + lean, oy + 10, 3, 7, pal["pack"])
        c.px(ox + 5 + lean, oy + 17, GOLD)
    # body
    c.rect(ox + 7 + lean, oy + 10, 10, 8, suit)
    c.rect(ox + 7 + lean, oy + 15, 10, 1, shade(suit, 0.7))
    # arms
    arms = p.get("arms", "")
    arm = shade(suit, 0.9)
    if arms == "up":
        c.rect(ox + 5 + lean, oy + 5, 2, 6, arm)
        c.rect(ox + 17 + lean, oy + 5, 2, 6, arm)
    elif arms == "fwd":
        c.rect(ox + 5 + lean, oy + 11, 2, 6, arm)
        c.rect(ox + 17 + lean, oy + 12, 6, 2, arm)
        c.rect(ox + 21 + lean, oy + 11, 2, 3, (90, 90, 100, 255))
    elif arms == "wall":
        c.rect(ox + 17 + lean, oy + 7, 2, 6, arm)
        c.rect(ox + 19 + lean, oy + 6, 2, 3, skin)
        c.rect(ox + 5 + lean, oy + 11, 2, 6, arm)
    elif arms in ("climbL", "climbR"):
        left_up = arms == "climbL"
        c.rect(ox + 5, oy + (4 if left_up else 9), 2, 7, arm)
        c.rect(ox + 17, oy + (9 if left_up else 4), 2, 7, arm)
    elif arms.startswith("lever"):
        k = int(arms[5:])
        c.rect(ox + 5 + lean, oy + 11, 2, 6, arm)
        c.rect(ox + 17 + lean, oy + 8 + k, 5, 2, arm)
    else:
        c.rect(ox + 5 + lean, oy + 11, 2, 6, arm)
        c.rect(ox + 17 + lean, oy + 11, 2, 6, arm)
    # head
    hy = oy + 3
    c.rect(ox + 7 + lean, hy, 10, 8, skin if not p.get("back") else shade(suit, 1.1))
    c.frame(ox + 7 + lean, hy, 10, 8, shade(skin, 0.6))
    if not p.get("back"):
        look = p.get("look", 0)
        c.rect(ox + 10 + lean + look, hy + 3, 6, 3, visor)
        c.px(ox + 11 + lean + look, hy + 3, WHITE)
    else:
        c.rect(ox + 9, hy + 2, 6, 4, shade(suit, 0.8))
    c.px(ox + 12 + lean, hy - 1, shade(suit, 1.2))
    c.px(ox + 12 + lean, hy - 2, GOLD)
    if p.get("talk"):
        c.rect(ox + 18, oy + 2, 4, 3, WHITE)
        c.px(ox + 18, oy + 5, WHITE)


def block(c, bx, by, pal):
    """One colour block: the pose grid the drawing reads."""
    for costume in (0, 1):
        r = 24 * costume
        pack = costume == 1
        figure(c, bx + 24, by + r, pal, {"arms": "fwd", "pack": pack})            # shoot stance
        figure(c, bx + 48, by + r, pal, {"legs": "tuck", "arms": "up", "pack": pack})  # jump
        figure(c, bx + 72, by + r, pal, {"legs": "spread", "arms": "wall", "pack": pack})  # wall slide
        figure(c, bx + 144, by + r, pal, {"talk": True, "look": -1, "pack": pack})  # talk / turn
        for k in range(8):                                                          # run
            figure(c, bx + 24 * k, by + 48 + r, pal, {"legs": k, "lean": 1, "pack": pack})
    figure(c, bx, by, pal, {})                                                      # stand
    # dash: a leaning body with speed lines
    figure(c, bx + 96, by, pal, {"legs": "spread", "lean": 2, "arms": "fwd"})
    for y in (8, 13, 18):
        c.hline(bx + 97, bx + 101, by + y, shade(pal["visor"], 0.9))
    # hover shares its cell with the first costume run frame; give it the pack and the tucked legs
    c.rect(bx, by + 72, 24, 24, (0, 0, 0, 0))
    figure(c, bx, by + 72, pal, {"legs": "tuck", "pack": True, "arms": "up"})
    for k in range(8):                                                              # climb
        figure(c, bx + 24 * k, by + 96, pal, {"back": True, "arms": "climbL" if k % 2 else "climbR",
                                              "legs": "spread" if k % 4 < 2 else None})
    # the back view shares the first climb cell
    c.rect(bx, by + 96, 24, 24, (0, 0, 0, 0))
    figure(c, bx, by + 96, pal, {"back": True})
    for k in range(5):                                                              # lever pose
        figure(c, bx + 24 * k, by + 144, pal, {"arms": "lever%d" % k})


def recolour(pal, hue=None, white=False, glow=None):
    def f(col):
        if white:
            return mix(col, WHITE, 0.8)
        r, g, b, a = col
        if hue is not None:
            h, l, s = colorsys.rgb_to_hls(r / 255, g / 255, b / 255)
            r2, g2, b2 = colorsys.hls_to_rgb((h + hue) % 1.0, min(1.0, l * 1.1), max(s, 0.6))
            col = (int(r2 * 255), int(g2 * 255), int(b2 * 255), a)
        if glow is not None:
            col = mix(col, glow, 0.45)
        return col
    return {k: f(v) for k, v in pal.items()}


def body_sheet(name, pal):
    c = Canvas(576, 768)
    block(c, 0, 0, pal)                                   # normal
    block(c, 192, 0, recolour(pal, white=True))          # flash
    for i in range(6):                                   # power-up colours
        bx, by = 192 * (i % 3), 192 * (1 + i // 3)
        block(c, bx, by, recolour(pal, hue=i / 6.0))
    for i, strength in enumerate((1.0, 0.7, 0.4)):       # shield 3, 2, 1
        glow = (80, int(200 * strength) + 40, 255, 255)
        block(c, 192 * i, 576, recolour(pal, glow=glow))
    c.save(out("player", "body_%s.png" % name))


def respawn_strip(name, pal):
    c = Canvas(26 * 24, 36)
    for f in range(24):
        ox = f * 26
        t = f / 23.0
        beam = max(1, int(12 * (1 - t)))
        for y in range(36):
            a = int(200 * (1 - t)) + 40
            c.hline(ox + 13 - beam, ox + 13 + beam, y, (*pal["visor"][:3], min(255, a)))
        if f >= 10:
            figure(c, ox + 1, 12, pal, {})
    c.save(out("player", "respawn_%s.png" % name))


def teleport_strip(name, pal):
    c = Canvas(48 * 13, 96)
    for row, appearing in ((0, True), (48, False)):
        for f in range(13):
            t = f / 12.0
            vis = t if appearing else 1 - t
            ox = f * 48
            if vis > 0.3:
                figure(c, ox + 12, row + 12, recolour(pal, white=vis < 0.7), {})
            for k in range(int(12 * (1 - abs(vis - 0.5) * 2)) + 2):
                x = ox + 24 + ((k * 7 + f * 3) % 20) - 10
                y = row + 8 + ((k * 11 + f * 5) % 32)
                c.px(x, y, WHITE)
    c.save(out("player", "teleport_%s.png" % name))


def hazard_strip(name, pal):
    c = Canvas(16 * 9, 16)
    for f in range(9):
        ox = f * 16
        h = 14 - f
        if h > 0:
            c.rect(ox + 5, 16 - h, 6, h, shade(pal["suit"], 1 - f * 0.08))
            c.rect(ox + 5, 16 - h, 6, min(4, h), pal["skin"])
        for k in range(f + 2):
            c.px(ox + (k * 5 + f) % 16, 15 - (k * 3 + f) % 10, (255, 140 - 10 * f, 40, 255))
    c.save(out("player", "hazard_%s.png" % name))


def reward_strip(name, pal):
    c = Canvas(16 * 13, 16)
    for f in range(13):
        ox = f * 16
        lift = min(6, f // 2)
        c.rect(ox + 5, 6 - lift + 6, 6, 4, pal["suit"])
        c.rect(ox + 5, 2 - lift + 6, 6, 4, pal["skin"])
        c.rect(ox + 7, 3 - lift + 6, 3, 1, pal["visor"])
        c.rect(ox + 3, 1 - lift + 6, 2, 4, shade(pal["suit"], 0.9))
        c.rect(ox + 11, 1 - lift + 6, 2, 4, shade(pal["suit"], 0.9))
        if f > 0:
            c.frame(ox + 1, 0, 14, 16, (255, 230, 120, 120 + 10 * f))
    c.save(out("player", "reward_%s.png" % name))


def shared_sheets():
    beacon = Canvas(48 * 7, 48)
    for f in range(7):
        ox = f * 48
        beacon.rect(ox + 22, 30, 4, 12, (150, 150, 160, 255))
        beacon.rect(ox + 18, 40, 12, 3, (100, 100, 110, 255))
        beacon.disc(ox + 24, 28, 3, (255, 80 + 25 * f, 80, 255))
        beacon.disc(ox + 24, 28, 5 + f, (255, 200, 120, 60))
    beacon.save(out("player", "beacon.png"))

    shock = Canvas(96, 48)
    for f in range(2):
        ox = f * 48
        for k in range(6):
            x0, y0 = ox + 12 + (k * 5 + f * 7) % 24, 10 + (k * 7) % 28
            shock.line(x0, y0, x0 + 4 - 8 * ((k + f) % 2), y0 + 6, (160, 220, 255, 255))
        shock.rect(ox + 18, 14, 12, 20, (220, 240, 255, 160))
    shock.save(out("player", "shock.png"))

    flame = Canvas(24, 11)
    for f in range(4):
        ox = f * 6
        length = 6 + (f * 3) % 5
        flame.rect(ox + 1, 0, 4, length, (255, 160, 40, 255))
        flame.rect(ox + 2, 0, 2, length + 1, (255, 240, 160, 255))
    flame.save(out("player", "flame.png"))

    # The item icons (player/item_icons) are drawn by art/objects/pickups.py, with the pickups.

    extra = Canvas(32, 32)
    figure(extra, 4, 4, SETS["a"], {"arms": "up"})
    extra.save(out("player", "extra.png"))

    wheel = Canvas(60, 32)
    wheel.ellipse(30, 16, 29, 15, (30, 30, 40, 200))
    wheel.ellipse(30, 16, 26, 12, (60, 60, 80, 220))
    wheel.save(out("player", "wheel.png"))

    weapons = Canvas(24 * 12, 48)
    for col in range(12):
        for row in (0, 1):
            ox, oy = col * 24, row * 24
            body = (200, 200, 210, 255) if row else (140, 140, 150, 255)
            weapons.rect(ox + 4, oy + 10, 14, 5, body)
            weapons.rect(ox + 6, oy + 15, 3, 4, shade(body, 0.7))
            weapons.rect(ox + 18, oy + 11, 2 + col % 4, 3, shade(body, 0.8))
            hue = colorsys.hsv_to_rgb(col / 12.0, 0.8, 1.0)
            weapons.rect(ox + 8, oy + 7, 4, 3, (int(hue[0] * 255), int(hue[1] * 255), int(hue[2] * 255), 255))
            if row:
                weapons.frame(ox, oy, 24, 24, GOLD)
    weapons.save(out("player", "weapon_icons.png"))


def main():
    global ROOT
    if len(sys.argv) > 1:
        ROOT = sys.argv[1]
    for name, pal in SETS.items():
        body_sheet(name, pal)
        respawn_strip(name, pal)
        teleport_strip(name, pal)
        hazard_strip(name, pal)
        reward_strip(name, pal)
    shared_sheets()


if __name__ == "__main__":
    main()
