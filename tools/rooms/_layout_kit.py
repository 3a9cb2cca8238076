"""What a hand-made layout of a small room is, and how its slots are filled (room_layouts.py holds the
layouts, named_rooms.py's GeneratedRoom fills them from its table).

A layout is rows of ASCII in levelkit's map characters plus these slot letters:
    D        the door back to the room this one hangs from
    S        the start cell (a map character of its own)
    X Y Z    onward door slots 1, 2, 3 (a room has at most three onward doors)
    x y z    the sign of door X, Y, Z: a signpost a player reads (Space) to learn where the door leads
    i        the sign of door D, naming the room it leads back to: a room with more than two ways (doors
             and exit zones) signs every one of them, so its layout needs this slot (on D's floor, within
             two cells of it; tools/check_levels.py says how near)
    1 .. 9   thing slots, filled in order with what stands in the room (a character, a foe, the capsule)
    K        the checkpoint, where a room whose save continues in it keeps one
Every other letter is decoration from PALETTE (or the layout's own `decor`). A slot the room does not fill
becomes plain terrain; a room with more doors or things than its layout has slots fails the build.
"""

import os
import re

from levelkit import Door, Exit, Thing, Tiles
from rooms._shared import (CHECKPOINT, FIRE_GLOW, P_BARREL, P_CAMPFIRE, P_CRYSTAL, P_FLAG, P_LAMP, P_LANTERN,
                           P_PINE, P_SIGN, P_STATUE, P_TENT, P_TREE, P_TREE2, SUFFIX, TORCH_L, TORCH_R, prop)

DOOR_SLOTS = "XYZ"
SIGN_SLOTS = "xyz"
THING_SLOTS = "123456789"
BACK_DOOR = "D"
BACK_SIGN = "i"
CHECKPOINT_SLOT = "K"
SLOTS = set(DOOR_SLOTS + SIGN_SLOTS + THING_SLOTS + BACK_DOOR + BACK_SIGN + CHECKPOINT_SLOT)
# A room with more ways than this signs every way, the one back too.
SIGNED_ABOVE = 2
CELL = 64  # world units per cell
SIGN_DEPTH = 45

# Decoration letters every layout may use.
PALETTE = {
    "T": prop(P_TREE, 44),
    "t": prop(P_TREE2, 44, KeyParallaxX=-0.05),
    "P": prop(P_PINE, 40, KeyParallaxX=-0.1, KeyShade=60),
    "b": prop(P_BARREL, 55),
    "c": prop(P_CRYSTAL, 50),
    "f": prop(P_FLAG, 57),
    "l": prop(P_LAMP, 45),
    "n": prop(P_LANTERN, 45),
    "s": prop(P_STATUE, 45),
    "e": prop(P_TENT, 45),
    "F": [prop(P_CAMPFIRE, 57), FIRE_GLOW],
    "q": TORCH_L,
    "Q": TORCH_R,
    "k": Tiles((6, "crate")),
    "o": Tiles((6, "shelf")),
    "u": Tiles((7, "candles")),
    "m": Tiles((7, "glowshroom")),
    "g": Tiles((7, "gem_rock")),
    "a": Tiles((7, "bones"), (6, "pebbles")),
    "w": Tiles((4, "window_lit")),
    "W": Tiles((4, "window_dark")),
    "A": Tiles((4, "banner")),
    "R": Tiles((4, "pillar")),
    "G": Tiles((4, "grate")),
    "V": Tiles((4, "fan_a")),
    "p": Tiles((4, "pipe_v")),
    "j": Tiles((4, "gauge")),
    "r": Tiles((4, "panel_light")),
    "J": Tiles((6, "lamp_post"), (7, "lantern")),
    "L": Tiles((6, "log_pile")),
    "h": Tiles((8, "chain_front")),
    "E": Tiles((7, "ember_coal")),
    "M": Tiles((7, "moss_patch")),
    "N": Tiles((6, "fence")),
}


class Layout:
    """One room's hand-made rows. `theme` overrides the table's look; `decor` adds decoration letters;
    `effect` the decoration settings' effect form; `finish(room)` dresses the built layers. `ridden`: a way
    out of the room is reached only by riding an object the reach check does not walk (a platform the room
    code adds), so the check asks only that the start cell reach the door back. `laid`: floors the room code
    lays in play, as (column, row, cells wide) (the module attribute LAID_FLOORS, tools/rooms/__init__.py)."""

    def __init__(self, rows, theme=None, decor=None, effect=None, finish=None, open_rows=1, ridden=False, laid=()):
        self.rows = [r for r in rows]
        self.ridden = ridden
        self.laid = list(laid)
        self.theme, self.effect, self.extra_finish, self.open_rows = theme, effect, finish, open_rows
        self.decor = dict(PALETTE)
        self.decor.update(decor or {})
        width = len(self.rows[0])
        for i, r in enumerate(self.rows):
            if len(r) != width:
                raise ValueError("layout row %d is %d wide, expected %d" % (i, len(r), width))
        clash = sorted(set(self.decor) & SLOTS)
        if clash:
            raise ValueError("decoration letters %s are slot letters" % ", ".join(clash))

    @property
    def width(self):
        return len(self.rows[0])

    @property
    def height(self):
        return len(self.rows)

    def cells(self, letter):
        return [(c, r) for r, row in enumerate(self.rows) for c, ch in enumerate(row) if ch == letter]

    def cell(self, letter, stem):
        found = self.cells(letter)
        if len(found) != 1:
            raise ValueError("%s: the layout holds %d slots %r, expected one" % (stem, len(found), letter))
        return found[0]


