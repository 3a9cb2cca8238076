"""Pillar Fall: the hall where the ceiling comes down. Walking in past the slab's shadow stops the
player for a line of dialogue that starts the collapse: the machine under the floor rises, runs up
and crashes through the floor block, and the player falls through the hole into the final arena.
The level setup lays the floor block over the hole and creates the scene.
[133] door -> foundry."""

from levelkit import Door, Room
from rooms import Attach
from rooms._shared import PARALLAX, level

NAME = level("pillar_fall")
MAP_PLACE = (642, 200)
# The way in: a door on the foundry's loft over its far end.
ATTACH = [Attach(level("foundry"), 73, 6, Door(133, NAME))]
# The floor just before the block: a step further starts the scene.
REQUIRED = [(11, 9)]

WIDTH, HEIGHT = 30, 16
FLOOR_ROW = 10  # floor top at y 640, where the block lies
HOLE = (12, 17)  # the block's columns: 768 to 1152
# The level setup lays the block over the hole, flush with the floor: a player walks over it until the scene.
LAID_FLOORS = [(HOLE[0], FLOOR_ROW, HOLE[1] - HOLE[0] + 1)]


def _rows():
    grid = [["."] * WIDTH for _ in range(HEIGHT)]

    def fill(c0, c1, r0, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = ch

    fill(0, WIDTH - 1, 0, 0, "B")
    fill(0, WIDTH - 1, FLOOR_ROW, HEIGHT - 1, "B")
    fill(0, 0, 0, HEIGHT - 1, "B")
    fill(WIDTH - 1, WIDTH - 1, 0, HEIGHT - 1, "B")
    fill(HOLE[0], HOLE[1], FLOOR_ROW, HEIGHT - 2, ".")  # the shaft under the block
    for ch, c, r in (("D", 4, 9), ("S", 6, 9)):
        grid[r][c] = ch
    return ["".join(row) for row in grid]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="pillar", text_b="fall", rows=_rows(),
                anchors={"D": Door(133, level("foundry"))})
