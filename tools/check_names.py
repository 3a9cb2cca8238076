#!/usr/bin/env python3
"""Checks the naming rule of src/ (the README's Layout section):

  - no identifier carries a number of three or more digits. A name says what the value is; the
    number a kind, a script or a text has in the stored files stays in the stored string (the kind
    name on a catalogue line, a text id), never in the C++ name. Numbers inside strings and
    comments are not names and are not looked at. A name whose number is its own meaning (an
    achievement named for a count, a clamp to a byte's range) is listed in tools/name_numbers.txt,
    each line with the reason after a '#';
  - a file-local constant (a const or constexpr variable in a .cpp's anonymous namespace, or
    `static` at namespace scope, one made by a constructor call too) has no prefix: it is spelled like
    every other name, `JumpSpeed`, never `kJumpSpeed`;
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
                  if f.endswith((".cpp", ".h"))]
    return sorted(found)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def numbered_names(text):
    """[(name, line)] of every identifier token that carries a number of three or more digits."""
    return [(t.text, line_of(text, t.start)) for t in cfn.tokens(text) if t.kind == "id" and NUMBER.search(t.text)]


def file_local_constants(text):
    """[(name, line)] of the constants a .cpp keeps to itself: const, constexpr or constinit variables
    in its anonymous namespaces (named ones inside them too), or `static` at namespace scope. A name
    followed by "(" is a function answering a const value, unless it has the k prefix: no function is
    spelled so, and `const fw::Vector2 kOrigin(1.0f, 2.0f)` is a constant made by its constructor."""
    toks = cfn.tokens(text)
    root, _ = cfn.structure(toks)
    found = []

    def visit(scope, local):
        for stmt in cfn.statements(toks, scope):
            bare = cfn.strip_template(stmt)
            if not bare or bare[0].text in NOT_VARIABLES or not (local or bare[0].text == "static"):
                continue
            for declared in cfn.declared_names(toks, stmt):
                token = declared[0]
                at = next((i for i, t in enumerate(bare) if t is token), None)
                if at is None or not CONSTANT_SPECIFIERS & {t.text for t in bare[:at]}:
                    continue
                if at + 1 < len(bare) and bare[at + 1].text == "(" and not PREFIXED.match(token.text):
                    continue  # a function answering a const value
                found.append((token.text, line_of(text, token.start)))
        for child in scope.children:
            if child.kind in cfn.NAMESPACE_SCOPES:
                visit(child, local or child.kind == "anon")

    visit(root, False)
    return sorted(found, key=lambda named: named[1])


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


def scan(root):
    """(faults as {what breaks a rule: message}, field-count messages, figures); a numbered name gets one
    message, at its first use."""
    faults, field_messages = {}, []
    figures = {"numbered names": set(), "numbered uses": 0, "prefixed constants": 0, "plain constants": 0}
    for path in source_files(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as handle:
            text = handle.read()
        for name, line in numbered_names(text):
            figures["numbered names"].add(name)
            figures["numbered uses"] += 1
            faults.setdefault("number " + name, "%s:%d: %s carries a number: name it for what it is (the number "
                                                 "stays in the stored string)" % (path, line, name))
        for line in field_counts(text):
            field_messages.append("%s:%d: a comment counts the slot table's fields; the table is the order, say "
                                  "what the fields are instead" % (path, line))
        if not path.endswith(".cpp"):
            continue
        for name, line in file_local_constants(text):
            if PREFIXED.match(name):
                figures["prefixed constants"] += 1
                faults.setdefault("prefix %s %s" % (path, name),
                                  "%s:%d: %s: a file-local constant has no prefix (%s)" % (path, line, name, name[1:]))
            else:
                figures["plain constants"] += 1
    return faults, field_messages, figures


# Two-letter words a name may begin with (IsKeyDown, OnTouch, UpSpeed, NoAmmo): words, not a file's initials.
WORD_PREFIXES = {"Am", "An", "As", "At", "Be", "By", "Do", "Go", "He", "If", "In", "Is", "It", "Me", "My", "No",
                 "Of", "Oh", "Ok", "On", "Or", "So", "To", "Up", "Us", "We"}
ABBREVIATED = re.compile(r"([A-Z][a-z]+)[A-Z]")


def abbreviated_names(path, text):
    """[(name, line)] of the names of a file that begin with the file's own abbreviation: the initials of two or
    more words of its stem, in order, followed by a capital (BcTile in BigCrawler.cpp, PusBeamGlowAfter in
    PopUpShooter.cpp). A per-file prefix keeps names apart in the unity build but says nothing of what they
    are; a name that says what it is needs none. Names in strings and comments are not looked at."""
    initials = [word[0] for word in re.findall(r"[A-Z][a-z0-9]*", os.path.splitext(os.path.basename(path))[0])]
    prefixes = {chosen[0] + "".join(chosen[1:]).lower() for size in range(2, len(initials) + 1)
                for chosen in itertools.combinations(initials, size)} - WORD_PREFIXES
    found, seen = [], set()
    for token in cfn.tokens(text):
        match = ABBREVIATED.match(token.text) if token.kind == "id" else None
        if match and match.group(1) in prefixes and token.text not in seen:
            seen.add(token.text)
            found.append((token.text, line_of(text, token.start)))
    return found


def abbreviation_faults(root):
    """The messages of the names in src/ that carry their file's abbreviation."""
    messages = []
    for path in source_files(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as handle:
            text = handle.read()
        messages += ["%s:%d: %s begins with the file's initials (%s): name it for what it is, without them"
                     % (path, line, name, ABBREVIATED.match(name).group(1))
                     for name, line in abbreviated_names(path, text)]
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
        print("file-local constants: %d with the k prefix, %d without"
              % (figures["prefixed constants"], figures["plain constants"]))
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
