"""Crawler Den: a cave behind the foe gallery's far end where a player with his first gun meets the
armoured and climbing foes, each where it keeps its ground. From the ledge by the door a low tunnel
leads in, and a heavy block hangs under its roof, dropping on whoever passes beneath. The tunnel opens
on a cavern crossed high by a ledge, a hanging rock and a second ledge, with a wall crawler circling
the rock and a pop-up shooter drifting under the roof; on the cavern's floor below, the shield walker
paces under the rock (a shot into its back, from a ledge behind it, is what hurts it). At the far end
the diagonal bouncer rattles about a pocket shut to foes, where the gun gallery's door stands.
[47] door -> foe_gallery; the gun gallery attaches its door in the pocket."""

from levelkit import Decor, Door, Foe, Room
from rooms import Attach
from rooms._shared import CHECKPOINT, P_CRYSTAL, PARALLAX, gift, level, prop

NAME = level("crawler_den")
MAP_PLACE = (660, 245)
# The way in: a door at the bottom of the gallery's far hollow, by the cannon.
ATTACH = [Attach(level("foe_gallery"), 79, 16, Door(47, NAME))]

WALKER_DROP = -24  # the walker is 112 tall: its feet on the floor's top
WALKER_BEAT = 320  # units each side of where it stands: under the rock and both ledges

ROWS = [
    "##########################################################",
    "##########################################################",
    "######....##########..........................#.........##",
    "######....##########..........................#.........##",
    "######....##########..........................#.........##",
    "##........##########..................P.......#.........##",
    "##........##########..........................#.........##",
    "##............................................#....o....##",
    "##.............X..............................#.........##",
    "##..............................r.............#.........##",
    "##............................#####...........#.........##",
    "##.DS.c.C...............m.....#####...........|.........##",
    "####################..======..#####..=======..|.........##",
    "####################..........................|.........##",
    "######################......................##############",
    "######################....C......W......C...##############",
    "##########################################################",
    "##########################################################",
]

# Where a player meets each foe and the coins: under the hanging block, on the rock, the cavern's floor,
# the ledge under the shooter and the pocket.
REQUIRED = [(15, 11), (32, 9), (33, 15), (24, 11), (39, 11), (50, 13)]


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="crawler", text_b="den", rows=ROWS, anchors={
        "D": Door(47, level("foe_gallery")),
        "c": CHECKPOINT,
        "m": gift(),
        "C": [prop(P_CRYSTAL, 45, KeyRandomStartFrame=True),
              Decor("KindDecor29", [("KeyRed", 255), ("KeyGreen", 150), ("KeyBlue", 110)], dy=-10)],
        "W": Foe("KindShieldWalker", [("KeyRange", WALKER_BEAT)], dy=WALKER_DROP),
        "X": Foe("KindBounceFoe"),
        "P": Foe("KindPopUpShooter"),
        # Read from the file it starts unattached: a push along the rock's top sets it crawling.
        "r": Foe("KindWallCrawler", [("KeyVelocityX", 2.0)]),
        "o": Foe("KindDiagonalBouncer"),
    })
