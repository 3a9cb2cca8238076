#!/usr/bin/env python3
"""Checks that includes in src/ run with the layering, from the framework up to the shell:

    fw                      the framework layer (over SDL and OpenGL)
    names                   the name catalogues of stored texts (kinds, levels, assets, cues, ...)
    shared level progress   the shared state and its services, the level model, the progress records
    combat player objects   the kinds
    enemies dialogue
    world                   the catalogues, readers, setup and scripts that know every kind
    ui                      the title screen, the HUD, the menus and the other overlays
    gameplay                the gameplay screen and its passes, which show the overlays
    rooms editor            the rooms' scripts and the editor over gameplay
    shell                   the game object (MainGame), its splash screen, saves and settings

A file includes its own folder and the folders below it; folders on one line are peers. The shell
is counted like any folder: every layer finds the singletons through the shared state
(shared/GameState.h) and names stored texts through names/, both below it. Two rules admit no
exception: src/fw/ includes no game folder, and only src/fw/ includes SDL or OpenGL headers. Every other upward include that exists today
is listed in tools/layer_exceptions.txt, a list that may only shrink: a new upward include fails, and
so does a listed one that is gone (so the list is rewritten and cannot grow back unseen).

What a file defines counts as well as what it includes, for the code runs where it is defined, not
where it is declared. A file that defines a member of a class (out of line: `void Hud::Draw(...)`, a
static data member, also through a macro) uses the layer of the header that declares the class:
  - a class declared in a layer above the file's is an upward use, as its include is;
  - a class declared in a layer below the file's means that every caller in the lower layer runs
    the upper layer's code at link time: the lower layer uses the upper one. A service a lower layer
    needs from above is an interface declared below and implemented above (a class of its own, so
    its definitions are the implementing layer's), never the lower layer's class defined above.
Peers may define each other's members. A member of a class the file declares itself is its own.
A free function defined above its declaration is tools/check_definitions.py's to find. No definition across layers is let through: there is no list.

Run: python3 tools/check_layers.py [ROOT]                      (check)
     python3 tools/check_layers.py [ROOT] --write-exceptions   (rewrite the list from the tree)
"""

import functools
import os
import re
import sys

RANK = {"fw": 0, "names": 1, "shared": 2, "level": 2, "progress": 2, "combat": 3, "player": 3, "objects": 3,
        "enemies": 3, "dialogue": 3, "world": 4, "ui": 5, "gameplay": 6, "rooms": 7, "editor": 7, "shell": 8}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
PLATFORM = re.compile(r"^(SDL2?/|SDL[_.]|epoxy/|GL/|GLES|EGL/)")
EXCEPTIONS = os.path.join("tools", "layer_exceptions.txt")
HEADER = ("# Includes that run against the layering (tools/check_layers.py), as they stand today.\n"
          "# The list may only shrink: remove a line when its include is gone.\n")
GAME_STATE_HEADER = "shared/GameState.h"

# Comments, string and character literals (raw strings too); the literals keep their line breaks.
CODE_NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|(?:u8|u|U|L)?R"([^(\s]*)\(.*?\)\1"|(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"'
                        r"|(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*'", re.S)
CLASS_DEFINITION = re.compile(r"^[ \t]*(?:template\s*<[^;{}]*>\s*)?(?:class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?"
                              r"(\w+)\s*(?:final\s*)?(?::[^;{}]*)?\{", re.M)
CLASS_HEAD = re.compile(r"(?:template\s*<.*?>\s*)?(?:class|struct|union|enum(?:\s+class)?)\s+")
QUALIFIED = re.compile(r"((?:\w+\s*::\s*)+~?\w+)\s*[({=\[]")
NAMESPACE_HEAD = re.compile(r'\b(?:namespace(?:\s+[\w:]+)?|extern\s*"")\s*$')
NOT_DECLARATOR = re.compile(r"\b(?:return|new|case|namespace|using|typename|operator)$")


def folder_of(path):
    """The game folder of a path relative to src/ (None for src/main.cpp and the like)."""
    parts = path.replace("\\", "/").split("/")
    return parts[0] if len(parts) > 1 and parts[0] in RANK else None


# The checks and their tests read the same files many times over in one process: a file's text is
# worked out once.
@functools.lru_cache(maxsize=None)
def code_of(text):
    """The text without comments and with empty literals, line breaks kept."""
    def blank(m):
        found = m.group(0)
        if found.startswith("//"):
            return ""
        if found.startswith("/*"):
            return re.sub(r"[^\n]", " ", found)
        return '""' + "\n" * found.count("\n")
    return CODE_NOISE.sub(blank, text)


def namespace_statements(code):
    """(line, text) of what stands at namespace scope: each declaration up to its ';', each head up to
    its '{' (a function's head, a class's), and the body of each #define made there. Bodies of
    functions, classes and initialisers are left out."""
    return [(line, text) for line, text, _ in scoped_statements(code)]


