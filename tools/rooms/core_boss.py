"""Core Boss: the rider's arena, open sky over a travelling backdrop. The level setup holds the player
at the door, lays the backdrop and the sliding platforms, and drops the rider in from far above; its
landing speech starts the fight. At its defeat the platforms slide off to the right, out past the arena's
open right side: a player riding one is carried on into the next room, one left behind gets his
controls back when they have gone.
[135] door -> lift_hall."""

from levelkit import Door, Room, Tiles
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import PARALLAX, level
from rooms.room_layouts import SIGNS

NAME = level("core_boss")
MAP_PLACE = (380, 195)
ATTACH = [Attach(level("lift_hall"), 37, 11, Door(135, NAME)),
          Attach(level("lift_hall"), 35, 11, signpost(SIGNS["core_boss"]))]
# The arena floor under the platforms, either side of the door.
REQUIRED = [(5, 8), (16, 8)]

WIDTH, HEIGHT = 20, 12
FLOOR_ROW = 9  # floor top at y 576, just under the lower row of platforms


def _rows():
    grid = [["."] * WIDTH for _ in range(HEIGHT)]

    def fill(c0, c1, r0, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = ch

    fill(0, WIDTH - 1, 0, 0, "B")  # the playfield's top edge
    fill(0, WIDTH - 1, FLOOR_ROW, HEIGHT - 1, "B")
    fill(0, 0, 0, HEIGHT - 1, "B")
    # The right side stays open above the floor: after the fight the platforms carry the player out
    # past x 1280, where the arena's script sends him on; a wall there would stop him before it.
    fill(WIDTH - 1, WIDTH - 1, FLOOR_ROW, HEIGHT - 1, "B")
    # The start cell stands by the door, as far from the open side as a player walks in a second and a half.
    for ch, c, r in (("D", 10, 8), ("S", 11, 8), ("f", 3, 8), ("f", 17, 8)):
        grid[r][c] = ch
    return ["".join(row) for row in grid]


def room():
    return Room(NAME, theme="outdoor", parallax=PARALLAX["outdoor"], text_a="core", text_b="rider", rows=_rows(),
                anchors={"D": Door(135, level("lift_hall")), "f": Tiles((7, "fern"))})
