#!/usr/bin/env python3
"""Checks the naming rule of src/, tests/, bench/ and fuzz/ (the README's Layout section). Every rule holds in
every one of those folders, tests too, but where a rule says otherwise:

  - no identifier carries a number of three or more digits. A name says what the value is; the
    number a kind, a script or a text has in the stored files stays in the stored string (the kind
    name on a catalogue line, a text id), never in the C++ name. Numbers inside strings and
    comments are not names and are not looked at. A name whose number is its own meaning (an
    achievement named for a count, a clamp to a byte's range) is listed in tools/name_numbers.txt,
    each line with the reason after a '#'. A test's name and its suite's (TEST(Suite, Name)) may state
    a quantity (FiresEvery300Ms);
  - one case for each kind of name, wherever it is declared (tools/name_scopes.py finds the declarations,
    in function bodies and lambdas too):
      namespaces (and namespace aliases)                                lower_snake (`gameplay_frame`, `fs`)
      types (classes, structs, enums, aliases, concepts, a function's own types), template parameters,
      enumerators, functions, and constants (`constexpr`, or a const object: at namespace or class scope,
      and in a function body `constexpr` or `static const`)           PascalCase (`JumpSpeed`)
      variables (a namespace's mutable state, a function's locals, parameters, structured bindings,
      lambdas held in a variable)                                       camelCase (`stepsLeft`)
      data members: as the design writes the fields, PascalCase (`Player.MaxRunSpeed`) or camelCase
      (`TitleScreen.pulseAlpha`), a private one's camelCase may end in '_' (`cells_`); never snake_case
      macros                                                            UPPER_SNAKE
    So neither `maw_planted` nor `MAW_PLANTED` is a name of the game's. A constant has no prefix
    (`kJumpSpeed`) and a variable no scope prefix (`g_file`, `gMutex`, `t_lastError`): no identifier is
    spelled with the k prefix (a library's own, spelled through its namespace, `benchmark::kMillisecond`,
    is the library's). Let through as the outside world spells them: `main`, the names the standard
    library asks of a container (`begin`, `end`, `size`, `const_iterator`...), a lone `_` for a loop
    variable nothing reads, a benchmark's `BM_` function (the name bench/groups.txt filters by), and a
    forward declaration of a library's type (`struct SDL_Window;`, `pugi::xml_node`);
  - no name begins with its file's abbreviation (the initials of its words, PusGlow in
    PopUpShooter.cpp, or one word cut to two letters, Hv in HeavyGunner.cpp); and no name a .cpp keeps
    to itself (its anonymous namespace or `static`), and no constant or type a function declares for
    itself (in any file), begins with the file's name (ElevatorRail in Elevator.cpp, BurrowingWyrm... in
    BurrowingWyrmActions.cpp), with one word of it (MawChainSpeed in ChainedMaw.cpp, HiveRate in
    HiveMother.cpp: a word of three letters or more followed by a capital or a digit), with such a word cut
    to four letters or more (ChainPlanted in ChainedMaw.cpp, HoverStepMs in HoveringGunner.cpp, OverlayBox
    in HudOverlays.cpp; a verb's cut, Read of LevelReader.cpp, heads a function as the verb does), with a
    word cut to its first three letters (HopDelay in SwarmHopper.cpp), or with a word and the initials of
    the words after it (MawDHold in ChainedMawDefeat.cpp). A verb the file is named for (Draw of
    GameplayDraw.cpp) says what a function does and may head its names. Test files are held to this as
    src/ is: a test's, a benchmark's or a fuzz target's words are those of what it is about (the last word
    Test, Tests, Bench or Fuzz is not one of them, nor Run before a RunTest), so a helper of
    ChainedMawTest.cpp is no more MawArena than a name of ChainedMaw.cpp; only the fixture a test file's
    macros name (TEST_F(ChainedMawTest, ...)) is named for its subject, its name being the suite's. A name
    that is only the word (`Maw`) is a name, not a prefix;
  - every .cpp of src/, bench/ and fuzz/ that keeps names to itself (its anonymous namespace, or
    `static` at namespace scope: functions, constants, types) keeps them in a namespace of the file's
    own: a lower_snake namespace that no other .cpp of its target opens, inside its anonymous namespace
    (`namespace { namespace elevator { ... } }`, so `elevator::Rail`) or around it (a room file's
    `game::rooms::archive`). The unity build compiles a target's files as one, and the file's namespace
    keeps their names apart without a prefix, so the name can say what the thing is. A test file's
    fixtures and helpers stay in its anonymous namespace (a fixture's name is pasted into the test's
    class name, so it cannot be qualified); lint.namespaces keeps them from clashing in a batch;
  - no comment counts the slot table's fields ("Fields 8 to 21"): the table in src/shell/SlotFields.cpp
    is the order, and a count written beside it goes stale with nothing to catch it.

Every name keeps the rules: there is no list of names let through.

Run: python3 tools/check_names.py [ROOT]                    (check)
     python3 tools/check_names.py [ROOT] --under DIR ...    (check only the files under DIR, e.g. src/ui)
     python3 tools/check_names.py [ROOT] --figures          (the counts the rules are about, per folder)
"""

