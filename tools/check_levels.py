#!/usr/bin/env python3
"""Checks the demo world's level map files and area-map file against the layout the game reads.

Run: python3 tools/check_levels.py [content folder]. Prints one line per problem and exits 1 when
there is any. Checks: the fixed order of the 23 map children and the layer attribute order; every
cell written (CSV, or one tile element each with its gid first); tile ids within the nine tilesets; collision values known; a start
cell and a playfield marker in every level; no random-foe marker on the grid's edge; known kind and
property names per group, no kind the editor's save drops, and each level object's and foe's value
within the form and bounds its kind declares (those the game's reader logs); door and exit targets that exist with matching entry ids (30..39 paired);
every collision value used somewhere in the world; a warp station in the start level; the textures
of every prop and decoration used; level names that do not contain each other; the area map placing
every level once, inside its pictures, without overlaps.

No arrival (the start cell, a door, beside an exit zone, above or below a vertical exit's partner) lies inside
an exit zone, which would take the player on the moment he arrives.

And that a player finds his way through each room. No two doors stand on one floor (the same row)
closer than DOOR_GAP (3) cells, which the game draws as one double door. In a room of more than
SIGNED_ABOVE (2) ways (doors and exit zones), every way has its signpost: a talk spot whose script is a
sign's ("Sign: This way to ...") under the sign's post (rooms._layout_kit.signpost), on the way's floor
within SIGN_REACH (2) cells of it, and the signpost nearest the way names the room it leads to, as SIGNS
in tools/rooms/room_layouts.py gives each room's sign. A way's floor is a door's row, an exit zone's
bottom row, or for a vertical exit the floor at the far end of its ladder. There is no "in plain view"
instead of a sign: what a player sees of a room beyond is not something the check can measure.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gamenames  # noqa: E402
import levelkit  # noqa: E402
import rooms  # noqa: E402
import tiledefs as T  # noqa: E402
from pixelart import read_png_size  # noqa: E402
from rooms._layout_kit import sign_scripts  # noqa: E402
from rooms._shared import P_SIGN  # noqa: E402
from rooms.room_layouts import SIGNS  # noqa: E402

PAIR = {30: 31, 31: 30, 32: 33, 33: 32, 34: 35, 35: 34, 36: 37, 37: 36, 38: 39, 39: 38}
# Levels the game swaps for another once the story has passed them (the shaft once its boss is beaten
# loads the bottom of the shaft, placing the player by the requested entry): a door into the first
# is also a way back to a door of the second.
STORY_VARIANTS = {"encounter.tmx": "descent.tmx"}
MARKERS = (10821, 10822, 10823, 10824, 10825)
CELL = 64  # world units per cell
# A room with more ways than this (doors and exit zones) is one a player must find his way through:
# each of its ways has a signpost naming where it leads.
SIGNED_ABOVE = 2
# The signpost of a way stands on its floor within this many cells of it (counted between columns).
SIGN_REACH = 2
# Two doors on one floor stand at least this many cells apart (counted between columns), so that a
# player walking up to one never opens the other.
DOOR_GAP = 3
# Rooms whose ways their owners are reworking: `room | rule` lines (rules "door gaps", "signposts",
# "arrivals"), reported as notes; the list may only shrink (a listed room that passes is a problem).
WAY_EXCEPTIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "way_exceptions.txt")


def read_way_exceptions(path=WAY_EXCEPTIONS):
    """The (room, rule) pairs of the way rules' list of rooms being reworked."""
    found = set()
    if not os.path.exists(path):
        return found
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                room, _, rule = line.partition("|")
                found.add((room.strip(), rule.strip()))
    return found


def held_back(problems, room, rule, listed, notes):
    """The problems of one room under one way rule, unless the list holds that room back: then they are
    notes, and a listed room that passes is itself a problem."""
    if (room, rule) not in listed:
        return problems
    notes += ["%s (listed in tools/way_exceptions.txt)" % p for p in problems]
    if problems:
        return []
    return ["%s: listed in tools/way_exceptions.txt for %s, which it now passes: take it out" % (room, rule)]


def header_number(path, name):
    """A numeric constant of a C++ header: `NAME = 1 << 22;` or `NAME = 256.0f;`."""
    with open(os.path.join(gamenames.ROOT, path), encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"\b%s\s*=\s*([^;]+);" % name, text)
    expr = m.group(1).strip().rstrip("f")
    shift = re.fullmatch(r"(\d+)\s*<<\s*(\d+)", expr)
    return float(int(shift.group(1)) << int(shift.group(2))) if shift else float(expr)


# The bounds the level reader holds values to (src/level/LevelFileContext.h): any number, speeds
# in units per frame, and scale factors.
CONTEXT_H = gamenames.CONTEXT_H
MAX_MAGNITUDE = header_number(CONTEXT_H, "MaxMagnitude")
MAX_SPEED = header_number(CONTEXT_H, "MaxSpeed")
MAX_FACTOR = header_number(CONTEXT_H, "MaxFactor")
# The ride's end room sets a player who arrives by the ride on its platform (src/rooms/citadel_split_b.cpp):
# the ride's exit zone leads there by this entry, which no door or exit zone of that room holds.
RIDE_END_ENTRY = header_number("src/rooms/RoomSteps.h", "RideEndEntry")
SHARE_KEYS = {"CamSmoothA", "CamSmoothB"}
INT_RANGE = (-2 ** 31, 2 ** 31 - 1)


