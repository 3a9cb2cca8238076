"""Reads the game's named literals (kind names, XML keys, level and asset names, catalogue tables) from
the C++ headers, so the content scripts always write exactly the texts the code uses."""

import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

_CONST = re.compile(r'inline\s+constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*"((?:[^"\\]|\\.)*)"\s*;')


def read_constants(*relative_paths):
    values = {}
    for rel in relative_paths:
        path = os.path.join(ROOT, rel)
        with open(path, encoding="utf-8") as f:
            for name, text in _CONST.findall(f.read()):
                values[name] = text.encode("utf-8").decode("unicode_escape")
    return values


class Names:
    """Attribute access to the constants of the named-literal headers."""

    def __init__(self):
        self.values = read_constants("src/level/KindNames.h", "src/level/LevelKeys.h", "src/shell/KeyNames.h",
                                     "src/shell/LevelNames.h", "src/shell/AssetNames.h")

    def __getattr__(self, name):
        try:
            return self.values[name]
        except KeyError:
            raise AttributeError("no constant %s in the game's headers" % name) from None


_ROW = re.compile(r'\{\s*"([^"]*)"\s*,\s*SceneryRowHandling::(\w+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*,'
                  r'\s*([-\d.]+)f\s*,\s*([-\d.]+)f\s*,\s*(true|false)\s*,\s*(-?\d+)\s*,\s*(true|false)\s*,'
                  r'\s*(-?\d+)\s*,\s*(-?\d+)\s*\}')


class PropKind:
    def __init__(self, m, row):
        self.name = m.group(1)
        self.handling = m.group(2)
        self.width = int(m.group(3))
        self.height = int(m.group(4))
        self.frames = int(m.group(5))
        self.fps = float(m.group(6))
        self.depth = float(m.group(7))
        self.pingpong = m.group(8) == "true"
        self.frame_list = int(m.group(11))
        self.cells = int(m.group(12))
        self.row = row


def scenery_table():
    """The scenery catalogue's rows (list, row order) and the extra kinds Create knows, by name."""
    path = os.path.join(ROOT, "src/world/SceneryPropTable.h")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    body = text.split("SceneryPropRows{{", 1)[1].split("}};", 1)[0]
    rows = [PropKind(m, i) for i, m in enumerate(_ROW.finditer(body))]
    extras = [PropKind(m, None) for m in _ROW.finditer(text.split("}};", 1)[1])]
    aliases = dict(re.findall(r'SceneryAlias(\d+)\s*=\s*"([^"]+)"', text))
    return rows, extras, {int(k): v for k, v in aliases.items()}


_DECOR_ROW = re.compile(r'\{\s*kind::(\w+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*([-\d.]+)f\s*,\s*(\d+)\s*,\s*(\d+)\s*,'
                        r'\s*(\d+)\s*\}')


class DecorKind:
    def __init__(self, m, names):
        self.name = names.values[m.group(1)]
        self.constant = m.group(1)
        self.width = int(m.group(2))
        self.height = int(m.group(3))
        self.fps = float(m.group(4))
        self.frames = int(m.group(5))
        self.frame_list = int(m.group(6))
        self.cells = int(m.group(7))


def decor_table(names):
    path = os.path.join(ROOT, "src/world/DecorTable.h")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    body = text.split("DecorKindRows{{", 1)[1].split("}};", 1)[0]
    editor = re.findall(r"kind::(\w+)", text.split("DecorEditorNames{", 1)[1].split("};", 1)[0])
    return [DecorKind(m, names) for m in _DECOR_ROW.finditer(body)], [names.values[c] for c in editor]


def source(rel):
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        return f.read()


OBJECT_CATALOGUE = "src/world/LevelObjectCatalog.cpp"
FOE_CATALOGUE = "src/world/EnemyCatalog.cpp"
_CATALOGUE_ROW = re.compile(r"\bKind<(\w+)>\(\s*kind::(Kind\w+)")


def catalogue_rows(rel):
    """A catalogue's lines as (class, kind constant), in catalogue order."""
    return _CATALOGUE_ROW.findall(source(rel))


def catalogue_kinds(names, rel):
    """The stored kind names a catalogue makes: every kind its loader accepts."""
    return {names.values[const] for _, const in catalogue_rows(rel) if const in names.values}


def _persist_cleared(folders):
    """Classes (by file stem) whose code clears Persist as it is made: the saves skip them."""
    cleared = set()
    for folder in folders:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if name.endswith(".cpp") and re.search(r"^\s*Persist = false;", source(os.path.join(base, name)), re.M):
                    cleared.add(name[:-4])
    return cleared


def never_saved_object_kinds(names):
    """Level-object kinds the catalogue makes but the editor's save never writes: the names its
    Knows refuses (the plain object) and the kinds whose class clears Persist."""
    text = source(OBJECT_CATALOGUE)
    knows = text.split("LevelObjectCatalog::Knows", 1)[1].split("\n}", 1)[0]
    refused = set(re.findall(r"kindName\s*!=\s*kind::(Kind\w+)", knows))
    cleared = _persist_cleared(["src/objects", "src/dialogue"])
    return {names.values[const] for cls, const in catalogue_rows(OBJECT_CATALOGUE)
            if (const in refused or cls in cleared) and const in names.values}


def never_saved_foe_kinds(names):
    """Foe kinds the catalogue makes but the foe save never writes (a boss's minion clears its
    Persist flag)."""
    cleared = _persist_cleared(["src/enemies"])
    return {names.values[const] for cls, const in catalogue_rows(FOE_CATALOGUE)
            if cls in cleared and const in names.values}
