"""Hermit Hollow: a quiet cave off the camp where the hermit tells where the fire went.
[23] door -> start."""

from levelkit import Door, Room, Thing
from rooms import Attach
from rooms._shared import PARALLAX, START, level

NAME = level("hermit_hollow")
MAP_PLACE = (80, 124)
# The way in: a door in the camp, a few steps right of the warp station where a new game starts.
ATTACH = [Attach(START, 36, 14, Door(23, NAME))]

HERMIT_LOOK = 21
HERMIT_SCRIPT = 197  # the hermit's story: her last line opens the way on the map


def hermit():
    """She stands by her fire: every waypoint is where she stands, so she only shifts her pose."""
    def stand(c, r):
        return 64 * c

    return Thing("KindTalkingNpc", [("KeyTalkLook", HERMIT_LOOK), ("KeyTalkAnimRate", 3),
                                    ("KeyTalkScriptCount", 1), ("KeyTalkScript1", HERMIT_SCRIPT),
                                    ("KeyTalkWaypoint1X", stand), ("KeyTalkWaypoint2X", stand),
                                    ("KeyTalkWaypoint3X", stand), ("KeyTalkPose1", 0), ("KeyTalkPose2", 2),
                                    ("KeyTalkPose3", 0)])


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="hollow", text_b="hermit", rows=[
        "######################",
        "######################",
        "##..................##",
        "##..................##",
        "##..................##",
        "##..................##",
        "##..................##",
        "##.D.S.......h......##",
        "######################",
        "######################",
    ], anchors={
        "D": Door(23, START),
        "h": hermit(),
    })
