"""Hermit Hollow: a quiet cave off the camp where the hermit tells where the fire went. The door from the
camp opens on a shelf; a ladder there goes down into the cellar and the terminal's door, steps go up to
the hermit's landing, where she waits by her fire with the door to her room past her, and a ladder from
the landing climbs to the high ledge and the lookout's door under the window. A signpost stands by each
door.
[23] door -> start; named_rooms.py hangs the terminal's and the hermit's room's doors here (HOSTS),
lookout.py the lookout's."""

from levelkit import Door, Room, Thing
from rooms import Attach
from rooms._layout_kit import PALETTE, signpost
from rooms._shared import FIRE_GLOW, PARALLAX, P_CAMPFIRE, START, cast_look, level, prop
from rooms.room_layouts import SIGNS

NAME = level("hermit_hollow")
MAP_PLACE = (66, 120)
# The way in: a door in the camp, right of the warp station where a new game starts.
ATTACH = [Attach(START, 36, 14, Door(23, NAME))]
# One of the first rooms, the one a new player is sent to: its ways ask for no more than a short press.
GENTLE = True

HERMIT_LOOK = cast_look("HermitOda")
HERMIT_SCRIPT = 197  # the hermit's story: her last line opens the way on the map

# The other modules' doors stand in cells ROWS keeps free, each two columns from its signpost: the
# terminal's in the cellar (4, 15), the hermit's room's on her landing past her (28, 8), the lookout's on
# the high ledge (29, 4).

ROWS = [
    "##################################",
    "##################################",
    "####..........................####",
    "###......................w.......#",
    "###........................O...c.#",
    "###..................H############",
    "###..................H...........#",
    "###..................H...........#",
    "###............o.F.1.H.u..y......#",
    "###............###################",
    "###..........#####################",
    "###.DSx..m.#######################",
    "########H#########################",
    "###.....H.......##################",
    "###.....H.......##################",
    "###...z.H.ma.ku.##################",
    "##################################",
    "##################################",
]
# The reach check proves a player meets her.
REQUIRED = "1"


def hermit():
    """She stands by her fire: every waypoint is where she stands, so she only shifts her pose."""
    def stand(c, r):
        return 64 * c

    return Thing("KindTalkingNpc", [("KeyTalkLook", HERMIT_LOOK), ("KeyTalkAnimRate", 3),
                                    ("KeyTalkScriptCount", 1), ("KeyTalkScript1", HERMIT_SCRIPT),
                                    ("KeyTalkWaypoint1X", stand), ("KeyTalkWaypoint2X", stand),
                                    ("KeyTalkWaypoint3X", stand), ("KeyTalkPose1", 0), ("KeyTalkPose2", 2),
                                    ("KeyTalkPose3", 0)])


def anchors():
    found = {k: v for k, v in PALETTE.items() if any(k in row for row in ROWS)}
    found.update({
        "D": Door(23, START),
        "1": hermit(),
        "F": [prop(P_CAMPFIRE, 57), FIRE_GLOW],
        # The signposts: the camp's by the door in, each other by the door it names.
        "x": signpost(SIGNS["start"]),
        "z": signpost(SIGNS["terminal"]),
        "y": signpost(SIGNS["hermit_room"]),
        "O": signpost(SIGNS["lookout"]),
    })
    return found


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="hollow", text_b="hermit", rows=ROWS,
                anchors=anchors())
