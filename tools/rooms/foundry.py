"""Foundry: a long works hall past the foe gallery. A pair of fixed turrets guards the way in, one
firing flat and one lobbing from a step; a beam drone patrols the high bay; crates drop from a chute
onto the floor and from another into a pit the player must jump; a hatch carrier cruises under the
roof letting out its minions; and at the far end an armoured gunner stands before a low pillar, which
it runs into when it charges.
[61] door -> foe_gallery."""

from levelkit import Door, Foe, Room, Thing
from rooms import Attach
from rooms._shared import CHECKPOINT, PARALLAX, gift, level

NAME = level("foundry")
MAP_PLACE = (600, 225)
# The way in: a door on the gallery's floor, between the rail hammer and the cannon.
ATTACH = [Attach(level("foe_gallery"), 65, 14, Door(61, NAME))]

WIDTH, HEIGHT = 78, 16
FLOOR_ROW = 13  # the floor's top row: the player walks in row 12
PIT = (44, 46)  # the pit's columns, open to the bottom of the map
# A floor cell before each foe and the far side of the pit: the reach check proves a player gets there.
REQUIRED = [(12, 12), (26, 12), (40, 12), (48, 12), (56, 12), (64, 12), (69, 12), (74, 12)]


def _rows():
    grid = [["."] * WIDTH for _ in range(HEIGHT)]

    def fill(c0, c1, r0, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = ch

    fill(0, WIDTH - 1, 0, 1, "B")
    fill(0, WIDTH - 1, FLOOR_ROW, HEIGHT - 1, "B")
    fill(0, 1, 0, HEIGHT - 1, "B")
    fill(WIDTH - 2, WIDTH - 1, 0, HEIGHT - 1, "B")
    fill(17, 19, 11, 12, "B")        # the lobbing turret's step
    fill(36, 50, 2, 6, "B")          # the low roof over the crate run, the chutes in its underside
    fill(PIT[0], PIT[1], FLOOR_ROW, HEIGHT - 1, ".")
    fill(66, 66, 11, 12, "B")        # the low pillar the gunner charges into
    marks = (("D", 3, 12), ("S", 4, 12), ("c", 6, 12), ("t", 14, 12), ("l", 18, 10), ("b", 28, 8),
             ("k", 40, 7), ("p", 45, 7), ("h", 56, 8), ("G", 71, 12), ("m", 74, 12), ("n", 8, 12))
    for ch, c, r in marks:
        grid[r][c] = ch
    return ["".join(row) for row in grid]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="foundry", text_b="works", rows=_rows(),
                anchors=_anchors())


def _anchors():
    return {
        "D": Door(61, level("foe_gallery")),
        "c": CHECKPOINT,
        "n": gift(2),
        # The turrets sit on the floor under their cells (their box is 48 high).
        "t": Foe("KindFixedTurret", dy=8),
        "l": Foe("KindFixedTurret", [("KeyVelocityX", 0)], dy=8),
        "b": Foe("KindBeamDrone"),
        # The chutes hang in the roof's underside: the crates slide out of it and drop.
        "k": Thing("KindCrateChute", h=0.5),
        "p": Thing("KindCrateChute", h=0.5),
        "h": Foe("KindHatchCarrier"),
        # Its feet on the floor: its centre stands 76 above the floor's top.
        "G": Foe("KindArmouredGunner", dy=-44),
        "m": gift(),
    }
