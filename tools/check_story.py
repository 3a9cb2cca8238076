#!/usr/bin/env python3
"""Checks the demo world against what the code can ask of it:

- every level name the code can load has a map: the level-name header's names, the warp menu's
  destinations, the story objectives, the level scripts' and other code's level changes, and the story
  variants a linked name is swapped for;
- every map is reached from the game's first levels (the title, the start, the developer's start and
  editor levels) through doors, exit zones, the warp menu (once a reached map holds a warp station),
  drop entrances, or a story step (a story objective, a level change the code makes);
- every kind of the level-object and foe catalogues is placed in some map, or is made by a kind that
  is (MADE_BY); every effect form of the decoration settings is chosen by some map;
- every dialogue script is started by something: a map's character, trigger or sign, the level set-up,
  a level script or other code.
- the world keeps to the story's two tables (tools/storytables.py reads them as data): every map has a
  row of the rooms' table and every row a map (row_problems); at each story value a player reaches from
  the camp only rooms the table opens then, every way into a room being shut outside its stretch as the
  game shuts it (shut_problems); the goal of each value in play, and the room of each step at the values
  it is taken from, are reached (goal_problems); each step is taken where the map sends the player, or
  its row says why not (step_place_problems); each step the code names (a room's story::Take, a script's
  SetStory, a line action's) is a row of the table (step_call_problems); a script that takes a step is
  spoken only in its step's room (script_problems); a character's words belong to the story values at
  which he speaks them (place_problems, a character's script as the room's steps change it); nothing but
  the step file can write the value (write_problems); no room is a hub (more than three doors to rooms of
  one depth from the camp). story_exceptions.txt lists the known breaks, and may only shrink;
- no object or foe kind is placed only where nothing happens to it (idle_kinds).
Run: python3 tools/check_story.py [content folder] [--table]. Prints the level names left without a map
(with why), with --table the rooms open at a new game and each room's stretch of the story, then one line per problem; exits 1 when
there is any problem. tools/check_world.py runs it.
"""

import copy
import functools
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gamenames  # noqa: E402
import storyflow  # noqa: E402
import storytables  # noqa: E402

ROOT = gamenames.ROOT
N = gamenames.Names()
SUFFIX = N.LevelFileSuffix

# Kinds no map places, and what makes them (a kind that must be placed, or a level whose set-up makes
# them, by its level-name constant).
MADE_BY = {
    N.KindFerryPlatformStored: [N.KindCrumblingPlatform],  # a ferry platform stores its made raft
    N.KindFallingCrate: [N.KindCrateChute],
    N.KindFlyer: [N.KindFlyerNest],
    N.KindCarrierMinion: [N.KindHatchCarrier],                           # the hatch carrier's brood
    N.KindLaunchedFlyer: [N.KindFlyerLauncher],                           # the flyer launcher's flyers
    N.KindHatchling: [N.KindHatchery],
    N.KindBossGunner: ["LevelNameCoreBossRoom"],                  # the core boss's minions
    N.KindTimedFoeSpawner: ["LevelNameAmbushRoom"],         # the ambush turns its strangers into them
    N.KindTimedTableSpawner: ["LevelNameFinalBossRoom"],    # the final arena's set-up
    N.KindScenePieceController: ["script:701"],             # the Ember's words stage the gathering
    N.KindSceneWalker: [N.KindScenePieceController],
    N.KindSceneActor: [N.KindScenePieceController],
    N.KindScenePropAnim: [N.KindScenePieceController],
}
# The keys of map objects whose value is a dialogue script id.
SCRIPT_KEY = re.compile(r"Script\d?$|ProximityScript$|ScriptedScript$")


def source(rel):
    return _read(os.path.join(ROOT, rel))


@functools.lru_cache(maxsize=None)
def _read(path):
    # The game's source does not change while the check runs; its many questions read it once. The
    # scripts and lines named by their constants of StoryTriggers.h read as their numbers.
    with open(path, encoding="utf-8") as f:
        return storyflow.named_triggers(f.read())


def source_files(folder="src"):
    return iter(_source_files(folder))


@functools.lru_cache(maxsize=None)
def _source_files(folder):
    # Walked once: the tree's files do not change while the check runs.
    found = []
    for base, _, files in os.walk(os.path.join(ROOT, folder)):
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                found.append(os.path.relpath(os.path.join(base, name), ROOT))
    return tuple(found)


_SOURCE = source


def of_the_source(answer):
    """An answer that reads nothing but the game's source, worked out once while the check reads the source as
    it is (its tests hand it edited source through `source`: then it is worked out afresh). A list, set or dict
    is handed out as a copy, so that no caller changes the kept answer."""
    kept = {}

    @functools.wraps(answer)
    def asked(*args):
        if source is not _SOURCE:
            return answer(*args)
        key = tuple(tuple(sorted(a.items())) if isinstance(a, dict) else a for a in args)
        try:
            hash(key)
        except TypeError:
            return answer(*args)  # asked of something other than the tables as they are
        if key not in kept:
            kept[key] = answer(*args)
        value = kept[key]
        return copy.deepcopy(value) if isinstance(value, (list, set, dict)) else value
    return asked


def level_constant(name):
    value = N.values.get(name)
    return value if value and value.endswith(SUFFIX) and value != SUFFIX else None


# --- what the code names ---------------------------------------------------------------------------

def header_names():
    return {k: v for k, v in N.values.items() if k.startswith("LevelName") and level_constant(k)}


def warp_names():
    text = source("src/ui/WarpMenu.cpp")
    body = text.split("LevelNames = {", 1)[1].split("}", 1)[0]
    return [N.values[k] for k in re.findall(r"LevelName\w+", body)]


def objective_names():
    return sorted({o.room + SUFFIX for o in storytables.objectives().values()})


def script_level_changes():
    """(source level names, target) of the level scripts: each branch of the chain tests the level's
    name and may request another level."""
    text = source("src/rooms/RoomScript.cpp")
    changes = []
    for branch in re.split(r"\}\s*else if\s*\(|\bif\s*\(name ==", text):
        head = branch.split("{", 1)[0]
        sources = [N.values[k] for k in re.findall(r"LevelName\w+", head) if level_constant(k)]
        for target in re.findall(r"Request\((LevelName\w+)", branch):
            changes.append((sources, N.values[target]))
    return changes


def code_level_changes():
    """Level names the code sends a player to outside the level scripts (lines that set the next
    level); the drop entrances' two levels are left to the maps' drop entrances."""
    found = set()
    for rel in source_files():
        if rel.endswith("RoomScript.cpp") or rel.endswith("DropEntrance.cpp"):
            continue
        for line in source(rel).splitlines():
            if "NextLevelName" in line or "Request(" in line:
                for k in re.findall(r"(LevelName\w+)", line):
                    if level_constant(k):
                        found.add(N.values[k])
    return found


# --- what the maps hold ----------------------------------------------------------------------------

@functools.lru_cache(maxsize=None)
def map_pixel():
    """World units per map pixel of a level file (Level::MapPixel)."""
    return int(re.search(r"MapPixel\s*=\s*(\d+)", source("src/level/Level.h")).group(1))


def script_field(kind, key):
    """The field of the game's object a map's script property fills (the names the rooms' steps set)."""
    if key.endswith("ProximityScript"):
        return "ProximityScript" if kind == N.KindScriptTrigger else "AutoScriptId"
    m = re.search(r"Script(\d)$", key)
    if m and key != N.KeyTriggerScript:
        return "ScriptIds[%d]" % (int(m.group(1)) - 1)
    if key.endswith("ScriptCount"):
        return "ScriptCount"
    return {N.KeyTriggerScript: "ActionScript", N.KeyScriptedScript: "ScriptId"}.get(key, key)


SCRIPT_SLOT = re.compile(r"ScriptIds\[(\d)\]")


