"""The Ambush Hall: a long hall off the spawn yard where four hooded strangers stand still in a row.
Walking up to them makes Wick wonder aloud; they are not people: one by one they throw off their
cloaks and hop down as gunners. Coming back later, the story has moved on: some of them wait as
gunners where they stood, the others are gone. A lurker crouches by the far wall. [97] door -> spawn_yard."""

from levelkit import Door, Foe, Room, Thing
from rooms import Attach
from rooms._shared import NAMES, PARALLAX, cast_look, checkpoint_left, level

NAME = NAMES.LevelNameAmbushRoom
MAP_PLACE = (330, 250)
YARD = level("spawn_yard")
# The way in: a door on the yard's floor, between the hatch and the wall in the middle.
ATTACH = [Attach(YARD, 19, 15, Door(97, NAME))]

STRANGER_LOOK = cast_look("HoodedStranger")  # the hooded figures the ambush turns into foes
AMBUSH_SCRIPT = 679    # Wick's lines; their actions turn the figures


def stranger():
    """A hooded figure that keeps to its spot."""
    def stand(c, r):
        return 64 * c

    return Thing("KindTalkingNpc", [("KeyTalkLook", STRANGER_LOOK), ("KeyTalkAnimRate", 2),
                                    ("KeyTalkScriptCount", 1), ("KeyTalkScript1", 0),
                                    ("KeyTalkWaypoint1X", stand), ("KeyTalkWaypoint2X", stand),
                                    ("KeyTalkWaypoint3X", stand), ("KeyTalkPose1", 0), ("KeyTalkPose2", 0),
                                    ("KeyTalkPose3", 0)])


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="hall", text_b="ambush", rows=[
        "##############################",
        "#............................#",
        "#............................#",
        "#............................#",
        "#............................#",
        "#............................#",
        "#............................#",
        "#............................#",
        "#.......................##...#",
        "#............................#",
        "#.DSc.......t....s.s.s.s...L.#",
        "##############################",
    ], anchors={
        "D": Door(97, YARD),
        # Under the door from the yard, where the player comes in.
        "c": checkpoint_left(2),
        # The player sets it off by coming near: no key to press.
        "t": Thing("KindScriptTrigger", [("KeyTriggerScript", -1), ("KeyTriggerProximityScript", AMBUSH_SCRIPT),
                                         ("KeyTriggerStyle", 1)], dx=-8, w=1.5),
        "s": stranger(),
        # A lurker by the far wall: shots only vanish into it.
        "L": Foe("KindLurker", dy=4),
    })


REQUIRED = "tsL"
