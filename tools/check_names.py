#!/usr/bin/env python3
"""Checks the naming rule of src/ (the README's Layout section):

  - no identifier carries a number of three or more digits. A name says what the value is; the
    number a kind, a script or a text has in the stored files stays in the stored string (the kind
    name on a catalogue line, a text id), never in the C++ name. Numbers inside strings and
    comments are not names and are not looked at. A name whose number is its own meaning (an
    achievement named for a count, a clamp to a byte's range) is listed in tools/name_numbers.txt,
    each line with the reason after a '#';
  - a constant has no prefix, in whatever scope it is declared (a namespace, the file's own one, a class,
    a function body): it is spelled like every other name, `JumpSpeed`, never `kJumpSpeed`; so no
    identifier of src/ is spelled with the k prefix;
  - no name begins with its file's abbreviation (the initials of its words, PusGlow in
    PopUpShooter.cpp, or one word cut to two letters, Hv in HeavyGunner.cpp), and no name a .cpp keeps
    to itself begins with the file's name (ElevatorRail in Elevator.cpp, BurrowingWyrm... in
    BurrowingWyrmActions.cpp): a namespace of the file's own keeps its names apart in the unity build
    (`elevator::Rail`), and the name says what the thing is;
  - no comment counts the slot table's fields ("Fields 8 to 21"): the table in src/shell/SlotFields.cpp
    is the order, and a count written beside it goes stale with nothing to catch it.

Every name keeps the rules: there is no list of names let through.

Run: python3 tools/check_names.py [ROOT]              (check)
     python3 tools/check_names.py [ROOT] --figures    (the counts the rules are about)
"""

import itertools
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_file_namespaces as cfn  # noqa: E402

ALLOWED = os.path.join("tools", "name_numbers.txt")
NUMBER = re.compile(r"\d{3,}")
PREFIXED = re.compile(r"k[A-Z0-9]")
FIELD_COUNT = re.compile(r"\bFields?\s+\d+\s*(?:to|through|-|\u2013|\u2014)\s*\d+", re.I)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
CONSTANT_SPECIFIERS = {"const", "constexpr", "constinit"}
NOT_VARIABLES = {"namespace", "using", "typedef", "static_assert", "class", "struct", "enum", "union"}


def source_files(root):
    found = []
    top = os.path.join(root, "src")
    for dirpath, dirnames, filenames in os.walk(top):
        dirnames[:] = sorted(d for d in dirnames if not d.startswith((".", "build")))
        found += [cfn.relative(root, os.path.join(dirpath, f)) for f in sorted(filenames)
                  if f.endswith((".cpp", ".h", ".inc"))]
    return sorted(found)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def numbered_names(text):
    """[(name, line)] of every identifier token that carries a number of three or more digits."""
    return [(t.text, line_of(text, t.start)) for t in cfn.tokens(text) if t.kind == "id" and NUMBER.search(t.text)]


def prefixed_names(text):
    """[(name, line)] of each identifier spelled with the k prefix, at its first appearance in the file. Every
    scope counts, a namespace of the file's own, a class, a function body, a lambda: a constant is spelled like
    every other name wherever it is declared, so a name so spelled is a fault wherever it appears."""
    found, seen = [], set()
    for t in cfn.tokens(text):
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


def scan(root):
    """(faults as {what breaks a rule: message}, field-count messages, figures); a numbered name gets one
    message, at its first use."""
    faults, field_messages = {}, []
    figures = {"numbered names": set(), "numbered uses": 0, "prefixed names": 0, "prefixed files": 0}
    for path in source_files(root):
        text = read_source(root, path)
        for name, line in numbered_names(text):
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


def stem_words(path):
    return re.findall(r"[A-Z][a-z0-9]*", os.path.splitext(os.path.basename(path))[0])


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


def head_word(name):
    match = re.match(r"[A-Z][a-z]*", name)
    return match.group(0) if match else ""


def abbreviated_names(path, text):
    """[(name, line)] of the names of a file that a file namespace makes needless: those that begin with the
    file's abbreviation followed by a capital (any name of the file, HvScatter in HeavyGunner.cpp), and the
    names the file keeps to itself (in its anonymous namespace, a namespace inside it, or `static` at namespace
    scope) that begin with the file's name followed by a capital or a digit (ElevatorRail in Elevator.cpp, HopDelay in
    SwarmHopper.cpp).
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
        heads = file_names(path)
        locals_, _ = cfn.file_locals(text)
        for qualified, (line, _) in locals_.items():
            name = qualified.split("::")[-1]
            head = next((h for h in sorted(heads, key=len, reverse=True)
                         if name.startswith(h) and re.match(r"[A-Z0-9]", name[len(h):] or "a")
                         and (len(h) > 3 or head_word(name) == h)), None)
            if head and name not in seen:
                seen.add(name)
                found.append((name, line, head))
    return sorted(found, key=lambda named: (named[1], named[0]))


def abbreviation_faults(root):
    """The messages of the names in src/ that carry their file's abbreviation or name."""
    messages = []
    for path in source_files(root):
        text = read_source(root, path)
        messages += ["%s:%d: %s begins with the file's %s (%s): a namespace of the file's own keeps its names "
                     "apart; name it for what it is, without them" % (
                         path, line, name, "initials" if head in abbreviations(path) else "name", head)
                     for name, line, head in abbreviated_names(path, text)]
    return messages


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    messages = []
    allowed = read_allowed(root, messages)
    faults, field_messages, figures = scan(root)
    faults = {key: message for key, message in faults.items() if not (
        key.startswith("number ") and key.split()[1] in allowed)}
    if "--figures" in sys.argv:
        print("identifiers with a number of three or more digits: %d names, %d uses (%d names allowed)"
              % (len(figures["numbered names"]), figures["numbered uses"], len(allowed)))
        print("names with the k prefix: %d, in %d files" % (figures["prefixed names"], figures["prefixed files"]))
        print("names with their file's abbreviation or name at their head: %d" % len(abbreviation_faults(root)))
        return
    messages += [message for _, message in sorted(faults.items())]
    messages += field_messages
    messages += abbreviation_faults(root)
    for message in messages:
        print(message)
    if messages:
        print("check_names: %d faults" % len(messages))
        sys.exit(1)
    print("check_names: every name keeps the naming rule")


if __name__ == "__main__":
    main()
