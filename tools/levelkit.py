"""Turns compact room descriptions (an ASCII map plus object lists) into level map files in the
tile-map (TMX) layout the game reads: nine tilesets, nine tile layers, a collision layer and the four
object groups (scenery, level objects, foes, decorations); the layers' cells in the CSV encoding.

Map characters (one per cell):
    #  rock (solid)           B  brick (solid)        d  dirt (solid)
    =  wooden one-way ledge   _  metal one-way ledge  H  ladder
    ^  spikes on the floor    v  spikes on a ceiling  ~  hazard pool (lava)
    |  wall for foes and bosses (the player passes)   :  wall for regular foes
    !  wall for one foe kind  S  the player's start cell
    .  or space: empty
Any other character is an anchor: the room's `anchors` say what stands in that cell. A character above
names a cell, never an anchor: a room whose anchors use one is refused (its object would become a cell).
"""

import random
from xml.sax.saxutils import quoteattr

import tiledefs as T
from tiledefs import TILES

SOLID_CHARS = {"#": "rock", "B": "brick", "d": "dirt"}
CELL_VALUES = {".": T.EMPTY, " ": T.EMPTY, "#": T.SOLID, "B": T.SOLID, "d": T.SOLID, "=": T.ONE_WAY, "_": T.ONE_WAY,
               "H": T.LADDER, "^": T.SPIKES, "v": T.SPIKES, "~": T.HAZARD, "|": T.WALL_ALL_FOES, ":": T.WALL_FOES,
               "!": T.WALL_ONE_FOE, "S": T.START}


def fmt(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, float):
        text = ("%.4f" % v).rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(v)


def ladder_tops_without_ledge(collision_at, width, height):
    """The ladders' top cells (c, r) that come up beside a platform with no ledge beside them: solid ground
    with no solid cell above it, which alone makes a top a floor. collision_at(c, r) reads the grid."""
    def ledge(c, r):
        return collision_at(c, r) == T.SOLID and collision_at(c, r - 1) != T.SOLID

    for r in range(height):
        for c in range(width):
            if collision_at(c, r) != T.LADDER or collision_at(c, r - 1) == T.LADDER:
                continue
            if any(collision_at(c + d, r) == T.ONE_WAY for d in (-1, 1)) and not (ledge(c - 1, r) or ledge(c + 1, r)):
                yield c, r


class Obj:
    """One object of an object group. x, y, width, height in the group's units."""

    def __init__(self, group, kind, x, y, width=16, height=16, props=()):
        self.group = group
        self.kind = kind
        self.x = int(x)
        self.y = int(y)
        self.width = int(width)
        self.height = int(height)
        self.props = list(props)


