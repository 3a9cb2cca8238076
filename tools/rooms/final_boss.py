"""Final Boss: the pillar arena where the fortress comes down to fight. The level's setup raises nine
pillar platforms over the arena floor, the table spawner that shifts them, the two hatches in the side
walls and the boss itself high above; the player is dropped onto the middle pillar and the fortress
sinks in to meet him. Its defeat ends the story.
[91] door -> sky_course."""

from levelkit import Door, Room
from rooms import Attach
from rooms._shared import CHECKPOINT, NAMES, PARALLAX, level

NAME = NAMES.LevelNameFinalBossRoom
MAP_PLACE = (374, 56)
# The way in: a door in the bay a step below the far shelf of the sky course.
ATTACH = [Attach(level("sky_course"), 65, 10, Door(91, NAME))]

WIDTH = 20   # the arena is one screen wide: x 0..1280
FLOOR = 16   # the floor's top row (y 1024); the pillars stand on it with their tops at row 14
PILLAR_TOP = 14
# The floor under the middle pillar and under the far ends: a player falling from a pillar stands there.
REQUIRED = [(9, FLOOR - 1), (2, FLOOR - 1), (17, FLOOR - 1)]


def _rows():
    rows = ["#" * WIDTH]
    for r in range(1, FLOOR):
        rows.append("#" + "." * (WIDTH - 2) + "#")
    rows.append("#" * WIDTH)
    rows.append("#" * WIDTH)
    grid = [list(r) for r in rows]
    grid[FLOOR - 1][2] = "D"
    grid[FLOOR - 1][9] = "S"
    # On the middle pillar's top, where the player is dropped: a game left before the last fight
    # continues in the arena.
    grid[PILLAR_TOP - 1][9] = "c"
    return ["".join(r) for r in grid]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="final", text_b="arena", rows=_rows(),
                anchors={"D": Door(91, level("sky_course")), "c": CHECKPOINT})
