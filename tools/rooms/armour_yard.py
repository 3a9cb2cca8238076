"""Armour Yard: a walled yard off the foe gallery where the heavy foes drill: a volley gunner pacing
the floor by the door, a hatchery on a low mound letting its hatchlings loose, a hovering gunner
over the middle, the heavy gunner's twin patrolling and the heavy gunner itself standing guard at the
far end. Shots glance off the heavy gunners' armour: a bag of bombs lies by the door.
[136] door -> foe_gallery."""

from levelkit import Door, Foe, Room, Thing
from rooms import Attach
from rooms._shared import CHECKPOINT, PARALLAX, level

NAME = level("armour_yard")
MAP_PLACE = (480, 250)
# The way in: a door on the gallery's floor, between the pillar and the foundry's door.
ATTACH = [Attach(level("foe_gallery"), 83, 9, Door(136, NAME))]

FLOOR_ROW = 12  # the row the player walks in; the floor's top is at 64 * 13
BOMBS_ITEM = 19  # a bag of bombs, as the armory hands it over
# How far each foe's centre sits above its cell's centre so that its feet stand on the floor.
TALL_DROP = -32  # the 128-unit walkers
HEAVY_DROP = -36  # the heavy gunners' sprite hangs 36 units above their centre
HATCHERY_DROP = -28

ROWS = [
    "################################################################",
    "################################################################",
    "##............................................................##",
    "##............................................................##",
    "##............................................................##",
    "##............................................................##",
    "##............................................................##",
    "##...............................F............................##",
    "##............................................................##",
    "##............................................................##",
    "##............................................................##",
    "##......................n.....................................##",
    "##bD.S.c.....V.........###..............T..............G......##",
    "################################################################",
    "################################################################",
    "################################################################",
]

# A floor cell by each foe: the reach check proves a player can stand there and fight it.
REQUIRED = [(13, FLOOR_ROW), (20, FLOOR_ROW), (25, 11), (33, FLOOR_ROW), (41, FLOOR_ROW), (52, FLOOR_ROW)]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="armour", text_b="yard", rows=ROWS, anchors={
        "D": Door(136, level("foe_gallery")),
        "c": CHECKPOINT,
        "b": Thing("KindNpcShopB", [("KeyShopItemId", BOMBS_ITEM)], w=0.5, h=0.5, dx=4, dy=8),
        "V": Foe("KindVolleyGunner", dy=TALL_DROP),
        "n": Foe("KindHatchery", dy=HATCHERY_DROP),
        "F": Foe("KindPlacedBossGunner"),
        "T": Foe("KindPatrollingHeavyGunner", dy=HEAVY_DROP),
        "G": Foe("KindStandingHeavyGunner", dy=HEAVY_DROP),
    })