class Room:
    def __init__(self, name, rows, theme, anchors=None, parallax=None, text_a="", text_b="", seed=None,
                 effect_mode=None, open_rows=1):
        self.name = name
        self.rows = [r.rstrip("\n") for r in rows]
        self.width = max(len(r) for r in self.rows)
        self.height = len(self.rows)
        for i, r in enumerate(self.rows):
            if len(r) != self.width:
                raise ValueError("%s: row %d is %d wide, expected %d" % (name, i, len(r), self.width))
        self.theme = theme
        self.anchors = anchors or {}
        self.parallax = parallax
        self.text_a = text_a
        self.text_b = text_b
        self.effect_mode = effect_mode
        self.open_rows = open_rows  # rows at the top that keep no back wall (ruin theme)
        self.rng = random.Random(seed if seed is not None else name)
        self.layers = [[[0] * self.width for _ in range(self.height)] for _ in range(9)]
        self.collision = [[0] * self.width for _ in range(self.height)]
        self.objects = {"scenery": [], "objects": [], "foes": [], "decor": []}
        self.links = []  # (kind, entry id, target level) for the checker's report
        self.attached = []  # (column, row, spec, owner): what other rooms' modules place here

    def attach(self, c, r, spec, owner):
        """Places `spec` (or a list of specs, as an anchor takes) into an empty cell standing on a floor: a door
        into another room, the signpost beside it."""
        if not (0 <= r < self.height - 1 and 0 <= c < self.width) or self.rows[r][c] != ".":
            raise ValueError("%s: %s attaches to cell (%d, %d), which is not an empty map cell" % (
                self.name, owner, c, r))
        if self.rows[r + 1][c] not in SOLID_CHARS and CELL_VALUES.get(self.rows[r + 1][c]) != T.ONE_WAY:
            raise ValueError("%s: %s attaches to cell (%d, %d), which stands on no floor" % (self.name, owner, c, r))
        if any((a[0], a[1]) == (c, r) for a in self.attached):
            raise ValueError("%s: %s attaches to cell (%d, %d), which another room took" % (self.name, owner, c, r))
        self.attached.append((c, r, spec, owner))

    # --- cells ---
    def char(self, c, r):
        """The terrain character of a cell; an anchor counts as the cell it stands on."""
        if 0 <= r < self.height and 0 <= c < self.width:
            ch = self.rows[r][c]
            if ch in CELL_VALUES:
                return ch
            specs = self.anchors.get(ch)
            spec = specs[0] if isinstance(specs, (list, tuple)) else specs
            return getattr(spec, "cell", ".")
        return "#"

    def solid(self, c, r):
        return self.collision_at(c, r) == T.SOLID

    def collision_at(self, c, r):
        if 0 <= r < self.height and 0 <= c < self.width:
            return self.collision[r][c]
        return T.SOLID

    def empty(self, c, r):
        return 0 <= r < self.height and 0 <= c < self.width and self.collision[r][c] in (
            T.EMPTY, T.WALL_ALL_FOES, T.WALL_FOES, T.WALL_ONE_FOE, T.START)

    def floor_below(self, c, r):
        return self.empty(c, r) and self.collision_at(c, r + 1) in (T.SOLID, T.ONE_WAY)

    def put(self, layer, c, r, tile, flags=0):
        g = TILES[tile] if isinstance(tile, str) else tile
        self.layers[layer - 1][r][c] = g | flags

    def tile(self, layer, c, r):
        return self.layers[layer - 1][r][c]

    # --- building ---
    def build(self, names, props):
        self.names = names
        self.props_table = props
        clashes = sorted(ch for ch in self.anchors if ch in CELL_VALUES)
        if clashes:
            raise ValueError("%s: anchor character(s) %s are map cell characters; pick other letters for them"
                             % (self.name, ", ".join(repr(ch) for ch in clashes)))
        anchor_cells = []
        for r, row in enumerate(self.rows):
            for c, ch in enumerate(row):
                if ch in CELL_VALUES:
                    self.collision[r][c] = CELL_VALUES[ch]
                elif ch in self.anchors:
                    anchor_cells.append((c, r, ch))
                else:
                    raise ValueError("%s: unknown map character %r at column %d, row %d" % (self.name, ch, c, r))
        for c, r, ch in anchor_cells:
            self.collision[r][c] = CELL_VALUES[self.char(c, r)]
        self.terrain()
        THEMES[self.theme](self)
        self.ledges_at_ladder_tops()
        for c, r, ch in anchor_cells:
            specs = self.anchors[ch]
            for spec in (specs if isinstance(specs, (list, tuple)) else [specs]):
                spec.place(self, c, r)
        for c, r, specs, _ in self.attached:
            for spec in (specs if isinstance(specs, (list, tuple)) else [specs]):
                spec.place(self, c, r)
        return self

    def ledges_at_ladder_tops(self):
        """A ladder's top holds a climber like a floor only beside a ledge; beside a platform alone he bobs at
        the top and falls back down the ladder once he lets go. The platform's cell beside such a top is made
        solid (it is still drawn as the platform), so that the climb ends on it."""
        for c, r in list(ladder_tops_without_ledge(self.collision_at, self.width, self.height)):
            for d in (-1, 1):
                if self.collision_at(c + d, r) == T.ONE_WAY:
                    self.collision[r][c + d] = T.SOLID

    def terrain(self):
        for r in range(self.height):
            for c in range(self.width):
                ch = self.char(c, r)
                if ch in SOLID_CHARS:
                    mask = 0
                    for bit, (dc, dr) in ((1, (0, -1)), (2, (1, 0)), (4, (0, 1)), (8, (-1, 0))):
                        if self.char(c + dc, r + dr) in SOLID_CHARS:
                            mask |= bit
                    base = SOLID_CHARS[ch]
                    name = "%s%d" % (base, mask)
                    if mask == 15 and base != "dirt" and self.rng.random() < 0.35:
                        name = "%sfill%d" % (base, self.rng.randrange(4))
                    self.put(5, c, r, name)
                elif ch in "=_":
                    left = self.char(c - 1, r) == ch
                    right = self.char(c + 1, r) == ch
                    part = "m" if left and right else ("l" if right else ("r" if left else "1"))
                    self.put(6, c, r, ("plank_" if ch == "=" else "girder_") + part)
                elif ch == "H":
                    self.put(6, c, r, "ladder_top" if self.char(c, r - 1) != "H" else "ladder")
                elif ch == "^":
                    self.put(6, c, r, "spikes_up")
                elif ch == "v":
                    self.put(6, c, r, "spikes_down")
                elif ch == "~":
                    self.put(6, c, r, "lava_top" if self.char(c, r - 1) != "~" else "lava")

    def floors(self):
        """Cells that stand on solid ground (empty cell with a solid cell below)."""
        for r in range(self.height - 1):
            for c in range(self.width):
                if self.empty(c, r) and self.collision_at(c, r + 1) == T.SOLID:
                    yield c, r

    def ceilings(self):
        for r in range(1, self.height):
            for c in range(self.width):
                if self.empty(c, r) and self.collision_at(c, r - 1) == T.SOLID:
                    yield c, r

    def add(self, obj):
        self.objects[obj.group].append(obj)
        return obj

    # --- writing ---
    def xml(self):
        n = self.names
        out = ['<?xml version="1.0" encoding="UTF-8"?>']
        object_count = sum(len(v) for v in self.objects.values()) + 2
        out.append('<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
                   'width="%d" height="%d" tilewidth="16" tileheight="16" infinite="0" nextlayerid="15" '
                   'nextobjectid="%d">' % (self.width, self.height, object_count + 1))
        for k in range(1, 10):
            out.append(' <tileset firstgid="%d" name="%s" tilewidth="16" tileheight="16" tilecount="3600" '
                       'columns="60">' % (T.PER_SET * (k - 1) + 1, T.TILESET_NAMES[k - 1]))
            out.append('  <image source="../%s.png" width="960" height="960"/>'
                       % getattr(n, "AssetTileset%d" % k))
            out.append(' </tileset>')
        for k in range(1, 10):
            px, py = self.parallax[k - 1]
            out.append(' <layer name="Layer%d" width="%d" height="%d" id="%d" parallaxx="%s" parallaxy="%s">'
                       % (k, self.width, self.height, k, fmt(1.0 + px), fmt(1.0 + py)))
            out.extend(self._data(self.layers[k - 1]))
            out.append(' </layer>')
        out.append(' <layer name="Collision" width="%d" height="%d" id="10" opacity="0.5">'
                   % (self.width, self.height))
        out.extend(self._data(self.collision))
        out.append(' </layer>')
        next_id = [1]
        groups = (("Scenery", "scenery", 11), ("Objects", "objects", 12), ("Foes", "foes", 13),
                  ("Decorations", "decor", 14))
        for title, key, layer_id in groups:
            objs = list(self.objects[key])
            if key == "objects":
                objs.insert(0, self._settings())
            if key == "decor" and self.effect_mode is not None:
                objs.insert(0, Obj("decor", n.KindDecorSettings, 0, 0, 16, 16,
                                   [(n.KeyDecorEffectMode, self.effect_mode)]))
            out.append(' <objectgroup name="%s" id="%d">' % (title, layer_id))
            for o in objs:
                attrs = 'id="%d" name=%s x="%d" y="%d" width="%d" height="%d"' % (
                    next_id[0], quoteattr(o.kind), o.x, o.y, max(o.width, 1), max(o.height, 1))
                next_id[0] += 1
                if o.props:
                    out.append('  <object %s>' % attrs)
                    out.append('   <properties>')
                    for key_name, value in o.props:
                        out.append('    <property name=%s value=%s/>' % (quoteattr(key_name), quoteattr(fmt(value))))
                    out.append('   </properties>')
                    out.append('  </object>')
                else:
                    out.append('  <object %s/>' % attrs)
            out.append(' </objectgroup>')
        out.append('</map>')
        return "\n".join(out) + "\n"

    def _settings(self):
        n = self.names
        props = []
        for k in range(1, 10):
            props.append((getattr(n, "KeyLayerParallaxX%d" % k), float(self.parallax[k - 1][0])))
        for k in range(1, 10):
            props.append((getattr(n, "KeyLayerParallaxY%d" % k), float(self.parallax[k - 1][1])))
        props.append((n.KeyLevelTextA, self.text_a))
        props.append((n.KeyLevelTextB, self.text_b))
        return Obj("objects", n.KindLevelSettings, 0, 0, 16, 16, props)

    @staticmethod
    def _data(grid):
        """The cells in the CSV encoding, one map row per line, as the tile-map editor writes it."""
        lines = ['  <data encoding="csv">']
        for i, row in enumerate(grid):
            lines.append(",".join(str(v) for v in row) + ("," if i < len(grid) - 1 else ""))
        lines.append('</data>')
        return lines


