"""Crawler Hive: a long cave behind the hive deep's far end where the big armoured crawlers breed: one
creeping along the floor by the way in, one clinging to the roof that drops on a player passing
below, a hive mound that drops fresh crawlers from its mouth, a hatch in the floor that lets them
rise out of it, and a splasher hiding in a pit on the way that leaps out on its own beat. The roof
crawler clings under a rock hanging from the roof, low enough over the floor for its drop.
[85] door -> hive_deep."""

from levelkit import Door, Foe, Room
from rooms import Attach
from rooms._shared import CHECKPOINT, PARALLAX, gift, level

NAME = level("crawler_hive")
MAP_PLACE = (190, 160)
# The way in: a door on the hive deep's floor, short of the far end's giver.
ATTACH = [Attach(level("hive_deep"), 44, 14, Door(85, NAME))]

FLOOR_ROW = 12  # the row the player walks in; the floor's top is at 64 * 13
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
    "##........................................##",
    "##........................................##",
    "##........................................##",
    "##.DSc......b.........h.........T.......m.##",
    "################s###########################",
    "############################################",
    "############################################",
]

# A floor cell under each foe: the reach check proves a player can stand there and fight it.
REQUIRED = [(12, FLOOR_ROW), (15, FLOOR_ROW), (20, FLOOR_ROW), (22, FLOOR_ROW), (32, FLOOR_ROW), (40, FLOOR_ROW)]


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="crawler", text_b="hive", rows=ROWS, anchors={
        "D": Door(85, level("hive_deep")),
        "c": CHECKPOINT,
        "b": Foe("KindBigCrawler"),
        # Clinging under the hanging rock, crawling clockwise (leftward up there) until a player passes
        # below.
        "C": Foe("KindBigCrawler", [("KeyBigFoeOrientation", ROOF), ("KeyVelocityX", -1.5)]),
        "h": Foe("KindCrawlerHive", [("KeyCrawlerHiveSupply", 4), ("KeyCrawlerHiveInterval", 6000)], dy=HIVE_DROP),
        "T": Foe("KindCrawlerHatch", [("KeyCrawlerHatchSupply", 6)], dy=HATCH_DROP),
        # In a one-cell pit in the floor: hidden until it leaps.
        "s": Foe("KindLeapingSplasher"),
        "m": gift(),
    })
