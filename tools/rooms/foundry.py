"""Foundry: the works behind the foe gallery, where a player with his first gun meets the works' foes at
their posts. By the door two fixed turrets keep the way in, one firing flat behind a low wall and one
lobbing from its step. Past them a ladder climbs to a gantry over the casting floor, two steps down,
where a beam drone patrols between gantry and floor; under a low roof a crate chute drops crates onto
the floor and another drops them into the pit beyond, which a player leaps to the floor's far end. Up
on the far works a hatch carrier cruises under the roof letting out its minions, and an armoured gunner
stands past a low pillar: when it charges a player on the near side it runs into the pillar, and dazed,
shots hurt it. Behind it the coins; short of the pillar a ladder climbs to the loft over the far end,
where the door of the hall that falls stands.
[61] door -> foe_gallery; the falling hall attaches its door on the loft."""

from levelkit import Door, Foe, Room, Thing
from rooms import Attach
from rooms._shared import CHECKPOINT, PARALLAX, gift, level

NAME = level("foundry")
MAP_PLACE = (600, 225)
# The way in: a door in the gallery's passage past the rail hammer.
ATTACH = [Attach(level("foe_gallery"), 65, 14, Door(61, NAME))]

TURRET_DROP = 8  # the turrets sit on the floor under their cells (their box is 48 high)
GUNNER_DROP = -44  # the armoured gunner's feet on the floor: its centre stands 76 above the floor's top

ROWS = [
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BB................................BBBBBBBBBBBBB...............................BB",
    "BB................................BBBBBBBBBBBBB...............................BB",
    "BB................................BBBBBBBBBBBBB.........h.....................BB",
    "BB................................BBBBBBBBBBBBB...............................BB",
    "BB......................................k.....p...............................BB",
    "BB........................................................H___________________BB",
    "BB....................H________________...................H...................BB",
    "BB....................H...................................H...................BB",
    "BB................l...H...................................H...................BB",
    "BB..............BBBB..H.......b...........................H...B...............BB",
    "BB.DS.c..n.B..t.BBBB..H...................................H...B.......G....m..BB",
    "BBBBBBBBBBBBBBBBBBBBBBH.............................BBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBH.............................BBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB...BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB...BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB...BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
]

# Where a player meets each foe, the coins and the health: by the turrets, on the gantry, the casting
# floor under the chute, the pit's far side, the far works under the carrier, before the pillar and
# behind the gunner, and the loft.
REQUIRED = [(9, 12), (13, 12), (30, 7), (40, 14), (50, 14), (56, 12), (60, 12), (75, 12), (66, 6)]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="foundry", text_b="works", rows=ROWS,
                anchors={
                    "D": Door(61, level("foe_gallery")),
                    "c": CHECKPOINT,
                    "n": gift(2),
                    "m": gift(),
                    "t": Foe("KindFixedTurret", dy=TURRET_DROP),
                    "l": Foe("KindFixedTurret", [("KeyVelocityX", 0)], dy=TURRET_DROP),
                    "b": Foe("KindBeamDrone"),
                    # The chutes hang in the roof's underside: the crates slide out of it and drop.
                    "k": Thing("KindCrateChute", h=0.5),
                    "p": Thing("KindCrateChute", h=0.5),
                    "h": Foe("KindHatchCarrier"),
                    "G": Foe("KindArmouredGunner", dy=GUNNER_DROP),
                })
