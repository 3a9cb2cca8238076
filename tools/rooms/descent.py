"""Descent: the bottom of the shaft below the hive mother's arena. A player sent down from the arena
after her defeat arrives by entry 90 and the level setup lets him sink onto the floor on the travelling
backdrop; that door takes him out to the machine room (and back in, sinking again). Once the hive
mother is beaten the shaft's door in the sentinel hall leads here instead, to the door that goes back.
[90] door -> machine_room, [137] door -> sentinel_gate."""

from levelkit import Door, Room
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import PARALLAX, checkpoint_left, level
from rooms.room_layouts import SIGNS

NAME = level("descent")
MAP_PLACE = (432, 132)
# The way back up: a door on the machine room's arena floor, its signpost two cells before it.
ATTACH = [Attach(level("machine_room"), 19, 9, Door(90, NAME)),
          Attach(level("machine_room"), 17, 9, signpost(SIGNS["descent"]))]
REQUIRED = [(10, 7)]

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
    grid[7][5] = "D"
    grid[7][6] = "c"
    grid[7][15] = "E"
    grid[7][12] = "S"
    return ["".join(row) for row in grid]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="shaft", text_b="bottom", rows=_rows(),
                anchors={"D": Door(90, level("machine_room")), "E": Door(137, level("sentinel_gate")),
                         # Under the door the player sinks in by from the arena above.
                         "c": checkpoint_left(1)})


def finish(room):
    """Chains hang down the shaft beside both walls."""
    for c in (2, 17):
        for r in (1, 2):
            room.put(8, c, r, "chain_front")
