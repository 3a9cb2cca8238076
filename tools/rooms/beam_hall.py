"""Beam Hall: a cave hall beside the lower caverns where the foes of beams and bombs wait: a bomber
hanging from the roof by the door, a flyer launcher that sends a flyer across whenever it comes into
view, a beam hoverer over the floor, a segmented bouncer snaking round the whole hall, a beam walker
and, at the far end, the armoured deflecting shooter.
[62] door -> lower_caverns."""

from levelkit import Door, Foe, Room
from rooms import Attach
from rooms._shared import CHECKPOINT, PARALLAX, level

NAME = level("beam_hall")
MAP_PLACE = (10, 236)
# The way in: a door on the lower caverns' floor, left of the gift.
ATTACH = [Attach(level("lower_caverns"), 8, 12, Door(62, NAME))]

FLOOR_ROW = 12  # the row the player walks in; the floor's top is at 64 * 13
WALKER_DROP = -32  # the beam walker's feet on the floor's top
SHOOTER_DROP = -48  # the deflector's drawn feet on the floor's top

ROWS = [
    "############################################################",
    "############################################################",
    "##..........#####.........................................##",
    "##............T...........................................##",
    "##........................................................##",
    "##........................................................##",
    "##..........................R.............................##",
    "##........................................................##",
    "##..............................G.........................##",
    "##...................L....................................##",
    "##........................................................##",
    "##........................................................##",
    "##.D.Sc.................................W.........K.......##",
    "############################################################",
    "############################################################",
    "############################################################",
]

# A floor cell under each foe: the reach check proves a player can stand there and fight it.
REQUIRED = [(14, FLOOR_ROW), (20, FLOOR_ROW), (28, FLOOR_ROW), (32, FLOOR_ROW), (40, FLOOR_ROW), (50, FLOOR_ROW)]


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="beams", text_b="hall", rows=ROWS, anchors={
        "D": Door(62, level("lower_caverns")),
        "c": CHECKPOINT,
        "L": Foe("KindFlyerLauncher"),
        "G": Foe("KindSegmentedBouncer"),
        # Its thread hangs from a low rock: the anchor just under it, in the camera's view from the floor.
        "T": Foe("KindHangingBomber"),
        "R": Foe("KindBeamHoverer"),
        "W": Foe("KindBeamWalker", dy=WALKER_DROP),
        "K": Foe("KindDeflectingShooter", dy=SHOOTER_DROP),
    })
