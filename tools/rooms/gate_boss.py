"""Gate Boss: the walled arena of the gate boss. Its two tall gates stand sunk into the floor at either
end (the level setup places them with the boss); the boss rides them up and down. The walls at
columns 12 and 27 turn it on its walks. Its three doors stand five cells apart, each with its signpost two
cells from it: the deep warden's by the left gate, the way back in the middle, the maw's by the right gate.
[132] door -> sentinel_gate."""

from levelkit import Door, Room
from rooms._layout_kit import signpost
from rooms._shared import CHECKPOINT, PARALLAX, checkpoint_left, level
from rooms.room_layouts import SIGNS

NAME = level("gate_boss")
MAP_PLACE = (440, 90)
# Where the boss stands at the start, and the far end of its walk.
REQUIRED = [(14, 8), (25, 8)]

WIDTH, HEIGHT = 40, 12
FLOOR_ROW = 9  # floor top at y 576, where the gates rest
# The door down to the deep warden's hall (the hall attaches it); a checkpoint stands beside it, on
# the way from the start and from the other doors, so a game saved on the way down continues there.
DEEP_DOOR = 15


def _rows():
    grid = [["B"] * WIDTH for _ in range(HEIGHT)]
    for r in range(1, FLOOR_ROW):
        for c in range(13, 27):
            grid[r][c] = "."
    grid[8][20] = "D"
    grid[8][21] = "c"
    grid[8][18] = "s"  # the signpost of the door back
    grid[8][17] = "S"
    grid[8][DEEP_DOOR + 1] = "k"
    return ["".join(row) for row in grid]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="gate", text_b="arena", rows=_rows(),
                # The checkpoint by the door from the sentinel gate lies under it, flush with the floor:
                # the boss's scene starts for a player who stands on the floor, also one put back there
                # by a continue. The one by the deep door keeps a game saved on the way down.
                anchors={"D": Door(132, level("sentinel_gate")), "c": checkpoint_left(1, flush=True),
                         "k": CHECKPOINT, "s": signpost(SIGNS["sentinel_gate"])})