import functools
import itertools
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_file_namespaces as cfn  # noqa: E402
import name_scopes  # noqa: E402

_tokens_of = {}
_tokens = cfn.tokens


def cached_tokens(text):
    """The tokens of a text, read once: every rule walks the same files."""
    if text not in _tokens_of:
        _tokens_of[text] = _tokens(text)
    return _tokens_of[text]


cfn.tokens = cached_tokens

_structures = {}
_structure = cfn.structure


def cached_structure(toks):
    """The scopes of a file's tokens, found once: the rules and the declarations walk the same files."""
    key = id(toks)
    if key not in _structures or _structures[key][0] is not toks:
        _structures[key] = (toks, _structure(toks))
    return _structures[key][1]


cfn.structure = cached_structure

ALLOWED = os.path.join("tools", "name_numbers.txt")
NUMBER = re.compile(r"\d{3,}")
PREFIXED = re.compile(r"k[A-Z0-9]")
FIELD_COUNT = re.compile(r"\bFields?\s+\d+\s*(?:to|through|-|\u2013|\u2014)\s*\d+", re.I)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
# The libraries whose names the benchmarks and tests spell as the libraries do.
FOREIGN_NAMESPACES = {"benchmark", "testing"}
CONSTANT_SPECIFIERS = {"const", "constexpr", "constinit"}
NOT_VARIABLES = {"namespace", "using", "typedef", "static_assert", "class", "struct", "enum", "union"}


FOLDERS = ("src", "tests", "bench", "fuzz")
# The folders whose .cpp files keep their own names in a namespace of the file's own.
NAMESPACED = ("src/", "bench/", "fuzz/")
OWN_NAMESPACE = re.compile(r"[a-z][a-z0-9_]*")


def source_files(root):
    found = []
    for folder in FOLDERS:
        top = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames[:] = sorted(d for d in dirnames if not d.startswith((".", "build")))
            found += [cfn.relative(root, os.path.join(dirpath, f)) for f in sorted(filenames)
                      if f.endswith((".cpp", ".h", ".inc"))]
    return sorted(found)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def test_names(toks):
    """The indexes of the tokens that name a test or its suite in a test macro (TEST(Suite, Name)): a test's name
    is a sentence of what it shows, and a quantity it shows (a delay in ms, a count) may stand in it."""
    found = set()
    for i, t in enumerate(toks[:-4]):
        if t.kind == "id" and t.text in cfn.TEST_MACROS and toks[i + 1].text == "(":
            found |= {i + 2, i + 4} if toks[i + 3].text == "," else {i + 2}
    return found


