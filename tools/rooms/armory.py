"""The Armory: a firing range of eleven booths off the Ember Grotto, just inside its door from the camp. In each booth a gun lies on the floor
a cell past the pillar and a pot stands two cells on; a brick pillar two cells high closes the
booth, so no shot, blast or shower of a booth reaches the next booth's pot. Energy boosts at the door and halfway along fill the
player's energy for the heavier guns, a power-up waits past the last booth, a note at the door
says what the range is for, and a bag of bombs lies in the corner by the door.
[40] door -> ember_grotto."""

from levelkit import Door, Room, Thing
from rooms import Attach
from rooms._shared import PARALLAX, level

NAME = level("armory")
MAP_PLACE = (40, 160)
# The way in: a door on the grotto's floor, a few steps in from the camp's door.
ATTACH = [Attach(level("ember_grotto"), 8, 13, Door(40, NAME))]

# The guns by item id, booth by booth: the charge gun first (it has its own key), then the ten guns
# the weapon wheel cycles through, in the order they join it.
BOOTH_ITEMS = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15]
BOOTH_CHARS = "0123456789*"
FIRST_PILLAR = 6
BOOTH_WIDTH = 6
GUN_STEP = 2  # cells from a booth's pillar to its gun
POT_STEP = 4  # ... and to its pot
HALFWAY_BOOST_BOOTH = 6
BOMB_COLUMN = 1  # the corner left of the door
BOMBS_ITEM = 19  # handed over as a thrown reward gives it (a placed pickup of 19 gives nothing)  # the second energy boost lies in this booth, before its gun
FLOOR_ROW = 10
# The reach check proves a player meets every gun, pot, boost and the note.
REQUIRED = BOOTH_CHARS + "pneub"
WIDTH = FIRST_PILLAR + BOOTH_WIDTH * len(BOOTH_ITEMS) + 7
HEIGHT = 12


def booth_pillar(i):
    """The column of the pillar on the left of booth i (the last booth's right pillar is i = 11)."""
    return FIRST_PILLAR + BOOTH_WIDTH * i


def _rows():
    grid = [["."] * WIDTH for _ in range(HEIGHT)]

    def fill(c0, c1, r0, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = ch

    fill(0, WIDTH - 1, 0, 0, "B")
    fill(0, WIDTH - 1, FLOOR_ROW, HEIGHT - 1, "B")
    fill(0, 0, 0, HEIGHT - 1, "B")
    fill(WIDTH - 1, WIDTH - 1, 0, HEIGHT - 1, "B")
    for i in range(len(BOOTH_ITEMS) + 1):
        fill(booth_pillar(i), booth_pillar(i), FLOOR_ROW - 2, FLOOR_ROW - 1, "B")
    for i, ch in enumerate(BOOTH_CHARS):
        grid[FLOOR_ROW - 1][booth_pillar(i) + GUN_STEP] = ch
        grid[FLOOR_ROW - 1][booth_pillar(i) + POT_STEP] = "p"
    last = booth_pillar(len(BOOTH_ITEMS))
    grid[FLOOR_ROW - 1][booth_pillar(HALFWAY_BOOST_BOOTH) + 1] = "e"
    for ch, c in (("b", BOMB_COLUMN), ("D", 2), ("S", 3), ("n", 4), ("e", 5), ("u", last + 3)):
        grid[FLOOR_ROW - 1][c] = ch
    return ["".join(row) for row in grid]


def _anchors():
    anchors = {
        "D": Door(40, level("ember_grotto")),
        "n": Thing("KindSimpleSign", w=0.625, h=0.625, dx=3, dy=6),
        "p": Thing("KindShootableBreakable", dx=1, dy=2),
        "e": Thing("KindMessageSign"),
        "u": Thing("KindMessageSignB"),
        "b": Thing("KindNpcShopB", [("KeyShopItemId", BOMBS_ITEM)], w=0.5, h=0.5, dx=4, dy=8),
    }
    for ch, item in zip(BOOTH_CHARS, BOOTH_ITEMS):
        # A gun lies on the floor, centred in its cell.
        anchors[ch] = Thing("KindNpcShop", [("KeyShopItemId", item)], w=0.5, h=0.5, dx=4, dy=8)
    return anchors


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="armory", text_b="range", rows=_rows(),
                anchors=_anchors())