# ---------------------------------------------------------------------------------------------------
# Anchor specs: what stands in an anchor cell. Positions of the scenery, level-object and decoration
# groups are map pixels (16 per cell); the foe group's are world units (64 per cell).

class Spec:
    cell = "."

    def place(self, room, c, r):
        raise NotImplementedError


class Door(Spec):
    """A door standing in this cell (the cell above the floor)."""

    def __init__(self, entry, target):
        self.entry, self.target = entry, target

    def place(self, room, c, r):
        n = room.names
        room.add(Obj("objects", n.KindLevelDoor, 16 * c, 16 * r, 16, 16,
                     [(n.KeyDoorEntryId, self.entry), (n.KeyDoorLevel, self.target)]))
        room.links.append(("door", self.entry, self.target, c, r))


class Exit(Spec):
    """An exit zone whose top-left cell is this one, `w` x `h` cells."""

    def __init__(self, entry, target, side=None, w=1, h=3, cell=":"):
        self.entry, self.target, self.side, self.w, self.h, self.cell = entry, target, side, w, h, cell

    def place(self, room, c, r):
        n = room.names
        props = [(n.KeyExitEntryId, self.entry), (n.KeyExitLevel, self.target)]
        if self.side is not None:
            props.append((n.KeyExitArrivalSide, self.side))
        if (self.w, self.h) != (1, 3):
            props += [(n.KeyBoxWidth, 64 * self.w), (n.KeyBoxHeight, 64 * self.h)]
        room.add(Obj("objects", n.KindLevelExitZone, 16 * c, 16 * r, 16 * self.w, 16 * self.h, props))
        room.links.append(("exit", self.entry, self.target, c, r))


