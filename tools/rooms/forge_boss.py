"""Forge Boss: the hall of the flying warden. Five floor strips stand across it, one per lane; the
warden arms them under the player. Stepping onto the floor starts its dialogue, whose last line
starts the fight. The level setup creates the warden while the story has not passed its defeat.
[134] door -> vent_shaft."""

from levelkit import Door, Room, Thing, Tiles
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import PARALLAX, checkpoint_left, level
from rooms.room_layouts import SIGNS

NAME = level("forge_boss")
MAP_PLACE = (340, 175)
ATTACH = [Attach(level("vent_shaft"), 32, 11, Door(134, NAME)),
          Attach(level("vent_shaft"), 30, 11, signpost(SIGNS["forge_boss"]))]
# The middle of the hall and the warden's corner.
REQUIRED = [(18, 8), (24, 8)]

WIDTH, HEIGHT = 32, 12
FLOOR_ROW = 9  # floor top at y 576, where the strips' floor emitters stand
# Each lane's strip: (lane, column); the beam's top sits 120 units down, its foot on the floor.
STRIPS = ((0, 12), (1, 15), (2, 18), (3, 21), (4, 24))


def _rows():
    grid = [["."] * WIDTH for _ in range(HEIGHT)]

    def fill(c0, c1, r0, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = ch

    fill(0, WIDTH - 1, 0, 0, "B")
    fill(0, WIDTH - 1, FLOOR_ROW, HEIGHT - 1, "B")
    fill(0, 9, 0, HEIGHT - 1, "B")
    fill(28, WIDTH - 1, 0, HEIGHT - 1, "B")
    for ch, c, r in (("D", 14, 8), ("c", 15, 8), ("S", 16, 8), ("f", 11, 8), ("f", 26, 8)):
        grid[r][c] = ch
    for lane, column in STRIPS:
        grid[1][column] = str(lane)
    return ["".join(row) for row in grid]


def strip(lane):
    return Thing("KindStripHazard", [("KeyStripSetting", lane)], w=3, h=7.125, dy=14)


def room():
    # The checkpoint lies under the door, where the player lands as the warden speaks.
    anchors = {"D": Door(134, level("vent_shaft")), "c": checkpoint_left(1), "f": Tiles((7, "fern"))}
    for lane, _ in STRIPS:
        anchors[str(lane)] = strip(lane)
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="forge", text_b="warden", rows=_rows(),
                anchors=anchors)
