"""Armour Yard: a walled yard off the foe gallery where the heavy foes drill, for a player who holds
bombs of his own (shots glance off the heavy gunners' armour; a bomb at their feet ends them). From the
gate by the door a stair goes down into the drill ground, where a volley gunner paces between two low
walls a player can crouch behind, a hovering gunner keeps the air over it and a hatchery on a mound
lets its hatchlings loose; a ladder by the gate climbs to the rampart over the ground, where the heavy
gunner's twin walks its beat between the merlons, lobbing down. At the far end steps climb to the watch
platform, where the heavy gunner itself stands guard over the coins.
[136] door -> foe_gallery."""

from levelkit import Door, Foe, Room
from rooms import Attach
from rooms._shared import CHECKPOINT, PARALLAX, gift, level

NAME = level("armour_yard")
MAP_PLACE = (480, 250)
# The way in: a door on the gallery's balcony over its far hollow.
ATTACH = [Attach(level("foe_gallery"), 83, 9, Door(136, NAME))]

# How far each foe's centre sits above its cell's centre so that its feet stand on the floor.
TALL_DROP = -32  # the 128-unit walkers
HEAVY_DROP = -36  # the heavy gunners' sprite hangs 36 units above their centre
HATCHERY_DROP = -28
TWIN_BEAT = 160  # units each side of where the twin stands: between the rampart's merlons

ROWS = [
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BB............................................................BB",
    "BB............................................................BB",
    "BB............................................................BB",
    "BB............................................................BB",
    "BB............................................................BB",
    "BB............................................................BB",
    "BB..............B.....T.....B..j..............................BB",
    "BB.......HBBBBBBBBBBBBBBBBBBBBBBB.............................BB",
    "BB.......H..............................................G...m.BB",
    "BB.......H.....................................BBBBBBBBBBBBBBBBB",
    "BB.DS.c..H...............F.....................BBBBBBBBBBBBBBBBB",
    "BBBBBBBBBB...................................BBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBB..........................n........BBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBB.......................BBBB....BBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBB.......B....V....B.....BBBB....BBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
]

# Where a player meets each foe, the coins and the health: the drill ground, the mound, the rampart,
# the watch platform before the heavy gunner and behind it.
REQUIRED = [(24, 16), (36, 14), (22, 8), (31, 8), (53, 10), (60, 10)]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="armour", text_b="yard", rows=ROWS, anchors={
        "D": Door(136, level("foe_gallery")),
        "c": CHECKPOINT,
        "j": gift(2),
        "m": gift(),
        "V": Foe("KindVolleyGunner", dy=TALL_DROP),
        "n": Foe("KindHatchery", dy=HATCHERY_DROP),
        "F": Foe("KindPlacedBossGunner"),
        "T": Foe("KindPatrollingHeavyGunner", [("KeyRange", TWIN_BEAT)], dy=HEAVY_DROP),
        "G": Foe("KindStandingHeavyGunner", dy=HEAVY_DROP),
    })