class Thing(Spec):
    """A level object by kind constant with properties (key constant, value); box in cells."""

    def __init__(self, kind, props=(), w=1, h=1, dx=0, dy=0, cell="."):
        self.kind, self.props, self.w, self.h, self.dx, self.dy, self.cell = kind, props, w, h, dx, dy, cell

    def place(self, room, c, r):
        n = room.names
        props = [(getattr(n, k), v(c, r) if callable(v) else v) for k, v in self.props]
        room.add(Obj("objects", getattr(n, self.kind), 16 * c + self.dx, 16 * r + self.dy, round(16 * self.w),
                     round(16 * self.h), props))


class Prop(Spec):
    """A scenery prop. By default it stands on the floor under this cell, centred on the cell."""

    def __init__(self, kind, props=(), align="floor", dx=0, dy=0, cell=".", kind_text=None):
        self.kind, self.props, self.align, self.dx, self.dy, self.cell = kind, props, align, dx, dy, cell
        self.kind_text = kind_text

    def place(self, room, c, r):
        n = room.names
        text = self.kind_text or (getattr(n, self.kind) if self.kind.startswith("Kind") else self.kind)
        info = room.props_table[text]
        w = dict(self.props).get("KeyWidth", info.width)
        h = dict(self.props).get("KeyHeight", info.height)
        x = 16 * c + 8 - w // 2
        if self.align == "floor":
            y = 16 * (r + 1) - h
        elif self.align == "ceiling":
            y = 16 * r
        else:  # centre of the cell
            y = 16 * r + 8 - h // 2
        props = [(getattr(n, k), v) for k, v in self.props]
        room.add(Obj("scenery", text, x + self.dx, y + self.dy, w, h, props))


class Foe(Spec):
    """A foe centred on this cell (foe positions are world units)."""

    def __init__(self, kind, props=(), dx=0, dy=0, cell="."):
        self.kind, self.props, self.dx, self.dy, self.cell = kind, props, dx, dy, cell

    def place(self, room, c, r):
        n = room.names
        props = [(getattr(n, k), v) for k, v in self.props]
        room.add(Obj("foes", getattr(n, self.kind), 64 * c + 32 + self.dx, 64 * r + 32 + self.dy, 16, 16, props))


