"""The Lookout: a high chamber off the hermit's hollow with a window on the valley. The story's talks of
Tally and Old Brann are held where the map sends the player at their story values, the detour (Tally at
the lift, the dawn after the mountain shook); the chamber keeps the ember stone at the far wall, which
stands there only at the story's end (the room's set-up, src/rooms/lookout.cpp, takes it out before),
when it speaks the Ember's words, which stage the camp's gathering (the scene's controller, crowd, actors
and walkers) and start the credits roll.
[231] door -> hermit_hollow."""

from levelkit import Door, Room, Thing
from rooms import Attach
from rooms._shared import CHECKPOINT, NAMES, PARALLAX, level

NAME = NAMES.LevelNameLookout
MAP_PLACE = (102, 122)
HOLLOW = level("hermit_hollow")
# The way in: a door on the hollow's high ledge, up the ladder from the hermit's landing.
ATTACH = [Attach(HOLLOW, 29, 4, Door(231, NAME))]

EMBER_SCRIPT = 701     # the Ember's words: the gathering, then the credits


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="lookout", text_b="dawn", rows=[
        "####################",
        "#..................#",
        "#..................#",
        "#..................#",
        "#..................#",
        "#..................#",
        "#..................#",
        "#..................#",
        "#..................#",
        "#..................#",
        "#.DSk...........e..#",
        "####################",
    ], anchors={
        "D": Door(231, HOLLOW),
        # Where a player comes in: a slot saved here continues here.
        "k": CHECKPOINT,
        "e": Thing("KindScriptTrigger", [("KeyTriggerScript", EMBER_SCRIPT), ("KeyTriggerStyle", 1)], dx=-8, w=1.5),
    })


REQUIRED = "e"


def finish(room):
    """A scatter of pebbles along the floor, so the detail layer is never left bare."""
    for c in range(4, room.width - 2, 3):
        if not room.tile(6, c, 10) and not room.tile(7, c, 10):
            room.put(6, c, 10, "pebbles")