_PLAIN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "dialogue",
                      "ScriptTextsPlain.h")


def sign_scripts():
    """Ids of the plain scripts whose line is a signpost's ("Sign: ..."), from the game's own table."""
    with open(_PLAIN, encoding="utf-8") as f:
        return {int(i) for i in re.findall(r'\{\s*(\d+)\s*,\s*\{\s*"Sign: ', f.read())}


def signpost(script):
    """A signpost: the post itself and the spot in front of it where Space reads it."""
    spot = Thing("KindSimpleNpc", [("KeySimpleScriptCount", 1), ("KeySimpleScript1", script),
                                   ("KeySimpleAnchorX", lambda c, r: CELL * c),
                                   ("KeySimpleAnchorY", lambda c, r: CELL * r)])
    return [prop(P_SIGN, SIGN_DEPTH), spot]


class Filled:
    """A layout with its slots filled: the rows, the anchors and the cells a player must reach."""

    def __init__(self, rows, anchors, required):
        self.rows, self.anchors, self.required = rows, anchors, required


def fill(layout, stem, back_door, doors, things, checkpoint, signs):
    """Fills `layout` for room `stem`: `back_door` a levelkit Door, `doors` [(Door, destination stem)],
    `things` the specs in slot order, `checkpoint` None, True (at the back door) or anything else (at K);
    `signs` maps a destination stem to the id of its signpost's script."""
    grid = [list(r) for r in layout.rows]
    anchors = {k: v for k, v in layout.decor.items() if any(k in r for r in layout.rows)}
    required = []
    if len(doors) > len(DOOR_SLOTS):
        raise ValueError("%s: %d onward doors; a room has at most %d" % (stem, len(doors), len(DOOR_SLOTS)))
    slots = [s for s in DOOR_SLOTS if layout.cells(s)]
    if len(doors) > len(slots):
        raise ValueError("%s: %d onward doors but its layout has %d door slots" % (stem, len(doors), len(slots)))
    slot_things = [s for s in THING_SLOTS if layout.cells(s)]
    if len(things) > len(slot_things):
        raise ValueError("%s: %d things but its layout has %d thing slots" % (stem, len(things), len(slot_things)))
    c, r = layout.cell(BACK_DOOR, stem)
    anchors[BACK_DOOR] = [back_door, CHECKPOINT] if checkpoint is True else back_door
    known = sign_scripts()
    exits = sum(1 for k, v in anchors.items() if isinstance(v, Exit))
    back = back_door.target[:-len(SUFFIX)] if back_door.target.endswith(SUFFIX) else back_door.target
    if 1 + len(doors) + exits > SIGNED_ABOVE and not layout.cells(BACK_SIGN):
        raise ValueError("%s: %d ways but its layout has no slot %r for the sign of the door back"
                         % (stem, 1 + len(doors) + exits, BACK_SIGN))
    if 1 + len(doors) + exits > SIGNED_ABOVE and signs.get(back) in known:
        anchors[BACK_SIGN] = signpost(signs[back])
        required.append(layout.cell(BACK_SIGN, stem))
    else:  # a room the table names no sign for is left to the level check, which says what is missing
        _clear(grid, layout, BACK_SIGN)
    for i, slot in enumerate(DOOR_SLOTS):
        sign = SIGN_SLOTS[i]
        if i < len(doors):
            door, destination = doors[i]
            if destination not in signs or signs[destination] not in known:
                raise ValueError("%s: no signpost text for the door to %s (add a \"Sign: \" row to "
                                 "src/dialogue/ScriptTextsPlain.h and its id to SIGNS)" % (stem, destination))
            c, r = layout.cell(slot, stem)
            anchors[slot] = door
            sc, sr = layout.cell(sign, stem)
            anchors[sign] = signpost(signs[destination])
            required.append((sc, sr))
        else:
            _clear(grid, layout, slot)
            _clear(grid, layout, sign)
    for i, slot in enumerate(THING_SLOTS):
        if i < len(things):
            c, r = layout.cell(slot, stem)
            anchors[slot] = things[i]
            met = _underfoot(layout, c, r)
            if met is not None:
                required.append(met)
        else:
            _clear(grid, layout, slot)
    if checkpoint is not None and checkpoint is not True:
        c, r = layout.cell(CHECKPOINT_SLOT, stem)
        anchors[CHECKPOINT_SLOT] = CHECKPOINT
        required.append((c, r))
    else:
        _clear(grid, layout, CHECKPOINT_SLOT)
    return Filled(["".join(r) for r in grid], anchors, required)


FLOORS = set("#Bd=_H")
HARMFUL = set("~^")


def _underfoot(layout, c, r):
    """The cell a player stands in at or under (c, r): a thing hung in the air (a jet's emitter under a
    ceiling) is met by passing under it; over a pool or spikes (a mine over the melt) by jumping past it,
    which the doors beyond already ask of him: None."""
    while r + 1 < layout.height - 1 and layout.rows[r + 1][c] not in FLOORS:
        r += 1
        if layout.rows[r][c] in HARMFUL:
            return None
    return c, r


def _clear(grid, layout, letter):
    for c, r in layout.cells(letter):
        grid[r][c] = "."
