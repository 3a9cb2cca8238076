"""The overlook behind the title screen (no exits)."""

from levelkit import Decor, Room
from rooms._shared import FIRE_GLOW, P_CAMPFIRE, P_FLAG, P_ROCK, P_STATUE, P_TREE, P_TREE2, PARALLAX, TITLE, prop

NAME = TITLE
MAP_PLACE = (88, 40)
# Nobody plays the title level: the reach check skips it.
PLAYED = False


def room():
    return Room(NAME, theme="outdoor", parallax=PARALLAX["outdoor"], text_a="title", text_b="vista", rows=[
        "#::::::::::::::::::::::::::::::::::::::#",
        "#......................................#",
        "#......................................#",
        "#......................................#",
        "#......................................#",
        "#......................................#",
        "#......................................#",
        "#......................................#",
        "#...............................g......#",
        "#.......................f..............#",
        "#......................#####...........#",
        "#....t.S...T..s...c..#######...........#",
        "############################...........#",
        "#############################..........#",
        "##############################....r....#",
        "########################################",
    ], anchors={
        "t": prop(P_TREE, 44, KeyShade=40),
        "T": prop(P_TREE2, 43, KeyFlipHorizontal=True),
        "s": prop(P_STATUE, 46, KeyAlpha=220),
        "f": prop(P_FLAG, 57, KeyRandomStartFrame=True),
        "c": [prop(P_CAMPFIRE, 57, KeyFrameList="0,1,2,3,4,5,6,7,6,5,4,3"), FIRE_GLOW],
        "r": prop(P_ROCK, 46),
        "g": Decor("KindDecor23", [("KeyRed", 255), ("KeyGreen", 210), ("KeyBlue", 150), ("KeyParallaxX", -0.8),
                                   ("KeyParallaxY", -0.8)]),
    })
