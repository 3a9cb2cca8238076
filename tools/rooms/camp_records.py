"""The Camp Records: a small room off the market where the station log can be read at its terminal
(the level setup puts the terminal at the far end of the floor).
[45] door -> camp_market."""

from levelkit import Door, Room, Tiles
from rooms._shared import NAMES, P_LANTERN, PARALLAX, note, prop

NAME = NAMES.LevelNameTerminalRoomB
MAP_PLACE = (650, 20)
MARKET = NAMES.LevelNameWarpRoom8

# The terminal's use spot stands over the floor at column 6, where its monitor is drawn.
REQUIRED = "Dnm"


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="archive", text_b="log", rows=[
        "##########",
        "#........#",
        "#........#",
        "#........#",
        "#........#",
        "#.DS.Lmtn#",
        "##########",
        "##########",
    ], anchors={
        "D": Door(45, MARKET),
        "n": note(9),
        "t": prop(P_LANTERN, 45),
        # The station log's monitor, where the level set-up puts the terminal's use spot.
        "m": Tiles((4, "panel_light")),
        "L": prop(P_LANTERN, 45),
    })
