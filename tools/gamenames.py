"""Reads the game's named literals (kind names, XML keys, level and asset names, catalogue tables) from
the C++ headers, so the content scripts always write exactly the texts the code uses."""

import copy
import functools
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
        self.values = read_constants("src/names/KindNames.h", "src/level/LevelKeys.h", "src/names/KeyNames.h",
                                     "src/names/LevelNames.h", "src/names/AssetNames.h")

    def __getattr__(self, name):
        try:
            return self.values[name]
        except KeyError:
            raise AttributeError("no constant %s in the game's headers" % name) from None

    def level_file_name(self, name):
        """The level file a written level name names, as the game reads it (src/level/Level.h's Stem and
        WithSuffix): one level file suffix off its end, then the suffix on; the letters as they are."""
        suffix = self.values["LevelFileSuffix"]
        return (name[:-len(suffix)] if name.endswith(suffix) else name) + suffix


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
    aliases = text.split("SceneryAliases{{", 1)[1].split("}};", 1)[0]
    return rows, extras, {int(row): kind for row, kind in re.findall(r'\{\s*(\d+)\s*,\s*"([^"]+)"\s*\}', aliases)}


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


# --- the values the level reader takes, as the kinds declare them ---
# Each declared value of a kind (`.File(...)` and its siblings in the kinds' `FileProperties()`, the
# shared helpers that build several, and the values every foe or object has, which a kind may refine
# under the same name) gives a rule: the form it is read in and its bounds. The level check judges a
# file's value by the rule of its kind as the game's reader does, so the two report the same values.

CONTEXT_H = "src/level/LevelFileContext.h"


def _names():
    if not hasattr(_names, "cached"):
        _names.cached = Names()
    return _names.cached


class Rule:
    def __init__(self, form, low=None, high=None, names=None):
        self.form, self.low, self.high, self.names = form, low, high, names

    def __eq__(self, other):
        return vars(self) == vars(other)

    def __repr__(self):
        return "Rule(%s, %s, %s)" % (self.form, self.low, self.high)


def _args(text, start):
    """The top-level arguments of the call whose '(' ends just before `start`, and where it ends."""
    args, cur, depth, i = [], "", 0, start
    while i < len(text):
        c = text[i]
        if c == '"':
            end = text.index('"', i + 1)
            while text[end - 1] == "\\":
                end = text.index('"', end + 1)
            cur += text[i:end + 1]
            i = end + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                args.append(cur.strip())
                return args, i + 1
            depth -= 1
        elif c == "," and depth == 0:
            args.append(cur.strip())
            cur, i = "", i + 1
            continue
        cur += c
        i += 1
    return args, i


_SRC_TEXT = {}


def _all_sources():
    if not _SRC_TEXT:
        for base, _, files in os.walk(os.path.join(ROOT, "src")):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    rel = os.path.relpath(os.path.join(base, name), ROOT)
                    _SRC_TEXT[rel] = source(rel)
    return _SRC_TEXT


# The sources are read once a process (_all_sources), so what is found in them is kept with them.
@functools.lru_cache(maxsize=None)
def constant(name, prefer=None):
    """A numeric constant of the code (`Name = 1 << 22;`, `Name = 256.0f;`, `Name = Other;`), or None."""
    name = name.split("::")[-1]
    texts = ([_all_sources()[prefer]] if prefer else []) + list(_all_sources().values())
    for text in texts:
        m = re.search(r"\b%s\s*=\s*([^;{}]+);" % re.escape(name), text)
        # A copy under the same name (`MaxReleases = foefile::MaxReleases;`) is looked up where it is defined.
        if m and name not in (t.split("::")[-1] for t in re.findall(r"[A-Za-z_][\w:]*", m.group(1))):
            value = evaluate(m.group(1), prefer)
            if value is not None:
                return value
    return None


def evaluate(expr, prefer=None):
    """A bound as written in the code: numbers, named constants, + - * / << and parentheses."""
    expr = re.sub(r"static_cast<\w+>", "", expr.strip())
    out = ""
    for token in re.findall(r"[A-Za-z_][\w:]*|\d+\.?\d*[fF]?|<<|\S", expr):
        if re.match(r"\d", token):
            out += token.rstrip("fF")
        elif re.match(r"[A-Za-z_]", token):
            if token in ("INT_MIN", "INT_MAX"):
                return None
            value = constant(token, prefer)
            if value is None:
                return None
            out += repr(value)
        elif token in "+-*/()" or token == "<<":
            out += token
        else:
            return None
    try:
        value = eval(out, {"__builtins__": {}})  # only numbers and operators reach here
    except (SyntaxError, TypeError, ZeroDivisionError, NameError):
        return None
    return float(value)


def _key_text(names, arg):
    m = re.fullmatch(r"(?:key::)?(Key\w+)", arg)
    return names.values.get(m.group(1)) if m else None


