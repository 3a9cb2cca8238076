"""Deep Boss: the hall of the deep warden. Six platforms hang on chains from one hub over the hall and
orbit it while the fight runs (the level setup adds them); below them a pit of burning ground between
two lava falls. Walking in from the door, the player hears the warden out above the fifth platform;
the last line starts the fight. At its defeat the pit cools (its hazard cells go), and the lava falls,
the crystals and the fire glows with it. The level setup creates the warden while the story has not
passed its defeat.
[170] door -> gate_boss."""

from levelkit import Door, Room
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import CHECKPOINT, FIRE_GLOW, P_CRYSTAL, P_LAVAFALL, PARALLAX, level, prop
from rooms.room_layouts import SIGNS
from levelkit import Prop

NAME = level("deep_boss")
MAP_PLACE = (440, 104)
# The way in: a door on the gate boss arena's floor by its left gate (gate_boss.DEEP_DOOR), its signpost two
# cells further left.
ATTACH = [Attach(level("gate_boss"), 15, 8, Door(170, NAME)),
          Attach(level("gate_boss"), 13, 8, signpost(SIGNS["deep_boss"]))]
# Where the talk starts (left of x 1350 on the floor), and the far side of the burning pit.
REQUIRED = [(20, 11), (6, 11)]

WIDTH, HEIGHT = 30, 14
FLOOR_ROW = 12  # floor top at y 768, under the platforms' lowest pass
PIT = range(11, 14)  # the burning cells, under the warden's first perch


def _rows():
    grid = [["."] * WIDTH for _ in range(HEIGHT)]

    def fill(c0, c1, r0, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = ch

    fill(0, WIDTH - 1, 0, 0, "B")
    fill(0, WIDTH - 1, FLOOR_ROW, HEIGHT - 1, "B")
    fill(0, 1, 0, HEIGHT - 1, "B")
    fill(28, WIDTH - 1, 0, HEIGHT - 1, "B")
    for c in PIT:
        grid[FLOOR_ROW][c] = "~"
    grid[1][PIT[0]] = "a"
    grid[1][PIT[-1]] = "a"
    grid[FLOOR_ROW - 1][PIT[1]] = "g"
    for c in (5, 9, 16, 23):
        grid[FLOOR_ROW - 1][c] = "c"
    grid[FLOOR_ROW - 1][26] = "D"
    grid[FLOOR_ROW - 1][24] = "S"
    # Between the start and the door in: a game left in the hall continues on this side of the pit.
    grid[FLOOR_ROW - 1][25] = "k"
    return ["".join(row) for row in grid]


def room():
    anchors = {
        "D": Door(170, level("gate_boss")),
        "k": CHECKPOINT,
        "a": Prop(P_LAVAFALL, [("KeyDepth", 45.0), ("KeyCollisionHeight", 1)], align="ceiling"),
        "c": prop(P_CRYSTAL, 45, KeyRandomStartFrame=True),
        "g": FIRE_GLOW,
    }
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="deep", text_b="warden", rows=_rows(),
                anchors=anchors)
