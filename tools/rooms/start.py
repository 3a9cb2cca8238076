"""Ember Camp, where a new game starts: the start cell and the warp station. The grotto's door stands at
the foot of the cliff on the left, past the tent and the elder's fire; the market's door and the hollow's
stand either side of the warp station; the camp opens on the right onto the Mossy Steps. A signpost
stands two cells from each way.
[10] door -> ember_grotto, [11] right edge -> mossy_steps; camp_market.py and hermit_hollow.py attach
their doors here."""

from levelkit import Decor, Door, Exit, Prop, Room, Thing
from rooms._layout_kit import signpost
from rooms._shared import (FIRE_GLOW, GROTTO, PARALLAX, POST, P_BARREL, P_CAMPFIRE, P_FLAG, P_LAMP, P_LOG, P_TENT,
                           START, TORCH_R, WARP, cast_look, gift, level, note, prop)
from rooms.room_layouts import SIGNS

NAME = START
MAP_PLACE = (80, 100)
# One of the first rooms: its way through asks for no more than a short press of jump.
GENTLE = True

ROWS = [
    "#::::::::::::::::::::::::::::::::::::::::::::::::::::::#",
    "#......................................................#",
    "####...................................................#",
    "####...................................................#",
    "####...................................................#",
    "####...................................................#",
    "####...................................................#",
    "####...........................................n.......#",
    "####..........................................===......#",
    "####.......................................f...........#",
    "####.....................................HBBBB.........#",
    "####.....................................HP..P.........#",
    "###t.....................................HP..P.........X",
    "###t.........................W...........HP..P.........:",
    "####.D.x.ST.g.F...l..y....BBBBBBB.L...zb.HP..P......mO.:",
    "########################################################",
    "########################################################",
    "########################################################",
]


ELDER_LOOK = cast_look("OldBrann")
OPENING_SCRIPT = 2


def elder():
    def stand(c, r):
        return 64 * c

    return Thing("KindTalkingNpc", [("KeyTalkLook", ELDER_LOOK), ("KeyTalkAnimRate", 3), ("KeyTalkScriptCount", 1),
                                    ("KeyTalkScript1", OPENING_SCRIPT), ("KeyTalkWaypoint1X", stand),
                                    ("KeyTalkWaypoint2X", stand), ("KeyTalkWaypoint3X", stand),
                                    ("KeyTalkPose1", 0), ("KeyTalkPose2", 2), ("KeyTalkPose3", 0)])


def anchors():
    return {
        "D": Door(10, GROTTO),
        "X": Exit(11, level("mossy_steps"), side=-1),
        "W": WARP,
        "T": prop(P_TENT, 45),
        "F": [prop(P_CAMPFIRE, 57), FIRE_GLOW],
        "l": Prop(P_LOG, [("KeySolid", True), ("KeyDepth", 56.0), ("KeyCollisionHeight", 7)]),
        "L": [prop(P_LAMP, 45), Decor("KindDecor29", [("KeyRed", 255), ("KeyGreen", 220), ("KeyBlue", 140)], dy=-36)],
        "b": prop(P_BARREL, 55),
        # The signposts: each stands two cells from the way it names.
        "x": signpost(SIGNS["ember_grotto"]),
        "y": signpost(SIGNS["camp_market"]),
        "z": signpost(SIGNS["hermit_hollow"]),
        "O": signpost(SIGNS["mossy_steps"]),
        "f": prop(P_FLAG, 57),
        "n": note(1),
        # The camp's elder by the fire: his talk starts the story (the level set-up sends him off after).
        "g": elder(),
        "m": gift(),
        "t": TORCH_R,
        "P": POST,
    }


def room():
    return Room(NAME, theme="outdoor", parallax=PARALLAX["outdoor"], text_a="camp", text_b="start", rows=ROWS,
                anchors=anchors())


def finish(room):
    """The near-camera rim along the map's bottom edge would draw a dark band through the camp's ground,
    which reads as a tunnel under the floor: the ground here is solid rock, so it shows as rock."""
    for r in (room.height - 2, room.height - 1):
        for c in range(room.width):
            room.put(9, c, r, 0)
