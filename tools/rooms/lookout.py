"""The Lookout: a high chamber off the hermit's hollow, cut into the cliff over the valley. A player comes
in on its low floor, where Tally keeps her charts by the lamps early in the story (the level file keeps
her to that stretch; while the story is at the lift she waits in the detour, where the map sends the
player, and her talk there marks the workshop). A ladder climbs to the watch gallery
under the lit windows, where the lantern burns over the valley; past its foot, under the rock the far
wall steps up to, the ember stone stands at the story's end only (src/rooms/lookout.cpp):
it speaks the Ember's words, which stage the camp's gathering (the scene's controller, crowd, actors
and walkers) and start the credits roll. The dawn after the mountain shook is watched from the detour.
[231] door -> hermit_hollow."""

from levelkit import Door, Room, Thing, Tiles
from rooms import Attach
from rooms._shared import (CHECKPOINT, NAMES, PARALLAX, P_BARREL, P_FLAG, P_LANTERN, cast_look, level, prop,
                           stands)

NAME = NAMES.LevelNameLookout
MAP_PLACE = (102, 122)
HOLLOW = level("hermit_hollow")
# The way in: a door on the hollow's high ledge, up the ladder from the hermit's landing.
ATTACH = [Attach(HOLLOW, 29, 4, Door(231, NAME))]

TALLY_SCRIPT = 77  # her lines of the lift, by the story value (before it, her early line)
EMBER_SCRIPT = 701  # the Ember's words: the gathering, then the credits
FLOOR_ROW = 12      # the row a player walks in on


def tally():
    """Tally by her charts: every waypoint is where she stands, and she is there only early in the story,
    before the lift."""
    def stand(c, r):
        return 64 * c

    return Thing("KindTalkingNpc", [("KeyTalkLook", cast_look("Tally")), ("KeyTalkAnimRate", 3),
                                    ("KeyTalkScriptCount", 1), ("KeyTalkScript1", TALLY_SCRIPT),
                                    ("KeyTalkWaypoint1X", stand), ("KeyTalkWaypoint2X", stand),
                                    ("KeyTalkWaypoint3X", stand), ("KeyTalkPose1", 0), ("KeyTalkPose2", 2),
                                    ("KeyTalkPose3", 0)] + stands("NewGame", "WickGaveHisGift"))


ROWS = [
    "################################",
    "#####.......##########.....#####",
    "###....w..w....####....w..w...##",
    "##........................n...##",
    "#...........................f..#",
    "#......n...........H===========#",
    "#......f...........H...........#",
    "#..................H...........#",
    "#..................H.......BBBB#",
    "#..................H.....BBBBBB#",
    "#..................H.....BBBBBB#",
    "#..........c..b....H.....BBBBBB#",
    "#.DSk.....t..l..b..H.e.BBBBBBBB#",
    "################################",
    "################################",
]


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="lookout", text_b="valley", rows=ROWS,
                anchors={
                    "D": Door(231, HOLLOW),
                    # Where a player comes in: a slot saved here continues here.
                    "k": CHECKPOINT,
                    "t": tally(),
                    # By the far wall, past the gallery's ladder.
                    "e": Thing("KindScriptTrigger", [("KeyTriggerScript", EMBER_SCRIPT), ("KeyTriggerStyle", 1)],
                               dx=-8, w=1.5),
                    # The windows the cliff is cut through: the valley lit beyond them.
                    "w": Tiles((4, "window_lit")),
                    "n": prop(P_LANTERN, 45),
                    "f": prop(P_FLAG, 57),
                    "b": prop(P_BARREL, 55),
                    "l": Tiles((6, "lamp_post"), (7, "lantern")),
                    "c": Tiles((6, "shelf")),
                })


REQUIRED = "te"


def finish(room):
    """Pebbles along the low floor and moss on the gallery, so the detail layers are never left bare."""
    for c in range(5, 18, 3):
        if not room.tile(6, c, FLOOR_ROW) and not room.tile(7, c, FLOOR_ROW):
            room.put(6, c, FLOOR_ROW, "pebbles")
    for c in range(21, 30, 4):
        if not room.tile(7, c, 4):
            room.put(7, c, 4, "moss_patch")
