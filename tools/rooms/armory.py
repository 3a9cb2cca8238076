"""The Armory: Gunsmith Ode's store off the Ember Grotto, just inside its door from the camp, and her
firing range beyond it. By the door lies her note on what the place is for; past it her workbench, where
the charge gun and the scatter gun wait on the bench top beside an energy boost, and the bag of bombs at
the bench's end by the rack's ladder (clear of the doorway, where it would hide an arriving player). Her rack wall holds the other guns, three to a shelf on three shelves one above the other,
a ladder up their near end and the power-up kept on the top shelf. Past the rack, by the second energy
boost, the range: a low lane along the floor and a high lane on the ledge up its ladder, each with its
pots standing as targets at the distances a shooter tries, the crates at the far wall taking what flies
past them.
[40] door -> ember_grotto."""

from levelkit import Door, Room, Thing, Tiles
from rooms import Attach
from rooms._shared import PARALLAX, level

NAME = level("armory")
MAP_PLACE = (40, 160)
# The way in: a door on the grotto's floor, a few steps in from the camp's door.
ATTACH = [Attach(level("ember_grotto"), 8, 13, Door(40, NAME))]

# The guns by item id, each with the letter of the place it lies on the map: the charge gun (its own
# key) and the scatter gun on the bench, then the other nine guns the weapon wheel cycles through, in
# the order they join it, shelf by shelf from the lowest.
GUN_ITEMS = {"0": 0, "1": 1, "2": 2, "3": 3, "4": 4, "5": 5, "6": 6, "7": 7, "8": 8, "9": 9, "*": 15}
BOMBS_ITEM = 19  # handed over as a thrown reward gives it (a placed pickup of 19 gives nothing)

ROWS = [
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "B............................................B",
    "B.............8..9..*u.......................B",
    "B..........HB=========I......................B",
    "B...w......H..........I...........w..........B",
    "B..........H..5..6..7.I......p..p..p..p..p...B",
    "B..........HB=========I...HBBBBBBBBBBBBBBBBBBB",
    "B....o.....H..........I...H..................B",
    "B..........H..2..3..4.I...H..................B",
    "B..........HB=========I...H.................kB",
    "B.....0.1..H..........I...H.................kB",
    "B.DSne====bH...........eL.H..p..p..p..p..p..kB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
]

# The reach check proves a player meets every gun, pot, boost, the power-up, the note and the bombs.
REQUIRED = "".join(GUN_ITEMS) + "pneub"


def room():
    anchors = {
        "D": Door(40, level("ember_grotto")),
        "n": Thing("KindSimpleSign", w=0.625, h=0.625, dx=3, dy=6),
        "p": Thing("KindShootableBreakable", dx=1, dy=2),
        "e": Thing("KindMessageSign"),
        "u": Thing("KindMessageSignB"),
        "b": Thing("KindNpcShopB", [("KeyShopItemId", BOMBS_ITEM)], w=0.5, h=0.5, dx=4, dy=8),
        # The rack's end post and the bench's shelf of tools, the lamps over the store and the range,
        # and the crates stacked against the range's far wall.
        "I": Tiles((4, "beam_v")),
        "o": Tiles((6, "shelf")),
        "w": Tiles((4, "window_lit")),
        "L": Tiles((6, "lamp_post"), (7, "lantern")),
        "k": Tiles((6, "crate")),
    }
    for ch, item in GUN_ITEMS.items():
        # A gun lies on its shelf or the bench, centred in its cell.
        anchors[ch] = Thing("KindNpcShop", [("KeyShopItemId", item)], w=0.5, h=0.5, dx=4, dy=8)
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="armory", text_b="range", rows=ROWS,
                anchors=anchors)
