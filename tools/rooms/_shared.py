"""What the room modules share: the game's names, level names, parallax sets and anchor shorthands."""

import os
import re

import gamenames
from levelkit import Decor, Prop, Thing, Tiles

NAMES = gamenames.Names()
SUFFIX = NAMES.LevelFileSuffix


def level(stem):
    """A level name as the game stores it (with the file suffix)."""
    return stem + SUFFIX


# Title and start are the game's own constants; every other room is reached through doors and exits.
TITLE = NAMES.LevelNameTitle
START = NAMES.LevelNameStart
# Only the grotto's name contains the part that selects the full table of special tile ids.
GROTTO = level("ember_" + NAMES.LevelNamePartTileSpawns)

PARALLAX = {
    "outdoor": [(-0.9, -0.9), (-0.75, -0.6), (-0.5, -0.4), (0, 0), (0, 0), (0, 0), (0, 0), (0, 0), (0.2, 0.1)],
    "cave": [(-0.5, -0.5), (-0.35, -0.35), (-0.15, -0.15), (0, 0), (0, 0), (0, 0), (0, 0), (0, 0), (0.15, 0.1)],
    "ruin": [(-0.9, -0.95), (-0.7, -0.8), (-0.5, -0.6), (0, 0), (0, 0), (0, 0), (0, 0), (0, 0), (0.1, 0.05)],
}


def cast_look(name):
    """The look that shows one of the world's characters (src/dialogue/CastLooks.h: LookOldBrann, ...)."""
    value = gamenames.constant("Look" + name, prefer="src/dialogue/CastLooks.h")
    if value is None:
        raise ValueError("no look for %s in src/dialogue/CastLooks.h" % name)
    return int(value)


def _story_beats():
    with open(os.path.join(gamenames.ROOT, "src", "names", "StoryBeat.h"), encoding="utf-8") as f:
        return {name: int(value) for name, value in re.findall(r"\b(\w+)\s*=\s*(\d+),", f.read())}


STORY = _story_beats()  # the story's values by their names (src/names/StoryBeat.h)


def stands(first, last=None):
    """The file values that keep a character in his room only from story beat `first` to `last` (names of
    src/names/StoryBeat.h; `last` defaults to `first`): at any other value the room's load leaves him out."""
    return [("KeyTalkFromStory", STORY[first]), ("KeyTalkToStory", STORY[last or first])]


def note(number, extra=0):
    return Thing("KindTalker", [("KeyTalkerNote", number), ("KeyTalkerExtraLines", extra)])


def gift(kind=4, size=1):
    """An item giver: kind 2 health, 4 money (pairs 2/3 and 4/5 are the two frames of one item)."""
    return Thing("KindItemGiver", [("KeyGiverSize", size), ("KeyGiverItem", kind)])


def prop(kind, depth, **extra):
    return Prop(kind, [("KeyDepth", float(depth))] + list(extra.items()))


WARP = Thing("KindWarpStation")
FIRE_GLOW = Decor("KindDecor23", [("KeyRed", 255), ("KeyGreen", 170), ("KeyBlue", 90), ("KeyAlphaHigh", 255),
                                  ("KeyAlphaLow", 170), ("KeyFadeInStep", 3.0), ("KeyFadeOutStep", 3.0),
                                  ("KeyShownTime", 200), ("KeyHiddenTime", 150), ("KeyRandomFrameChance", 12)],
                  dy=-16)
# The checkpoint is a 56 x 24 ledge: it sits on the floor under its cell.
CHECKPOINT = Thing("KindSwingingCheckpoint", dx=1, dy=10)


def checkpoint_left(cells, flush=False):
    """A checkpoint placed this many cells left of its anchor's cell: under a door, where a player who comes in
    by it stands (a door's own cell holds the door). A flush one is sunk into the floor: a player put back on
    it stands on the floor itself, where a room's scene may wait for him."""
    return Thing("KindSwingingCheckpoint", dx=1 - 16 * cells, dy=16 if flush else 10)
TORCH_L = Tiles((6, "torch_left"), cell="#")
TORCH_R = Tiles((6, "torch_right"), cell="#")
POST = Tiles((6, "post"))
VENT = Tiles((7, "vent_embers"))
RANDOM_FOE = Tiles((7, "mark_random_foe"))
THORNS = Tiles((7, "mark_hazard"), (6, "tuft3"))
THORNS_HALF = Tiles((7, "mark_hazard_half"), (6, "tuft2"))
GUNNER_CHANCE = Tiles((7, "mark_gunner_chance"))

# Scenery kinds by their row of the catalogue's table (the kind texts come from the game's table);
# art/scenery.py draws these rows as what their names here say.
SCENERY_ROWS, SCENERY_EXTRAS, _ = gamenames.scenery_table()


def row_kind(row):
    return SCENERY_ROWS[row].name


P_CAMPFIRE = row_kind(2)
P_TENT = row_kind(83)
P_LOG = row_kind(104)
P_BARREL = row_kind(53)
P_SIGN = row_kind(52)
P_LAMP = row_kind(100)
P_LANTERN = row_kind(157)
P_FLAG = row_kind(172)   # also the kind an unknown name falls back to
P_TREE = row_kind(159)
P_TREE2 = row_kind(162)
P_PINE = row_kind(163)
P_CRYSTAL = row_kind(76)
P_LAVAFALL = row_kind(69)
P_BIRD = row_kind(47)
P_STATUE = row_kind(75)
P_ROCK = row_kind(86)    # a size-from-name kind
P_SAW = row_kind(135)
P_SHIMMER = row_kind(214)  # the pausing kind
