"""The Camp Market: a cave hall behind Ember Camp where the camp's people trade and talk. From the door:
the warp station with Sabine its keeper, a checkpoint, a message, the code keypad, the records room's
door, Pell the trader walking his stalls, his chest, an upgrade station, the notice board and a coin;
then the shrine stone, the survey drone, a lantern spirit that flies off once it has talked, and at the
far wall a pit of green water that a hooded stranger warns of. The level setup adds the stone's summoning
spot. A signpost stands two cells from each door.
[44] door -> start, [45] door -> camp_records; named_rooms.py hangs the market stall's door here (HOSTS)."""

from levelkit import Door, Room, Thing
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import (CHECKPOINT, NAMES, PARALLAX, P_BARREL, P_LAMP, P_SIGN, P_STATUE, P_TENT, START, WARP,
                           cast_look, gift, level, note, prop)
from rooms.named_rooms import talker
from rooms.room_layouts import SIGNS

NAME = NAMES.LevelNameWarpRoom8  # the market is a warp destination: its station unlocks itself
MAP_PLACE = (600, 20)
# The way in: a door on the camp's floor, left of the warp station.
ATTACH = [Attach(START, 23, 14, Door(44, NAME))]
RECORDS = NAMES.LevelNameTerminalRoomB

FLOOR = 21  # the row the floor starts; things stand in the row above
PIT = (36, 38)  # columns of the pool's pit
WIDTH = 40
HEIGHT = 25

# The reach check proves a player meets each of them.
REQUIRED = "DknKApcubmMWsl"

TRADER_LOOK = cast_look("Pell")
KEEPER_LOOK = cast_look("Sabine")


def cell_x(c):
    return 64 * c


def trader():
    """Pell walks his stalls: three stops, the middle one holding up a coin."""
    return Thing("KindTalkingNpc", [("KeyTalkLook", TRADER_LOOK), ("KeyTalkAnimRate", 4),
                                    ("KeyTalkScriptCount", 2), ("KeyTalkScript1", 4101), ("KeyTalkScript2", 4102),
                                    ("KeyTalkWaypoint1X", cell_x(18)), ("KeyTalkWaypoint2X", cell_x(20)),
                                    ("KeyTalkWaypoint3X", cell_x(22)), ("KeyTalkPose1", 0), ("KeyTalkPose2", 2),
                                    ("KeyTalkPose3", 0)])


def keeper():
    """Sabine stands by the station: every stop is where she stands."""
    def stand(c, r):
        return 64 * c

    return Thing("KindTalkingNpc", [("KeyTalkLook", KEEPER_LOOK), ("KeyTalkAnimRate", 3),
                                    ("KeyTalkScriptCount", 2), ("KeyTalkScript1", 4103), ("KeyTalkScript2", 4104),
                                    ("KeyTalkWaypoint1X", stand), ("KeyTalkWaypoint2X", stand),
                                    ("KeyTalkWaypoint3X", stand), ("KeyTalkPose1", 0), ("KeyTalkPose2", 2),
                                    ("KeyTalkPose3", 0)])


def notice_board():
    """An invisible talk spot in front of the notice board."""
    return Thing("KindSimpleNpc", [("KeySimpleScriptCount", 1), ("KeySimpleScript1", 4105),
                                   ("KeySimpleAnchorX", lambda c, r: 64 * c), ("KeySimpleAnchorY", lambda c, r: 64 * r)])


def drone():
    """The survey drone hovers over the floor between three points, low enough to talk to."""
    points = [(29, 20), (31, 19), (33, 20)]
    props = [("KeyShootScriptCount", 1), ("KeyShootScript1", 4106)]
    for i, (c, r) in enumerate(points, start=1):
        props += [("KeyShootWaypoint%dX" % i, 64 * c), ("KeyShootWaypoint%dY" % i, 64 * r)]
    return Thing("KindShootableNpc", props)


def lantern():
    """The lantern spirit drifts by the far wall; once it has talked it flies up and away."""
    points = [(33, 20), (34, 20), (35, 20)]
    props = [("KeyWanderScriptCount", 1), ("KeyWanderScript1", 4107), ("KeyWanderLeaveX", 0),
             ("KeyWanderLeaveY", -1)]
    for i, (c, r) in enumerate(points, start=1):
        props += [("KeyWanderWaypoint%dX" % i, 64 * c), ("KeyWanderWaypoint%dY" % i, 64 * r)]
    return Thing("KindWanderingNpc", props)


def stranger():
    """A hooded stranger who shows up over the pool when the player comes close to it."""
    return Thing("KindScriptedNpc", [("KeyScriptedScript", 4108), ("KeyScriptedRange", 200)])


def rows():
    grid = [["."] * WIDTH for _ in range(HEIGHT)]
    for c in range(WIDTH):
        grid[0][c] = "#"
        for r in range(FLOOR, HEIGHT):
            if not (PIT[0] <= c <= PIT[1] and r < HEIGHT - 1):
                grid[r][c] = "#"
    for r in range(HEIGHT):
        grid[r][0] = grid[r][WIDTH - 1] = "#"
    stand = FLOOR - 1
    for ch, c in (("O", 1), ("D", 3), ("S", 4), ("W", 6), ("s", 8), ("k", 10), ("n", 11), ("K", 12), ("A", 14),
                  ("T", 15), ("U", 16), ("p", 19), ("c", 21), ("u", 23), ("b", 24), ("m", 25), ("M", 26), ("x", 27),
                  ("L", 28), ("Y", 29), ("l", 34), ("o", 22), ("t", 30)):
        grid[stand][c] = ch
    grid[FLOOR][PIT[0]] = "P"
    # A rock lip at the pit's near rim: a player who walks on from the stall's door stops at it, and only
    # one who jumps over it falls in.
    grid[stand][PIT[0] - 1] = "#"
    grid[FLOOR - 3][37] = "V"
    grid[FLOOR - 2][31] = "r"
    return ["".join(r) for r in grid]


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="market", text_b="camp", rows=rows(), anchors={
        "D": Door(44, START),
        "A": Door(45, RECORDS),
        "k": CHECKPOINT,
        "n": note(8),
        # The keypad terminal: a 32-unit box standing on the floor.
        "K": Thing("KindCodeEntryTerminal", w=0.5, h=0.5, dx=4, dy=8),
        "T": prop(P_TENT, 45),
        "p": trader(),
        "c": Thing("KindOpenableChest"),
        # The upgrade station raises maximum health (its vector's X is 0).
        "u": Thing("KindItemDispenser", [("KeyVectorX", 0.0)], w=0.625, dx=3),
        "b": [notice_board(), prop(P_SIGN, 45)],
        "m": gift(kind=4, size=0),
        "P": Thing("KindTouchRewardObject", w=3, h=3),
        "V": stranger(),
        # Old Brann and Tally wait in the market for the one the shrine stone calls up, on her day only.
        "o": talker(cast_look("OldBrann"), stretches=[("CoreGuardianDefeated", "CoreGuardianDefeated")]),
        "t": talker(cast_look("Tally"), stretches=[("CoreGuardianDefeated", "CoreGuardianDefeated")]),
        "M": prop(P_STATUE, 45),
        "W": WARP,
        "s": keeper(),
        "r": drone(),
        "L": prop(P_LAMP, 45),
        "x": prop(P_BARREL, 55),
        "l": lantern(),
        # The signposts: each stands two cells from the door it names.
        "O": signpost(SIGNS["start"]),
        "U": signpost(SIGNS["camp_records"]),
        "Y": signpost(SIGNS["market_stall"]),
    })
