"""Beam Boss: the conveyor hall of the maw. The maw hangs at the right beside a section of wall
machinery; the floor before it is a run of conveyor belts that carry the player towards it once the
fight starts. Three props hang from the ceiling, where the crates shake loose. Stepping onto the floor
starts the dialogue whose last line starts the fight; a gate shuts the way back behind the player.
[178] door -> gate_boss."""

from levelkit import Door, Room, Thing
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import PARALLAX, level
from rooms.room_layouts import SIGNS

NAME = level("beam_boss")
MAP_PLACE = (486, 92)
# The way in: a door on the gate boss arena's floor by its right gate, past its walk, its signpost two cells
# before it.
ATTACH = [Attach(level("gate_boss"), 25, 8, Door(178, NAME)),
          Attach(level("gate_boss"), 23, 8, signpost(SIGNS["beam_boss"]))]
# The floor by the door, a belt and the floor under the maw.
REQUIRED = [(10, 8), (16, 9), (23, 8)]

WIDTH, HEIGHT = 34, 12
CEILING_ROWS = 2  # rows 0 and 1: the crates come down from under them
FLOOR_ROW = 9     # floor top at y 576
BELTS = (13, 16, 19)  # each belt three cells wide in the floor's top row


def _rows():
    grid = [["."] * WIDTH for _ in range(HEIGHT)]

    def fill(c0, c1, r0, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = ch

    fill(0, WIDTH - 1, 0, CEILING_ROWS - 1, "B")
    fill(0, WIDTH - 1, FLOOR_ROW, HEIGHT - 1, "B")
    fill(0, 5, 0, HEIGHT - 1, "B")
    fill(30, WIDTH - 1, 0, HEIGHT - 1, "B")
    for c in BELTS:
        fill(c, c + 2, FLOOR_ROW, FLOOR_ROW, ".")
        grid[FLOOR_ROW][c] = "k"
    for ch, c, r in (("G", 8, 6), ("D", 11, 8), ("S", 12, 8)):
        grid[r][c] = ch
    return ["".join(row) for row in grid]


def room():
    anchors = {"D": Door(178, level("gate_boss")),
               # The gate shuts behind a player coming from the left.
               "G": Thing("KindProximityGate", [("KeyGateOpenSide", -1)], h=3),
               # Belts at rest; the fight sets them running towards the maw.
               "k": Thing("KindMovingPlatform", [("KeyBoxWidth", 192), ("KeyBoxHeight", 64), ("KeyVectorX", 0),
                                                 ("KeyVectorY", 0)], w=3)}
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="beam", text_b="maw", rows=_rows(),
                anchors=anchors)