def namespace_name(head):
    """The names a namespace head opens ('namespace a::b' -> ['a', 'b']), [''] for an anonymous one and
    [] for an extern "C" block."""
    m = re.search(r"\bnamespace(?:\s+([\w:]+))?\s*$", head)
    if not m:
        return []
    return [part.strip() for part in m.group(1).split("::")] if m.group(1) else [""]


def scoped_statements(code):
    """namespace_statements with the enclosing namespaces of each: (line, text, names), names the
    namespaces from the outermost ('' for an anonymous one)."""
    return list(_scoped_statements(code))


@functools.lru_cache(maxsize=None)
def _scoped_statements(code):
    found, stack, current, line, start, i, n = [], [], [], 1, 1, 0, len(code)
    names, scope_names = [], []
    at_line_start = True
    # The scopes open that are no namespace (a body, a class, an initialiser), and whether what is gathered
    # of the statement is only spaces: both kept as the walk goes, since it asks at every character.
    blocks, blank = 0, True
    while i < n:
        c = code[i]
        open_scope = blocks == 0
        if at_line_start and c == "#":
            end = i
            while True:
                end = code.find("\n", end)
                if end < 0:
                    end = n
                    break
                if code[end - 1] != "\\":
                    break
                end += 1
            directive = code[i:end]
            m = re.match(r"#\s*define\s+\w+(?:\([^)]*\))?", directive)
            if m and open_scope:
                found.append((line, directive[m.end():].replace("\\\n", " "), tuple(names)))
            line += directive.count("\n")
            i = end
            continue
        if c == "\n":
            line, at_line_start = line + 1, True
            if open_scope:
                current.append(" ")
            i += 1
            continue
        if not c.isspace():
            at_line_start = False
        if c == "{":
            head = "".join(current)
            if open_scope:
                found.append((start, head + "{", tuple(names)))
                current, blank = [], True
            opened = open_scope and NAMESPACE_HEAD.search(head)
            stack.append("namespace" if opened else "block")
            blocks += 0 if opened else 1
            scope_names.append(namespace_name(head) if opened else [])
            names += scope_names[-1]
        elif c == "}":
            if stack:
                blocks -= 1 if stack.pop() == "block" else 0
                del names[len(names) - len(scope_names.pop()):]
            if blocks == 0:
                current, blank = [], True
        elif c == ";" and open_scope:
            found.append((start, "".join(current) + ";", tuple(names)))
            current, blank = [], True
        elif open_scope:
            if blank:
                start = line
            current.append(c)
            if not c.isspace():
                blank = False
        i += 1
    return tuple(found)


def definitions(text):
    """(line, 'Qualifier::Name') of each out-of-line definition at namespace scope: functions, static
    data members, nested classes. Which qualifier is the class is for the caller to tell."""
    found = []
    for line, statement in namespace_statements(code_of(text)):
        statement = " ".join(statement.split())
        if re.match(r"(?:namespace|using|static_assert|typedef|friend)\b", statement):
            continue
        head = CLASS_HEAD.match(statement)
        if head:  # a class's head: only its own name defines (struct Outer::Inner {), not its bases
            m = re.match(r"((?:\w+::)+\w+)", statement[head.end():])
            if m:
                found.append((line, m.group(1)))
            continue
        for m in QUALIFIED.finditer(statement):
            before = statement[:m.start()]
            if before.count("(") > before.count(")"):
                continue  # a parameter's type, decltype(X::Y), a call's argument
            before = before.rstrip()
            if before and not (before[-1].isalnum() or before[-1] in "_*&>)]"):
                continue  # after '=', ',', '{': a value, not a declarator
            if NOT_DECLARATOR.search(before):
                continue
            found.append((line, re.sub(r"\s", "", m.group(1))))
    return found


def class_index(root):
    """Class name -> the headers (paths relative to src/) that define a class of that name."""
    src, index = os.path.join(root, "src"), {}
    for dirpath, _, filenames in os.walk(src):
        for name in filenames:
            if name.endswith(".h"):
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, src).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as f:
                    for m in CLASS_DEFINITION.finditer(code_of(f.read())):
                        index.setdefault(m.group(1), set()).add(rel)
    return index


def declaring_header(rel, qualified, own_classes, includes, index):
    """(class, header) of a qualified definition in file rel: the header that declares its class,
    rel itself for a class the file declares, (None, None) for a free function; header None when
    two layers declare a class of that name and the file includes neither."""
    parts = qualified.split("::")
    framework = parts[0] == "fw" or folder_of(rel) == "fw"
    for part in parts[:-1]:
        if part in own_classes:
            return part, rel
        headers = sorted(h for h in index.get(part, ()) if h.startswith("fw/") == framework)
        if not headers:
            continue
        included = [h for h in headers if h in includes]
        if len(included) == 1 or len({folder_of(h) for h in headers}) == 1:
            return part, (included or headers)[0]
        return part, None
    return None, None