def fixtures(text):
    """The classes a test file's macros name as their fixture (TEST_F(Fixture, ...)): a suite is named for the
    subject of its file, so its name may begin with the file's."""
    toks = cfn.tokens(text)
    return {toks[i + 2].text for i, t in enumerate(toks[:-2]) if t.kind == "id" and t.text in cfn.TEST_MACROS
            and toks[i + 1].text == "(" and toks[i + 2].kind == "id"}


def numbered_names(text, tests=False):
    """[(name, line)] of every identifier token that carries a number of three or more digits (in a test file,
    but for the names of its tests)."""
    toks = cfn.tokens(text)
    skipped = test_names(toks) if tests else set()
    return [(t.text, line_of(text, t.start)) for i, t in enumerate(toks)
            if t.kind == "id" and NUMBER.search(t.text) and i not in skipped]


def prefixed_names(text):
    """[(name, line)] of each identifier spelled with the k prefix, at its first appearance in the file. Every
    scope counts, a namespace of the file's own, a class, a function body, a lambda: a constant is spelled like
    every other name wherever it is declared, so a name so spelled is a fault wherever it appears."""
    found, seen = [], set()
    toks = cfn.tokens(text)
    for i, t in enumerate(toks):
        if i >= 2 and toks[i - 1].text == "::" and toks[i - 2].text in FOREIGN_NAMESPACES:
            continue  # a library's own name (benchmark::kMillisecond): not ours to spell
        if t.kind == "id" and PREFIXED.match(t.text) and t.text not in seen:
            seen.add(t.text)
            found.append((t.text, line_of(text, t.start)))
    return found


# The case of each kind of name.
# A capital first, and a small letter in any name of three letters or more (VX and F10 are names, SHOTS a
# shout).
PASCAL = re.compile(r"[A-Z](?:[A-Za-z0-9]*[a-z][A-Za-z0-9]*|[A-Z]?[0-9]*)")
CAMEL = re.compile(r"[a-z][A-Za-z0-9]*")
MEMBER = re.compile(PASCAL.pattern + r"|[a-z][A-Za-z0-9]*_?")
LOWER_SNAKE = re.compile(r"[a-z][a-z0-9_]*")
MACRO = re.compile(r"[A-Z][A-Z0-9_]*")
# The scope prefix of a variable (gMutex, g_file, t_lastError): like the k prefix of a constant, it says where
# the name lives, not what it is.
SCOPE_PREFIX = re.compile(r"[a-z]_|g[A-Z]")
# Names an outside interface spells: the program's entry, what a range-for and the standard library ask of a
# container, a lone underscore for a loop variable nothing reads (the benchmark library's `for (auto _ : state)`).
INTERFACE_NAMES = {"main", "begin", "end", "size", "empty", "data", "iterator", "const_iterator", "value_type",
                   "hash", "swap", "_"}
# A benchmark's function keeps the benchmark library's BM_ head: its name is the benchmark's, as
# bench/groups.txt filters it and the measured figures name it.
BENCHMARK_NAME = re.compile(r"BM_[A-Za-z0-9_]+")
# The case rule by kind: (what the names are, the pattern, how it is said).
CASES = {
    "namespace": ("a namespace", LOWER_SNAKE, "lower_snake"),
    "type": ("a type", PASCAL, "PascalCase"),
    "template": ("a template parameter", PASCAL, "PascalCase"),
    "enumerator": ("an enumerator", PASCAL, "PascalCase"),
    "function": ("a function", PASCAL, "PascalCase"),
    "constant": ("a constant", PASCAL, "PascalCase"),
    "member": ("a data member", MEMBER, "PascalCase or camelCase, a private one's camelCase may end in '_'"),
    "variable": ("a variable", CAMEL, "camelCase"),
    "parameter": ("a parameter", CAMEL, "camelCase"),
    "local": ("a local variable", CAMEL, "camelCase"),
    "macro": ("a macro", MACRO, "UPPER_SNAKE"),
}
DEFINED_MACRO = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)", re.M)


