"""Sentinel Gate: a short hall where the gate boss first shows itself. It stands in the hall while the
player, held at the door, hears it out; then it walks off through the far wall. The level setup
creates it only while the story has not passed that meeting. Its three doors stand apart, each with its
signpost: the machine room's by the way in, the gate boss's where the boss stood, the shaft's (attached by
the encounter) beside the far wall.
[131] door -> machine_room, [132] door -> gate_boss."""

from levelkit import Door, Room, Tiles
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import PARALLAX, cast_look, checkpoint_left, level
from rooms.named_rooms import talker
from rooms.room_layouts import SIGNS

NAME = level("sentinel_gate")
MAP_PLACE = (470, 120)
# The way in from the machine room's arena floor, its signpost two cells before it.
ATTACH = [Attach(level("machine_room"), 25, 9, Door(131, NAME)),
          Attach(level("machine_room"), 23, 9, signpost(SIGNS["sentinel_gate"]))]
# The spot where the boss stands, the door onward, and the spot past x 690 where the player, once the
# boss has gone, hears what it left behind.
REQUIRED = [(8, 7), (9, 7), (11, 7)]

WIDTH, HEIGHT = 20, 11
THEIR_DAYS = [("FirstGateOpened", "SentinelTalkStarted"), ("ReactorPowered", "ReactorPowered")]
FLOOR_ROW = 8  # floor top at y 512: the boss's feet


def _rows():
    grid = [["."] * WIDTH for _ in range(HEIGHT)]

    def fill(c0, c1, r0, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = ch

    fill(0, WIDTH - 1, 0, 0, "B")
    fill(0, WIDTH - 1, FLOOR_ROW, HEIGHT - 1, "B")
    fill(0, 0, 0, HEIGHT - 1, "B")
    # The far wall the boss walks through; the player's way stops before it, well past the spot where
    # the boss stood.
    fill(18, WIDTH - 1, 0, HEIGHT - 1, "B")
    for ch, c, r in (("D", 2, 7), ("c", 3, 7), ("m", 4, 7), ("S", 5, 7), ("g", 7, 7), ("E", 9, 7), ("w", 17, 7)):
        grid[r][c] = ch
    # Old Brann and Tally come down after the player when the sentinel has walked off, to the drop by the
    # gate; Smith Kell waits past the boss's spot with his blade once the reactor is lit, Old Brann beside
    # him and Tally a step on.
    grid[7][12] = "b"
    grid[7][13] = "o"
    grid[7][15] = "t"
    return ["".join(row) for row in grid]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="sentinel", text_b="gate", rows=_rows(),
                anchors={
                    "D": Door(131, level("machine_room")),
                    # Under the door from the machine room, where the player stands while the boss speaks.
                    "c": checkpoint_left(1),
                    "E": Door(132, level("gate_boss")),
                    # Each door's signpost stands two cells from it (the shaft's door beside the far wall
                    # brings its own).
                    "m": signpost(SIGNS["machine_room"]),
                    "g": signpost(SIGNS["gate_boss"]),
                    # Rubble where the boss broke through.
                    "w": Tiles((7, "pebbles"), (6, "tuft2")),
                    # Old Brann and Tally stand there from the first gate's opening to the drop (a visit
                    # that walks in before the sentinel meets them there), and on the day the reactor is
                    # lit, with the smith; Old Brann half a step on from the smith, where the smith's talk
                    # hangs his lines (1.5 cells: a cell and 8 pixels).
                    "b": talker(cast_look("SmithKell"), 1011, stretches=[("ReactorPowered", "ReactorPowered")]),
                    "o": talker(cast_look("OldBrann"), stretches=THEIR_DAYS, dx=8),
                    "t": talker(cast_look("Tally"), stretches=THEIR_DAYS),
                })