class Character:
    """A map's character or trigger that runs scripts: its kind, look, place among the objects of its kind,
    position in world units, script fields and the stretch of the story in which the map keeps him (a
    load outside it leaves him out)."""

    def __init__(self, kind, look, place, x, y, fields, stands=None):
        self.kind, self.look, self.place, self.x, self.y, self.fields = kind, look, place, x, y, dict(fields)
        self.stands = stands or range(storyflow.LAST_STORY + 1)

    def get(self, field):
        if field == "Look":
            return self.look
        if field.startswith("Position."):
            return self.x if field.endswith("X") else self.y
        return self.fields.get(field, 0)

    def copy(self):
        return Character(self.kind, self.look, self.place, self.x, self.y, self.fields, self.stands)

    def scripts(self):
        """The scripts it runs: the ids it holds, those past its script count left out."""
        count = self.fields.get("ScriptCount")
        out = set()
        for field, value in self.fields.items():
            m = SCRIPT_SLOT.fullmatch(field)
            if field == "ScriptCount" or value <= 0 or (m and count is not None and int(m.group(1)) >= count):
                continue
            out.add(value)
        return out


class Placed:
    """One object of a map: its kind, object group, box (map pixels) and properties."""

    def __init__(self, kind, group, element, props):
        self.kind, self.group, self.props = kind, group, props
        # A foe's place is kept in world units, an object's in map pixels.
        per_pixel = map_pixel() if group == FOES else 1
        self.x, self.y = float(element.get("x", 0)) / per_pixel, float(element.get("y", 0)) / per_pixel
        self.w, self.h = float(element.get("width", 0)), float(element.get("height", 0))

    def number(self, key):
        value = self.props.get(key, "0")
        return int(value) if re.fullmatch(r"-?\d+", value or "") else 0


class Map:
    def __init__(self, path):
        root = ET.parse(path).getroot()
        groups = root.findall("objectgroup")
        self.links, self.kinds, self.scripts, self.effects = [], set(), set(), set()
        self.doors, self.exits = [], []
        self.characters = []
        self.objects = []  # every object: Placed, in map pixels
        scale = map_pixel()
        counts = {}
        self.fallback = False
        for group in groups:
            for o in group.findall("object"):
                kind = o.get("name")
                self.kinds.add(kind)
                props = {p.get("name"): p.get("value") for p in o.iter("property")}
                self.objects.append(Placed(kind, group.get("name"), o, props))
                place = counts[kind] = counts.get(kind, -1) + 1
                look = int(props.get(N.KeyTalkLook, "-1") or -1)
                if kind == N.KindLevelDoor:
                    self.links.append(props.get(N.KeyDoorLevel, ""))
                    self.doors.append(props.get(N.KeyDoorLevel, ""))
                elif kind == N.KindLevelExitZone:
                    self.links.append(props.get(N.KeyExitLevel, ""))
                    self.exits.append(props.get(N.KeyExitLevel, ""))
                elif kind == N.KindDecorSettings and N.KeyDecorEffectMode in props:
                    self.effects.add(int(props[N.KeyDecorEffectMode]))
                if kind == N.KindScriptTrigger and props.get(N.KeyTriggerScript) == "0":
                    self.fallback = True
                fields = {}
                for key, value in props.items():
                    if not re.fullmatch(r"-?\d+", value or ""):
                        continue
                    if key.endswith("ScriptCount") or SCRIPT_KEY.search(key):
                        fields[script_field(kind, key)] = int(value)
                    if SCRIPT_KEY.search(key) and int(value) > 0:
                        self.scripts.add(int(value))
                # Every object, so that a set-up may give a script to one the map leaves without.
                stands = range(int(props.get(N.KeyTalkFromStory, "0") or 0),
                               int(props.get(N.KeyTalkToStory, str(storyflow.LAST_STORY)) or 0) + 1)
                self.characters.append(Character(kind, look, place, float(o.get("x", 0)) * scale,
                                                 float(o.get("y", 0)) * scale, fields, stands))
        # A door or an exit names its level with or without the suffix: the game loads the same file.
        self.links, self.doors, self.exits = ([N.level_file_name(t) for t in links if t]
                                              for links in (self.links, self.doors, self.exits))
        self.cells = collision_cells(root)
        self.tile = int(root.get("tilewidth") or 16)  # map pixels a cell of its layers spans