def _rule_of(call, args, prefer):
    """The rule of one declaring call and how many stored names it takes (1, or 2 for a point)."""
    if call == "FileDecimal":
        # (name, low, high), or (x name, y name, low, high) for a point; a point whose y the file
        # does not keep names nullptr for it.
        count = 2 if len(args) > 3 else 1
        rule = Rule("Decimal", evaluate(args[count], prefer), evaluate(args[count + 1], prefer))
        return rule, 1 if count == 2 and args[1] == "nullptr" else count
    if call == "FileChoice":
        return Rule("Choice"), 1
    if call == "FileNamed":
        listed = re.findall(r'"((?:[^"\\]|\\.)*)"|(?:kind::|key::)?\b((?:Kind|Key)\w+)', args[1])
        return Rule("Named", names=[text or _names().values.get(const, const) for text, const in listed]), 1
    count = 2 if len(args) > 1 and not args[1].startswith("Stored::") else 1
    form = args[count].split("::")[-1]
    bounds = [evaluate(a, prefer) for a in args[count + 1:count + 3]]
    low = bounds[0] if bounds else None
    high = bounds[1] if len(bounds) > 1 else None
    return Rule(form, low, high), count


_DECLARING = re.compile(r"\.(File|FileDecimal|FileChoice|FileNamed|ReadOnlyFile)\(")


_DECLARED = {}


def _declared(names, rel):
    """The declaring calls of one source file: (rule, stored names or None, name count, loop count,
    the function they are in), in file order. A call whose names are the function's parameters
    has None for names: its call sites give them."""
    key = (rel, tuple(sorted(names.values.items())))
    if key not in _DECLARED:
        _DECLARED[key] = _read_declared(names, rel)
    return list(_DECLARED[key])


def _read_declared(names, rel):
    text = _all_sources()[rel]
    found = []
    for m in _DECLARING.finditer(text):
        args, _ = _args(text, m.end())
        rule, count = _rule_of(m.group(1), args, rel)
        stored = [_key_text(names, a) for a in args[:count]]
        before = text[:m.start()]
        header = list(re.finditer(r"^[\w:<>&*, ]*?\b(\w+)\s*\([^;{]*\)\s*(?:const\s*)?\{", before, re.M))
        function = header[-1].group(1) if header else None
        loop = re.search(r"for\s*\(\s*size_t\s+i\s*=\s*0\s*;\s*i\s*<\s*([\w:]+)\s*;[^)]*\)\s*\n?[^;]*$", before)
        repeat = 1
        if loop and (function is None or loop.start() > header[-1].start()):
            repeat = int(evaluate(loop.group(1), rel) or 1)
        found.append((rule, None if None in stored else stored, count, repeat, function))
    return found


def _helper_rules(names):
    """The helpers whose declared names are their parameters, with the rules they declare in order."""
    helpers = {}
    for rel in _all_sources():
        for rule, stored, count, repeat, function in _declared(names, rel):
            if stored is None and function:
                helpers.setdefault(function, []).append((rule, count, repeat))
    return helpers


def _calls_of(names, text, helpers):
    """Rules a source text gives through its calls of the helpers, bound to the stored names the
    calls hand over, in order."""
    out = {}
    for function, entries in helpers.items():
        for m in re.finditer(r"\b%s\s*(?:<[^<>()]*>)?\s*\(" % function, text):
            args, _ = _args(text, m.end())
            keys = [names.values[k] for k in re.findall(r"\b(?:key::)?(Key\w+)\b", ",".join(args))
                    if k in names.values]
            if not keys:
                continue
            need = sum(count * repeat for _, count, repeat in entries)
            if len(keys) != need:
                continue  # a call this reading cannot bind (the names come from elsewhere)
            i = 0
            for rule, count, repeat in entries:
                for _ in range(count * repeat):
                    out[keys[i]] = rule
                    i += 1
    return out


def _class_file(cls):
    for rel in _all_sources():
        if rel.endswith(("/%s.cpp" % cls)):
            return rel
    return None


def _file_rules(names, rel, helpers):
    rules = {}
    for rule, stored, _, _, _ in _declared(names, rel):
        for name in stored or []:
            if name:
                rules[name] = rule
    rules.update(_calls_of(names, _all_sources()[rel], helpers))
    return rules


# Where the values every object has are declared: its box and depth, and the vector a kind keeps.
OBJECT_COMMON = ("src/objects/LevelObject.cpp", "src/objects/ObjectFileProperties.h")


_VALUE_RULES = {}


def value_rules(names):
    """(object rules, foe rules): each maps a kind name (None: every kind of the group) to
    {stored name: Rule}. Worked out once for each set of names (the source read as _declared reads
    it), and handed out as a copy that the caller may change."""
    key = tuple(sorted(names.values.items()))
    if key not in _VALUE_RULES:
        _VALUE_RULES[key] = _value_rules(names)
    return copy.deepcopy(_VALUE_RULES[key])


def _value_rules(names):
    helpers = _helper_rules(names)
    objects = {None: {}}
    for rel in OBJECT_COMMON:
        objects[None].update(_file_rules(names, rel, helpers))
    for cls, const in catalogue_rows(OBJECT_CATALOGUE):
        rel = _class_file(cls)
        if rel and const in names.values:
            objects[names.values[const]] = _file_rules(names, rel, helpers)
    foes = {None: _file_rules(names, "src/enemies/FoeProperties.cpp", helpers)}
    for cls, const in catalogue_rows(FOE_CATALOGUE):
        rel = _class_file(cls)
        if rel and const in names.values:
            foes[names.values[const]] = _file_rules(names, rel, helpers)
    return objects, foes
