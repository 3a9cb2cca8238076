"""Rover Run: a crawler parked by the door, a short course to drive it over (the jukebox's dais to
jump, a wanderer to smash, a pair of shatter blocks to shoot away) and the jukebox on its dais. The
room's floor travels: the level setup gives it the travelling arena's backdrop and the jukebox.
[81] door -> spike_gully."""

from levelkit import Door, Foe, Room, Thing
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import PARALLAX, level
from rooms.room_layouts import SIGNS

NAME = level("rover_run")
MAP_PLACE = (230, 80)
# The way in: a door on the spike gully's right-hand floor, between the foe walls, far enough from the pit's
# edge that a player who walks out of it stops on the floor; its signpost two cells before it.
ATTACH = [Attach(level("spike_gully"), 58, 7, Door(81, NAME)),
          Attach(level("spike_gully"), 56, 7, signpost(SIGNS["rover_run"]))]

WIDTH, HEIGHT = 22, 12
FLOOR_ROW = 10  # the floor's top row: its top at y 640, just above the backdrop's travelling ground
DAIS = (12, 14)  # columns of the jukebox's dais, one row up; the setup puts the jukebox at (832, 512)

# The vehicle's cell and the dais under the jukebox: a player reaches both on foot.
REQUIRED = [(4, FLOOR_ROW - 1), (13, FLOOR_ROW - 2)]


def _rows():
    grid = [["."] * WIDTH for _ in range(HEIGHT)]

    def fill(c0, c1, r0, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = ch

    fill(0, WIDTH - 1, 0, 0, "B")
    fill(0, WIDTH - 1, FLOOR_ROW, HEIGHT - 1, "B")
    fill(0, 0, 0, HEIGHT - 1, "B")
    fill(WIDTH - 1, WIDTH - 1, 0, HEIGHT - 1, "B")
    fill(DAIS[0], DAIS[1], FLOOR_ROW - 1, FLOOR_ROW - 1, "B")
    for ch, c, r in (("D", 2, 9), ("S", 8, 9), ("V", 4, 7), ("w", 17, 9), ("x", 19, 8), ("y", 19, 9)):
        grid[r][c] = ch
    return ["".join(row) for row in grid]


def finish(room):
    """Only the sky stays behind the open room: the travelling backdrop draws the rest."""
    for layer in (2, 3, 4):
        for r in range(FLOOR_ROW - 1):
            for c in range(room.width):
                room.put(layer, c, r, 0)


def room():
    return Room(NAME, theme="outdoor", parallax=PARALLAX["outdoor"], text_a="rover", text_b="run", rows=_rows(),
                anchors={
                    "D": Door(81, level("spike_gully")),
                    "V": Thing("KindRideableVehicle", w=2, h=2.25),
                    "w": Foe("KindWanderingDrone"),
                    "x": Thing("KindShatterBlock"),
                    "y": Thing("KindShatterBlock"),
                })
