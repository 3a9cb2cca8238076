#!/usr/bin/env python3
"""Checks the naming rule of src/, tests/, bench/ and fuzz/ (the README's Layout section):

  - no identifier carries a number of three or more digits. A name says what the value is; the
    number a kind, a script or a text has in the stored files stays in the stored string (the kind
    name on a catalogue line, a text id), never in the C++ name. Numbers inside strings and
    comments are not names and are not looked at. A name whose number is its own meaning (an
    achievement named for a count, a clamp to a byte's range) is listed in tools/name_numbers.txt,
    each line with the reason after a '#';
  - a constant has no prefix, in whatever scope it is declared (a namespace, the file's own one, a class,
    a function body): it is spelled like every other name, `JumpSpeed`, never `kJumpSpeed`; so no
    identifier is spelled with the k prefix (a library's own, spelled through its namespace,
    `benchmark::kMillisecond`, is the library's);
  - no name begins with its file's abbreviation (the initials of its words, PusGlow in
    PopUpShooter.cpp, or one word cut to two letters, Hv in HeavyGunner.cpp), and no name a .cpp keeps
    to itself begins with the file's name (ElevatorRail in Elevator.cpp, BurrowingWyrm... in
    BurrowingWyrmActions.cpp), with one word of it (MawChainSpeed in ChainedMaw.cpp, HiveRate in
    HiveMother.cpp: a word of three letters or more followed by a capital or a digit), or with a word and
    the initials of the words after it (MawDHold in ChainedMawDefeat.cpp). A test's, a benchmark's or a
    fuzz target's words are those of what it is about: the last word Test, Tests, Bench or Fuzz is not
    one of them. A name that is only the word (`Maw`) is a name, not a prefix;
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

import itertools
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_file_namespaces as cfn  # noqa: E402

_tokens_of = {}
_tokens = cfn.tokens


def cached_tokens(text):
    """The tokens of a text, read once: every rule walks the same files."""
    if text not in _tokens_of:
        _tokens_of[text] = _tokens(text)
    return _tokens_of[text]


cfn.tokens = cached_tokens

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
# Verbs a file may be named for (GameplayDraw.cpp, SaveWriter.cpp): at a name's head they say what a function
# does (DrawVirtualPad), not whose it is.
HEAD_VERBS = {"Apply", "Build", "Check", "Draw", "Find", "Gather", "Load", "Make", "Parse", "Play", "Read", "Run",
              "Save", "Show", "Spawn", "Step", "Update", "Write"}


def stem_words(path):
    words = re.findall(r"[A-Z][a-z0-9]*", os.path.splitext(os.path.basename(path))[0])
    if not path.startswith("src/"):
        while len(words) > 1 and words[-1] in SUFFIX_WORDS:
            words = words[:-1]
        if len(words) > 1 and words[-1] == "Run" and path.endswith("RunTest.cpp"):
            words = words[:-1]
    return words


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


def file_names(path):
    """The heads a file's own names may not have: its stem (Elevator for Elevator.cpp); for a file that holds
    part of a class, the class's name, its first two words or more (BurrowingWyrm for BurrowingWyrmActions.cpp);
    and a word of the stem of five letters or more cut to its first three (Act for BurrowingWyrmActions.cpp, Hop
    for SwarmHopper.cpp, Osc for OscillatingPlatform.cpp; not Pod for FinalFortressPods.cpp)."""
    words = stem_words(path)
    heads = {"".join(words[:size]) for size in range(2, len(words))} | ({"".join(words)} if words else set())
    return heads | {word[:3] for word in words if len(word) >= 5}


def word_heads(path):
    """The heads made of the stem's words: each word of HEAD_WORD_LENGTH letters or more (Maw and Chained for
    ChainedMaw.cpp), and such a word with the initials of one or more of the words after it (MawD for
    ChainedMawDefeat.cpp). Only for the files that keep their names in a namespace of their own (NAMESPACED);
    a verb of HEAD_VERBS is not such a word."""
    words = stem_words(path)
    heads = set()
    if not path.startswith(NAMESPACED):
        return heads  # a test's helpers stay in its anonymous namespace, named for the subject they drive
    for at, word in enumerate(words):
        if len(word) < HEAD_WORD_LENGTH or word in HEAD_VERBS:
            continue
        heads.add(word)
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


def abbreviated_names(path, text):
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
    if path.endswith(".cpp"):
        locals_, _ = cfn.file_locals(text)
        suites = fixtures(text) if not path.startswith(NAMESPACED) else set()
        for qualified, (line, _) in locals_.items():
            name = qualified.split("::")[-1]
            head = file_head(path, name)
            if head and name not in seen and name not in suites:
                seen.add(name)
                found.append((name, line, head))
    return sorted(found, key=lambda named: (named[1], named[0]))


def abbreviation_faults(path, text):
    """The messages of the names of a file that carry its abbreviation, its name or a word of it."""
    return ["%s:%d: %s begins with the file's %s (%s): a namespace of the file's own keeps its names apart; name "
            "it for what it is, without them" % (
                path, line, name, "initials" if head in abbreviations(path) else "name", head)
            for name, line, head in abbreviated_names(path, text)]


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
    heads = sum(len(m) for k, m in messages_of.items() if k[1] == "head")
    print("names with their file's abbreviation or name at their head: %d (a word of the file's name: %d, a word "
          "and an initial: %d)" % (heads, figures["word heads"], figures["initial heads"]))
    kept = [p for p in spaced if under(p, folders)]
    inside = [p for p in kept if spaced[p][1] == 0]
    print(".cpp files of %s that keep names to themselves: %d, in a namespace of their own: %d (names outside "
          "one: %d)" % ("/".join(n.rstrip("/") for n in NAMESPACED), len(kept), len(inside),
                        sum(spaced[p][1] for p in kept)))
    kinds = ("number", "prefix", "head", "field", "namespace")
    per_folder = {}
    for (path, kind), messages in messages_of.items():
        counts = per_folder.setdefault(folder_of(path), dict.fromkeys(kinds, 0))
        counts[kind] += len(messages)
    print("faults per folder (numbered names, k prefix, file's name at the head, field counts, files without "
          "a namespace of their own):" + ("" if per_folder else " none"))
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
    figures["word heads"] = figures["initial heads"] = 0
    for path, text in texts.items():
        if not under(path, folders):
            continue
        found = abbreviated_names(path, text)
        if found:
            messages_of[(path, "head")] = abbreviation_faults(path, text)
        for _, _, head in found:
            if head in word_heads(path):
                figures["initial heads" if head not in stem_words(path) else "word heads"] += 1
    spaced_faults, spaced = namespace_faults(root, texts)
    for path, found in spaced_faults.items():
        if under(path, folders):
            messages_of[(path, "namespace")] = found
    if want_figures:
        print_figures(root, folders, allowed, figures, messages_of, spaced)
        return
    for key in sorted(messages_of, key=lambda k: ({"number": 0, "prefix": 0, "field": 1, "head": 2, "namespace": 3}[k[1]], k[0])):
        messages += messages_of[key]
    for message in messages:
        print(message)
    if messages:
        print("check_names: %d faults" % len(messages))
        sys.exit(1)
    print("check_names: every name keeps the naming rule" + (" under " + ", ".join(folders) if folders else ""))


if __name__ == "__main__":
    main()
