"""Beam Hall: a cave beside the lower caverns where a player who has won the beam gun meets the foes of
beams and bombs, each where it keeps watch. The door opens on a ledge whose way on runs under a low rock:
a bomber hangs from it by its thread and drops on whoever passes beneath. Past the rock a ladder goes
down into the chamber, where the segmented bouncer snakes about and a flyer launcher high on the far
wall sends a flyer across whenever it comes into view; a beam hoverer floats over the chamber's floor by
the ladder's foot, and a rock shelf beside it, climbed by planks from the floor, puts a player level with it (shots from
below glance off it) by the health on the shelf. A ladder up the chamber's far wall leads to the upper
terrace, where a beam walker paces and plants itself to turn its fan of beams, and on down to the floor
under the terrace, where the armoured deflecting shooter, whom only the beam hurts, guards the way on.
[62] door -> lower_caverns; the fog hall attaches its door on the far floor past the shooter."""

from levelkit import Decor, Door, Foe, Room
from rooms import Attach
from rooms._shared import CHECKPOINT, P_CRYSTAL, PARALLAX, gift, level, prop

NAME = level("beam_hall")
MAP_PLACE = (10, 236)
# The way in: a door on the lower caverns' floor, left of the gift.
ATTACH = [Attach(level("lower_caverns"), 8, 12, Door(62, NAME))]

WALKER_DROP = -32  # the beam walker's feet on the terrace's top
SHOOTER_DROP = -48  # the deflector's drawn feet on the far floor's top

ROWS = [
    "################################################################",
    "################################################################",
    "#######.....######............................................##",
    "#######.....######............................................##",
    "##..........######............................................##",
    "##..........######............................................##",
    "##.............T................G..............|.......|......##",
    "##.............................................|...W...|......##",
    "##......................................L....H##########......##",
    "##.DS.c..C...................................H##########......##",
    "###################H.........................H................##",
    "###################H.........................H................##",
    "###################H...R......j..............H................##",
    "###################H.......########..........H.|........|.....##",
    "###################H.......########..........H.|....K...|.....##",
    "###################H...............===.......H##################",
    "###################H.........................H##################",
    "###################H..................===....H##################",
    "###################H..C...................C..H##################",
    "################################################################",
    "################################################################",
    "################################################################",
]

# Where a player meets each foe and the health: under the bomber's rock, the chamber's floor under the
# hoverer and by the launcher, the shelf, the terrace and the far floor.
REQUIRED = [(15, 9), (23, 18), (40, 18), (30, 12), (50, 7), (52, 14)]


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="beams", text_b="hall", rows=ROWS, anchors={
        "D": Door(62, level("lower_caverns")),
        "c": CHECKPOINT,
        "j": gift(2),
        "C": [prop(P_CRYSTAL, 45, KeyRandomStartFrame=True),
              Decor("KindDecor29", [("KeyRed", 110), ("KeyGreen", 220), ("KeyBlue", 255)], dy=-10)],
        "L": Foe("KindFlyerLauncher"),
        "G": Foe("KindSegmentedBouncer"),
        # Its thread hangs from the low rock: the anchor just under it, in the camera's view from the ledge.
        "T": Foe("KindHangingBomber"),
        "R": Foe("KindBeamHoverer"),
        "W": Foe("KindBeamWalker", dy=WALKER_DROP),
        "K": Foe("KindDeflectingShooter", dy=SHOOTER_DROP),
    })
