#!/usr/bin/env python3
"""Draws the glow layer's 62 textures: content/glow/<name>.png, in the renderer's load order.

The glow layer adds these onto black, so each is a soft light on a transparent ground: a round
bloom for points of light, a band for beams and strips, a small sheet of frames for the animated
ones. The spare textures are single dim pixels (they are loaded and never drawn).
Run: python3 tools/art/glow.py [content folder].
"""

import math
import os
import sys

# pixelart and the tables shared with the map tools live in the tools folder.
TOOLS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, TOOLS)

from pixelart import Canvas, content_folder  # noqa: E402

# name, shape, width, height, frames
GLOWS = [
    ("jet", "bloom", 16, 16, 4), ("hazard", "bloom", 16, 16, 1), ("platform", "haze", 640, 50, 1),
    ("spare1", "spare", 1, 1, 1), ("muzzle_flash", "bloom", 16, 16, 4), ("jitter", "bloom", 16, 16, 1),
    ("checkpoint", "bloom", 22, 30, 1), ("respawn", "bloom", 32, 32, 4), ("gunner_flash", "blast", 57, 37, 6),
    ("eyes", "bloom", 14, 6, 6), ("shock_a", "bloom", 24, 24, 4), ("shock_b", "bloom", 24, 24, 4),
    ("teleport", "column", 16, 32, 4), ("beacon", "bloom", 16, 16, 4), ("breakable", "bloom", 24, 24, 1),
    ("shot", "bloom", 8, 8, 1), ("rapid_shot", "bloom", 8, 8, 1), ("spread_shot", "bloom", 8, 8, 1),
    ("beam_shot", "band", 16, 6, 1), ("spare2", "spare", 1, 1, 1), ("heavy_shot", "bloom", 12, 12, 1),
    ("debris_beam_a", "column", 8, 32, 4), ("debris_beam_b", "column", 8, 32, 4), ("debris_base_a", "bloom", 16, 8, 4),
    ("debris_base_b", "bloom", 16, 8, 4), ("debris_cap", "bloom", 12, 8, 1), ("debris_spout", "bloom", 12, 12, 4),
    ("barrier_beam_a", "column", 8, 32, 1), ("barrier_beam_b", "band", 32, 8, 1), ("flare", "bloom", 90, 90, 1),
    ("spare3", "spare", 1, 1, 1), ("orb", "bloom", 12, 12, 1), ("pellet", "bloom", 16, 16, 1),
    ("arm_light_a", "bloom", 16, 16, 1), ("arm_light_b", "bloom", 16, 16, 1), ("arm_light_c", "bloom", 16, 16, 1),
    ("arm_light_d", "bloom", 16, 16, 1), ("sparkle", "bloom", 6, 6, 4), ("turret_side", "bloom", 12, 12, 1),
    ("lever_a", "bloom", 12, 16, 6), ("lever_b", "bloom", 12, 16, 6), ("smoke", "bloom", 32, 32, 1),
    ("proximity", "bloom", 16, 16, 8), ("missile", "bloom", 12, 12, 1), ("npc_beam", "column", 8, 32, 1),
    ("strip", "column", 48, 120, 12), ("spare4", "spare", 1, 1, 1), ("shop", "bloom", 32, 32, 1),
    ("spare5", "spare", 1, 1, 1), ("generator", "bloom", 24, 24, 1), ("chain_end", "bloom", 10, 10, 1),
    ("chain_link", "bloom", 6, 6, 1), ("charge_muzzle", "bloom", 16, 16, 4), ("crawler", "bloom", 26, 26, 1),
    ("mover", "bloom", 20, 20, 1), ("encounter", "bloom", 32, 32, 1), ("boss101_a", "bloom", 48, 48, 13),
    ("boss101_b", "bloom", 48, 48, 13), ("boss101_c", "bloom", 50, 50, 6), ("boss101_thruster", "bloom", 21, 20, 1),
    ("spark_a", "bloom", 110, 98, 1), ("spark_b", "bloom", 54, 88, 1),
]


def strength(shape, u, v, phase):
    """Light at (u, v) in -1..1 of one frame; phase 0..1 breathes the animated ones."""
    pulse = 0.8 + 0.2 * math.cos(phase * 2 * math.pi)
    if shape == "band":
        return max(0.0, 1 - abs(v)) ** 1.5 * pulse
    if shape == "haze":  # a soft wash under a hull, cut to the hull's width by its source
        return 0.35 * max(0.0, 1 - abs(v)) ** 2 * pulse
    if shape == "column":
        return max(0.0, 1 - abs(u)) ** 1.5 * pulse
    if shape == "blast":
        # A gunner's muzzle flash: a cone out to the right from the gun (a fifth of the way in, a
        # little below the middle), fading over the burst's frames.
        t = (u + 1) / 2
        if t < 0.2:
            return 0.0
        half = 0.6 * math.sin(math.pi * (t - 0.2) / 0.8) + 0.05
        return max(0.0, 1 - abs(v - 0.1) / half) ** 1.5 * (1 - phase)
    return max(0.0, 1 - math.hypot(u, v)) ** 2 * pulse


def draw(name, shape, w, h, frames):
    c = Canvas(w * frames, h)
    if shape == "spare":
        c.px(0, 0, (40, 40, 40, 255))
        return c
    for f in range(frames):
        for y in range(h):
            for x in range(w):
                u = (x + 0.5) / w * 2 - 1
                v = (y + 0.5) / h * 2 - 1
                a = int(255 * min(1.0, strength(shape, u, v, f / frames)))
                if a > 0:
                    c.px(f * w + x, y, (255, 255, 255, a))
    return c


def main():
    content = content_folder()
    folder = os.path.join(content, "glow")
    os.makedirs(folder, exist_ok=True)
    assert len(GLOWS) == 62
    for name, shape, w, h, frames in GLOWS:
        draw(name, shape, w, h, frames).save(os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main()
