"""Credits: the shaft the hero sinks through after the roll, wreckage tumbling past him. The level's
script carries the player down at x 1280; only the credits lead here, so it has no place on the area
map and no door."""

from levelkit import Room
from rooms._shared import NAMES, PARALLAX

NAME = NAMES.LevelNameCredits
MAP_PLACE = None
PLAYED = False

WIDTH, HEIGHT = 40, 26


def _rows():
    rows = ["#" * WIDTH]
    for _ in range(1, HEIGHT - 2):
        rows.append("#" + "." * (WIDTH - 2) + "#")
    rows.append("#" * WIDTH)
    rows.append("#" * WIDTH)
    grid = [list(r) for r in rows]
    grid[2][20] = "S"
    return ["".join(r) for r in grid]


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="credits", text_b="shaft", rows=_rows())
