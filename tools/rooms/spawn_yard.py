"""Spawn Yard: a long cave off the ember grotto where things come out of other things. A drone pad by
the door lends the player a drone; a floor hatch lets out a handful of hoppers; a breach in the roof
drops rubble and a foe; a hatch in the back wall wakes as he passes under it; a conveyor column lifts
platforms to a ledge with a reward; and the far end starts a chase: a deadly band sweeps back toward
the door, and only the square by the door stops it.
A continued slot starts past the column, near the chase.
[47] door -> ember_grotto."""

from levelkit import Door, Room, Thing
from rooms import Attach
from rooms._shared import CHECKPOINT, GROTTO, PARALLAX, gift, level

NAME = level("spawn_yard")
MAP_PLACE = (260, 222)
# The way in: a door on the grotto's floor, left of its hidden alcove.
ATTACH = [Attach(GROTTO, 28, 13, Door(47, NAME))]

FLOOR_ROW = 15  # the row the player walks in; the floor's top is at 64 * 16
CELL = 64

# The chase: a band starts at the far wall and sweeps left; the square by the door stops it.
BAND_SPEED = -3.0
TRIGGER_COLUMN = 53
RESET_COLUMN = 4
BAND_START_COLUMN = 57

ROWS = [
    "############################################################",
    "############################################################",
    "##....................R...................................##",
    "##.....................................................T..##",
    "##....................................l...$...............##",
    "##......................................#######...........##",
    "##........................................................##",
    "##........................................................##",
    "##............................W...........................##",
    "##........................................................##",
    "##........................................................##",
    "##........................................................##",
    "##........................................................##",
    "##........................................................##",
    "##........................................................##",
    "##.D...c.G....h.........##..................S....##.......##",
    "############################################################",
    "############################################################",
]

# A floor cell by each thing: the reach check proves a player can stand there and meet it.
REQUIRED = [(9, FLOOR_ROW), (14, FLOOR_ROW), (22, FLOOR_ROW), (30, FLOOR_ROW), (38, FLOOR_ROW),
            (TRIGGER_COLUMN, FLOOR_ROW)]


def _square(column):
    """The top-left world corner of a 3 x 3 cell square standing on the floor at that column."""
    return column * CELL, (FLOOR_ROW - 2) * CELL


def room():
    trigger_x, trigger_y = _square(TRIGGER_COLUMN)
    reset_x, reset_y = _square(RESET_COLUMN)
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="yard", text_b="spawn", rows=ROWS, anchors={
        "D": Door(47, GROTTO),
        "c": CHECKPOINT,
        # The pad rests on the floor.
        "G": Thing("KindObjectGenerator", dy=6),
        # The hatch's top is the floor's top.
        "h": Thing("KindSingleFoeSpawner", dy=16),
        # Under the roof: whoever walks below sets it off.
        "R": Thing("KindFoeSpawner", [("KeySpawnerKind", 1)]),
        # High in the back wall; it wakes for a player on the floor below.
        "W": Thing("KindFoeWaveSpawner", [("KeyWaveRangeY", 8 * CELL), ("KeyWaveRangeX", 6 * CELL)]),
        # A column rising from the floor to the ledge's height, a platform every two seconds.
        "l": Thing("KindDropper", [("KeyBoxHeight", 12 * CELL), ("KeyVectorY", -2.0), ("KeyDropperInterval", 4),
                                   ("KeyDropperEventStep", 1)]),
        "$": gift(4, 1),
        # An unseen starter at the floor of the far end.
        "T": Thing("KindTouchSpawner", [
            ("KeyVectorX", BAND_SPEED), ("KeyVectorY", 0.0),
            ("KeySpawnStartX", float(trigger_x)), ("KeySpawnStartY", float(trigger_y)),
            ("KeySpawnStopX", float(reset_x)), ("KeySpawnStopY", float(reset_y)),
            ("KeySpawnLineX", float(BAND_START_COLUMN * CELL)), ("KeySpawnLineY", 0.0)]),
    })
