"""The Camp Records: a small room off the market where the station log can be read at its terminal
(the level setup puts the terminal at the far end of the floor).
[45] door -> camp_market."""

from levelkit import Door, Room
from rooms._shared import NAMES, P_LANTERN, PARALLAX, note, prop

NAME = NAMES.LevelNameTerminalRoomB
MAP_PLACE = (650, 20)
MARKET = NAMES.LevelNameWarpRoom8

# The terminal's use spot stands over the floor at columns 6 and 7.
REQUIRED = "Dnt"


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="archive", text_b="log", rows=[
        "##########",
        "#........#",
        "#........#",
        "#........#",
        "#........#",
        "#.DS..tLn#",
        "##########",
        "##########",
    ], anchors={
        "D": Door(45, MARKET),
        "n": note(9),
        "t": prop(P_LANTERN, 45),
        "L": prop(P_LANTERN, 45),
    })
