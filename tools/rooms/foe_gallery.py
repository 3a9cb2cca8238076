"""Foe Gallery: an old hall off the mossy steps, on three floors, where a player who has his first gun
meets the first foes each at its post. From the landing by the door a bridge crosses a sunken court: a
wanderer drifts over its near end and the bobbing turret keeps the bridge; below, the shielded walker
paces the court round the coins by its far wall (only the heavy gun hurts its front: the bridge is the
way past it). Past the bridge a ladder climbs to a broken gallery under the vault, where a flyer nest
hangs over the health; under the gallery the cell column creeps to and fro across the hall's main
floor. Both ways come down to the rail hammer's passage and the foundry's door; on past it a ladder
climbs to the armour yard's door on a balcony, and a stair goes down to the hollow under it, where the
cannon guards the crawler den's door from behind a low wall.
[40] door -> mossy_steps; the rooms on attach their doors here: armour_yard [136], foundry [61],
crawler_den [47]."""

from levelkit import Door, Foe, Prop, Room
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import CHECKPOINT, P_LANTERN, P_STATUE, PARALLAX, gift, level, prop
from rooms.room_layouts import SIGNS

NAME = level("foe_gallery")
MAP_PLACE = (552, 200)
# The way in: a door on the mossy steps' lower floor, right of the terraces.
ATTACH = [Attach(level("mossy_steps"), 16, 17, Door(40, NAME))]

# How far each foe's centre sits from its cell's centre.
HAMMER_REST = -16  # the hammer hangs 240 units above its passage's floor: overhead at rest, low enough lowered
CANNON_DROP = 32  # the cannon's base on the hollow's floor

ROWS = [
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BB................................................BBBBBB..............................BB",
    "BB................................................BBBBBB..............................BB",
    "BB...........................................N........................................BB",
    "BB....................................................................................BB",
    "BB....................................................................................BB",
    "BB.............................................j......................................BB",
    "BB.............................HBBBBBBBB..BBBBBBBBBBBBBB..............................BB",
    "BB...............w...T.........H....n..........n.................................y....BB",
    "BB.............................H....................................H=================BB",
    "BB.............................H.............C............h.........H.................BB",
    "BB.............................H.:..................................H.................BB",
    "BB.DSi.c..s....................H.:....................B.............H.................BB",
    "BBBBBBBBBBBBB================HBBBBBBBBBBBBBBBBBBBBBBBBBB.......f....H.................BB",
    "BBBBBBBBBBBBB................HBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB...............K.BB",
    "BBBBBBBBBBBBB........g.......HBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB...B..e........BB",
    "BBBBBBBBBBBBB.m..............HBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
]

# Where a player meets each foe, the coins and the health: the reach check proves he gets there.
REQUIRED = [(17, 13), (21, 13), (21, 17), (14, 17), (45, 13), (45, 7), (47, 7), (59, 14), (82, 16), (76, 9)]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="gallery", text_b="foes", rows=ROWS, anchors={
        "D": Door(40, level("mossy_steps")),
        "c": CHECKPOINT,
        "m": gift(),
        "j": gift(2),
        # The sign of the way back to the mossy steps, and the signs of the doors on, which the rooms behind
        # them attach two cells right of each.
        "i": signpost(SIGNS["mossy_steps"]),
        "y": signpost(SIGNS["armour_yard"]),
        "f": signpost(SIGNS["foundry"]),
        "e": signpost(SIGNS["crawler_den"]),
        "s": prop(P_STATUE, 45),
        "n": Prop(P_LANTERN, [("KeyDepth", 45.0)], align="ceiling"),
        "w": Foe("KindWanderingDrone"),
        "N": Foe("KindFlyerNest", [("KeyFlyerNestDirection", 1), ("KeyFlyerNestInterval", 2500),
                                   ("KeyFlyerNestCount", 2)]),
        "T": Foe("KindBobbingTurret"),
        "g": Foe("KindShieldedWalker"),
        "C": Foe("KindSwayingColumn"),
        "h": Foe("KindSweepHazard", dy=HAMMER_REST),
        "K": Foe("KindBigCannon", dy=CANNON_DROP),
    })