def collision_cells(root):
    """The collision layer's rows of cell values (none for a file without one)."""
    for layer in root.findall("layer"):
        data = layer.find("data")
        if layer.get("name", "").lower() == "collision" and data is not None and data.text:
            width = int(layer.get("width"))
            values = [int(v) for v in data.text.replace("\n", "").split(",") if v.strip()]
            return [values[r * width:(r + 1) * width] for r in range(len(values) // width)]
    return []


def read_maps(content):
    folder = os.path.join(content, N.LevelFolderPrefix)
    return {f: Map(os.path.join(folder, f)) for f in sorted(os.listdir(folder)) if f.endswith(SUFFIX)}


# --- the checks ------------------------------------------------------------------------------------

HEADER_ONLY = "the level-name header"


def missing_maps(maps):
    problems = []
    wanted = {}
    for name in warp_names():
        wanted.setdefault(name, "the warp menu")
    for name in objective_names():
        wanted.setdefault(name, "a story objective")
    for _, target in script_level_changes():
        wanted.setdefault(target, "a level script")
    for name in code_level_changes():
        wanted.setdefault(name, "a level change in the code")
    # Story variants: a linked name that holds a variant's part is swapped for the other variant.
    for part, other in ((N.LevelNameMidVariant, N.LevelNameLateVariant),
                        (N.LevelNameLateVariant, N.LevelNameMidVariant)):
        if any(part in t for m in maps.values() for t in m.links):
            wanted.setdefault(other + SUFFIX, "the story variant of a linked %s level" % part)
    # Named by the header alone, a level may go without a map (unsent_names lists it).
    for key, name in header_names().items():
        wanted.setdefault(name, "%s (%s)" % (HEADER_ONLY, key))
    for name, why in sorted(wanted.items()):
        if name not in maps and not why.startswith(HEADER_ONLY):
            problems.append("%s: named by %s, but no map holds it" % (name, why))
    return problems


def unsent_names(maps):
    """The level names the code keeps that nothing sends a player to (no door, exit, warp, objective or
    level change of the code names them) and that have no map: each with why it may go without."""
    sent = set(warp_names()) | set(objective_names()) | {t for _, t in script_level_changes()}
    sent |= code_level_changes() | {t for m in maps.values() for t in m.links}
    rows = set(room_table())
    out = []
    for key, name in sorted(header_names().items(), key=lambda kv: kv[1]):
        if name in maps or name in sent:
            continue
        why = "a second name the rooms' table gives a set-up" if name in rows else "named by the header only"
        out.append("%s (%s): no map; nothing sends a player there (%s)" % (name, key, why))
    return out


def unreached_maps(maps):
    roots = {N.LevelNameTitle, N.LevelNameStart, N.LevelNameDevStart, N.LevelNameEditor + SUFFIX}
    roots |= set(objective_names()) | code_level_changes()
    changes = script_level_changes()
    reached, todo = set(), [r for r in roots if r in maps]
    while todo:
        name = todo.pop()
        if name in reached:
            continue
        reached.add(name)
        m = maps[name]
        nxt = list(m.links)
        if N.KindWarpStation in m.kinds:
            nxt += warp_names()
        if N.KindDropEntrance in m.kinds:
            nxt.append(N.LevelNameDropFirst if name == N.LevelNameDropFirst else N.LevelNameDropSecond)
        nxt += [t for sources, t in changes if name in sources]
        # A link to the shaft leads to its bottom once its boss is beaten.
        if N.LevelNameEncounterRoom in nxt:
            nxt.append(N.LevelNameDescentRoom)
        todo += [t for t in nxt if t in maps and t not in reached]
    return ["%s: no door, exit, warp or story step reaches it" % name for name in sorted(set(maps) - reached)]


def catalogue_kinds(rel):
    return [N.values[k] for k in re.findall(r"(?:\{|Kind<\w+>\()\s*kind::(\w+)\s*,", source(rel))]


def unplaced_kinds(maps):
    placed = set().union(*(m.kinds for m in maps.values()))
    started = started_scripts(maps)
    problems = []
    kinds = catalogue_kinds("src/world/LevelObjectCatalog.cpp") + catalogue_kinds("src/world/EnemyCatalog.cpp")
    kinds += list(MADE_BY)
    # A kind the editor's save drops is not one a map may keep (the level check refuses it).
    never_saved = gamenames.never_saved_object_kinds(N)
    kinds = [k for k in kinds if k not in never_saved]

    def met(kind, seen=()):
        if kind in placed:
            return True
        for maker in MADE_BY.get(kind, ()):
            if maker.startswith("script:"):
                if int(maker.split(":")[1]) in started:
                    return True
            elif maker.startswith("LevelName"):
                if N.values[maker] in maps:
                    return True
            elif maker not in seen and met(maker, seen + (kind,)):
                return True
        return False

    for kind in sorted(set(kinds)):
        if not met(kind):
            problems.append("kind %s: no map places it and no placed kind makes it" % kind)
    last = int(re.search(r"LastEffectPassMode\s*=\s*(\d+)", source("src/world/DecorReader.cpp")).group(1))
    chosen = set().union(*(m.effects for m in maps.values()))
    for mode in range(1, last + 1):
        if mode not in chosen:
            problems.append("effect form %d: no map's decoration settings choose it" % mode)
    return problems


@of_the_source
def script_rows():
    """[(file, id, function, story values or None)] of the rows of the dialogue's script tables: each
    script's id, its function and the stretch of the story its words are true in, where its row names
    one. A row this check cannot read raises StoryReadError naming its line."""
    ctx = storyflow.Context(storyflow.story_values(), {})
    rows = []
    for rel in source_files("src/dialogue"):
        if not os.path.basename(rel).startswith("ScriptTable"):
            continue
        text = storyflow.strip_comments(source(rel))
        for m in re.finditer(r"\bEntry\s+\w+\s*\[\s*\]\s*=\s*\{", text):
            start = m.end() - 1
            body = text[start + 1:storyflow._match(text, start, "{", "}") - 1]
            for row in re.finditer(r"\{([^{}]*)\}", body):
                parts = [x.strip() for x in row.group(1).split(",")]
                ok = len(parts) in (2, 4) and re.fullmatch(r"\d+", parts[0]) and re.fullmatch(r"[A-Za-z_]\w*", parts[1])
                place = None
                if ok and len(parts) == 4:
                    first, last = ctx.number(parts[2]), ctx.number(parts[3])
                    ok = first is not None and last is not None and first <= last
                    place = frozenset(range(first, last + 1)) if ok else None
                if not ok:
                    raise storyflow.StoryReadError("%s:%d: cannot read the script row %r" % (
                        rel, storyflow.line_of(text, start + 1 + row.start()), row.group(0)), located=True)
                rows.append((rel, int(parts[0]), parts[1], place))
    return rows


def script_places():
    """{script id: the story values its words are true at}, of the scripts whose rows name a stretch."""
    return {sid: place for _, sid, _, place in script_rows() if place is not None}


def defined_scripts():
    return {sid for _, sid, _, _ in script_rows()}


@of_the_source
def code_started_scripts():
    """Script ids the code starts: DialogueScripts::Run with a number or a named constant, and ids the
    code hands to a character or trigger (its script fields)."""
    constants, calls, started = {}, [], set()
    for rel in source_files():
        text = source(rel)
        constants.update(re.findall(r"constexpr\s+int\s+(\w+)\s*=\s*(\d+)\s*;", text))
        # the constant also as its file namespace spells it (cutscenesprite::CollapseScript)
        calls += re.findall(r"DialogueScripts::Run\(\s*(?:[a-z_][a-z0-9_]*::)*(\w+)", text)
        started |= {int(v) for v in re.findall(
            r"(?:ProximityScript|TouchScript|AutoScriptId|ScriptId|ScriptIds\[\d\])\s*=\s*(\d+)", text)}
        # Table rows that pair a level, kind or story value with the script it runs.
        started |= {int(v) for v in re.findall(r"Script\w*\s*\{\s*(\d+)\s*\}", text)}
    # A kind's own script constant (a summoned visitor's, a boss's arrival) is run by that kind.
    for rel in source_files():
        if "/dialogue/" not in rel:
            started |= {int(v) for v in re.findall(r"constexpr\s+int\s+\w*Script\s*=\s*(\d+)\s*;", source(rel))}
    for c in calls:
        if c.isdigit():
            started.add(int(c))
        elif c in constants:
            started.add(int(constants[c]))
    return started


def started_scripts(maps):
    started = code_started_scripts() | set().union(*(m.scripts for m in maps.values()))
    # A trigger that names no script runs the fallback.
    if any(m.fallback for m in maps.values()):
        started.add(int(re.search(r"FallbackScript\s*=\s*(\d+)",
                                  source("src/objects/structures/ScriptTrigger.h")).group(1)))
    return started


def unstarted_scripts(maps):
    started = started_scripts(maps)
    return ["script %d: nothing in the world or the code starts it" % i for i in sorted(defined_scripts() - started)]


# --- kinds placed where nothing happens to them -----------------------------------------------------

# What a switch works, by the number both carry: (kinds worked, their key), (switches, their key).
LINKS = [
    ([(N.KindSwitchLinkedObject, N.KeyLinkedId)], [(N.KindLinkSwitch, N.KeyLinkSwitchId)]),
    ([(N.KindExtendingBarrier, N.KeyBarrierChannel)],
     [(N.KindChannelSwitch, N.KeySwitchChannel), (N.KindLeverPanel, N.KeyLeverChannel)]),
]
OBJECTS = "Objects"  # the object group of the level's objects (beside its foes, scenery and decorations)
FOES = "Foes"
WAYS_IN = {N.KindLevelDoor, N.KindLevelExitZone, N.KindWarpStation, N.KindDropEntrance}
# Objects that are no place a player goes to: the level's settings and what only draws or frames it.
NO_PLACE = {N.KindLevelSettings, N.KindDecorSettings, N.KindCameraZone, N.KindParticleEmitter, N.KindPlainObject}
# Three or more kinds stood in a row at one spacing, with nothing else between them, are a showcase.
SHOWCASE_KINDS = 3


def collision_value(name):
    """A value of the collision layer's cells, by its name in src/level/CollisionValues.h."""
    return int(re.search(r"\b%s\s*=\s*(\d+)" % name, source("src/level/CollisionValues.h")).group(1))


def hazard_kinds():
    """The object kinds whose code hurts or kills the player who meets them."""
    found = set()
    for cls, const in gamenames.catalogue_rows("src/world/LevelObjectCatalog.cpp"):
        for folder in ("src/objects/features", "src/objects/structures"):
            path = os.path.join(ROOT, folder, cls + ".cpp")
            if os.path.exists(path) and re.search(r"\b(?:p|player)->(?:Die|TakeDamage)\(", source(os.path.relpath(
                    path, ROOT))) and const in N.values:
                found.add(N.values[const])
    return found


def unlinked(m):
    """(object, why) of a room's switch-linked objects that no switch of the room works, and of its
    switches that work nothing."""
    out = []
    for worked, switches in LINKS:
        for group, others, what in ((worked, switches, "no switch of the room works its number %d"),
                                    (switches, worked, "nothing in the room has its number %d")):
            numbers = {o.number(key) for kind, key in others for o in m.objects if o.kind == kind}
            for kind, key in group:
                out += [(o, what % o.number(key)) for o in m.objects if o.kind == kind and o.number(key) not in numbers]
    return out


def aside(m, hazards):
    """(object, why) of a room's hazards that no walk between two of the room's places crosses: all of
    its doors, exits, characters, switches and other objects lie on one side of it, across the room and
    up and down it."""
    places = [o for o in m.objects if o.group == OBJECTS and o.kind not in hazards and o.kind not in NO_PLACE]
    out = []
    for o in m.objects:
        if o.kind not in hazards:
            continue
        across = any(p.x <= o.x + o.w for p in places) and any(p.x + p.w >= o.x for p in places)
        up_down = any(p.y <= o.y + o.h for p in places) and any(p.y + p.h >= o.y for p in places)
        if not (across or up_down):
            out.append((o, "every place of the room lies on one side of it"))
    return out


def sealed(m):
    """(object, why) of the objects and foes no way of the room leads near: no open cell (any but solid)
    joined to a door, exit, warp station or the start cell lies in or beside the cells of their box."""
    if not m.cells:
        return []
    rows, columns = len(m.cells), len(m.cells[0])
    cell, solid = m.tile, collision_value("Solid")

    def box_cells(o, margin=0):
        c0, r0 = int(o.x // cell) - margin, int(o.y // cell) - margin
        c1, r1 = int((o.x + max(o.w, 1) - 1) // cell) + margin, int((o.y + max(o.h, 1) - 1) // cell) + margin
        return {(c, r) for c in range(max(c0, 0), min(c1, columns - 1) + 1)
                for r in range(max(r0, 0), min(r1, rows - 1) + 1)}

    start = collision_value("StartCell")
    todo = [(c, r) for r, row in enumerate(m.cells) for c, v in enumerate(row) if v == start]
    for o in m.objects:
        if o.kind in WAYS_IN:
            todo += list(box_cells(o))
    open_cells = set()
    while todo:
        c, r = todo.pop()
        if (c, r) in open_cells or not (0 <= r < rows and 0 <= c < columns) or m.cells[r][c] == solid:
            continue
        open_cells.add((c, r))
        todo += [(c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)]
    return [(o, "walled off from every way into the room") for o in m.objects
            if o.group in (OBJECTS, FOES) and o.kind not in NO_PLACE and not box_cells(o, 1) & open_cells]


def showcase(m):
    """(object, why) of the objects a room lines up as a show: three or more kinds on one floor row at one
    spacing, with no other object between them (its doors and exits aside)."""
    rows = {}
    for o in m.objects:
        if o.group == OBJECTS and o.kind not in NO_PLACE and o.kind not in WAYS_IN:
            rows.setdefault(o.y + o.h, []).append(o)
    out = []
    for row in rows.values():
        row.sort(key=lambda o: o.x)
        run = []
        for o in row:
            if len(run) >= 2 and o.x - run[-1].x != run[-1].x - run[-2].x:
                out += lined_up(run)
                run = run[-1:]
            run.append(o)
        out += lined_up(run)
    return out


def lined_up(run):
    kinds = {o.kind for o in run}
    if len(kinds) < SHOWCASE_KINDS or len(kinds) < len(run):
        return []
    return [(o, "lined up with %s as a show" % ", ".join(sorted(kinds - {o.kind}))) for o in run]


def idle_kinds(maps, reached):
    """The object and foe kinds placed only where nothing happens to them: in rooms no player reaches,
    walled off from every way into their room, or where they work nothing (a switch-linked object or
    switch without its partner), guard nothing (a hazard that every place of its room lies on one side
    of) or stand in a show."""
    hazards = hazard_kinds()
    idle, busy = {}, set()
    for name, m in sorted(maps.items()):
        why = {}
        if name not in reached:
            for o in m.objects:
                why.setdefault(id(o), "in a room no player reaches")
        for o, reason in unlinked(m) + aside(m, hazards) + showcase(m) + sealed(m):
            why.setdefault(id(o), reason)
        for o in m.objects:
            if id(o) in why:
                idle.setdefault(o.kind, []).append("%s (%s)" % (name[:-len(SUFFIX)], why[id(o)]))
            else:
                busy.add(o.kind)
    kinds = set(catalogue_kinds("src/world/LevelObjectCatalog.cpp"))
    kinds |= set(catalogue_kinds("src/world/EnemyCatalog.cpp"))
    return ["kind %s: placed only where nothing happens to it: %s" % (kind, "; ".join(idle[kind]))
            for kind in sorted(set(idle) - busy) if kind in kinds]


# --- the story's order in the world ------------------------------------------------------------------

# Known breaks of the story's order that the world does not mend yet, one `room | rule` a line; the
# list may only shrink (an entry that no longer breaks is itself a problem).
EXCEPTIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "story_exceptions.txt")
# Hub: more doors than this from one room to rooms of one depth (steps from the camp).
MAX_DOORS_PER_DEPTH = 3
CAMP = N.LevelNameStart


def level_files():
    return {k: v for k, v in N.values.items() if k.startswith("LevelName") and level_constant(k)}


@of_the_source
def room_table():
    """{level file: (setup's room, frame's room)} from the rooms' table (src/rooms/RoomTable.cpp)."""
    # One line a level name: BOTH(name, room) or OWN(name, room) runs the room's setup and frame step,
    # SETUP or FRAME one. A second name (a row of the story's rooms table) has no map and no line.
    rows = re.findall(r"\b(BOTH|SETUP|FRAME|OWN)\(\s*(?:levelname::)?(LevelName\w+)\s*,\s*(\w+)\s*\)",
                      source("src/rooms/RoomTable.cpp"))
    return {N.values[k]: (room if steps != "FRAME" else None, room if steps != "SETUP" else None)
            for steps, k, room in rows}


# --- the story's writes: only its step function writes it ---------------------------------------------

STEP_FILE = "src/progress/StorySteps.cpp"
VALUE_FILE = "src/progress/StoryValue.h"
# The one writer of the story value, befriended by it: a class of that name anywhere else could write it.
WRITER = "StoryWriter"
# The test-only setter: no file of the game calls it.
TEST_SETTER = "SetStoryProgressForTests"
# The values that are no step, by why they are set, and the files that set each: any other naming of
# the reasons (another file, another reason, an alias or a cast to one) could write the story past its steps.
SET_REASONS = {
    "NewGame": ("src/progress/ProgressRecord.cpp", "src/shell/SaveProgress.cpp", "src/shell/SplashScreen.cpp"),
    "SlotRead": ("src/shell/SlotFields.cpp",),
    "DeveloperStart": ("src/rooms/RoomSteps.cpp",),
}
# Casts, byte copies and made objects that could write the value behind its type's back, and a rewrite of
# the access keywords: none in a file that reaches the record (outside the framework, which never sees it).
BYTE_WRITES = re.compile(r"\b(?:reinterpret_cast|const_cast|bit_cast|memcpy|memmove|memset|construct_at|addressof|"
                         r"start_lifetime_as|union)\b|\bnew\s*\(|#\s*define\s+(?:private|class|friend)\b")
# A C-style cast to a pointer or a reference, before what it casts.
C_CAST = re.compile(r"\(\s*(?:const\s+|volatile\s+)*[A-Za-z_][\w:<>]*\s*(?:\*+|&{1,2})\s*\)\s*"
                    r"(?!(?:const|override|noexcept|final|volatile|try)\b)[&*\w(]")
# What names the record or its story value: a file without any of these cannot reach the value.
REACHES = re.compile(r"\b(?:ProgressRecord\w*|StoryProgress|StoryValue)\b")


def _reason_problems(rel, text):
    """Each naming of a reason to set the story in `rel` must be one that file may give, spelled out."""
    out = []
    for m in re.finditer(r"\bBecause\b(\s*::\s*(\w+))?", text):
        reason = m.group(2)
        if reason is None or rel not in SET_REASONS.get(reason, ()):
            out.append("%s:%d: sets the story %s, which this file may not: only %s write a value that is no step" % (
                rel, storyflow.line_of(text, m.start()), "by " + reason if reason else "by a reason it does not spell",
                ", ".join(sorted({f for files in SET_REASONS.values() for f in files}))))
    return out


@of_the_source
def write_problems():
    """The places of src/ that could write the story other than through its steps: the writer's name outside
    the step file and the value's header, the test-only setter called by the game, and, in a file that reaches
    the record, a cast, a byte copy or a made object that could write the value behind its type's back
    (the framework layer never sees it)."""
    out = []
    for rel in source_files():
        text = storyflow.strip_comments(source(rel))
        for m in re.finditer(r"\b%s\b" % WRITER, text):
            if rel not in (STEP_FILE, VALUE_FILE):
                out.append("%s:%d: names %s, the story value's one writer, outside %s" % (
                    rel, storyflow.line_of(text, m.start()), WRITER, STEP_FILE))
        for m in re.finditer(r"\b%s\b" % TEST_SETTER, text):
            if rel not in (STEP_FILE, STEP_FILE.replace(".cpp", ".h")):
                out.append("%s:%d: the game calls %s, which only tests may" % (
                    rel, storyflow.line_of(text, m.start()), TEST_SETTER))
        if rel not in (STEP_FILE, STEP_FILE.replace(".cpp", ".h")):
            out.extend(_reason_problems(rel, text))
        if rel.startswith("src/fw/") or rel == STEP_FILE or not REACHES.search(text):
            continue
        for m in list(BYTE_WRITES.finditer(text)) + list(C_CAST.finditer(text)):
            out.append("%s:%d: %r in a file that reaches the progress record could write the story value behind "
                       "its type's back" % (rel, storyflow.line_of(text, m.start()), m.group(0).strip()))
    return out


# --- the story's steps as the code takes them: each names a row of the step table -----------------------

ACTIONS = "src/dialogue/DialogueActions.cpp"
# The functions that hand a line's action and its value on to the step function; a call of one with a
# value by its StoryBeat name is a line's step.
LINE_STEPPERS = ("SetStory", "ShowOnMap")
TRIGGERS = {"OnArrival": "ARRIVAL", "InFrame": "FRAME"}


def _beat(expr, values, constants):
    """The story value an argument names (StoryBeat::X, B::X, or a constant of the file that does), else None."""
    expr = expr.strip()
    m = re.fullmatch(r"(?:StoryBeat|B)::(\w+)", expr)
    if m:
        return values.get(m.group(1))
    return constants.get(expr)


def _file_beats(text, values):
    """{name: value} of the file's constants set to a story value by its name."""
    return {name: values[beat] for name, beat in re.findall(
        r"constexpr\s+int\s+(\w+)\s*=\s*(?:StoryBeat|B)::(\w+)\s*;", text) if beat in values}


def _calls(text, name):
    """(offset, [arguments]) of each call of `name` in the text."""
    for m in re.finditer(r"(?<![\w.>])%s\s*\(" % name, text):
        if re.search(r"\b(?:void|int|bool)\s+$", text[:m.start()]):
            continue  # its definition
        close = storyflow._match(text, m.end() - 1, "(", ")")
        yield m.start(), [a.strip() for a in storyflow._split_top(text[m.end():close - 1], ",")]


@of_the_source
def step_call_problems(steps=None):
    """Each step the code takes where it names the step itself must be a row of the step table: a room's
    set-up or frame step (story::Take with its record, level, value and trigger), a script's body
    (SetStory(c, value) in the function of the script's row) and a line's action (SetStory or ShowOnMap by
    the case of the action's number). A call whose value or trigger it cannot read is a problem too: the
    game would refuse what no row declares, and this check says so before a player meets it."""
    steps = storytables.steps() if steps is None else steps
    values = storyflow.story_values()
    rooms = storytables.rooms()
    out = []

    def has(kind, to, room=None, ident=None):
        return any(st.kind == kind and st.to == to and (room is None or st.room == room) and
                   (ident is None or st.id == ident) for st in steps)

    by_file = {}
    for level, pair in room_table().items():
        for ns in pair:
            if ns:
                stem = level[:-len(SUFFIX)]
                row = rooms.get(stem)
                by_file.setdefault("src/rooms/%s.cpp" % ns, set()).add(row.second_of if row and row.second_of else stem)
    for rel, stems in sorted(by_file.items()):
        text = storyflow.strip_comments(source(rel))
        constants = _file_beats(text, values)
        for at, args in _calls(text, "story::Take"):
            line = storyflow.line_of(text, at)
            to = _beat(args[2], values, constants) if len(args) == 4 else None
            kind = TRIGGERS.get(re.sub(r"^story::", "", args[3])) if len(args) == 4 else None
            if to is None or kind is None:
                out.append("%s:%d: a step of the story whose value or trigger this check cannot read: %r" % (
                    rel, line, ", ".join(args)))
            elif not any(has(kind, to, stem) for stem in stems):
                out.append("%s:%d: a step to %d by %s in %s that no row of %s declares" % (
                    rel, line, to, kind.lower(), "/".join(sorted(stems)), storytables.STEPS))
    functions = {}
    for rel, sid, fn, _ in script_rows():
        functions.setdefault((rel, fn), []).append(sid)
    for rel in sorted({rel for rel, _ in functions}):
        text = storyflow.strip_comments(source(rel))
        constants = _file_beats(text, values)
        defs = storyflow.definitions(text)
        for at, args in _calls(text, "SetStory"):
            inside = [name for name, _, s, e in defs if s < at < e]
            to = _beat(args[1], values, constants) if len(args) == 2 else None
            ids = functions.get((rel, inside[-1] if inside else None), [])
            if to is None or not ids:
                out.append("%s:%d: a script's step whose value or script this check cannot read: %r" % (
                    rel, storyflow.line_of(text, at), ", ".join(args)))
            elif not any(has("SCRIPT", to, ident=sid) for sid in ids):
                out.append("%s:%d: script %s takes the story to %d, which no row of %s declares" % (
                    rel, storyflow.line_of(text, at), "/".join(map(str, ids)), to, storytables.STEPS))
    text = storyflow.strip_comments(source(ACTIONS))
    defs = storyflow.definitions(text)
    for name in LINE_STEPPERS:
        for at, args in _calls(text, name):
            inside = [n for n, _, s, e in defs if s < at < e]
            if inside and inside[-1] in LINE_STEPPERS:
                continue  # the hand-over itself
            cases = re.findall(r"\bcase\s+(\d+)\s*:", text[:at])
            to = _beat(args[1], values, {}) if len(args) == 2 else None
            if to is None or not cases:
                out.append("%s:%d: a line's step whose value or action this check cannot read: %r" % (
                    ACTIONS, storyflow.line_of(text, at), ", ".join(args)))
            elif not has("LINE", to, ident=int(cases[-1])):
                out.append("%s:%d: the line action %s takes the story to %d, which no row of %s declares" % (
                    ACTIONS, storyflow.line_of(text, at), cases[-1], to, storytables.STEPS))
    return out


# The rooms' shared steps, which give characters their scripts.
ROOM_STEPS = "src/rooms/RoomSteps.cpp"


@of_the_source
def warp_openings():
    """[(how, level, destination index)] of what opens the warp menu's destinations as the player reaches a
    level: "arrival", the level's load (src/rooms/LevelSetup.cpp's table); "station", the warp station
    in the level, by itself (src/objects/features/WarpStation.cpp). A row it cannot read raises."""
    rel = "src/rooms/LevelSetup.cpp"
    text = storyflow.strip_comments(source(rel))
    body = storyflow.function_body(text, "WarpUnlocks")
    m = re.search(r"\bRooms\s*\[\s*\]\s*=\s*\{", body or "")
    if not m:
        raise storyflow.StoryReadError("%s: cannot find the table of WarpUnlocks" % rel, located=True)
    start = m.end() - 1
    table = body[start + 1:storyflow._match(body, start, "{", "}") - 1]
    rows = re.findall(r"\{\s*(?:levelname::)?(LevelName\w+)\s*,\s*(\d+)\s*\}", table)
    if re.sub(r"\{\s*(?:levelname::)?LevelName\w+\s*,\s*\d+\s*\}|[\s,]", "", table):
        raise storyflow.StoryReadError("%s:%d: cannot read a row of WarpUnlocks" % (
            rel, storyflow.line_of(text, text.find(table))), located=True)
    found = [("arrival", N.values[k], int(n)) for k, n in rows]
    rel = "src/objects/features/WarpStation.cpp"
    text = storyflow.strip_comments(source(rel))
    constants = storyflow.file_constants(storyflow.strip_comments(source(rel.replace(".cpp", ".h"))) + text,
                                         storyflow.story_values())
    body = storyflow.function_body(text, "SelfUnlock") or ""
    for name in re.findall(r"LevelNames\s*\[\s*(\w+)\s*\]", body):
        if name not in constants:
            raise storyflow.StoryReadError("%s: cannot read the warp destination %s" % (rel, name), located=True)
        found.append(("station", warp_names()[int(constants[name])], int(constants[name])))
    return found


def objective_rows():
    """{story value: the level its objective names}."""
    return {s: o.room + SUFFIX for s, o in storytables.objectives().items()}


@of_the_source
def story_variants(values):
    """[(part of a requested name, story values, level loaded instead)]: LevelEntry::StoryVariant's swaps
    of the two forms `return progress == V ? T : requested;` and `if (progress < V) return requested;
    ... return T;`."""
    text = storyflow.strip_comments(source("src/world/LevelEntry.cpp"))
    body = text.split("LevelEntry::StoryVariant", 1)[1].split("\n}", 1)[0]
    ctx = storyflow.Context(values, {})
    found = []
    for part, rest in re.findall(r"HasPart\(requested,\s*(LevelName\w+)\)\)(.*?)(?=if \(levelvalue::HasPart|$)", body, re.S):
        m = re.search(r"return\s+progress\s*==\s*([\w:]+)\s*\?\s*(LevelName\w+)\s*:\s*requested", rest)
        if m:
            found.append((N.values[part], frozenset({ctx.number(m.group(1))}), N.values[m.group(2)]))
            continue
        m = re.search(r"if\s*\(progress\s*<\s*([\w:]+)\)\s*return requested;.*?return\s+(LevelName\w+)\s*;", rest,
                      re.S)
        if m:
            first = ctx.number(m.group(1))
            found.append((N.values[part], frozenset(range(first, storyflow.LAST_STORY + 1)), N.values[m.group(2)]))
    return found


# The folders of the kinds that may run a script by a number of their own, and the dialogue's own
# machinery there, which runs the scripts it is handed.
KIND_FOLDERS = ("src/objects", "src/enemies", "src/dialogue")
NOT_KINDS = ("ScriptTable", "ScriptSteps", "DialogueScripts", "DialogueActions", "DialogueBox")


@of_the_source
def kind_scripts(values):
    """{class: [(story values, script id)]}: the scripts a kind runs by a number of its own (a constant it
    hands to DialogueScripts::Run or gives a character it makes), at the story values its code runs it
    at; a kind's file is its class's, or its class's whose name begins the file's."""
    found = {}
    for folder in KIND_FOLDERS:
        for rel in source_files(folder):
            base = os.path.basename(rel)
            if not rel.endswith(".cpp") or base.startswith(NOT_KINDS):
                continue
            text = storyflow.strip_comments(source(rel))
            if not re.search(r"DialogueScripts::Run\(|ScriptId\s*=(?!=)", text):
                continue
            stems = sorted({os.path.basename(f)[:-2] for f in source_files(os.path.dirname(rel)) if f.endswith(".h")},
                           key=len, reverse=True)
            owner = next((s for s in stems if base.startswith(s)), base[:-4])
            header = os.path.join(os.path.dirname(rel), owner + ".h")
            whole = (storyflow.strip_comments(source(header)) if os.path.exists(os.path.join(ROOT, header)) else "") + text
            constants = storyflow.file_constants(whole, values)
            for _, _, start, end in storyflow.definitions(text):
                r = storyflow.Reader(text, values, constants, path=rel)
                r.only_story = True
                r.block(text[start + 1:end - 1], [])
                found.setdefault(owner, []).extend(r.runs)
    return {cls: runs for cls, runs in found.items() if runs}


def read_exceptions():
    if not os.path.exists(EXCEPTIONS):
        return set()
    with open(EXCEPTIONS, encoding="utf-8") as f:
        return {line.split("#", 1)[0].strip() for line in f if line.split("#", 1)[0].strip()}


def takes(selector, character):
    """True when a set-up's removal (storyflow.Reader.selector) takes this character (as the map has him)."""
    how = selector[0]
    if how == "looks":
        return character.look in selector[1]
    if how == "scripts":
        return bool(character.scripts() & selector[1])
    if how == "first":
        return character.place == 0
    return True


def changed(characters, changes, s):
    """Copies of the characters with the script changes of a room's steps (storyflow.Reader.changes)
    that run at story s made, in the steps' order."""
    out = [c.copy() for c in characters]
    bound = {}
    for w, cls, test, first, binding, picks, field, value in changes:
        if s not in w:
            continue
        if binding not in bound and first == storyflow.MADE:
            bound[binding] = [Character(cls, -1, -1, 0.0, 0.0, {})]
            out += bound[binding]
        elif binding not in bound:
            bound[binding] = [c for c in out if c.kind == cls and test(c)][:1 if first else None]
        for c in bound[binding]:
            if all(p.test(c) for p in picks):
                c.fields[field] = value
    return out


def spans(values):
    """12-14,20 for {12, 13, 14, 20}."""
    out, run = [], []
    for v in sorted(values):
        if run and v == run[-1] + 1:
            run.append(v)
        else:
            if run:
                out.append(run)
            run = [v]
    if run:
        out.append(run)
    return ",".join(str(r[0]) if len(r) == 1 else "%d-%d" % (r[0], r[-1]) for r in out)


def room_steps(values):
    """({level: [...]} of what the rooms' set-ups and frame steps make, request, take out and change, as
    storyflow reads them; new lists each time, the reading itself done once while the source is as it is."""
    return tuple({level: list(items) for level, items in part.items()} for part in _room_steps(values))


@of_the_source
def _room_steps(values):
    made, requests, removals, changes = {}, {}, {}, {}
    steps = storyflow.step_changes(source(ROOM_STEPS), values)
    for level, (setup, frame) in room_table().items():
        for ns, fn in ((setup, "Setup"), (frame, "Frame")):
            if not ns:
                continue
            rel = "src/rooms/%s.cpp" % ns
            r = storyflow.reader(source(rel), fn, values, steps=steps, path=rel)
            if r is None:
                continue
            made.setdefault(level, []).extend(r.made)
            removals.setdefault(level, []).extend(r.removals)
            changes.setdefault(level, []).extend(r.changes)
            requests.setdefault(level, []).extend((w, N.values[k]) for w, k in r.requests)
    return made, requests, removals, changes  # a tuple: kept as it is, its lists copied by room_steps


class StoryOrder:
    """Which rooms a player reaches at each story value, and what his steps and characters do there: the
    rooms and the steps as the story's tables hold them (storytables), the casts as the maps place them and
    the rooms' set-ups and frame steps change them (storyflow)."""

    def __init__(self, maps, rooms=None, steps=None):
        self.maps = maps
        self.values = storyflow.story_values()
        self.rooms = storytables.rooms() if rooms is None else rooms
        self.steps = storytables.steps() if steps is None else steps
        self.objectives = objective_rows()
        self.openings = warp_openings()
        self.places = script_places()
        self.kind_runs = kind_scripts(self.values)
        # The class of each kind a map may place, by its stored name.
        self.classes = {N.values[k]: cls for rel in (gamenames.OBJECT_CATALOGUE, gamenames.FOE_CATALOGUE)
                        for cls, k in gamenames.catalogue_rows(rel) if k in N.values}
        # level: [(story values, class)] of what its steps make, what they request and take out, and the
        # script changes of its steps (storyflow.Reader.changes)
        self.made, self.requests, self.removals, self.changes = room_steps(self.values)
        # The rooms whose set-up moves the story as the player arrives (the player in one is past the value).
        self.arrivals = {}
        for st in self.steps:
            if st.kind == "ARRIVAL":
                self.arrivals.setdefault(st.room + SUFFIX, set()).update(range(st.first, st.through + 1))
        self.variants = story_variants(self.values)
        self.warps = warp_names()
        # (level, story value) -> the ways of the level open then that no warp destination changes: the
        # walks ask for them again and again.
        self._fixed_ways = {}
        self._warp_ways = {}  # (story value, the warp destinations unlocked) -> their open ways
        self.reach, self.routes = {}, {}
        self._walk()

    def open_at(self, level, s):
        return storytables.open_at(self.rooms, level, s)

    def moves_on_arrival(self, level, s):
        return s in self.arrivals.get(level, ())

    def opened(self, s, reached):
        """The warp destinations (level files) that the rooms reached at story s open: their loads, their
        own warp stations."""
        warps, out = self.warps, set()
        for how, level, dest in self.openings:
            if level in reached and level in self.maps and (how == "arrival" or N.KindWarpStation in self.maps[level].kinds):
                out.add(warps[dest])
        return out

    def links(self, name, s, unlocked):
        """The rooms the ways of a room lead into at story s: every way (a door, an exit zone, a warp station's
        listed destinations, a drop, a scene's level change) leads only into a room the story opens then."""
        fixed = self._fixed_ways.get((name, s))
        if fixed is None:
            m = self.maps[name]
            before = [(t, "door") for t in m.doors] + [(t, "exit") for t in m.exits]
            after = []
            if N.KindDropEntrance in m.kinds:
                after.append((N.LevelNameDropFirst if name == N.LevelNameDropFirst else N.LevelNameDropSecond, "drop"))
            after += [(t, "scene") for w, t in self.requests.get(name, ()) if s in w]
            fixed = self._fixed_ways[(name, s)] = (self._open_ways(before, s), N.KindWarpStation in m.kinds,
                                                   self._open_ways(after, s))
        before, warp_station, after = fixed
        warps = []
        if warp_station:
            listed = tuple(t for t in self.warps if t in unlocked)
            warps = self._warp_ways.get((s, listed))
            if warps is None:
                warps = self._warp_ways[(s, listed)] = self._open_ways([(t, "warp") for t in listed], s)
        return before + warps + after

    def _open_ways(self, ways, s):
        """Of (target, how) ways, those into a room the story opens at s, by the level each loads then."""
        found = []
        for t, how in ways:
            loaded = self.variant(t, s)
            if loaded in self.maps and self.open_at(t, s) and self.open_at(loaded, s):
                found.append((loaded, how))
        return found

    def variant(self, target, s):
        """The level a request for `target` loads at story s."""
        for part, at, other in self.variants:
            if part.replace(SUFFIX, "") in target and s in at:
                return other
        return target

    def _walk(self):
        # A destination once opened stays open (the slot keeps it); one opened at s is open at s already.
        unlocked = set()
        for s in range(storyflow.LAST_STORY + 1):
            while True:
                parent = self._reach_at(s, unlocked)
                more = self.opened(s, set(parent)) - unlocked
                if not more:
                    break
                unlocked |= more
            self.reach[s], self.routes[s] = set(parent), parent

    def _reach_at(self, s, unlocked):
        parent = {CAMP: None}
        todo = [CAMP] if CAMP in self.maps else []
        while todo:
            name = todo.pop(0)
            # A room whose arrival moves the story is reached, but the player in it is past s.
            if name != CAMP and self.moves_on_arrival(name, s):
                continue
            for t, how in self.links(name, s, unlocked):
                if t not in parent:
                    parent[t] = (name, how)
                    todo.append(t)
        return parent

    def route(self, s, name):
        steps, at = [], name
        while self.routes[s].get(at):
            prev, how = self.routes[s][at]
            steps.append(at[:-len(SUFFIX)] + ("" if how == "door" else " (%s)" % how))
            at = prev
        return " > ".join([CAMP[:-len(SUFFIX)]] + steps[::-1])

    def entered(self, name, s):
        """True when a player stands in the room at story s: reached, and not moved on by its arrival."""
        return name in self.reach[s]

    def in_play(self):
        """The story values a player meets in play: the new game's and every value a step takes the story to
        from one of them (the others only a save may hold)."""
        found, todo = {0}, [0]
        while todo:
            s = todo.pop()
            for st in self.steps:
                if st.first <= s <= st.through and st.to not in found:
                    found.add(st.to)
                    todo.append(st.to)
        return found

    def step_place_problems(self):
        """Every step happens where the map sends the player: a row marked GOAL is taken in the room the
        progress record's objective names at each value it is taken from (in play); a row that says why the
        story moves elsewhere is taken in another room; and at every value in play from which the story
        moves, a step is taken in the objective's room, unless every step from there says why not."""
        play, out = self.in_play(), []
        for st in self.steps:
            if st.room == storytables.ANY_ROOM:
                continue
            goals = sorted({self.objectives.get(s) for s in range(st.first, st.through + 1) if s in play} - {None})
            if not st.elsewhere and goals != [st.room + SUFFIX]:
                out.append(("%s | step %d-%d to %d" % (st.room, st.first, st.through, st.to),
                            "%s:%d: the step to %d (%s) is taken in %s, but the map sends the player to %s then" % (
                                storytables.STEPS, st.line, st.to, st.what, st.room, ", ".join(goals) or "nowhere")))
            elif st.elsewhere and goals == [st.room + SUFFIX]:
                out.append(("%s | step %d-%d to %d" % (st.room, st.first, st.through, st.to),
                            "%s:%d: the step to %d is taken in the room the map marks: it says GOAL, not why it is "
                            "elsewhere" % (storytables.STEPS, st.line, st.to)))
        for s in sorted(play):
            rows = [st for st in self.steps if st.first <= s <= st.through and st.room != storytables.ANY_ROOM]
            if rows and all(st.elsewhere for st in rows) is False and not any(
                    not st.elsewhere and st.room + SUFFIX == self.objectives.get(s) for st in rows):
                out.append(("story %d | goal" % s, "story %d: the map sends the player to %s, where no step of the "
                            "story is taken from it" % (s, self.objectives.get(s))))
        return out

    def shut_problems(self):
        """A room reached at a story value at which the table keeps it shut (no way should lead there)."""
        out = []
        for s in range(storyflow.LAST_STORY + 1):
            for name in sorted(self.reach[s]):
                if not self.open_at(name, s):
                    out.append(("%s | shut at %d" % (name, s), "%s: reached at story %d (%s), which the story's rooms "
                                "keep shut then" % (name, s, self.route(s, name))))
        return out

    def goal_problems(self):
        """The room each story value's objective names is reached at that value, and so is the room of each
        step at each value it is taken from (a save's step is made anywhere)."""
        out = []
        for s in sorted(self.in_play()):
            goal = self.objectives.get(s)
            if goal in self.maps and goal not in self.reach[s]:
                out.append(("story %d | goal" % s, "story %d: its goal %s is reached by no route from the camp" % (s, goal)))
        for st in self.steps:
            if st.room == storytables.ANY_ROOM:
                continue
            at = [s for s in range(st.first, st.through + 1) if s in self.in_play() and st.room + SUFFIX not in self.reach[s]]
            if at:
                out.append(("%s | step to %d" % (st.room, st.to), "%s: its step to %d (%s) is taken from story %s, "
                            "when no route from the camp reaches it" % (st.room + SUFFIX, st.to, st.what, spans(at))))
        return out

    def _passed(self, s, target, seen):
        """The rooms every route from the camp to `target` at story s passes through (the target with
        them), walked through the ways open then, a warp only to a destination the seen rooms open."""
        unlocked = self.opened(s, seen)
        ways = {}  # each room's ways at s, worked out once for every walk below

        def reached(avoid, came_from=None):
            found, todo = {CAMP}, [CAMP]
            while todo:
                name = todo.pop()
                if name != CAMP and self.moves_on_arrival(name, s):
                    continue
                if name not in ways:
                    ways[name] = self.links(name, s, unlocked)
                for t, _ in ways[name]:
                    if t != avoid and t not in found:
                        found.add(t)
                        todo.append(t)
                        if came_from is not None:
                            came_from[t] = name
            return found

        came_from = {}
        if target not in reached(None, came_from):
            return set()
        # A room every route passes lies on any one route: only the rooms of the one found are tried.
        on_one, at = set(), came_from.get(target)
        while at is not None and at != CAMP:
            on_one.add(at)
            at = came_from.get(at)
        return {CAMP, target} | {x for x in on_one if target not in reached(x)}

    def goal_way_problems(self):
        """The room the map marks at each story value in play is one the player has seen, or one a way of a
        seen room leads into, so that the map shows the way to it: seen are the first minutes' rooms (open
        at a new game, around the camp) and every room a route from the camp to an earlier value's goal or
        step room must pass."""
        first = {r.name + SUFFIX for r in self.rooms.values() if not r.screen and not r.second_of and r.first == 0}
        seen, out = {CAMP} | (first & set(self.maps)), []
        for s in sorted(self.in_play()):
            goal = self.objectives.get(s)
            if goal in self.maps and goal not in seen:
                unlocked = self.opened(s, seen)
                if not any(goal == t for name in seen if name in self.maps for t, _ in self.links(name, s, unlocked)):
                    out.append(("story %d | goal way" % s, "story %d: the map marks %s, which no way of a room seen "
                                "by then leads into (%s): the map shows no way to it" % (s, goal, self.route(s, goal))))
            rooms = {st.room + SUFFIX for st in self.steps if st.first <= s <= st.through and
                     st.room != storytables.ANY_ROOM} | {goal}
            for room in rooms & set(self.maps):
                seen |= self._passed(s, room, seen)
        return out

    def cast(self, name, s):
        """The room's characters at story s, with their scripts: the map's, as the room's steps change them,
        of those its set-up leaves in the room."""
        kept = [c for c in self.maps[name].characters if s in c.stands and
                not any(s in w and cls == c.kind and takes(sel, c) for w, cls, sel in self.removals.get(name, ()))]
        return changed(kept, self.changes.get(name, ()), s)

    def present(self, name, s):
        """The classes of the kinds in the room at story s: those its map places and those its steps make."""
        placed = {self.classes[k] for k in self.maps[name].kinds if k in self.classes}
        return placed | {cls for w, cls in self.made.get(name, ()) if s in w}

    def spoken(self, name, s):
        """(script id, who) of the scripts run in the room at story s: its characters' (the map's, as the
        room's steps change them) and those its kinds run by a number of their own. While problems() runs, each
        room's answer is worked out once for its two questions (the steps' places and the words' stretches)."""
        memo = getattr(self, "_spoken", None)
        if memo is not None:
            if (name, s) not in memo:
                memo[(name, s)] = self._spoken_now(name, s)
            return memo[(name, s)]
        return self._spoken_now(name, s)

    def _spoken_now(self, name, s):
        out = [(sid, "a character in it") for c in self.cast(name, s) for sid in sorted(c.scripts())]
        for cls in sorted(self.present(name, s)):
            out += [(sid, "its %s" % cls) for w, sid in self.kind_runs.get(cls, ()) if s in w]
        return out

    def script_problems(self):
        """A script whose step of the story (its body's or a line's, the step table's rows by the script) the
        table declares in another room, spoken in a room a player reaches at a value it is taken from: the
        game would refuse it there, or the script stands where the story does not send the player."""
        by_script = {}
        for st in self.steps:
            if st.script:
                by_script.setdefault(st.script, []).append(st)
        found = {}
        for s in range(storyflow.LAST_STORY + 1):
            for name in sorted(self.reach[s]):
                if name != CAMP and self.moves_on_arrival(name, s):
                    continue  # the player in it stands at the new value (whose own walk checks it)
                for sid, who in self.spoken(name, s):
                    for st in by_script.get(sid, ()):
                        if st.first <= s <= st.through and st.room + SUFFIX != name:
                            found.setdefault((name, sid, who, st.room, st.to), []).append(s)
        out = []
        for (name, sid, who, room, to), at in sorted(found.items()):
            out.append(("%s | script %d of %s takes a step of %s" % (name, sid, who, room),
                        "%s: reached at story %s (%s), script %d of %s takes the step to %d, which the story "
                        "takes in %s" % (name, spans(at), self.route(at[0], name), sid, who, to, room + SUFFIX)))
        return out

    def place_problems(self):
        """A script spoken in a room at a story value outside the stretch its words are true in (its table
        row's), where a player reaches the room at that value."""
        found = {}
        for s in range(storyflow.LAST_STORY + 1):
            for name in sorted(self.reach[s]):
                if name != CAMP and self.moves_on_arrival(name, s):
                    continue  # the player in it stands at the new value (whose own walk checks it)
                for sid, who in self.spoken(name, s):
                    if sid in self.places and s not in self.places[sid]:
                        found.setdefault((name, sid, who), []).append(s)
        out = []
        for (name, sid, who), at in sorted(found.items()):
            place = spans(self.places[sid])
            out.append(("%s | script %d of %s speaks of story %s" % (name, sid, who, place),
                        "%s: reached at story %s (%s), script %d of %s speaks of story %s" % (
                            name, spans(at), self.route(at[0], name), sid, who, place)))
        return out

    def depths(self):
        depth, todo = {CAMP: 0}, [CAMP]
        while todo:
            name = todo.pop(0)
            for t in self.maps[name].links:
                if t in self.maps and t not in depth:
                    depth[t] = depth[name] + 1
                    todo.append(t)
        return depth

    def hub_problems(self):
        depth, out = self.depths(), []
        for name in sorted(depth):
            by_depth = {}
            for t in set(self.maps[name].doors):
                if t in depth:
                    by_depth.setdefault(depth[t], set()).add(t)
            for d, targets in sorted(by_depth.items()):
                if len(targets) > MAX_DOORS_PER_DEPTH:
                    out.append(("%s | hub" % name, "%s: a hub, %d doors to rooms %d steps from the camp (%s)" %
                                (name, len(targets), d, ", ".join(sorted(t[:-len(SUFFIX)] for t in targets)))))
        return out

    def problems(self, exceptions=None):
        known = read_exceptions() if exceptions is None else exceptions
        self._spoken = {}
        try:
            found = (self.shut_problems() + self.goal_problems() + self.goal_way_problems() +
                     self.step_place_problems() + self.script_problems() + self.place_problems() +
                     self.hub_problems())
        finally:
            self._spoken = None
        out = [text for key, text in found if key not in known]
        keys = {key for key, _ in found}
        out += ["%s: listed in story_exceptions.txt but no longer found; take it out" % k
                for k in sorted(known - keys)]
        return out

    def reached(self):
        """The rooms a player stands in at some story value."""
        return set().union(*self.reach.values())

    def table(self):
        """Lines of the story's rooms: the rooms open at a new game, then each room's stretch from the table,
        why, and the story values at which a route from the camp reaches it."""
        rooms = {}
        for s, names in self.reach.items():
            for name in names:
                rooms.setdefault(name, set()).add(s)
        first = sorted(r.name for r in self.rooms.values() if not r.screen and not r.second_of and r.first == 0)
        lines = ["open at a new game: %d rooms: %s" % (len(first), ", ".join(first))]
        for room in sorted(self.rooms.values(), key=lambda r: (r.first, r.name)):
            if room.second_of:
                continue
            stretch = "screens" if room.screen else "%d-%d" % (room.first, room.last)
            reached = spans(rooms.get(room.name + SUFFIX, ()))
            lines.append("%-18s %-8s reached %-10s %s" % (room.name, stretch, reached or "-", room.why))
        return lines


def row_problems(maps, rooms=None):
    """A map with no row in the story's rooms (no way into it could ask when it opens), and a room's row with
    no map (a second name or a screen's level needs none)."""
    rooms = storytables.rooms() if rooms is None else rooms
    out = ["%s: no row in %s: the story cannot say when a player may enter it" % (name, storytables.ROOMS)
           for name in sorted(maps) if name[:-len(SUFFIX)] not in rooms]
    out += ["%s:%d: the row of %s names no map" % (storytables.ROOMS, r.line, r.name) for r in rooms.values()
            if not r.second_of and not r.screen and r.name + SUFFIX not in maps]
    return out


def problems(content):
    maps = read_maps(content)
    found = missing_maps(maps) + unreached_maps(maps) + unplaced_kinds(maps) + unstarted_scripts(maps)
    try:
        found += row_problems(maps) + write_problems() + step_call_problems()
        order = StoryOrder(maps)
    except storytables.TableError as e:
        # A row of the story's tables it cannot read: it says where, and the world is not passed.
        return found + ["the story check cannot read the story's tables: %s" % e]
    except storyflow.StoryReadError as e:
        # A form of code the check cannot read: it says where, and the world is not passed.
        return found + ["the story check cannot read the code: %s" % e]
    return found + order.problems() + idle_kinds(maps, order.reached())


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    content = args[0] if args else os.path.join(ROOT, "content")
    content = os.path.normpath(content)
    found = problems(content)
    maps = read_maps(content)
    for note in unsent_names(maps):
        print("note: " + note)
    if "--table" in sys.argv:
        for line in StoryOrder(maps).table():
            print("room: " + line)
    for p in found:
        print(p)
    print("story check: %d problems" % len(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