def value_range(key):
    """The range the scenery, decoration and settings readers hold a numeric property to, as (low, high)."""
    if key in {"VectorX", "VectorY", "VelocityX", "VelocityY", "Speed", "RotationSpeed"}:
        return -MAX_SPEED, MAX_SPEED
    if "Parallax" in key:
        return -MAX_FACTOR, MAX_FACTOR
    if key == "CamZoom":
        return 1.0 / MAX_FACTOR, MAX_FACTOR
    if key in SHARE_KEYS:
        return 0.0, 1.0
    return -MAX_MAGNITUDE, MAX_MAGNITUDE


def parse_int(text):
    """The level reader's integer: optional white space and sign, digits; 32 bits."""
    m = re.fullmatch(r"\s*([-+]?)(\d+)\s*", text)
    if not m:
        return None
    value = int(m.group(2)) * (-1 if m.group(1) == "-" else 1)
    return value if INT_RANGE[0] <= value <= INT_RANGE[1] else None


def parse_decimal(text):
    """The level reader's decimal: a sign, digits with one point, an exponent; a comma ends it."""
    m = re.fullmatch(r"\s*([-+]?(?:\d+\.?\d*|\.\d+))(?:,.*|([eE][-+]?\d+))?\s*", text, re.S)
    if not m:
        return None
    value = float(m.group(1) + (m.group(2) or ""))
    return value if value == value and abs(value) <= 3.4028234663852886e38 else None


def judge(rule, text):
    """What the game's reader logs for this value under its rule, or None when it takes it silently."""
    form = rule.form
    if form == "Text":
        return None
    if form == "Bool":
        return None if text.strip().lower() in ("true", "false") else "is not true or false"
    if form == "Named":
        return None if text in rule.names else "is not one of %s" % ", ".join(rule.names)
    if form in ("Int", "Held", "Whole"):
        value = parse_int(text)
        if value is None:
            d = parse_decimal(text)
            if d is None:
                return "is not an integer"
            if "," in text:
                return "has a comma that ends the number"
            if d != int(d):
                return "is not a whole number"
            value = int(d)
        low = -float("inf") if rule.low is None else rule.low
        high = float("inf") if rule.high is None else rule.high
        if form == "Held":
            low, high = max(low, -MAX_MAGNITUDE), min(high, MAX_MAGNITUDE)
            return None if low <= value <= high else "is outside %g..%g (the nearest end is taken)" % (low, high)
        if not low <= value <= high:
            return "is outside %g..%g (refused)" % (low, high)
        if abs(value) > MAX_MAGNITUDE:
            return "is beyond any level (held to %g)" % MAX_MAGNITUDE
        return None
    d = parse_decimal(text)
    if d is None:
        return "is not a decimal number"
    if form == "Speed":
        low, high = -MAX_SPEED, MAX_SPEED
    elif rule.low is not None and form != "Choice":
        low, high = rule.low, rule.high
    else:
        low, high = -MAX_MAGNITUDE, MAX_MAGNITUDE
    if not low <= d <= high:
        return "is outside %g..%g" % (low, high)
    if "," in text:
        return "has a comma that ends the number"
    return None


def code_level_names(names):
    """The stored level names of the code's level-name constants (a name the code compares is fixed)."""
    return {v for k, v in names.values.items() if k.startswith("LevelName") and v.endswith(names.LevelFileSuffix)
            and v != names.LevelFileSuffix}


