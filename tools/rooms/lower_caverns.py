"""Lower Caverns: crystal caves under the Mossy Steps. A signpost stands two cells from each way (the
ladder up's by its foot).
[31] ladder up -> mossy_steps, [15] door -> ember_pool; beam_hall.py and hive_deep.py attach their doors
here."""

from levelkit import Decor, Door, Exit, Foe, Prop, Room
from rooms._layout_kit import signpost
from rooms._shared import P_CRYSTAL, P_LANTERN, PARALLAX, RANDOM_FOE, gift, level, note, prop
from rooms.room_layouts import SIGNS

NAME = level("lower_caverns")
MAP_PLACE = (136, 118)


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="caves", text_b="crystal", rows=[
        "##############################Z#############################",
        "##############################H#############################",
        "#######################.......H....L....?..................#",
        "#######################.......H............................#",
        "#######################.......H............................#",
        "#######################.......H............................#",
        "#######################.......H...........n................#",
        "#######################.......H..........===...............#",
        "#######################.......H............................#",
        "#######################.......H......===...................#",
        "#..........vvvvvv.............H............................#",
        "#.............................H..===.......................#",
        "#.m.......O.........w.....CS..H.U.....Y.......:...k...XE..:#",
        "############################################################",
        "############################################################",
        "############################################################",
        "############################################################",
        "############################################################",
    ], anchors={
        "Z": Exit(31, level("mossy_steps"), w=1, h=1, cell="H"),
        "E": Door(15, level("ember_pool")),
        "L": Prop(P_LANTERN, [("KeyDepth", 45.0), ("KeyPingPong", True)], align="ceiling"),
        "?": RANDOM_FOE,
        "n": note(6),
        "m": gift(2, 1),
        "w": Foe("KindSwarmHopper", [("KeyRange", 256)]),
        "k": Foe("KindBounceFoe"),
        "C": [prop(P_CRYSTAL, 45, KeyRandomStartFrame=True),
              Decor("KindDecor29", [("KeyRed", 110), ("KeyGreen", 220), ("KeyBlue", 255)], dy=-10)],
        # The signposts: each stands two cells from the way it names (the mossy steps' by the ladder's foot).
        "O": signpost(SIGNS["beam_hall"]),
        "U": signpost(SIGNS["mossy_steps"]),
        "Y": signpost(SIGNS["hive_deep"]),
        "X": signpost(SIGNS["ember_pool"]),
    })
