"""The Lookout: a high chamber off the hermit's hollow with a window on the valley. Its cast follows the
story (the room's set-up, src/rooms/lookout.cpp, takes out whoever has no words at the story value): Tally
waits while the story is at the lift (her talk marks the workshop); on the morning after the mountain
shook she waits with Old Brann, whose talk shows the dawn over the caves (the vista's cut-scene sprites)
and opens the road on the map, while the lookout calls down from her tower. The ember stone at the far
wall stands there only at the story's end, when it speaks the Ember's words, which stage the camp's
gathering (the scene's controller, crowd, actors and walkers) and start the credits roll.
[231] door -> hermit_hollow."""

from levelkit import Door, Room, Thing
from rooms import Attach
from rooms._shared import CHECKPOINT, NAMES, PARALLAX, level

NAME = NAMES.LevelNameLookout
MAP_PLACE = (102, 122)
HOLLOW = level("hermit_hollow")
# The way in: a door on the hollow's high ledge, up the ladder from the hermit's landing.
ATTACH = [Attach(HOLLOW, 29, 4, Door(231, NAME))]

BRANN_LOOK = 2
TALLY_LOOK = 15
LOOKOUT_SCRIPT = 1002  # the dawn, the smoke on the old road, the road on the map
TALLY_SCRIPT = 77      # her lines at the lift, by the story value (at dawn the set-up gives her 1018)
EMBER_SCRIPT = 701     # the Ember's words: the gathering, then the credits


def standing(look, script, pose=0):
    """A character who keeps to its spot: every waypoint is where it stands."""
    def stand(c, r):
        return 64 * c

    return Thing("KindTalkingNpc", [("KeyTalkLook", look), ("KeyTalkAnimRate", 3), ("KeyTalkScriptCount", 1),
                                    ("KeyTalkScript1", script), ("KeyTalkWaypoint1X", stand),
                                    ("KeyTalkWaypoint2X", stand), ("KeyTalkWaypoint3X", stand),
                                    ("KeyTalkPose1", pose), ("KeyTalkPose2", 2), ("KeyTalkPose3", pose)])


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
        "#.DSkb.....t....e..#",
        "####################",
    ], anchors={
        "D": Door(231, HOLLOW),
        # Where a player comes in: a slot saved here continues here.
        "k": CHECKPOINT,
        "b": standing(BRANN_LOOK, LOOKOUT_SCRIPT),
        "t": standing(TALLY_LOOK, TALLY_SCRIPT),
        "e": Thing("KindScriptTrigger", [("KeyTriggerScript", EMBER_SCRIPT), ("KeyTriggerStyle", 1)], dx=-8, w=1.5),
    })


REQUIRED = "bte"


def finish(room):
    """A scatter of pebbles along the floor, so the detail layer is never left bare."""
    for c in range(4, room.width - 2, 3):
        if not room.tile(6, c, 10) and not room.tile(7, c, 10):
            room.put(6, c, 10, "pebbles")
