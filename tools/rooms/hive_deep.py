"""Hive Deep: a cave under the lower caverns where the hive's foes live, for a player with his first gun.
From the ledge by the door a step leads down to the cave's floor, a hovering gunner on guard over the
drop; further on the nest sits down in a hollow of the floor and lets out gunners while its lid lifts,
so that a player meets them rising at him (he drops in to see it close, and jumps out). Past a rock
hanging from the roof a shuttle glides low over the floor (shoot it to stop it, then stand on it to
reach the ledge above, where the coins lie), and the second gunner hovers over its run.
[44] door -> lower_caverns; the crawler hive attaches its door on the far floor."""

from levelkit import Door, Foe, Room
from rooms import Attach
from rooms._shared import CHECKPOINT, GUNNER_CHANCE, PARALLAX, gift, level

NAME = level("hive_deep")
MAP_PLACE = (136, 140)
# The way in: a door on the lower caverns' floor, between the ladder and the ember pool's door.
ATTACH = [Attach(level("lower_caverns"), 40, 12, Door(44, NAME))]

FLOOR_ROW = 14  # the cave floor's row; the floor's top is at 64 * 15
SHUTTLE_DROP = 32  # the shuttle's top lies 152 units above the floor: a full jump lands on it
SHUTTLE_Y = 64 * 12 + 32 + SHUTTLE_DROP
SHUTTLE_FAR_X = 64 * 40 + 32  # it glides eight cells right, to just short of the ledge, and back

ROWS = [
    "####################################################",
    "####################################################",
    "##..........................###...................##",
    "##..........................###...................##",
    "##..........................###...................##",
    "##..........................###...................##",
    "##..........................###...................##",
    "##..........................###...................##",
    "##..........................###...................##",
    "##...........g....................................##",
    "##.DS.c.............................h.........m...##",
    "#########.................................#######.##",
    "#########.......................t.................##",
    "##########........................................##",
    "##########.......G...............................k##",
    "###################.........########################",
    "###################....N....########################",
    "####################################################",
    "####################################################",
    "####################################################",
]

# Where a player meets each foe and the coins: under the first gunner, in the nest's hollow, by the
# shuttle, under the second gunner and at the far end (the ledge is the stopped shuttle's to give).
REQUIRED = [(13, FLOOR_ROW), (23, 16), (32, FLOOR_ROW), (36, FLOOR_ROW), (49, FLOOR_ROW)]


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="hive", text_b="deep", rows=ROWS, anchors={
        "D": Door(44, level("lower_caverns")),
        "c": CHECKPOINT,
        "g": Foe("KindLevelGunner", [("KeyLevelGunnerInterval", 60)]),
        # A second gunner hovering over the far end of the cave (the heavier one only its boss makes).
        "h": Foe("KindLevelGunner", [("KeyLevelGunnerInterval", 90)]),
        # Now and then a third, by chance.
        "G": GUNNER_CHANCE,
        "t": Foe("KindShuttleHazard", [("KeyPointBX", SHUTTLE_FAR_X), ("KeyPointBY", SHUTTLE_Y), ("KeyMaxSpeed", 2)],
                 dy=SHUTTLE_DROP),
        # Its stand's foot (96 below its centre) on the hollow's floor.
        "N": Foe("KindSpawnerNest", [("KeyNestInterval", 5000), ("KeyNestCount", 2)], dy=-64),
        "m": gift(),
        "k": gift(2, 1),
    })