def parsed_sources(root, skip_folder=None):
    """(path relative to src/, text, classes it defines, headers it includes) of every .cpp and .h file
    under src/ but those in skip_folder, folder by folder, files in name order."""
    src = os.path.join(root, "src")
    for dirpath, _, filenames in os.walk(src):
        for name in sorted(filenames):
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            if not name.endswith((".cpp", ".h")) or (skip_folder and rel.startswith(skip_folder + "/")):
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            code = code_of(text)
            own = {m.group(1) for m in CLASS_DEFINITION.finditer(code)}
            includes = {m.group(1) for m in (INCLUDE.match(line) for line in code.splitlines()) if m}
            yield rel, text, own, includes


def scan_definitions(root, index=None):
    """(hard faults, definitions across layers) of the tree. Each definition across layers is
    (entry, reason, class, header); the entry 'file defines Class::member' is what the exception
    lists hold."""
    index = class_index(root) if index is None else index
    hard, across = [], []
    for rel, text, own, includes in parsed_sources(root):
        here = folder_of(rel)
        for line, qualified in definitions(text):
            cls, header = declaring_header(rel, qualified, own, includes, index)
            if cls is None:
                continue
            member = qualified[qualified.index(cls + "::"):]
            if header is None:
                hard.append("%s:%d defines %s, a class two layers declare (include its header)" % (rel, line, member))
                continue
            there = folder_of(header)
            if here is None or there is None or there == here or RANK[there] == RANK[here]:
                continue
            entry = "%s defines %s" % (rel, member)
            if RANK[there] > RANK[here]:
                reason = "a member of %s, a layer above" % header
            else:
                reason = "a member %s declares: %s/ runs %s/ code" % (header, there, here)
            across.append((entry, reason, cls, header))
    return hard, across


def gamestate_outside_shared(root, index=None):
    """Entries 'file defines GameState::member' for each member of the shared state (declared in
    shared/GameState.h) defined outside src/shared/: tools/check_definitions.py's rule."""
    index = class_index(root) if index is None else index
    found = []
    for rel, text, own, includes in parsed_sources(root, skip_folder="shared"):
        for _, qualified in definitions(text):
            cls, header = declaring_header(rel, qualified, own, includes, index)
            if cls == "GameState" and header == GAME_STATE_HEADER:
                found.append("%s defines %s" % (rel, qualified[qualified.index("GameState::"):]))
    return found


def read_list(root, name):
    path = os.path.join(root, name)
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def scan(root):
    """(hard faults, upward includes) of the tree: lists of 'file -> included' lines."""
    src = os.path.join(root, "src")
    hard, upward = [], []
    for dirpath, _, filenames in os.walk(src):
        for name in sorted(filenames):
            if not name.endswith((".cpp", ".h")):
                continue
            rel = os.path.relpath(os.path.join(dirpath, name), src).replace(os.sep, "/")
            here = folder_of(rel)
            with open(os.path.join(dirpath, name), encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    included = m.group(1)
                    entry = "%s -> %s" % (rel, included)
                    if PLATFORM.match(included) and here != "fw" and here is not None:
                        hard.append(entry + "  (only src/fw/ speaks to SDL or OpenGL)")
                        continue
                    there = folder_of(included)
                    if here is None or there is None or there == here:
                        continue
                    if here == "fw":
                        hard.append(entry + "  (the framework includes no game folder)")
                    elif RANK[there] > RANK[here]:
                        upward.append(entry)
    return hard, sorted(set(upward))


def read_exceptions(root):
    return read_list(root, EXCEPTIONS)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    hard, upward = scan(root)
    index = class_index(root)
    definition_faults, across = scan_definitions(root, index)
    hard += definition_faults + ["%s  (%s)" % (entry, reason) for entry, reason, _, _ in across]
    if "--write-exceptions" in sys.argv:
        with open(os.path.join(root, EXCEPTIONS), "w", encoding="utf-8") as f:
            f.write(HEADER + "".join(u + "\n" for u in upward))
        print("check_layers: wrote %d exceptions" % len(upward))
    else:
        listed = read_exceptions(root)
        new = [u for u in upward if u not in listed]
        gone = sorted(listed - set(upward))
        for u in new:
            print("new upward include: " + u)
        for g in gone:
            print("listed but gone (remove it from %s): %s" % (EXCEPTIONS, g))
        if new or gone:
            hard.append("%d new, %d gone" % (len(new), len(gone)))
    for h in hard:
        print("layering: " + h)
    if hard:
        sys.exit(1)
    print("check_layers: includes and definitions run with the layering (%d listed exceptions, all includes)"
          % len(upward))


if __name__ == "__main__":
    main()
