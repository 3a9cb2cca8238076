"""Ember Grotto: a cave holding the full table of special tile ids, with a hidden alcove. A signpost
stands two cells from each door.
[10] door -> start; armory.py and spawn_yard.py attach their doors here."""

from levelkit import Decor, Door, Obj, Room, Tiles
from rooms._layout_kit import signpost
from rooms._shared import GROTTO, PARALLAX, START, gift, note
from rooms.room_layouts import SIGNS

NAME = GROTTO
MAP_PLACE = (36, 102)
# One of the first rooms: its way through asks for no more than a short press of jump.
GENTLE = True
# The hidden alcove: column, row, width, height in cells.
COVER = (33, 7, 6, 7)


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="grot", text_b="embers", effect_mode=1, rows=[
        "########################################",
        "########################################",
        "###.....a.......a.......a.........######",
        "##.....................................#",
        "##...................................c.#",
        "##....o...............................C#",
        "##......................####......######",
        "##......................#..#......#....#",
        "##...........====...............k.#....#",
        "##..g....................y........#....#",
        "##......h..........===...........##....#",
        "##...............................#.....#",
        "##............e......u..===......#.n.$.#",
        "##.DSO....UE......w....z......Y........#",
        "########################################",
        "########################################",
    ], anchors={
        "D": Door(10, START),
        "a": Decor("KindDecor25", [("KeyAlphaHigh", 230), ("KeyAlphaLow", 120), ("KeyFadeInStep", 1.0),
                                   ("KeyFadeOutStep", 1.0), ("KeyShownTime", 1500), ("KeyHiddenTime", 600),
                                   ("KeyRandomStartFrame", True)], dy=64),
        "o": Decor("KindDecor24", [("KeyRed", 255), ("KeyGreen", 160), ("KeyBlue", 80), ("KeyCount", 2)]),
        "g": Decor("KindDecor29", [("KeyRotating", True), ("KeyRotationSpeed", 0.5), ("KeyAlpha", 200.0)]),
        "k": Tiles((7, "fan")),
        "y": Tiles((6, "candle_l"), (7, "sconce_a")),
        "h": Tiles((6, "brazier")),
        "e": Tiles((7, "vent_big")),
        "E": Tiles((7, "vent_sparks"), (6, "scatter_wide")),
        "u": Tiles((6, "mist_window"), (7, "drip_a")),
        "w": Tiles((6, "scatter_right"), (7, "lamp_d")),
        "z": Tiles((6, "scatter_left"), (7, "spark_a"), (8, "mark_unused")),
        "c": Tiles((7, "rail_c")),
        "C": Tiles((7, "coil_a")),
        "n": note(2, 1),
        "$": gift(4, 0),
        # The signposts: each stands two cells from the door it names.
        "O": signpost(SIGNS["start"]),
        "U": signpost(SIGNS["armory"]),
        "Y": signpost(SIGNS["spawn_yard"]),
    })


def finish(room):
    """The alcove and the rock around it look solid until the fading cover over them opens."""
    c0, r0, w, h = COVER
    for r in range(r0, r0 + h):
        for c in range(c0, c0 + w):
            if c == c0 and not room.solid(c, r) and r < r0 + 3:
                continue
            room.put(8, c, r, "rock15" if (c + r) % 3 else "rockfill%d" % ((c * 7 + r) % 4))
    n = room.names
    room.add(Obj("objects", n.KindFadingCover, 16 * c0, 16 * r0, 16 * w, 16 * h,
                 [(n.KeyBoxWidth, 64 * w), (n.KeyBoxHeight, 64 * h)]))
