"""Foe Gallery: a long hall off the mossy steps where the first foes wait one after another: the
wanderer, a flyer nest over the floor, the bobbing turret, the shielded walker, the cell column, the
rail hammer and the cannon at the far end.
[40] door -> mossy_steps."""

from levelkit import Door, Foe, Room
from rooms import Attach
from rooms._shared import CHECKPOINT, PARALLAX, gift, level

NAME = level("foe_gallery")
MAP_PLACE = (560, 200)
# The way in: a door on the mossy steps' lower floor, right of the terraces.
ATTACH = [Attach(level("mossy_steps"), 17, 17, Door(40, NAME))]

FLOOR_ROW = 12  # the row the player walks in; the floor's top is at 64 * 13
HAMMER_REST = -16  # the hammer hangs 240 units above the floor's top: overhead at rest, low enough lowered

ROWS = [
    "################################################################################",
    "################################################################################",
    "##............................................................................##",
    "##............................................................................##",
    "##..................N.........................................................##",
    "##............................................................................##",
    "##............................................................................##",
    "##........................T...................................................##",
    "##............................................................................##",
    "##.........w..................................................h...............##",
    "##................................................C...........................##",
    "##..............................|...........g...|.......|...............K.....##",
    "##.D.S..c.......................|...............|.......|....................m##",
    "################################################################################",
    "################################################################################",
    "################################################################################",
]

# A floor cell under each foe: the reach check proves a player can stand there and fight it.
REQUIRED = [(11, FLOOR_ROW), (20, FLOOR_ROW), (26, FLOOR_ROW), (44, FLOOR_ROW), (50, FLOOR_ROW), (63, FLOOR_ROW),
            (73, FLOOR_ROW)]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="gallery", text_b="foes", rows=ROWS, anchors={
        "D": Door(40, level("mossy_steps")),
        "c": CHECKPOINT,
        "m": gift(),
        "w": Foe("KindWanderingDrone"),
        "N": Foe("KindFlyerNest", [("KeyFlyerNestDirection", 1), ("KeyFlyerNestInterval", 2500),
                                   ("KeyFlyerNestCount", 2)]),
        "T": Foe("KindBobbingTurret"),
        "g": Foe("KindShieldedWalker"),
        "C": Foe("KindSwayingColumn"),
        "h": Foe("KindSweepHazard", dy=HAMMER_REST),
        "K": Foe("KindBigCannon", dy=32),
    })