def name_kind(declared):
    """The kind of a declared name the case rule reads: its CASES key."""
    if declared.kind in ("namespace", "template", "enumerator", "parameter"):
        return declared.kind
    if declared.what in ("namespace", "type", "function", "constant", "member"):
        return declared.what
    return "local" if declared.kind == "local" else "variable"


def respelled(name, pattern):
    """The name in the case asked for, for the message."""
    words = re.findall(r"[A-Z]+(?![a-z])|[A-Z]?[a-z0-9]+", re.sub(r"^(?:[a-z]_|g(?=[A-Z]))", "", name).strip("_"))
    if pattern is LOWER_SNAKE:
        return "_".join(w.lower() for w in words)
    if pattern is MACRO:
        return "_".join(w.upper() for w in words)
    pascal = "".join(w[:1].upper() + w[1:].lower() if w.isupper() and len(w) > 1 else w[:1].upper() + w[1:]
                     for w in words)
    return pascal if pattern is PASCAL else pascal[:1].lower() + pascal[1:]


def case_faults(path, text, declared):
    """[(name, line, message)] of the declared names (and macros) not spelled in their kind's case."""
    found = []
    for d in declared:
        name = d.name
        if name in INTERFACE_NAMES or (path.startswith("bench/") and BENCHMARK_NAME.fullmatch(name)):
            continue
        if PREFIXED.match(name):
            continue  # the prefix rule's to tell
        kind = name_kind(d)
        what, pattern, case = CASES[kind]
        if kind in ("variable", "local", "parameter") and SCOPE_PREFIX.match(name):
            found.append((name, line_of(text, d.token.start), "%s has no scope prefix (%s)" % (
                what, respelled(re.sub(r"^(?:[a-z]_|g(?=[A-Z]))", "", name), pattern))))
        elif not pattern.fullmatch(name):
            found.append((name, line_of(text, d.token.start), "%s is spelled %s (%s)" % (
                what, case, respelled(name, PASCAL if pattern is MEMBER else pattern))))
    for m in DEFINED_MACRO.finditer(text):
        if not MACRO.fullmatch(m.group(1)):
            found.append((m.group(1), line_of(text, m.start(1)), "a macro is spelled UPPER_SNAKE (%s)" % respelled(
                m.group(1), MACRO)))
    return found


def field_counts(text):
    """[line] of each comment that counts the slot table's fields."""
    return [line_of(text, m.start() + f.start()) for m in COMMENT.finditer(text)
            for f in FIELD_COUNT.finditer(m.group(0))]