class Decor(Spec):
    """A decoration centred on this cell."""

    def __init__(self, kind, props=(), dx=0, dy=0, cell="."):
        self.kind, self.props, self.dx, self.dy, self.cell = kind, props, dx, dy, cell

    def place(self, room, c, r):
        n = room.names
        text = getattr(n, self.kind)
        info = room.decor_table[text]
        props = [(getattr(n, k), v) for k, v in self.props]
        room.add(Obj("decor", text, 16 * c + 8 - info.width // 2 + self.dx, 16 * r + 8 - info.height // 2 + self.dy,
                     info.width, info.height, props))


class Tiles(Spec):
    """Tiles put into this cell: (layer, tile name) pairs."""

    def __init__(self, *tiles, cell="."):
        self.tiles, self.cell = tiles, cell

    def place(self, room, c, r):
        for layer, name in self.tiles:
            room.put(layer, c, r, name)


# ---------------------------------------------------------------------------------------------------
# Themes: fill the layers around the terrain.

def sky_band(room, layer, top_row=0, bottom_row=None):
    bottom_row = room.height if bottom_row is None else bottom_row
    span = max(1, bottom_row - top_row)
    for r in range(room.height):
        band = min(11, max(0, int((r - top_row) * 12 / span)))
        for c in range(room.width):
            if r < 3 and room.rng.random() < 0.08:
                room.put(layer, c, r, "stars%d" % room.rng.randrange(4))
            else:
                room.put(layer, c, r, "sky%d" % band)


def ridge(room, layer, band, base_row, amplitude, trees=False):
    """A mountain line whose foot is at base_row and that rises up to `amplitude` cells."""
    h = room.rng.randrange(amplitude + 1)
    for c in range(room.width):
        step = room.rng.choice((-1, 0, 1, 1, -1, 0))
        nh = max(0, min(amplitude, h + step))
        top = base_row - nh
        if nh > h:
            room.put(layer, c, top, band + "_up")
        elif nh < h:
            room.put(layer, c, top + 1, band + "_down")
            top += 1
        else:
            room.put(layer, c, top, band + "_flat")
        for r in range(top + 1, room.height):
            room.put(layer, c, r, band + "_fill")
        if band == "far" and nh >= amplitude - 1 and nh > h - 1 and room.rng.random() < 0.5:
            room.put(layer, c, top, "far_snow" if nh == h else band + "_up")
        if trees and room.rng.random() < 0.18 and top >= 3:
            kind = room.rng.choice(("pine", "tree"))
            room.put(layer, c, top - 1, "silhouette_%s_trunk" % kind)
            room.put(layer, c, top - 2, "silhouette_%s_mid" % kind)
            room.put(layer, c, top - 3, "silhouette_%s_top" % kind)
        h = nh


def clouds(room, layer, rows):
    c = room.rng.randrange(3)
    while c < room.width - 4:
        r = room.rng.choice(rows)
        for dr in range(2):
            for dc in range(4):
                room.put(layer, c + dc, r + dr, "cloud_%d_%d" % (dr, dc))
        c += 6 + room.rng.randrange(8)


def decorate_floors(room, tufts=0.45, bushes=0.12, flowers=0.08):
    for c, r in room.floors():
        if room.tile(6, c, r) or room.tile(7, c, r):
            continue
        if room.char(c, r) not in ". ":
            continue
        top = room.tile(5, c, r + 1)
        if not top:
            continue
        x = room.rng.random()
        if x < bushes:
            room.put(7, c, r, room.rng.choice(("bush_l", "bush_m", "bush_r", "fern", "sprout")))
        elif x < bushes + flowers:
            room.put(7, c, r, room.rng.choice(("flower_red", "flower_blue", "flower0", "flower1", "shroom")))
        elif x < bushes + flowers + tufts:
            room.put(6, c, r, room.rng.choice(("tuft0", "tuft1", "tuft2", "tuft3", "pebbles")))


def hang_from_ceilings(room, layer, chance, parts=("root_top", "root", "root_end")):
    for c, r in list(room.ceilings()):
        if room.rng.random() >= chance:
            continue
        length = room.rng.randrange(1, 3)
        cells = [(c, r + i) for i in range(length + 1)]
        if not all(room.empty(cc, rr) for cc, rr in cells):
            continue
        room.put(layer, c, r, parts[0])
        for i in range(1, length):
            room.put(layer, c, r + i, parts[1])
        room.put(layer, c, r + length, parts[2])


def back_fill(room, layer, tile_names, where):
    for r in range(room.height):
        for c in range(room.width):
            if where(c, r):
                room.put(layer, c, r, room.rng.choice(tile_names))


