"""Finale: the ending's scene after the final boss. The level's setup sets out the cut-scene sprites
(the waking hero, the banner, the lantern) and the scene's own controller builds the crowd; the player
only watches. Only the ending leads here, so it has no place on the area map and no door."""

from levelkit import Room
from rooms._shared import NAMES, PARALLAX

NAME = NAMES.LevelNameFinale
MAP_PLACE = None
PLAYED = False

WIDTH, HEIGHT = 20, 13


def _rows():
    rows = ["#" * WIDTH]
    for _ in range(1, HEIGHT - 2):
        rows.append("#" + "." * (WIDTH - 2) + "#")
    rows.append("#" * WIDTH)
    rows.append("#" * WIDTH)
    grid = [list(r) for r in rows]
    grid[HEIGHT - 3][9] = "S"
    return ["".join(r) for r in grid]


def room():
    return Room(NAME, theme="outdoor", parallax=PARALLAX["outdoor"], text_a="finale", text_b="dawn", rows=_rows())
