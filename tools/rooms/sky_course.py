"""Sky Course: a run of platforms over spiked pits off the top of the old tower. A ferry crosses the
first pit, a shuttle platform the second, three collapsing ledges the third; a hidden ledge bridges a
hole in the next floor (Down + Jump drops through it to a chamber with a gift); a bridge a shot at its
target pulls out spans the fourth pit, and a raft drifts the player across the last one to a shelf.
[81] door -> old_tower."""

from levelkit import Door, Room, Thing
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import CHECKPOINT, PARALLAX, gift, level
from rooms.room_layouts import SIGNS

NAME = level("sky_course")
MAP_PLACE = (302, 60)
# The way in: a door on the tower's top floor, beside its warp station.
ATTACH = [Attach(level("old_tower"), 16, 6, Door(81, NAME)),
          Attach(level("old_tower"), 18, 6, signpost(SIGNS["sky_course"]))]

CELL = 64
FLOOR = 10   # the top row of every floor: the player stands in row 9 (floor top at y 640)
WIDTH, HEIGHT = 68, 16
# Standing places over each platform and the far shelf: the check proves the player reaches them all.
REQUIRED = [(8, 9), (20, 9), (32, 9), (34, 9), (36, 9), (41, 9), (40, 13), (49, 9), (57, 9), (62, 9), (65, FLOOR)]


def _rows():
    grid = [["."] * WIDTH for _ in range(HEIGHT)]

    def fill(c0, c1, r0, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = ch

    fill(0, WIDTH - 1, 0, 0, "B")
    fill(0, WIDTH - 1, HEIGHT - 1, HEIGHT - 1, "B")
    fill(0, 0, 0, HEIGHT - 1, "B")
    fill(WIDTH - 1, WIDTH - 1, 0, HEIGHT - 1, "B")
    # Spiked pits between the floors (top row FLOOR), which reach down to the bottom.
    fill(7, 63, HEIGHT - 2, HEIGHT - 2, "^")
    for c0, c1 in ((1, 6), (15, 18), (27, 30), (38, 48), (52, 55), (64, 66)):
        fill(c0, c1, FLOOR, HEIGHT - 2, "B")
    # The far shelf: one row thick, so a raft pushed under it falls on into the pit. Past it the final
    # arena's door stands in a bay a step lower, whose wall stops a player who walks out of it; a short
    # ladder climbs back onto the shelf.
    fill(62, 63, FLOOR, FLOOR, "B")
    fill(64, 66, FLOOR, FLOOR, ".")
    fill(64, 64, FLOOR, FLOOR, "H")
    # The hole the hidden ledge covers, the chamber under it and the ladder back up.
    fill(41, 42, FLOOR, FLOOR, ".")
    fill(39, 44, FLOOR + 1, FLOOR + 3, ".")
    fill(44, 44, FLOOR, FLOOR + 3, "H")
    for ch, c, r in (("D", 2, 9), ("k", 4, 9), ("S", 5, 9), ("f", 7, FLOOR), ("o", 19, FLOOR), ("x", 32, FLOOR),
                     ("y", 34, FLOOR), ("z", 36, FLOOR), ("h", 41, FLOOR), ("g", 40, 13), ("c", 49, FLOOR),
                     ("r", 56, FLOOR), ("t", 66, FLOOR)):
        grid[r][c] = ch
    return ["".join(row) for row in grid]


def _x(col, dx=0):
    return col * CELL + dx


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["outdoor"], text_a="sky", text_b="course", rows=_rows(),
                anchors=_anchors())


def _fading(col):
    """A collapsing ledge in the middle of its cell, on the floors' height; it comes back there."""
    return Thing("KindFadingPlatform", [("KeyFadeHomeX", _x(col, 16)), ("KeyFadeHomeY", FLOOR * CELL)],
                 w=0.5, h=20 / 64, dx=4)


def _anchors():
    return {
        "D": Door(81, level("old_tower")),
        "k": CHECKPOINT,
        # The ferry rests at both sides of the first pit and carries the player to the other.
        "f": Thing("KindCrumblingPlatform", [("KeyCrumblePointAX", _x(7)), ("KeyCrumblePointAY", FLOOR * CELL),
                                             ("KeyCrumblePointBX", _x(13)), ("KeyCrumblePointBY", FLOOR * CELL),
                                             ("KeyCrumbleMaxSpeed", 3)], w=2, h=0.5),
        # Over the second pit, from its left edge to its right and back.
        "o": Thing("KindOscillatingPlatform", [("KeyOscPointAX", _x(19)), ("KeyOscPointAY", FLOOR * CELL),
                                               ("KeyPointBX", _x(25)), ("KeyPointBY", FLOOR * CELL),
                                               ("KeyMaxSpeed", 3)], w=2, h=0.5),
        "x": _fading(32),
        "y": _fading(34),
        "z": _fading(36),
        # Invisible, over the hole in the floor; under it a chamber with a gift and a ladder back up.
        "h": Thing("KindTintedPlatform", w=2, h=0.25),
        "g": gift(),
        # Anchored at the left edge of the fourth pit; a shot at the target on the far floor's edge
        # pulls it out across the pit, and it winds back in.
        "c": Thing("KindCarryPlatform", [("KeyVectorX", 2), ("KeyCarryMarkerX", _x(52, 8)),
                                         ("KeyCarryMarkerY", _x(FLOOR, -32)), ("KeyCarryMarkerOrientation", 3),
                                         ("KeyCarrySetting", 3 * CELL)], w=0.25, h=0.25),
        # The raft waits 10 units below the floors: ridden into the shelf's edge it goes under it,
        # throws the player up onto the shelf and falls into the pit.
        "r": Thing("KindEffectPlatform", [("KeyVectorX", 2), ("KeyVectorY", 0)], w=140 / 64, h=44 / 64, dy=2.5),
        "t": gift(),
    }
