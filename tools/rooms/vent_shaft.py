"""Vent Shaft: a corridor of flame traps, a vent hanging from the ceiling and one standing on the floor,
a pair of platform generators that lift the player to the upper ledge and bring him back (a ladder
climbs there too), and a vent blowing along the ledge across the door to the machine room.
[72] door -> switch_works, [73] door -> machine_room."""

from levelkit import Door, Room, Thing
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import PARALLAX, level
from rooms.room_layouts import SIGNS

NAME = level("vent_shaft")
MAP_PLACE = (420, 150)
# The way in: a door on the switch works' floor, between its engine switch and its phasing blocks.
ATTACH = [Attach(level("switch_works"), 33, 14, Door(72, NAME))]
# The traps, the floor under the standing vent, the lower generator and the door on the ledge.
REQUIRED = [(6, 11), (8, 11), (10, 11), (17, 11), (23, 11), (45, 5)]

WIDTH, HEIGHT = 50, 14
FLOOR_ROW = 12   # the floor's top row: the player stands in row 11 (floor top at y 768)
LEDGE_ROW = 6    # the upper ledge (top at y 384)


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
    fill(26, WIDTH - 1, LEDGE_ROW, LEDGE_ROW, "B")   # the upper ledge
    fill(27, 27, LEDGE_ROW, FLOOR_ROW - 1, "H")      # the ladder up to it
    for ch, c, r in (("D", 2, 11), ("i", 4, 11), ("S", 20, 11), ("a", 6, 11), ("b", 8, 11), ("c", 10, 11), ("h", 12, 1),
                     ("j", 16, 4), ("g", 23, 11), ("u", 23, 6), ("w", 41, 4), ("M", 45, 5), ("m", 43, 5)):
        grid[r][c] = ch
    return ["".join(row) for row in grid]


def flame_trap(on, off):
    """A flame trap standing on the floor, burning from step `on` to step `off` of a six-step cycle."""
    return Thing("KindTimedInteractiveObject", [("KeyTimedOrientation", 1), ("KeyTimedFirstStep", on),
                                                ("KeyTimedSecondStep", off), ("KeyTimedStepCount", 6)])


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="shaft", text_b="vents", rows=_rows(),
                anchors=_anchors())


def _anchors():
    return {
        "D": Door(72, level("switch_works")),
        # The four ways are signed: these two here, the others beside the doors their rooms attach.
        "i": signpost(SIGNS["switch_works"]),
        "M": Door(73, level("machine_room")),
        "m": signpost(SIGNS["machine_room"]),
        # Three traps out of step: there is always a moment to pass each.
        "a": flame_trap(3, 6),
        "b": flame_trap(1, 4),
        "c": flame_trap(5, 2),
        # Hanging from the ceiling: harmless to walk under, not to jump into while it blows.
        "h": Thing("KindKeyProximityObjectLarge", [("KeyVectorX", 3), ("KeyLargeKeyFirstStep", 1),
                                                   ("KeyLargeKeySecondStep", 3), ("KeyLargeKeyStepCount", 4)]),
        # Standing on the floor (its base's bottom on the floor's top): jump it while it idles.
        "j": Thing("KindKeyProximityObject", dy=5),
        # The generators: the lower one sends platforms up, the upper one down; each takes in the other's.
        "g": Thing("KindPlatformGenerator", [("KeyVectorX", 0), ("KeyVectorY", -2)], w=3, dy=12),
        "u": Thing("KindPlatformGenerator", [("KeyVectorX", 0), ("KeyVectorY", 2)], w=3),
        # Along the ledge from the right wall, across the door: run through while it idles.
        "w": Thing("KindKeyProximityObjectLarge", [("KeyVectorX", 4), ("KeyBoxWidth", 492), ("KeyBoxHeight", 128),
                                                   ("KeyLargeKeyFirstStep", 2), ("KeyLargeKeySecondStep", 4),
                                                   ("KeyLargeKeyStepCount", 6)], dx=5),
    }
