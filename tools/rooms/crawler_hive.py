"""Crawler Hive: a cave behind the hive deep's far end where the big armoured crawlers breed, for a
player with his first gun (every shot hurts them). From the ledge by the door steps lead down to the
floor, where one crawler creeps round a rock, over its top and down its far side; past it a splasher
hides in a pit in the floor and leaps out on its own beat, and a second crawler clings under a rock
hanging from the roof, low enough over the floor to drop on a player passing below. Beyond, the hive
sits on its mound and drops fresh crawlers down its sides, and a trench sunk in the floor holds the
hatch they rise out of. Steps at the far end climb to the shelf with the coins.
[85] door -> hive_deep."""

from levelkit import Door, Foe, Room
from rooms import Attach
from rooms._shared import CHECKPOINT, PARALLAX, gift, level

NAME = level("crawler_hive")
MAP_PLACE = (190, 160)
# The way in: a door on the hive deep's floor, short of the far end's giver.
ATTACH = [Attach(level("hive_deep"), 44, 14, Door(85, NAME))]

FLOOR_ROW = 12  # the cave floor's row, under the hanging rock; the floor's top is at 64 * 13
ROOF = 3.14159  # a crawler's surface side when it clings to the roof
HIVE_DROP = -44  # the mound is 152 tall round its centre: its foot on the floor's top
HATCH_DROP = 28  # the hatch strip lies in the floor's top

ROWS = [
    "############################################",
    "############################################",
    "##................######..................##",
    "##................######..................##",
    "##................######..................##",
    "##................######..................##",
    "##................######..................##",
    "##..................C.....................##",
    "##........................................##",
    "##.DSc...................................m##",
    "########....###............h............####",
    "#########...###..........#####.........#####",
    "##########.b###..........#####.........#####",
    "#################s##############......######",
    "################################..T...######",
    "############################################",
]

# Where a player meets each foe and the coins: by the crawler's rock and on its top, by the pit, under the
# hanging rock, on the hive's mound, in the trench and on the shelf.
REQUIRED = [(10, FLOOR_ROW), (13, 9), (15, FLOOR_ROW), (20, FLOOR_ROW), (27, 10), (34, 14), (41, 9)]


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="crawler", text_b="hive", rows=ROWS, anchors={
        "D": Door(85, level("hive_deep")),
        "c": CHECKPOINT,
        # On the floor by its rock, walking right: it climbs the rock and crawls round it.
        "b": Foe("KindBigCrawler"),
        # Clinging under the hanging rock, crawling clockwise (leftward up there) until a player passes
        # below.
        "C": Foe("KindBigCrawler", [("KeyBigFoeOrientation", ROOF), ("KeyVelocityX", -1.5)]),
        # On its mound, its foot on the mound's top.
        "h": Foe("KindCrawlerHive", [("KeyCrawlerHiveSupply", 4), ("KeyCrawlerHiveInterval", 6000)], dy=HIVE_DROP),
        # In the trench's floor.
        "T": Foe("KindCrawlerHatch", [("KeyCrawlerHatchSupply", 6)], dy=HATCH_DROP),
        # In a one-cell pit in the floor: hidden until it leaps.
        "s": Foe("KindLeapingSplasher"),
        "m": gift(),
    })