def read_allowed(root, messages):
    """The names whose number is their own meaning; a line without its reason is itself a fault."""
    allowed = set()
    path = os.path.join(root, ALLOWED)
    if not os.path.exists(path):
        return allowed
    with open(path, encoding="utf-8") as handle:
        for number, line in enumerate(handle, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            name, _, why = text.partition("#")
            if not why.strip() or len(name.split()) != 1:
                messages.append("%s:%d: each line is one name and, after a '#', why its number is its own "
                                "meaning" % (ALLOWED, number))
                continue
            allowed.add(name.strip())
    return allowed


def read_source(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as handle:
        return handle.read()


def scan(root, texts, folders):
    """(faults as {what breaks a rule: message}, field-count messages, figures) of the files under `folders`
    (every file when there are none); a numbered name gets one message, at its first use."""
    faults, field_messages = {}, []
    figures = {"numbered names": set(), "numbered uses": 0, "prefixed names": 0, "prefixed files": 0}
    for path, text in sorted(texts.items()):
        if not under(path, folders):
            continue
        for name, line in numbered_names(text, not path.startswith("src/")):
            figures["numbered names"].add(name)
            figures["numbered uses"] += 1
            faults.setdefault("number " + name, "%s:%d: %s carries a number: name it for what it is (the number "
                                                 "stays in the stored string)" % (path, line, name))
        for line in field_counts(text):
            field_messages.append("%s:%d: a comment counts the slot table's fields; the table is the order, say "
                                  "what the fields are instead" % (path, line))
        prefixed = prefixed_names(text)
        figures["prefixed names"] += len(prefixed)
        figures["prefixed files"] += 1 if prefixed else 0
        for name, line in prefixed:
            faults["prefix %s %s" % (path, name)] = ("%s:%d: %s: a constant has no prefix, in whatever scope it "
                                                     "is declared (%s)" % (path, line, name, name[1:]))
    return faults, field_messages, figures


# Two-letter words a name may begin with (IsKeyDown, OnTouch, UpSpeed, NoAmmo, PiOver2): words, not a file's
# initials.
WORD_PREFIXES = {"Am", "An", "As", "At", "Be", "By", "Do", "Go", "He", "If", "In", "Is", "It", "Me", "My", "No",
                 "Of", "Oh", "Ok", "On", "Or", "Pi", "So", "To", "Up", "Us", "We"}
ABBREVIATED = re.compile(r"([A-Z][a-z]+)[A-Z]")
# The last words of a test's, a benchmark's or a fuzz target's file: what it is, not what it is about.
SUFFIX_WORDS = {"Test", "Tests", "Bench", "Fuzz"}
# A word of the file's name heads a name when a capital or a digit follows it; shorter words than this are
# left to the abbreviation rule.
HEAD_WORD_LENGTH = 3
# A word cut to this many letters or more heads a name as the whole word does (ChainPlanted in ChainedMaw.cpp).
STEM_LENGTH = 4
# Verbs a file may be named for (GameplayDraw.cpp, SaveWriter.cpp): at a name's head they say what a function
# does (DrawVirtualPad), not whose it is.
HEAD_VERBS = {"Apply", "Build", "Check", "Draw", "Find", "Gather", "Load", "Make", "Parse", "Play", "Read", "Run",
              "Save", "Show", "Spawn", "Step", "Update", "Write"}


@functools.lru_cache(maxsize=None)
def stem_words(path):
    words = re.findall(r"[A-Z][a-z0-9]*", os.path.splitext(os.path.basename(path))[0])
    if not path.startswith("src/"):
        while len(words) > 1 and words[-1] in SUFFIX_WORDS:
            words = words[:-1]
        if len(words) > 1 and words[-1] == "Run" and path.endswith("RunTest.cpp"):
            words = words[:-1]
    return words


@functools.lru_cache(maxsize=None)
def abbreviations(path):
    """The file's abbreviations: the initials of two or more words of its stem, in order (Bc for BigCrawler.cpp,
    Pus for PopUpShooter.cpp), and one word cut to its initial and a later letter (Hv for HeavyGunner.cpp, Sw for
    SweepHazard.cpp). A word of the stem itself (Gl in GlShader.cpp) and the words of WORD_PREFIXES are not."""
    words = stem_words(path)
    initials = [word[0] for word in words]
    found = {chosen[0] + "".join(chosen[1:]).lower() for size in range(2, len(initials) + 1)
             for chosen in itertools.combinations(initials, size)}
    found |= {word[0] + letter for word in words if len(word) > 2 for letter in word[1:].lower()}
    return found - WORD_PREFIXES - set(words)


@functools.lru_cache(maxsize=None)
def file_names(path):
    """The heads a file's own names may not have: its stem (Elevator for Elevator.cpp); for a file that holds
    part of a class, the class's name, its first two words or more (BurrowingWyrm for BurrowingWyrmActions.cpp);
    and a word of the stem of five letters or more cut to its first three (Act for BurrowingWyrmActions.cpp, Hop
    for SwarmHopper.cpp, Osc for OscillatingPlatform.cpp; not Pod for FinalFortressPods.cpp)."""
    words = stem_words(path)
    heads = {"".join(words[:size]) for size in range(2, len(words))} | ({"".join(words)} if words else set())
    return heads | {word[:3] for word in words if len(word) >= 5}


@functools.lru_cache(maxsize=None)
def word_heads(path):
    """The heads made of the stem's words: each word of HEAD_WORD_LENGTH letters or more (Maw and Chained for
    ChainedMaw.cpp), such a word with the initials of one or more of the words after it (MawD for
    ChainedMawDefeat.cpp), and a word cut to STEM_LENGTH letters or more (Chain and Chaine of Chained, Hover
    of Hovering). A verb of HEAD_VERBS is not such a word, nor such a cut (Read of LevelReader.cpp). A test's
    words are those of its subject (stem_words)."""
    words = stem_words(path)
    heads = set()
    for at, word in enumerate(words):
        if len(word) < HEAD_WORD_LENGTH or word in HEAD_VERBS:
            continue
        heads.add(word)
        heads |= {word[:size] for size in range(STEM_LENGTH, len(word)) if word[:size] not in HEAD_VERBS}
        heads |= {word + "".join(w[0] for w in words[at + 1:end]) for end in range(at + 2, len(words) + 1)}
    return heads


def head_word(name):
    match = re.match(r"[A-Z][a-z]*", name)
    return match.group(0) if match else ""


def file_head(path, name):
    """The head of the file's name or of one of its words that `name` begins with, followed by a capital or a
    digit; None when it has none."""
    heads = file_names(path)
    head = next((h for h in sorted(heads, key=len, reverse=True)
                 if name.startswith(h) and re.match(r"[A-Z0-9]", name[len(h):] or "a")
                 and (len(h) > 3 or head_word(name) == h)), None)
    if head:
        return head
    return next((h for h in sorted(word_heads(path), key=len, reverse=True)
                 if name.startswith(h) and re.match(r"[A-Z0-9]", name[len(h):] or "a")), None)


def abbreviated_names(path, text, declared=None):
    """[(name, line, head)] of the names of a file that a file namespace makes needless: those that begin with
    the file's abbreviation followed by a capital (any name of the file, HvScatter in HeavyGunner.cpp), and the
    names the file keeps to itself (in its anonymous namespace, a namespace inside it, or `static` at namespace
    scope) that begin with the file's name or one of its words followed by a capital or a digit (ElevatorRail in
    Elevator.cpp, HopDelay in SwarmHopper.cpp, MawChainSpeed in ChainedMaw.cpp, MawDHold in ChainedMawDefeat.cpp).
    Such a prefix keeps names apart in the unity build but says nothing of what they are: the file's names go
    in a namespace of its own (`elevator::Rail`). Names in strings and comments are not looked at."""
    prefixes = abbreviations(path)
    found, seen = [], set()
    for token in cfn.tokens(text):
        match = ABBREVIATED.match(token.text) if token.kind == "id" else None
        if match and match.group(1) in prefixes and token.text not in seen:
            seen.add(token.text)
            found.append((token.text, line_of(text, token.start), match.group(1)))
    suites = fixtures(text) if not path.startswith(NAMESPACED) else set()
    if path.endswith(".cpp"):
        locals_, _ = cfn.file_locals(text)
        for qualified, (line, _) in locals_.items():
            name = qualified.split("::")[-1]
            head = file_head(path, name)
            if head and name not in seen and name not in suites:
                seen.add(name)
                found.append((name, line, head))
    # A function's own names: its constants and types (a variable's camelCase has no head, and a member is named
    # within its type).
    for d in declared if declared is not None else name_scopes.declared(text):
        if d.kind == "local" and d.name not in seen and d.name not in suites:
            head = file_head(path, d.name)
            if head:
                seen.add(d.name)
                found.append((d.name, line_of(text, d.token.start), head))
    return sorted(found, key=lambda named: (named[1], named[0]))


def abbreviation_faults(path, found):
    """The messages of the names of a file (abbreviated_names' answer) that carry its abbreviation, its name or a
    word of it."""
    initials = abbreviations(path)
    return ["%s:%d: %s begins with the file's %s (%s): a namespace of the file's own keeps its names apart; name "
            "it for what it is, without them" % (
                path, line, name, "initials" if head in initials else "name", head)
            for name, line, head in found]


def local_scopes(text):
    """([(name, line, chain)], opened) of a .cpp: each name it keeps to itself (as cfn.file_locals finds them)
    with the namespaces around it, outer first ('' for an anonymous one), and every namespace chain it opens."""
    toks = cfn.tokens(text)
    root, _ = cfn.structure(toks)
    found, opened, seen = [], set(), set()

    def visit(scope, local, chain):
        for stmt in cfn.statements(toks, scope):
            bare = cfn.strip_template(stmt)
            if not bare or bare[0].text == "using" or (bare[0].text == "namespace" and stmt[-1].kind == "brace"):
                continue
            if local or bare[0].text == "static":
                for declared in cfn.declared_names(toks, stmt):
                    key = (chain, declared[1])
                    if key not in seen:
                        seen.add(key)
                        found.append((declared[1], line_of(text, declared[0].start), chain))
        for child in scope.children:
            if child.kind in cfn.NAMESPACE_SCOPES:
                inner = chain + tuple(child.name.split("::")) if child.kind == "namespace" else (
                    chain + ("",) if child.kind == "anon" else chain)
                opened.update(inner[:size] for size in range(1, len(inner) + 1))
                visit(child, local or child.kind == "anon", inner)

    visit(root, False, ())
    return found, opened


def own_namespace(chain, others):
    """Whether a chain of namespaces holds one of the file's own: a lower_snake namespace that no header and no
    other file of its target opens (`others`: the chains they open)."""
    return any(chain[size - 1] and OWN_NAMESPACE.fullmatch(chain[size - 1]) and chain[:size] not in others
               for size in range(1, len(chain) + 1))


def namespace_faults(root, texts):
    """{path: [message]} of the .cpp files of NAMESPACED that keep names to themselves outside a namespace of
    their own, one message a file, and the figures {path: (names kept, names outside)}."""
    scopes = {path: local_scopes(text) for path, text in texts.items() if path.endswith(".cpp")}
    # What a header opens (game, fw, game::test) is every includer's, never one file's own; but the namespace
    # only the file's own header opens (fw::input of Input.h) is the file's.
    opened_by = {}
    for path, text in texts.items():
        if not path.endswith(".cpp"):
            for chain in local_scopes(text)[1]:
                opened_by.setdefault(chain, set()).add(os.path.splitext(path)[0])
    target_of = {}
    for files in cfn.targets(root).values():
        for path in files:
            target_of.setdefault(path, set()).update(files)
    faults, figures = {}, {}
    for path, (found, _) in sorted(scopes.items()):
        if not found or not path.startswith(NAMESPACED):
            continue
        partners = target_of.get(path, set(scopes)) - {path}
        others = {chain for chain, headers in opened_by.items() if headers - {os.path.splitext(path)[0]}}
        others = others.union(*(scopes[p][1] for p in partners if p in scopes))
        outside = [(name, line) for name, line, chain in found if not own_namespace(chain, others)]
        figures[path] = (len(found), len(outside))
        if outside:
            name, line = min(outside, key=lambda named: named[1])
            faults[path] = ["%s:%d: %s and %d more names this file keeps to itself stand outside a namespace of "
                            "the file's own: put them in one (`namespace { namespace %s { ... } }`) and name "
                            "them for what they are" % (path, line, name, len(outside) - 1,
                                                        suggested_namespace(path))]
    return faults, figures


def suggested_namespace(path):
    stem = os.path.splitext(os.path.basename(path))[0]
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", stem).lower()


def folder_of(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


def under(path, folders):
    return not folders or any(path == f or path.startswith(f.rstrip("/") + "/") for f in folders)


def options(argv):
    """(root, folders to check, whether to print the figures)."""
    args, folders, figures, i = [], [], False, 0
    while i < len(argv):
        if argv[i] == "--figures":
            figures = True
        elif argv[i] == "--under" and i + 1 < len(argv):
            folders.append(argv[i + 1].strip("/"))
            i += 1
        elif argv[i].startswith("--under="):
            folders.append(argv[i].split("=", 1)[1].strip("/"))
        elif not argv[i].startswith("--"):
            args.append(argv[i])
        i += 1
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    return root, folders, figures


def print_figures(root, folders, allowed, figures, messages_of, spaced):
    print("identifiers with a number of three or more digits: %d names, %d uses (%d names allowed)"
          % (len(figures["numbered names"]), figures["numbered uses"], len(allowed)))
    print("names with the k prefix: %d, in %d files" % (figures["prefixed names"], figures["prefixed files"]))
    print("names out of their kind's case: %d" % figures["cased names"])
    heads = sum(len(m) for k, m in messages_of.items() if k[1] == "head")
    print("names with their file's abbreviation or name at their head: %d (a word of the file's name: %d, a word "
          "cut to four letters or more: %d, a word and an initial: %d)" % (
              heads, figures["word heads"], figures["stem heads"], figures["initial heads"]))
    kept = [p for p in spaced if under(p, folders)]
    inside = [p for p in kept if spaced[p][1] == 0]
    print(".cpp files of %s that keep names to themselves: %d, in a namespace of their own: %d (names outside "
          "one: %d)" % ("/".join(n.rstrip("/") for n in NAMESPACED), len(kept), len(inside),
                        sum(spaced[p][1] for p in kept)))
    kinds = ("number", "prefix", "case", "head", "field", "namespace")
    per_folder = {}
    for (path, kind), messages in messages_of.items():
        counts = per_folder.setdefault(folder_of(path), dict.fromkeys(kinds, 0))
        counts[kind] += len(messages)
    print("faults per folder (numbered names, k prefix, case, file's name at the head, field counts, files "
          "without a namespace of their own):" + ("" if per_folder else " none"))
    for folder, counts in sorted(per_folder.items()):
        print("  %-16s %s" % (folder, " ".join("%4d" % counts[kind] for kind in kinds)))


def main():
    root, folders, want_figures = options(sys.argv[1:])
    messages = []
    allowed = read_allowed(root, messages)
    texts = {path: read_source(root, path) for path in source_files(root)}
    faults, field_messages, figures = scan(root, texts, folders)
    messages_of = {}
    for key, message in sorted(faults.items()):
        if key.startswith("number ") and key.split()[1] in allowed:
            continue
        messages_of.setdefault((message.split(":")[0], key.split()[0]), []).append(message)
    for message in field_messages:
        messages_of.setdefault((message.split(":")[0], "field"), []).append(message)
    figures["word heads"] = figures["initial heads"] = figures["stem heads"] = figures["cased names"] = 0
    for path, text in texts.items():
        if not under(path, folders):
            continue
        declared = name_scopes.declared(text)
        cased = case_faults(path, text, declared)
        figures["cased names"] += len(cased)
        if cased:
            messages_of[(path, "case")] = ["%s:%d: %s: %s" % (path, line, name, why) for name, line, why in cased]
        found = abbreviated_names(path, text, declared)
        if found:
            messages_of[(path, "head")] = abbreviation_faults(path, found)
        words = stem_words(path)
        for _, _, head in found:
            if head in word_heads(path):
                figures["word heads" if head in words else "initial heads" if any(
                    head.startswith(w) and len(head) > len(w) for w in words) else "stem heads"] += 1
    spaced_faults, spaced = namespace_faults(root, texts)
    for path, found in spaced_faults.items():
        if under(path, folders):
            messages_of[(path, "namespace")] = found
    if want_figures:
        print_figures(root, folders, allowed, figures, messages_of, spaced)
        return
    order = {"number": 0, "prefix": 0, "case": 1, "field": 2, "head": 3, "namespace": 4}
    for key in sorted(messages_of, key=lambda k: (order[k[1]], k[0])):
        messages += messages_of[key]
    for message in messages:
        print(message)
    if messages:
        print("check_names: %d faults" % len(messages))
        sys.exit(1)
    print("check_names: every name keeps the naming rule" + (" under " + ", ".join(folders) if folders else ""))


if __name__ == "__main__":
    main()
