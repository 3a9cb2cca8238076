"""Gatehouse: the crusher's arena. Stepping onto its floor starts the dialogue that drops the crusher
through the ceiling, with three crates shaken loose; its last line starts the fight. Two gates stand
inside the walls: the crusher rams them as it rams the walls. The level setup closes them while the
story has not passed its defeat.
[177] door -> mossy_steps."""

from levelkit import Door, Room, Thing
from rooms import Attach
from rooms._shared import PARALLAX, level

NAME = level("gatehouse")
MAP_PLACE = (150, 70)
# The way in: a door on the mossy steps' block, up the ledges from the camp's side, past the hopper's beat.
ATTACH = [Attach(level("mossy_steps"), 27, 11, Door(177, NAME))]
# The floor where the dialogue starts, and where the crusher lands.
REQUIRED = [(10, 8), (21, 8)]

# A checkpoint set into the floor in front of the door: a player who comes in (or continues here)
# reaches it as he stands on the floor itself, where the talk starts, so a slot saved in the fight
# continues at the door (a ledge standing on the floor would hold him above it, out of the talk).
FLOOR_CHECKPOINT = Thing("KindSwingingCheckpoint", dx=1, dy=16)

WIDTH, HEIGHT = 32, 12
CEILING_ROWS = 2  # rows 0 and 1: crates shake loose from under them
FLOOR_ROW = 9     # floor top at y 576, where the crusher lands


def _rows():
    grid = [["."] * WIDTH for _ in range(HEIGHT)]

    def fill(c0, c1, r0, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = ch

    fill(0, WIDTH - 1, 0, CEILING_ROWS - 1, "B")
    fill(0, WIDTH - 1, FLOOR_ROW, HEIGHT - 1, "B")
    fill(0, 3, 0, HEIGHT - 1, "B")
    fill(28, WIDTH - 1, 0, HEIGHT - 1, "B")
    for ch, c, r in (("G", 4, 6), ("G", 27, 6), ("D", 7, 8), ("S", 8, 8)):
        grid[r][c] = ch
    return ["".join(row) for row in grid]


def room():
    anchors = {"D": [Door(177, level("mossy_steps")), FLOOR_CHECKPOINT],
               # Three cells tall, standing on the floor.
               "G": Thing("KindProximityGate", [("KeyGateOpenSide", 0)], h=3)}
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="gate", text_b="house", rows=_rows(),
                anchors=anchors)
