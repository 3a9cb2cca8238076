"""Beam Hall: a tall cave hall under the lower caverns where the foes of beams and bombs wait: a
flyer launcher high under the roof that sends a flyer across whenever it comes into view, and a
segmented bouncer snaking round the whole hall.
[62] door -> lower_caverns."""

from levelkit import Door, Foe, Room
from rooms import Attach
from rooms._shared import CHECKPOINT, PARALLAX, level

NAME = level("beam_hall")
MAP_PLACE = (10, 236)
# The way in: a door on the lower caverns' floor, left of the gift.
ATTACH = [Attach(level("lower_caverns"), 8, 12, Door(62, NAME))]

FLOOR_ROW = 12  # the row the player walks in; the floor's top is at 64 * 13

ROWS = [
    "############################################################",
    "############################################################",
    "##........................................................##",
    "##........................................................##",
    "##........................................................##",
    "##........................................................##",
    "##........................................................##",
    "##........................................................##",
    "##..............................G.........................##",
    "##...................L....................................##",
    "##........................................................##",
    "##........................................................##",
    "##.D.Sc...................................................##",
    "############################################################",
    "############################################################",
    "############################################################",
]

# A floor cell under each foe: the reach check proves a player can stand there and fight it.
REQUIRED = [(20, FLOOR_ROW), (32, FLOOR_ROW)]


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="beams", text_b="hall", rows=ROWS, anchors={
        "D": Door(62, level("lower_caverns")),
        "c": CHECKPOINT,
        "L": Foe("KindFoe147"),
        "G": Foe("KindBigFoe144"),
    })