class Checker:
    def __init__(self, content):
        self.content = content
        self.names = gamenames.Names()
        self.problems = []
        self.notes = []
        self.way_exceptions = read_way_exceptions()
        rows, extras, aliases = gamenames.scenery_table()
        self.props = {p.name: p for p in rows + extras if p.handling != "Unknown"}
        self.prop_alias = {rows[i].name: a for i, a in aliases.items()}
        decor, _ = gamenames.decor_table(self.names)
        self.decor = {d.name: d for d in decor}
        # The kinds each loader accepts are its catalogue's lines; some of them the saves never write.
        self.object_kinds = gamenames.catalogue_kinds(self.names, gamenames.OBJECT_CATALOGUE)
        self.foe_kinds = gamenames.catalogue_kinds(self.names, gamenames.FOE_CATALOGUE)
        self.never_saved_objects = gamenames.never_saved_object_kinds(self.names)
        self.never_saved = gamenames.never_saved_foe_kinds(self.names)
        self.keys = {v for k, v in self.names.values.items() if k.startswith("Key")}
        # How the level-object and foe readers take each value, kind by kind, from the declarations.
        object_rules, foe_rules = gamenames.value_rules(self.names)
        self.rules = {"objects": object_rules, "foes": foe_rules}
        self.declared = {group: set().union(*(r.keys() for r in rules.values()))
                         for group, rules in self.rules.items()}
        self.levels = {}
        self.modules = rooms.by_level_name()
        self.sign_ids = sign_scripts()

    def problem(self, where, text):
        self.problems.append("%s: %s" % (where, text))

    # --- one level file ---
    def check_level(self, path):
        where = os.path.relpath(path, self.content)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if not text.startswith("<?xml"):
            self.problem(where, "the XML declaration must be the first node")
        after_decl = text.split("?>", 1)[1].lstrip()
        if not after_decl.startswith("<map"):
            self.problem(where, "the map element must follow the declaration directly")
        if "<!--" in text:
            self.problem(where, "comments would shift the fixed node positions")
        try:
            root = ET.fromstring(text)
        except ET.ParseError as e:
            self.problem(where, "not well-formed XML: %s" % e)
            return
        kids = list(root)
        expected = ["tileset"] * 9 + ["layer"] * 10 + ["objectgroup"] * 4
        if [k.tag for k in kids] != expected:
            self.problem(where, "map children are %s, expected 9 tilesets, 10 layers, 4 object groups"
                         % [k.tag for k in kids])
            return
        for k, ts in enumerate(kids[:9], start=1):
            if int(ts.get("firstgid")) != T.PER_SET * (k - 1) + 1:
                self.problem(where, "tileset %d starts at gid %s" % (k, ts.get("firstgid")))
            image = ts.find("image")
            src = os.path.normpath(os.path.join(os.path.dirname(path), image.get("source")))
            if not os.path.exists(src):
                self.problem(where, "tileset image %s is missing" % image.get("source"))
            elif read_png_size(src) != (T.SHEET, T.SHEET):
                self.problem(where, "tileset image %s is not 960 x 960" % image.get("source"))
        grids = []
        width = height = None
        for i, layer in enumerate(kids[9:19]):
            attrs = list(layer.attrib.keys())
            if attrs[:3] != ["name", "width", "height"]:
                self.problem(where, "layer %d attributes start %s, expected name, width, height" % (i + 1, attrs[:3]))
            w, h = int(layer.get("width")), int(layer.get("height"))
            width, height = (w, h) if width is None else (width, height)
            if (w, h) != (width, height):
                self.problem(where, "layer %d is %dx%d, the first is %dx%d" % (i + 1, w, h, width, height))
            data = list(layer)
            if len(data) != 1 or data[0].tag != "data":
                self.problem(where, "layer %d must hold one data element" % (i + 1))
                return
            encoding = data[0].get("encoding")
            if encoding == "csv":
                parts = [p.strip() for p in (data[0].text or "").split(",")]
                if len(parts) != w * h or not all(p.isdigit() for p in parts):
                    self.problem(where, "layer %d has %d CSV cells, expected %d numbers" % (i + 1, len(parts), w * h))
                    return
                grid = [int(p) for p in parts]
            elif encoding is None:
                tiles = list(data[0])
                if len(tiles) != w * h:
                    self.problem(where, "layer %d has %d cells, expected %d" % (i + 1, len(tiles), w * h))
                    return
                grid = []
                for n, t in enumerate(tiles):
                    if t.tag != "tile" or list(t.attrib.keys())[:1] != ["gid"]:
                        self.problem(where, "layer %d cell %d is not a tile with its gid first" % (i + 1, n))
                        return
                    grid.append(int(t.get("gid")))
            else:
                self.problem(where, "layer %d uses the %s encoding" % (i + 1, encoding))
                return
            grids.append(grid)
        w, h = width, height
        for k, grid in enumerate(grids[:9], start=1):
            if not any(g & 0x1FFFFFFF for g in grid):
                self.problem(where, "tile layer %d is empty" % k)
            for n, g in enumerate(grid):
                tid = g & 0x1FFFFFFF
                if tid > T.MAX_GID:
                    self.problem(where, "layer %d cell (%d, %d) has tile id %d beyond the nine tilesets"
                                 % (k, n % w, n // w, tid))
                if tid == 10821 and not (0 < n % w < w - 1 and 0 < n // w < h - 1):
                    self.problem(where, "random-foe marker on the grid's edge at (%d, %d)" % (n % w, n // w))
        collision = grids[9]
        used = set(collision)
        unknown = used - set(T.COLLISION_VALUES)
        if unknown:
            self.problem(where, "unknown collision values %s" % sorted(unknown))
        if T.START not in used:
            self.problem(where, "no start cell")
        if T.SOLID not in used:
            self.problem(where, "no solid cell, so no playfield")
        else:
            first = collision.index(T.SOLID)
            fc, fr = first % w, first // w
            run_w = next((i for i in range(fc, w) if collision[fr * w + i] == 0), w) - fc
            run_h = next((i for i in range(fr, h) if collision[i * w + fc] == 0), h) - fr
            if (fc, fr) != (0, 0) or run_w < w or run_h < h:
                self.problem(where, "the playfield (%d, %d, %dx%d) does not cover the map" % (fc, fr, run_w, run_h))
        groups = kids[19:]
        info = {"name": os.path.basename(path), "collision": collision, "width": w, "height": h,
                "doors": [], "exits": [], "warps": 0, "props": set(), "decor": set(), "used": used,
                "spots": [], "posts": []}
        self.check_group(where, groups[0], "scenery", info)
        self.check_group(where, groups[1], "objects", info)
        self.check_group(where, groups[2], "foes", info)
        self.check_group(where, groups[3], "decor", info)
        self.levels[info["name"]] = info

    def check_group(self, where, group, kind, info):
        n = self.names
        settings = 0
        for o in group:
            if o.tag != "object":
                self.problem(where, "a %s group child is <%s>" % (kind, o.tag))
                continue
            name = o.get(n.KeyName)
            if name is None or o.get(n.KeyX) is None or o.get(n.KeyY) is None:
                self.problem(where, "an object lacks its name, x or y")
                continue
            whole = True
            for a in (n.KeyX, n.KeyY):
                if not re.fullmatch(r"-?\d+", o.get(a)):
                    self.problem(where, "%s: %s=%r is not an integer" % (name, a, o.get(a)))
                    whole = False
            props = {}
            children = list(o)
            if children:
                if children[0].tag != "properties":
                    self.problem(where, "%s: first child is <%s>" % (name, children[0].tag))
                for p in children[0]:
                    key, value = p.get(n.KeyName), p.get(n.KeyValue)
                    if key is None or value is None:
                        self.problem(where, "%s: a property lacks its name or value" % name)
                        continue
                    if key not in self.keys:
                        self.problem(where, "%s: unknown property %s" % (name, key))
                    elif kind in self.rules and name != n.KindLevelSettings:
                        self.check_declared(where, kind, name, key, value)
                    else:
                        self.check_value(where, name, key, value)
                    props[key] = value
            if not whole:
                continue
            x, y = int(o.get(n.KeyX)), int(o.get(n.KeyY))
            if kind == "scenery":
                if name not in self.props:
                    self.problem(where, "unknown scenery kind %s" % name)
                info["props"].add(name)
                if name == P_SIGN:
                    width, height = self.whole_value(o.attrib, n.KeyWidth, 16), self.whole_value(o.attrib, n.KeyHeight, 16)
                    info["posts"].append((4 * x + 2 * width, 4 * (y + height)))
            elif kind == "decor":
                if name == n.KindDecorSettings:
                    settings += 1
                    continue
                if name not in self.decor:
                    self.problem(where, "unknown decoration kind %s" % name)
                info["decor"].add(name)
            elif kind == "foes":
                if name not in self.foe_kinds:
                    self.problem(where, "unknown foe kind %s" % name)
                elif name in self.never_saved:
                    self.problem(where, "foe kind %s is never saved: the first editor save drops it" % name)
                cell = (x // 64, y // 64)
                if self.cell(info, *cell) == T.SOLID:
                    self.problem(where, "foe %s at (%d, %d) stands inside a solid cell" % (name, x, y))
            else:
                if name == n.KindLevelSettings:
                    settings += 1
                    for k in range(1, 10):
                        for axis in "XY":
                            key = getattr(n, "KeyLayerParallax%s%d" % (axis, k))
                            if key not in props:
                                self.problem(where, "the level settings object lacks %s" % key)
                    continue
                if name not in self.object_kinds:
                    self.problem(where, "unknown level-object kind %s" % name)
                elif name in self.never_saved_objects:
                    self.problem(where, "level-object kind %s is never saved: the first editor save drops it" % name)
                whole_of = lambda key, default: self.whole_value(props, key, default)  # noqa: E731
                if name == n.KindLevelDoor:
                    info["doors"].append((whole_of(n.KeyDoorEntryId, 0), props.get(n.KeyDoorLevel, ""),
                                          x * 4, y * 4))
                elif name == n.KindLevelExitZone:
                    info["exits"].append((whole_of(n.KeyExitEntryId, 0), props.get(n.KeyExitLevel, ""),
                                          x * 4, y * 4, whole_of(n.KeyBoxWidth, 64),
                                          whole_of(n.KeyBoxHeight, 192), props.get(n.KeyExitArrivalSide)))
                elif name == n.KindWarpStation:
                    info["warps"] += 1
                elif name == n.KindSimpleNpc:
                    count = self.whole_value(props, n.KeySimpleScriptCount, 0)
                    scripts = [self.whole_value(props, getattr(n, "KeySimpleScript%d" % k), None)
                               for k in range(1, min(count, 5) + 1)]
                    info["spots"].append((scripts, x * 4, y * 4))
                elif name == n.KindCameraZone and not (n.KeyBoxWidth in props and n.KeyBoxHeight in props):
                    self.problem(where, "camera zone at (%d, %d) has no box size (%s, %s): it never acts"
                                 % (x, y, n.KeyBoxWidth, n.KeyBoxHeight))
        if kind == "objects" and settings != 1:
            self.problem(where, "expected one level settings object, found %d" % settings)

    @staticmethod
    def whole_value(props, key, default):
        """A property the checks need as a whole number; one that is not (its rule reports it) gives the default."""
        text = props.get(key)
        if text is not None and re.fullmatch(r"\s*[-+]?\d+\s*", text):
            return int(text)
        return default

    def check_declared(self, where, group, name, key, value):
        """A level object's or foe's value, judged by the rule its kind declares for it."""
        rules = self.rules[group]
        rule = rules.get(name, {}).get(key) or rules[None].get(key)
        if rule is None:
            if key in self.declared[group]:
                self.problem(where, "%s: %s is another kind's property (ignored)" % (name, key))
            return
        fault = judge(rule, value)
        if fault:
            self.problem(where, "%s: %s=%s %s" % (name, key, value, fault))

    def check_value(self, where, name, key, value):
        """A number the reader would hold to its bound (or refuse) is out of its range."""
        text = value.strip()
        if not re.fullmatch(r"[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?|[-+]?(inf|infinity|nan)", text, re.I):
            return
        number = float(text)
        low, high = value_range(key)
        if number != number or number in (float("inf"), float("-inf")):
            self.problem(where, "%s: %s=%s is not a finite number" % (name, key, value))
        elif not low <= number <= high:
            self.problem(where, "%s: %s=%s is outside %g..%g" % (name, key, value, low, high))

    @staticmethod
    def cell(info, c, r):
        if 0 <= c < info["width"] and 0 <= r < info["height"]:
            return info["collision"][r * info["width"] + c]
        return 0

    # --- the world ---
    def check_world(self):
        n = self.names
        for name, info in sorted(self.levels.items()):
            if name not in self.modules:
                self.problem(name, "no module of tools/rooms builds this level")
            ids = [d[0] for d in info["doors"]] + [e[0] for e in info["exits"]]
            for entry in sorted(set(i for i in ids if ids.count(i) > 1)):
                self.problem(name, "%d doors and exit zones bear the entry id %d" % (ids.count(entry), entry))
            for entry, target, x, y in info["doors"]:
                self.check_link(name, "door %d" % entry, entry, target, door=True)
                below = self.cell(info, x // 64, y // 64 + 1)
                if below not in (T.SOLID, T.ONE_WAY, T.LADDER):
                    self.problem(name, "door %d does not stand on a floor" % entry)
            for entry, target, x, y, w, h, side in info["exits"]:
                self.check_link(name, "exit %d" % entry, entry, target, door=False)
                for r in range(y // 64, (y + h) // 64):
                    for c in range(x // 64, (x + w) // 64):
                        if self.cell(info, c, r) in (T.SOLID,):
                            self.problem(name, "exit %d covers a solid cell (%d, %d)" % (entry, c, r))
        for name, info in sorted(self.levels.items()):
            for rule, check in (("door gaps", self.check_door_gaps), ("signposts", self.check_signposts),
                                ("ladder tops", self.check_ladder_tops), ("exit arrivals", self.check_exit_arrivals)):
                before = len(self.problems)
                check(name, info)
                found = self.problems[before:]
                del self.problems[before:]
                self.problems += held_back(found, name, rule, self.way_exceptions, self.notes)
        used = set()
        for info in self.levels.values():
            used |= info["used"]
        missing = set(T.COLLISION_VALUES) - used
        if missing:
            self.problem("world", "collision values never used: %s" % sorted(missing))
        for required in (n.LevelNameTitle, n.LevelNameStart):
            if required not in self.levels:
                self.problem("world", "no level file for %s" % required)
        if n.LevelNameStart in self.levels and not self.levels[n.LevelNameStart]["warps"]:
            self.problem(n.LevelNameStart, "the start level has no warp station")
        names = sorted(self.levels)
        # Levels the code names are what the code makes of them, parts and all: the checks below keep
        # the demo's own rooms from meeting a rule by accident.
        named = code_level_names(n)
        for a in names:
            for b in names:
                if a != b and a in b and not (a in named and b in named):
                    self.problem("world", "level name %s contains %s" % (b, a))
        # The game tests level names against its level-name constants: by equality for per-level
        # set-up and by containment for story variants, tile spawns and a few more. A demo room must
        # trigger none of them, except its own name and the tile-spawn part the grotto carries on purpose.
        # The demo rooms carry the area names on purpose (each area's song and the developer's warp
        # chords use them), the title level the part that draws it without the composite pass.
        own = {n.LevelNameTitle: "LevelNameTitle", n.LevelNameStart: "LevelNameStart",
               n.LevelNameDevStart: "LevelNameDevStart", n.LevelNameMachineRoom: "LevelNameMachineRoom",
               n.LevelNameJukeboxRoom: "LevelNameJukeboxRoom"}
        parts = {("LevelNamePartTileSpawns", self.grotto_name()), ("LevelNamePartPlainA", n.LevelNameTitle)}
        # The warp destinations and the terminal room that the demo plays on purpose: the camp market
        # (its station unlocks itself and its shrine stone summons), the old tower (the market's warp
        # keeper opens the route to it) and the camp's records room (the level setup puts the station
        # log's terminal there) and the ambush hall (its set-up stages the strangers' ambush).
        chosen = {(n.LevelNameWarpRoom8, "LevelNameWarpRoom8"), (n.LevelNameWarpRoom6, "LevelNameWarpRoom6"),
                  (n.LevelNameTerminalRoomB, "LevelNameTerminalRoomB"),
                  (n.LevelNameAmbushRoom, "LevelNameAmbushRoom")}
        chosen |= {(n.LevelNameDeepWardenRoom, "LevelNameDeepWardenRoom")}  # the deep warden's hall
        # The final boss's arena and the two levels of the ending that its defeat leads to. The credits
        # level draws without the composite pass on purpose.
        chosen |= {(n.LevelNameFinalBossRoom, "LevelNameFinalBossRoom"), (n.LevelNameFinale, "LevelNameFinale"),
                   (n.LevelNameCredits, "LevelNameCredits")}
        parts |= {("LevelNamePartPlainB", n.LevelNameCredits)}
        # The boss arenas the demo plays: each boss is created by its arena's level setup.
        chosen |= {(n.LevelNameGateBossRoom, "LevelNameGateBossRoom"),
                   (n.LevelNameGateBossBRoom, "LevelNameGateBossBRoom"),
                   (n.LevelNameCollapse, "LevelNameCollapse"),
                   (n.LevelNameForgeWardenRoom, "LevelNameForgeWardenRoom"),
                   (n.LevelNameCoreBossRoom, "LevelNameCoreBossRoom")}
        chosen |= {(n.LevelNameGateRoom, "LevelNameGateRoom")}
        chosen |= {(n.LevelNameChainedMawRoom, "LevelNameChainedMawRoom")}
        # The wyrm's hall.
        chosen |= {(n.LevelNameWaveRoom, "LevelNameWaveRoom")}
        # The developer editor's own level, which its U key switches to by that name.
        chosen |= {(n.LevelNameEditor + n.LevelFileSuffix, "LevelNameEditor")}
        chosen |= {(n.LevelNameEncounterRoom, "LevelNameEncounterRoom")}
        chosen |= {(n.LevelNameDescentRoom, "LevelNameDescentRoom")}
        for key, text in n.values.items():
            if not key.startswith("LevelName") or not text or text == n.LevelFileSuffix:
                continue
            for a in names:
                if (a, key) in chosen or a in named:
                    continue
                if a == text and own.get(a) != key and not key.startswith("LevelNameArea"):
                    self.problem("world", "level %s is the story level %s" % (a, key))
                elif a != text and text in a and (key, a) not in parts:
                    self.problem("world", "level %s contains %s (%s)" % (a, key, text))
        self.check_textures()

    def check_door_gaps(self, level, info):
        """Two doors on one floor closer than DOOR_GAP cells read as one double door: a player walking up
        to one gets the other by the side he comes from."""
        doors = sorted(info["doors"], key=lambda d: (d[3], d[2]))
        for i, (entry, _, x, y) in enumerate(doors):
            for other, _, ox, oy in doors[i + 1:]:
                if oy // CELL == y // CELL and abs(ox - x) < DOOR_GAP * CELL:
                    self.problem(level, "doors %d and %d stand on one floor (row %d) at columns %d and %d, closer than "
                                 "%d cells: move one of them %d or more columns away"
                                 % (entry, other, y // CELL, x // CELL, ox // CELL, DOOR_GAP, DOOR_GAP))

    def check_ladder_tops(self, level, info):
        """A ladder that comes up beside a platform tops out on a ledge: a top beside a platform alone is no
        floor, so a climber holding Up bobs there and falls back down the ladder once he lets go."""
        def at(c, r):  # the room's edge counts as solid ground
            return self.cell(info, c, r) if 0 <= c < info["width"] and 0 <= r < info["height"] else T.SOLID

        for c, r in levelkit.ladder_tops_without_ledge(at, info["width"], info["height"]):
            self.problem(level, "the ladder at column %d comes up beside a platform on row %d with no ledge beside "
                         "its top: make the platform's cell beside the top solid" % (c, r))

    @staticmethod
    def arrival_points(info):
        """Where the game sets an arriving player down in this level (src/world/LevelEntry.cpp), as (what, x, y):
        at the start cell, at each door, beside each exit zone on its arrival side, and for a vertical exit's id
        above (odd) or below (even) the partner zone."""
        found = []
        for i, value in enumerate(info["collision"]):
            if value == T.START:
                found.append(("the start cell", (i % info["width"]) * CELL, (i // info["width"]) * CELL))
        for entry, _, x, y in info["doors"]:
            found.append(("door %d" % entry, x, y))
        for entry, _, x, y, w, h, side in info["exits"]:
            if entry in PAIR:
                arriving = PAIR[entry]
                found.append(("the arrival by exit id %d" % arriving, x, y - 68 if arriving % 2 else y + h + 4))
                continue
            side = int(side) if side and re.fullmatch(r"-?\d+", side) else 0
            right = side == 1 if side in (1, -1) else x < 10 * CELL
            found.append(("exit %d" % entry, x + (CELL if right else -CELL), y + h - CELL))
        return found

    def check_exit_arrivals(self, level, info):
        """No arrival lies inside an exit zone, where the zone's contact (the player's probe, src/objects/structures/
        LevelExitZone.cpp) takes him: he would be sent on the moment he arrives, and two such zones leading into each
        other load the room for ever. (The game waits until he has left such a zone; the room is still wrong.)"""
        def inside(px, py, zx, zy, w, h):
            probe = (px + 60, py, 4, 66)
            zone = (zx + 40, zy, w - 30, h + 2)
            return probe[0] < zone[0] + zone[2] and zone[0] < probe[0] + probe[2] and \
                probe[1] < zone[1] + zone[3] and zone[1] < probe[1] + probe[3]

        for what, px, py in self.arrival_points(info):
            for entry, _, zx, zy, w, h, _ in info["exits"]:
                if inside(px, py, zx, zy, w, h):
                    self.problem(level, "%s sets the player down at x %d, y %d, inside exit %d, which would take him "
                                 "straight on: move the arrival or the zone apart" % (what, px, py, entry))

    def signposts(self, info):
        """The signposts of a level as (column, row, script ids): a spot whose script is a sign's, under its
        post. A sign's spot without its post names nothing a player sees, and is reported."""
        found = []
        for scripts, x, y in info["spots"]:
            named = [s for s in scripts if s in self.sign_ids]
            if not named:
                continue
            c, r = x // CELL, y // CELL
            if not any(c * CELL <= px < (c + 1) * CELL and py == (r + 1) * CELL for px, py in info["posts"]):
                self.problem(info["name"], "the sign spot at column %d, row %d (script %s) stands under no signpost "
                             "(%s on the floor of its cell): use rooms._layout_kit.signpost()"
                             % (c, r, ", ".join(map(str, named)), P_SIGN))
                continue
            found.append((c, r, named))
        return found

    def check_signposts(self, level, info):
        """In a room with more ways than SIGNED_ABOVE, every door and exit zone has a signpost on its floor
        within SIGN_REACH cells, and the nearest such signpost names the room the way leads to (SIGNS in
        tools/rooms/room_layouts.py holds each room's sign script)."""
        ways = [("door %d" % entry, target, x // CELL, x // CELL, y // CELL) for entry, target, x, y in info["doors"]]
        for entry, target, x, y, w, h, _ in info["exits"]:
            c0, c1 = x // CELL, (x + max(w, 1) - 1) // CELL
            ways.append(("exit %d" % entry, target, c0, c1, self.exit_floor(info, entry, c0, y, h)))
        signs = self.signposts(info)
        if len(ways) <= SIGNED_ABOVE:
            return
        suffix = self.names.LevelFileSuffix
        for what, target, c0, c1, row in ways:
            stem = target[:-len(suffix)] if target.endswith(suffix) else target
            wanted = SIGNS.get(stem)
            where = "%s (column %d, row %d)" % (what, c0, row)
            near = sorted((max(c0 - c, c - c1, 0), c, named) for c, r, named in signs if r == row)
            near = [n for n in near if n[0] <= SIGN_REACH]
            if wanted is None or wanted not in self.sign_ids:
                self.problem(level, "%s leads to %s, which no signpost names: add a \"Sign: This way to ...\" row to "
                             "src/dialogue/ScriptTextsPlain.h and its id for %s to SIGNS in tools/rooms/room_layouts.py"
                             % (where, stem, stem))
            elif not near:
                self.problem(level, "%s leads to %s but no signpost stands on its floor within %d cells: put "
                             "signpost(%d) beside it" % (where, stem, SIGN_REACH, wanted))
            elif not any(wanted in named for d, _, named in near if d == near[0][0]):
                self.problem(level, "%s leads to %s but the signpost nearest it (column %d) names script %s: put "
                             "signpost(%d) nearer to it than any other" % (
                                 where, stem, near[0][1], ", ".join(map(str, near[0][2])), wanted))

    def exit_floor(self, info, entry, c, y, h):
        """The row a player stands in to take an exit zone: its bottom row; for a vertical exit (30..39, up or
        down a ladder through the room's edge) the floor at the ladder's far end, where he steps onto it."""
        bottom = (y + max(h, 1)) // CELL - 1
        if entry not in PAIR or self.cell(info, c, y // CELL) != T.LADDER:
            return bottom
        r = y // CELL
        step = 1 if r == 0 else -1  # a zone at the top edge leads up: its ladder comes up from below
        while self.cell(info, c, r + step) == T.LADDER:
            r += step
        return r if step > 0 else r - 1

    def grotto_name(self):
        return "ember_" + self.names.LevelNamePartTileSpawns + self.names.LevelFileSuffix

    def check_link(self, level, what, entry, target, door):
        if not target:
            self.problem(level, "%s has no target level" % what)
            return
        stored = target if self.names.LevelFileSuffix in target else target + self.names.LevelFileSuffix
        if "/" in target or "\\" in target or ".." in target:
            self.problem(level, "%s target %s is not a plain level name" % (what, target))
            return
        other = self.levels.get(stored)
        if other is None:
            self.problem(level, "%s leads to %s, which has no level file" % (what, target))
            return
        if entry in PAIR:
            if door:
                self.problem(level, "%s uses a vertical-exit id" % what)
            elif not any(e[0] == PAIR[entry] for e in other["exits"]):
                self.problem(level, "%s: %s has no exit zone %d to arrive at" % (what, target, PAIR[entry]))
        elif entry == 42:
            if not other["warps"]:
                self.problem(level, "%s: %s has no warp station" % (what, target))
        elif entry == RIDE_END_ENTRY and not door and stored == self.names.LevelNameSplitterRoomB:
            return
        elif entry >= 1:
            if not any(d[0] == entry for d in other["doors"]) and not any(e[0] == entry for e in other["exits"]):
                self.problem(level, "%s: %s has no door or exit zone %d" % (what, target, entry))
            back = [d for d in other["doors"] + other["exits"] if d[0] == entry and d[1] in (level,)]
            back += [d for d in other["doors"] if d[0] == entry and STORY_VARIANTS.get(d[1]) == level]
            if not back and self.on_map(level):
                self.problem(level, "%s: the way back from %s does not lead here" % (what, target))

    def on_map(self, level):
        """Rooms off the area map (the developer's copy of the camp) are reached by no door."""
        module = self.modules.get(level)
        return module is None or module.MAP_PLACE is not None

    def check_textures(self):
        n = self.names
        for name, info in sorted(self.levels.items()):
            for kind in info["props"]:
                asset = n.AssetPropFolder + self.prop_alias.get(kind, kind)
                self.check_texture(name, asset, self.props.get(kind))
            for kind in info["decor"]:
                folder = n.AssetPropFolder if kind == n.KindSceneryPropAsDecor else n.AssetDecorFolder
                self.check_texture(name, folder + kind, self.decor.get(kind))

    def check_texture(self, level, asset, kind):
        path = os.path.join(self.content, asset + ".png")
        if not os.path.exists(path):
            self.problem(level, "texture %s is missing" % asset)
            return
        if kind is None:
            return
        w, h = read_png_size(path)
        cells = max(kind.cells, 1)
        need_w = kind.width * min(cells, 15)
        need_h = kind.height * (2 if cells > 15 else 1)
        if w < need_w or h < need_h:
            self.problem(level, "texture %s is %dx%d, smaller than %d cells of %dx%d" % (
                asset, w, h, cells, kind.width, kind.height))

    # --- the area map ---
    def check_area_map(self, path, picture_size=(724, 273)):
        where = os.path.relpath(path, self.content)
        try:
            root = ET.parse(path).getroot()
        except (ET.ParseError, OSError) as e:
            self.problem(where, "cannot read: %s" % e)
            return
        kids = list(root)
        if len(kids) < 11:
            self.problem(where, "the room group must be the root's child 10")
            return
        n = self.names
        room_key = n.values.get("KeyRoomName", "RoomName")
        placed = {}
        for o in kids[10]:
            rect = [int(o.get(k)) // 16 for k in (n.KeyX, n.KeyY, n.KeyWidth, n.KeyHeight)]
            props = o.find("properties")
            name = None
            if props is not None:
                for p in props:
                    if p.get(n.KeyName) == room_key:
                        name = p.get(n.KeyValue)
            if name is None:
                self.problem(where, "a room has no name")
                continue
            if name in placed:
                self.problem(where, "room %s placed twice" % name)
            placed[name] = rect
            x, y, w, h = rect
            if x < 0 or y < 0 or x + w > picture_size[0] or y + h > picture_size[1]:
                self.problem(where, "room %s lies outside the map pictures" % name)
            if name in self.levels and (w, h) != (self.levels[name]["width"], self.levels[name]["height"]):
                self.problem(where, "room %s is %dx%d on the map, the level is %dx%d" % (
                    name, w, h, self.levels[name]["width"], self.levels[name]["height"]))
        for name in self.levels:
            if name not in placed and self.on_map(name):
                self.problem(where, "level %s has no room" % name)
        items = sorted(placed.items())
        for i, (a, ra) in enumerate(items):
            for b, rb in items[i + 1:]:
                if ra[0] < rb[0] + rb[2] and rb[0] < ra[0] + ra[2] and ra[1] < rb[1] + rb[3] and rb[1] < ra[1] + ra[3]:
                    self.problem(where, "rooms %s and %s overlap" % (a, b))
        named = code_level_names(n)
        for name in placed:
            for other in placed:
                if name != other and (name in other) and not (name in named and other in named):
                    self.problem(where, "room name %s is part of %s (both would blink as current)" % (name, other))
        folder = os.path.join(self.content, "textures")
        for pic in ("areamap_lower", "areamap_upper"):
            p = os.path.join(folder, pic + ".png")
            if not os.path.exists(p):
                self.problem(where, "map picture %s is missing" % pic)
            elif read_png_size(p) != picture_size:
                self.problem(where, "map picture %s is not %dx%d" % ((pic,) + picture_size))


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                                  "content")
    content = os.path.normpath(content)
    checker = Checker(content)
    folder = os.path.join(content, checker.names.LevelFolderPrefix)
    files = sorted(f for f in os.listdir(folder) if f.endswith(checker.names.LevelFileSuffix))
    for f in files:
        checker.check_level(os.path.join(folder, f))
    checker.check_world()
    checker.check_area_map(os.path.join(content, "areamap.tmx"))
    for p in checker.notes:
        print("note: " + p)
    for p in checker.problems:
        print(p)
    print("%d levels checked, %d problems" % (len(files), len(checker.problems)))
    return 1 if checker.problems else 0


if __name__ == "__main__":
    sys.exit(main())