def foreground(room, layer, hanging=("leaf_clump", "leaf_edge")):
    """Near-camera silhouettes: a dark rim along the bottom edge of the map with grass over it, and
    things hanging from the top edge."""
    for c in range(room.width):
        room.put(layer, c, room.height - 1, "shade_fill")
        if room.rng.random() < 0.5:
            room.put(layer, c, room.height - 2, room.rng.choice(("grass_blades", "grass_tall")))
        if room.rng.random() < 0.25:
            room.put(layer, c, 0, room.rng.choice(hanging))


def theme_outdoor(room):
    sky_band(room, 1)
    clouds(room, 2, rows=[1, 2, 3])
    base = int(room.height * 0.62)
    ridge(room, 2, "far", base, 4)
    ridge(room, 3, "near", base + 3, 3, trees=True)
    # rock faces behind the terrain: the back wall where the terrain is thick
    back_fill(room, 4, ["cave0", "cave1", "cave2", "cave3"],
              lambda c, r: room.solid(c, r) and room.solid(c, r - 1) and room.solid(c, r + 1))
    decorate_floors(room)
    hang_from_ceilings(room, 8, 0.3, ("vine_top", "vine", "vine_end"))
    # fireflies drifting in front of everything
    for _ in range(max(3, room.width // 8)):
        c, r = room.rng.randrange(room.width), room.rng.randrange(room.height)
        if room.empty(c, r) and not room.tile(8, c, r):
            room.put(8, c, r, "firefly")
    foreground(room, 9)


def near_solid(room, c, r, reach):
    return any(room.solid(c + dc, r + dr) for dc in range(-reach, reach + 1) for dr in range(-reach, reach + 1))


def theme_cave(room):
    back_fill(room, 1, ["deepcave0", "deepcave1", "deepcave2", "deepcave3"], lambda c, r: True)
    for _ in range(room.width * room.height // 30):
        room.put(2, room.rng.randrange(room.width), room.rng.randrange(room.height),
                 room.rng.choice(("glow_moss", "firefly", "firefly")))
    # rock pillars of the middle distance
    c = room.rng.randrange(3, 8)
    while c < room.width - 1:
        for r in range(room.height):
            room.put(3, c, r, "cave_left")
            room.put(3, c + 1, r, "cave_right")
        c += room.rng.randrange(9, 15)
    # the near cave wall hugs the rock; the far wall (layer 1) shows in the open middle
    back_fill(room, 4, ["cave0", "cave1", "cave2", "cave3"],
              lambda c, r: not room.solid(c, r) and near_solid(room, c, r, 2))
    for c, r in room.floors():
        if room.rng.random() < 0.2 and not room.tile(7, c, r) and room.char(c, r) in ". ":
            room.put(7, c, r, room.rng.choice(("crystal_a", "crystal_b", "crystal_c", "glowshroom", "glowshroom2")))
    decorate_floors(room, tufts=0.2, bushes=0.03, flowers=0.04)
    hang_from_ceilings(room, 8, 0.35)
    for c, r in room.ceilings():
        if room.rng.random() < 0.15 and not room.tile(8, c, r):
            room.put(8, c, r, "crystal_hang")
    foreground(room, 9, ("stalactite", "stalactite_big", "shade_root_top", "drip_front"))


def theme_ruin(room):
    sky_band(room, 1)
    ridge(room, 2, "far", int(room.height * 0.55), 3)
    ridge(room, 3, "mid", int(room.height * 0.7), 3, trees=True)
    top = getattr(room, "open_rows", 1)
    back_fill(room, 4, ["backbrick0", "backbrick1", "backbrick2", "backbrick3"],
              lambda c, r: not room.solid(c, r) and top <= r < room.height - 1)
    for r in range(3, room.height - 3, 5):
        for c in range(4, room.width - 4, 7):
            if room.tile(4, c, r) and room.empty(c, r):
                room.put(4, c, r, room.rng.choice(("window_lit", "window_dark", "banner", "cobweb")))
    decorate_floors(room, tufts=0.25, bushes=0.04, flowers=0.05)
    hang_from_ceilings(room, 8, 0.25, ("vine_top", "vine", "vine_end"))
    for c, r in room.ceilings():
        if room.rng.random() < 0.15 and not room.tile(8, c, r):
            room.put(8, c, r, "chain_front")
    foreground(room, 9, ("web_front", "chain_front", "leaf_edge"))


THEMES = {"outdoor": theme_outdoor, "cave": theme_cave, "ruin": theme_ruin}
