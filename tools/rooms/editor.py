"""The editor level: an empty workshop hall that the developer editor's U key switches to and back, to
try out placements on a plain floor. Only the editor leads here, so it has no place on the area map and
no door."""

from levelkit import Room
from rooms._shared import NAMES, PARALLAX, level

NAME = level(NAMES.LevelNameEditor)
MAP_PLACE = None
PLAYED = False


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="editor", text_b="workshop", rows=[
        "##############################",
        "#............................#",
        "#............................#",
        "#............................#",
        "#............................#",
        "#..........======............#",
        "#............................#",
        "#....===............===......#",
        "#............................#",
        "#............................#",
        "#..S.........................#",
        "##############################",
    ], anchors={})
