"""Switch Works: a lever on each side of a barrier (or a shot at the switch over the door) that lifts
it, a yard of blocks to bump, break and climb, an engine run by a link switch under a camera zone,
phasing blocks up to a hidden pocket, a gate, a runestone trigger and a shutter over a nook.
[16] door -> ember_pool."""

from levelkit import Door, Room, Thing, Tiles
from rooms import Attach
from rooms._shared import PARALLAX, gift, level

NAME = level("switch_works")
MAP_PLACE = (320, 98)
# The way in: a door in the ember pool's pump house, the low room at the foot of its ladder.
ATTACH = [Attach(level("ember_pool"), 53, 16, Door(16, NAME))]

# The corridor barrier's channel: the lever beside it and the switch over the door (a shot flips it)
# both work it.
CORRIDOR_CHANNEL = 0
# Front tiles over the hidden pocket: it looks like wall until the player steps into it.
HIDDEN = Tiles((8, "brick15"))


def _rows():
    """The map drawn by placing walls and anchors on an empty hall (columns and rows in cells)."""
    width, height = 56, 18
    grid = [["."] * width for _ in range(height)]

    def fill(c0, c1, r0, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = ch

    fill(0, width - 1, 0, 0, "B")
    fill(0, width - 1, 15, height - 1, "B")
    fill(0, 0, 0, height - 1, "B")
    fill(width - 1, width - 1, 0, height - 1, "B")
    fill(3, 3, 1, 11, "B")      # the closet's wall over its sliding door
    fill(9, 12, 1, 11, "B")     # the wall over the barrier's corridor
    fill(39, 43, 9, 9, "=")     # the ledge the phasing blocks lead to
    fill(44, 46, 1, 11, "B")    # the wall with the hidden pocket, over the gate
    fill(44, 45, 7, 8, "o")     # the pocket
    fill(51, 54, 1, 11, "B")    # the wall over the shutter's nook
    for ch, c, r in (("g", 1, 14), ("Y", 3, 12), ("D", 5, 14), ("S", 6, 14), ("w", 5, 10), ("L", 7, 14),
                     ("b", 10, 12), ("L", 14, 14), ("p", 16, 11), ("h", 19, 14), ("x", 20, 14), ("u", 22, 14), ("z", 24, 1),
                     ("E", 25, 6), ("j", 30, 14), ("f", 35, 13), ("F", 37, 11), ("k", 38, 4), ("c", 44, 7),
                     ("m", 45, 8), ("G", 45, 12), ("t", 48, 14), ("T", 51, 12), ("n", 53, 14)):
        grid[r][c] = ch
    return ["".join(row) for row in grid]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="works", text_b="switch", rows=_rows(),
                anchors=_anchors())


def _anchors():
    return {
        "D": Door(16, level("ember_pool")),
        # A closet behind a sliding door whose key the player does not have yet.
        "Y": Thing("KindSlidingDoor", [("KeyDoorSpan", 192), ("KeyDoorStyle", 0)], dx=-2, w=1.125, h=3),
        "g": gift(),
        "n": gift(),
        "m": [HIDDEN, gift(2)],
        "L": Thing("KindLeverPanel", [("KeyLeverChannel", CORRIDOR_CHANNEL)], dy=-5),
        "w": Thing("KindChannelSwitch", [("KeySwitchChannel", CORRIDOR_CHANNEL)]),
        "b": Thing("KindExtendingBarrier", [("KeyBarrierOrientation", 3), ("KeyBarrierMaxLength", 192),
                                            ("KeyBarrierChannel", CORRIDOR_CHANNEL), ("KeyBarrierExtended", True)],
                   dx=4, w=0.5, h=3),
        "p": Thing("KindCrumblingBlock"),
        "h": Thing("KindHitBreakBlock"),
        "x": [Thing("KindShatterBlock"), Thing("KindShatterBlock", dy=-16)],  # a stack of two
        "u": Thing("KindShootableBreakable", dx=1, dy=2),
        "z": Thing("KindCameraZone", [("KeyCamZoom", 0.8), ("KeyCamFollowX", True), ("KeyCamFollowY", True),
                                      ("KeyCamSmoothA", 0.1), ("KeyCamSmoothB", 0.1), ("KeyBoxWidth", 832),
                                      ("KeyBoxHeight", 896)], w=13, h=14),
        "E": Thing("KindSwitchLinkedObject", [("KeyLinkedId", 0), ("KeyFrameCount", 8), ("KeyFps", 8)], w=9.6, h=3.4),
        "j": Thing("KindLinkSwitch", [("KeyLinkSwitchId", 0)]),
        "k": Thing("KindProjectileDeflector", [("KeyVectorX", 1)], w=0.75, h=0.75),
        "f": Thing("KindBreakableObject", [("KeyBreakStepCount", 4), ("KeyBreakFirstStep", 0),
                                           ("KeyBreakSecondStep", 3)]),
        "F": Thing("KindBreakableObject", [("KeyBreakStepCount", 4), ("KeyBreakFirstStep", 1),
                                           ("KeyBreakSecondStep", 4)]),
        "c": [HIDDEN, Thing("KindFadingCover", w=2, h=2)],
        "o": HIDDEN,
        "G": Thing("KindProximityGate", [("KeyGateOpenSide", -1)], h=3),
        "t": Thing("KindScriptTrigger", [("KeyTriggerScript", 0), ("KeyTriggerStyle", 1)], dx=-8, w=1.5),
        "T": Thing("KindShutter", [("KeyShutterDirection", -1)], h=3),
    }
