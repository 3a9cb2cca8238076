"""Encounter: the shaft where the hive mother is met. Whatever the way in, the level setup holds the
player high in the shaft on a sinking floor while the walls and the backdrop (drawn by the boss
encounter) rush upward; once the descent slows, the boss encounter drops the hive mother onto the
floor. Her first landing speaks, the closing line starts the fight, and the reward she leaves sends
the player on down into the descent. The arena floor is row 8 (top at y 512) between the shaft's
walls at x 128 and 1152; the boss turns at x 252 and 1008.
[137] door -> sentinel_gate."""

from levelkit import Door, Room
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import CHECKPOINT, PARALLAX, level
from rooms.room_layouts import SIGNS

NAME = level("encounter")
MAP_PLACE = (455, 132)
# The way in: a door by the sentinel gate's far wall, where the gate's keeper walked off, its signpost two
# cells before it.
ATTACH = [Attach(level("sentinel_gate"), 16, 7, Door(137, NAME)),
          Attach(level("sentinel_gate"), 14, 7, signpost(SIGNS["encounter"]))]
# Both ends of the arena floor, where the fight runs and the reward lands.
REQUIRED = [(4, 7), (15, 7)]

WIDTH, HEIGHT = 20, 12
FLOOR_ROW = 8


def _rows():
    grid = [["."] * WIDTH for _ in range(HEIGHT)]

    def fill(c0, c1, r0, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = ch

    fill(0, WIDTH - 1, FLOOR_ROW, HEIGHT - 1, "B")
    # The shaft stands open above: its top row marks the playfield without stopping anyone falling in.
    fill(0, WIDTH - 1, 0, 0, "!")
    fill(0, 1, 0, HEIGHT - 1, "B")
    fill(WIDTH - 2, WIDTH - 1, 0, HEIGHT - 1, "B")
    grid[7][3] = "D"
    grid[7][11] = "c"
    grid[7][10] = "S"
    return ["".join(row) for row in grid]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="hive", text_b="shaft", rows=_rows(),
                anchors={"D": Door(137, level("sentinel_gate")),
                         # Where the sinking floor sets the player down: a save made here continues in the shaft.
                         "c": CHECKPOINT})


def finish(room):
    """Chains hang down the shaft beside both walls."""
    for c in (2, 17):
        for r in (1, 2):
            room.put(8, c, r, "chain_front")
