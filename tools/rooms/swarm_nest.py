"""Swarm Nest: a low cave under the vent shaft where the small swarm foes live: hoppers on the floor
and on a one-way ledge, and hornets hanging under two rock outcrops that wake as the player passes
below them; further in, the foes that carry hoppers inside them: a hopping gunner, a shield gunner, a
drop pod sinking from the roof, a mortar carrier with its rider, a sentry and the vent that lets more
sentries out.
[164] door -> vent_shaft."""

from levelkit import Door, Foe, Room
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import CHECKPOINT, PARALLAX, level
from rooms.room_layouts import SIGNS

NAME = level("swarm_nest")
MAP_PLACE = (420, 172)
# The way in: a door on the vent shaft's floor, under the far end of its upper ledge, its signpost two cells
# before it.
ATTACH = [Attach(level("vent_shaft"), 44, 11, Door(164, NAME)),
          Attach(level("vent_shaft"), 42, 11, signpost(SIGNS["swarm_nest"]))]

FLOOR_ROW = 12  # the row the player walks in; the floor's top is at 64 * 13
SENTRY_DROP = -4  # the sentry is 72 tall: its feet on the floor's top
VENT_DROP = 31    # the vent rests on the floor: its top edge a unit above the floor's top

ROWS = [
    "############################################################",
    "############################################################",
    "##........................................................##",
    "##........................................................##",
    "##..........................p.............................##",
    "##.........###.........###................................##",
    "##..........w...........w.................................##",
    "##........................................................##",
    "##........................................................##",
    "##........................................................##",
    "##........................................................##",
    "##.............======.....................................##",
    "##.DSi.c...h.h........g.........s........m...f..V.........##",
    "############################################################",
    "############################################################",
    "############################################################",
]

# A floor cell under each foe (and the ledge the hopper waits on): the reach check proves a player can
# stand there and fight it.
REQUIRED = [(9, FLOOR_ROW), (11, FLOOR_ROW), (13, FLOOR_ROW), (17, 10), (12, FLOOR_ROW), (24, FLOOR_ROW), (22, FLOOR_ROW), (32, FLOOR_ROW), (28, FLOOR_ROW),
            (41, FLOOR_ROW), (45, FLOOR_ROW), (48, FLOOR_ROW)]


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="swarm", text_b="nest", rows=ROWS, anchors={
        "D": Door(164, level("vent_shaft")),
        # The way back's signpost; the swarm hall's two doors share one between them.
        "i": signpost(SIGNS["vent_shaft"]),
        "c": CHECKPOINT,
        "h": Foe("KindSwarmHopper"),
        "j": Foe("KindSwarmHopper"),
        "w": Foe("KindDartingHornet"),
        "g": Foe("KindHoppingGunner"),
        "s": Foe("KindShieldGunner"),
        # A drop pod hanging high over the floor: it sinks once the player comes into view of it.
        "p": Foe("KindDropPod"),
        "m": Foe("KindMortarCarrier"),
        "f": Foe("KindSentry", dy=SENTRY_DROP),
        # The vent lies on the floor; its sentries rise out of it. A short budget keeps the nest sane.
        "V": Foe("KindSentryVent", [("KeySentryVentSupply", 4), ("KeySentryVentInterval", 6000)], dy=VENT_DROP),
    })
