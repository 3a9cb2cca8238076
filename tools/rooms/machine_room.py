"""Machine Room: a crusher pounding the floor under its housing, the arena floor with its two sunk
gates, and a corridor swept by a beam that the player cuts back by shooting an arrow block along it. Its doors stand apart, each with its signpost:
the vent shaft's and the lift hall's on the floor either side of the crusher, the descent's and the
sentinel gate's on the arena floor.
[73] door -> vent_shaft."""

from levelkit import Door, Room, Thing
from rooms._layout_kit import signpost
from rooms._shared import PARALLAX, gift, level
from rooms.room_layouts import SIGNS

NAME = level("machine_room")
MAP_PLACE = (480, 150)
# Under the crusher, on the arena floor, and at the corridor's end once the beam is cut.
REQUIRED = [(6, 11), (20, 9), (35, 11)]

WIDTH, HEIGHT = 40, 14
FLOOR_ROW = 12  # the floor's top row: floor top at y 768


def _rows():
    grid = [["."] * WIDTH for _ in range(HEIGHT)]

    def fill(c0, c1, r0, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = ch

    fill(0, WIDTH - 1, 0, 0, "B")
    fill(0, WIDTH - 1, FLOOR_ROW, HEIGHT - 1, "B")
    fill(0, 0, 0, HEIGHT - 1, "B")
    fill(37, WIDTH - 1, 0, HEIGHT - 1, "B")  # the corridor's end wall
    fill(5, 8, 1, 7, "B")                    # the crusher's housing
    fill(13, 27, 10, 11, "B")                # the arena floor, two cells up (top at y 640)
    for ch, c, r in (("D", 2, 11), ("s", 4, 11), ("S", 10, 11), ("C", 6, 6), ("a", 31, 11), ("e", 36, 11),
                     ("n", 35, 11)):
        grid[r][c] = ch
    return ["".join(row) for row in grid]


def finish(room):
    """The arena stands open to the sky: no back wall over its floor, so the gates' caps show."""
    for c in range(12, 29):
        for r in range(1, 10):
            room.put(4, c, r, 0)


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="machines", text_b="arena", rows=_rows(),
                anchors=_anchors())


def _anchors():
    return {
        "D": Door(73, level("vent_shaft")),
        # The four ways are signed: the vent shaft's here, the others beside the doors their rooms attach.
        "s": signpost(SIGNS["vent_shaft"]),
        # Home inside its housing; it comes down to the floor every few seconds.
        "C": Thing("KindCrusher", [("KeyBoxWidth", 128), ("KeyBoxHeight", 256), ("KeyVectorX", 0), ("KeyVectorY", 2),
                                   ("KeyCrusherWaitFar", 800), ("KeyCrusherWaitHome", 1600)], w=2, h=4),
        # Pointing right along the corridor; each shot slides it a tile nearer the emitter.
        "a": Thing("KindLargeInteractiveObject", [("KeyVectorX", 1)]),
        # Standing still at the corridor's end, its one beam sweeping back along the floor.
        "e": Thing("KindLargeInteractiveObjectB", [("KeyLiftMode", 4), ("KeyLiftBeamUp", False),
                                                   ("KeyLiftBeamDown", False), ("KeyLiftBeamRight", False)]),
        "n": gift(2),
    }
