"""Crawler Den: a cave hall behind the foe gallery's far end where the armoured and climbing foes wait:
a shield walker pacing the floor by the door, a heavy block hanging over the way on, a pop-up
shooter drifting under the roof, a wall crawler circling a hanging rock and a spiked bouncer
rattling about the far end.
[47] door -> foe_gallery."""

from levelkit import Door, Foe, Room
from rooms import Attach
from rooms._shared import CHECKPOINT, PARALLAX, level

NAME = level("crawler_den")
MAP_PLACE = (660, 245)
# The way in: a door on the gallery's floor past the cannon.
ATTACH = [Attach(level("foe_gallery"), 79, 16, Door(47, NAME))]

FLOOR_ROW = 12  # the row the player walks in; the floor's top is at 64 * 13
WALKER_DROP = -24  # the walker is 112 tall: its feet on the floor's top

ROWS = [
    "################################################",
    "################################################",
    "##............................................##",
    "##............................................##",
    "##................................P...........##",
    "##.......................................o....##",
    "##............................r...............##",
    "##.........................#######............##",
    "##.........................#######............##",
    "##....................X.......................##",
    "##............................................##",
    "##............................................##",
    "##.D.Sc.....W.................................##",
    "################################################",
    "################################################",
    "################################################",
]

# A floor cell under each foe: the reach check proves a player can stand there and fight it.
REQUIRED = [(13, FLOOR_ROW), (22, FLOOR_ROW), (30, FLOOR_ROW), (34, FLOOR_ROW), (41, FLOOR_ROW)]


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="crawler", text_b="den", rows=ROWS, anchors={
        "D": Door(47, level("foe_gallery")),
        "c": CHECKPOINT,
        "W": Foe("KindShieldWalker", dy=WALKER_DROP),
        "X": Foe("KindBounceFoe"),
        "P": Foe("KindPopUpShooter"),
        # Read from the file it starts unattached: a push along the rock's top sets it crawling.
        "r": Foe("KindWallCrawler", [("KeyVelocityX", 2.0)]),
        "o": Foe("KindDiagonalBouncer"),
    })
