"""Lift Hall: an elevator off the machine room lifts the player from the hall's floor to its upper
gallery (a ladder climbs there too), where a checkpoint waits before a spike pit. Past it a conveyor
step, a spring pad under a high ledge, an updraft column under another, an orbiting platform swinging
low enough to jump on, and a second checkpoint.
[74] door -> machine_room."""

from levelkit import Door, Room, Thing
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import CHECKPOINT, PARALLAX, gift, level
from rooms.room_layouts import SIGNS

NAME = level("lift_hall")
MAP_PLACE = (525, 150)
# The way in: a door on the machine room's floor, just past its start, its signpost between the start and
# the crusher.
ATTACH = [Attach(level("machine_room"), 11, 11, Door(74, NAME)),
          Attach(level("machine_room"), 9, 11, signpost(SIGNS["lift_hall"]))]
# The car's stop on the floor, the checkpoints, the conveyor, the spring, the updraft and the orbit.
REQUIRED = [(9, 21), (12, 11), (20, 11), (24, 11), (29, 11), (40, 11), (44, 11)]

WIDTH, HEIGHT = 48, 24
CELL = 64
FLOOR_ROW = 22    # the hall's floor: the player stands in row 21 (floor top at y 1408)
GALLERY_ROW = 12  # the upper gallery's floor (top at y 768)
SHAFT = (8, 9)    # the elevator's shaft through the gallery floor
# The car's top stands 4 units above each floor it stops at, so a player walks on and off it level.
TOP_STOP_Y = GALLERY_ROW * CELL - 4
BOTTOM_STOP_Y = FLOOR_ROW * CELL - 4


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
    fill(1, WIDTH - 2, GALLERY_ROW, GALLERY_ROW, "B")
    fill(SHAFT[0], SHAFT[1], GALLERY_ROW, GALLERY_ROW, ".")
    fill(5, 5, GALLERY_ROW, FLOOR_ROW - 1, "H")  # the ladder up beside the shaft
    fill(15, 16, GALLERY_ROW - 1, GALLERY_ROW - 1, "^")  # the spike pit past the first checkpoint
    fill(22, 26, 6, 6, "=")  # the ledge over the spring
    fill(28, 32, 7, 7, "=")  # the ledge in the updraft
    for ch, c, r in (("D", 2, 21), ("S", 3, 21), ("s", 4, 21), ("L", SHAFT[0], 21), ("c", 12, 11), ("k", 19, 11), ("p", 24, 11),
                     ("g", 24, 5), ("u", 29, 11), ("h", 30, 6), ("o", 38, 8), ("q", 44, 11)):
        grid[r][c] = ch
    return ["".join(row) for row in grid]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="lifts", text_b="gallery", rows=_rows(),
                anchors=_anchors())


def _anchors():
    return {
        "D": Door(74, level("machine_room")),
        # Its three ways are signed: this one here, the others beside the doors their rooms attach.
        "s": signpost(SIGNS["machine_room"]),
        # Two stops: the gallery (first) and the hall's floor (second and third, one place); it starts on
        # the floor, where the player comes in.
        "L": Thing("KindElevator", [("KeyElevatorStop1X", lambda c, r: c * CELL), ("KeyElevatorStop1Y", TOP_STOP_Y),
                                    ("KeyElevatorStop2X", lambda c, r: c * CELL),
                                    ("KeyElevatorStop2Y", BOTTOM_STOP_Y),
                                    ("KeyElevatorStop3X", lambda c, r: c * CELL),
                                    ("KeyElevatorStop3Y", BOTTOM_STOP_Y), ("KeyElevatorStart", 1)],
                   w=2, dy=BOTTOM_STOP_Y // 4 - 16 * 21),
        "c": CHECKPOINT,
        "q": CHECKPOINT,
        # A step of belt running right: it carries a player along its top toward the spring.
        "k": Thing("KindMovingPlatform", [("KeyBoxWidth", 192), ("KeyBoxHeight", 64), ("KeyVectorX", 3),
                                          ("KeyVectorY", 0)], w=3),
        # The spring throws the player up through the ledge above it, where a gift waits.
        "p": Thing("KindSpringPad"),
        "g": gift(2),
        # The updraft stands on the gallery floor; the ledge across its top catches a player it lifts.
        "u": Thing("KindUpdraftColumn", dy=-(420 // 4 - 16)),
        "h": gift(4),
        # Swinging round its hub high in the gallery; at the bottom of its turn a jump reaches it.
        "o": Thing("KindRotatingPlatform", [("KeyRotLength", 3), ("KeyRotAngle", 90)]),
    }
