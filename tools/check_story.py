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
Run: python3 tools/check_story.py [content folder]. Prints one line per problem and exits 1 when there
is any; tools/check_world.py runs it.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gamenames  # noqa: E402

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
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        return f.read()


def source_files(folder="src"):
    for base, _, files in os.walk(os.path.join(ROOT, folder)):
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.relpath(os.path.join(base, name), ROOT)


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
    text = source("src/shell/ProgressRecord.cpp")
    body = text.split("kObjectives[] = {", 1)[1].split("};", 1)[0]
    return sorted({N.values[k] for k in re.findall(r"\{\s*\d+\s*,\s*\d+\s*,\s*(LevelName\w+)", body)})


def script_level_changes():
    """(source level names, target) of the level scripts: each branch of the chain tests the level's
    name and may request another level."""
    text = source("src/world/LevelScript.cpp")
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
        if rel.endswith("LevelScript.cpp") or rel.endswith("DropEntrance.cpp"):
            continue
        for line in source(rel).splitlines():
            if "NextLevelName" in line or "Request(" in line:
                for k in re.findall(r"(LevelName\w+)", line):
                    if level_constant(k):
                        found.add(N.values[k])
    return found


# --- what the maps hold ----------------------------------------------------------------------------

class Map:
    def __init__(self, path):
        root = ET.parse(path).getroot()
        groups = root.findall("objectgroup")
        self.links, self.kinds, self.scripts, self.effects = [], set(), set(), set()
        self.fallback = False
        for group in groups:
            for o in group.findall("object"):
                kind = o.get("name")
                self.kinds.add(kind)
                props = {p.get("name"): p.get("value") for p in o.iter("property")}
                if kind == N.KindLevelDoor:
                    self.links.append(props.get(N.KeyDoorLevel, ""))
                elif kind == N.KindLevelExitZone:
                    self.links.append(props.get(N.KeyExitLevel, ""))
                elif kind == N.KindDecorSettings and N.KeyDecorEffectMode in props:
                    self.effects.add(int(props[N.KeyDecorEffectMode]))
                if kind == N.KindScriptTrigger and props.get(N.KeyTriggerScript) == "0":
                    self.fallback = True
                for key, value in props.items():
                    if SCRIPT_KEY.search(key) and re.fullmatch(r"-?\d+", value or "") and int(value) > 0:
                        self.scripts.add(int(value))
        self.links = [t if t.endswith(SUFFIX) else t + SUFFIX for t in self.links if t]


def read_maps(content):
    folder = os.path.join(content, N.LevelFolderPrefix)
    return {f: Map(os.path.join(folder, f)) for f in sorted(os.listdir(folder)) if f.endswith(SUFFIX)}


# --- the checks ------------------------------------------------------------------------------------

def missing_maps(maps):
    problems = []
    wanted = {}
    for key, name in header_names().items():
        wanted.setdefault(name, "the level-name header (%s)" % key)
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
    for name, why in sorted(wanted.items()):
        if name not in maps:
            problems.append("%s: named by %s, but no map holds it" % (name, why))
    return problems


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
            nxt.append(N.LevelNameDropFirst if N.LevelNamePartDropSite in name else N.LevelNameDropSecond)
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
    last = int(re.search(r"kLastEffectPassMode\s*=\s*(\d+)", source("src/world/DecorReader.cpp")).group(1))
    chosen = set().union(*(m.effects for m in maps.values()))
    for mode in range(1, last + 1):
        if mode not in chosen:
            problems.append("effect form %d: no map's decoration settings choose it" % mode)
    return problems


def defined_scripts():
    ids = set()
    for rel in source_files("src/dialogue"):
        if os.path.basename(rel).startswith("ScriptTable"):
            ids |= {int(i) for i in re.findall(r"\{\s*(\d+)\s*,\s*Script\w+\s*\}", source(rel))}
    return ids


def code_started_scripts():
    """Script ids the code starts: DialogueScripts::Run with a number or a named constant, and ids the
    code hands to a character or trigger (its script fields)."""
    constants, calls, started = {}, [], set()
    for rel in source_files():
        text = source(rel)
        constants.update(re.findall(r"constexpr\s+int\s+(\w+)\s*=\s*(\d+)\s*;", text))
        calls += re.findall(r"DialogueScripts::Run\(\s*(\w+)", text)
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


def problems(content):
    maps = read_maps(content)
    return missing_maps(maps) + unreached_maps(maps) + unplaced_kinds(maps) + unstarted_scripts(maps)


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content")
    found = problems(os.path.normpath(content))
    for p in found:
        print(p)
    print("story check: %d problems" % len(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
