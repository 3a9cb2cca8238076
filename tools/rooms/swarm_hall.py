"""Swarm Hall: a long cave hall beyond the swarm nest where the burrowing wyrm lives under the floor.
Walking in past its middle starts the scene: the wyrm breaks out, strikes the digger waiting in the
hall and drops back into the floor, and then the fight begins. Five wall hatches high in the back
wall open as the wyrm weakens and let foes drop in. A gate stands inside each door: the level setup
shuts both before the fight (each opens only for a player coming from its left), so the way on after
the wyrm is the right-hand door; both doors lead back to the nest.
[96] door -> swarm_nest (left), [98] door -> swarm_nest (right)."""

from levelkit import Door, Room, Thing
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import CHECKPOINT, PARALLAX, cast_look, level
from rooms.room_layouts import SIGNS

NAME = level("swarm_hall")
MAP_PLACE = (484, 172)
NEST = level("swarm_nest")
# The ways in: two doors at the nest's far end, four cells apart, and between them the signpost that names
# the hall for both.
ATTACH = [Attach(NEST, 52, 12, Door(96, NAME)), Attach(NEST, 56, 12, Door(98, NAME)),
          Attach(NEST, 54, 12, signpost(SIGNS["swarm_hall"]))]

FLOOR_ROW = 9  # the row the player walks in; the floor's top is at y 640, the wyrm hides below it
DIGGER_LOOK = cast_look("Miner")  # one of the miners

ROWS = [
    "################################",
    "################################",
    "##............................##",
    "##......W...W...W...W...W.....##",
    "##............................##",
    "##............................##",
    "##............................##",
    "##....G....................G..##",
    "##............................##",
    "##.DcS...........n..........E.##",
    "################################",
    "################################",
    "################################",
    "################################",
]

# The digger's spot and the wyrm's two places: the reach check proves a player stands at each.
REQUIRED = [(17, FLOOR_ROW), (9, FLOOR_ROW), (23, FLOOR_ROW)]


def _digger():
    """The hall's character: he keeps to his spot (every waypoint is where he stands)."""
    def stand(c, r):
        return 64 * c

    return Thing("KindTalkingNpc", [("KeyTalkLook", DIGGER_LOOK), ("KeyTalkAnimRate", 3),
                                    ("KeyTalkWaypoint1X", stand), ("KeyTalkWaypoint2X", stand),
                                    ("KeyTalkWaypoint3X", stand), ("KeyTalkPose1", 0), ("KeyTalkPose2", 0),
                                    ("KeyTalkPose3", 0)])


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="swarm", text_b="hall", rows=ROWS, anchors={
        "D": Door(96, NEST),
        "E": Door(98, NEST),
        # Inside the left door, before its gate: a slot saved in the hall continues here.
        "c": CHECKPOINT,
        # A gate three cells tall standing on the floor.
        "G": Thing("KindProximityGate", [("KeyGateOpenSide", -1)], h=3),
        "W": Thing("KindFoeWaveSpawner"),
        "n": _digger(),
    })
