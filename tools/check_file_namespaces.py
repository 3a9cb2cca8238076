#!/usr/bin/env python3
"""Checks that no two .cpp files can clash when the unity build compiles them in one batch.

The unity build puts many .cpp files of a target into one translation unit, where every file's
anonymous namespace is the same namespace. So a file keeps its file-scope locals in a namespace
named after its file, with the anonymous namespace inside it:

    namespace game {
    namespace Boss101File {
    namespace {
    constexpr float kGravity = 0.2f;
    }  // namespace
    }  // namespace Boss101File

Code outside that namespace names a local qualified (Boss101File::kGravity) or opens the namespace
at the top of a function body (using namespace Boss101File;). Fails on:
  - an anonymous namespace that does not sit directly inside its file's namespace (<stem>File),
  - a namespace named after another .cpp file (<other stem>File), as a copied file would carry,
  - a using-directive at namespace scope outside the file's namespace: it would reach every file
    after it in the batch (two files opening namespaces that both hold kSpeed make kSpeed ambiguous),
  - two .cpp files of the tree with the same stem (their namespaces would be one).
Files in tools/file_namespace_exceptions.txt may keep a bare anonymous namespace for now; the list
may only shrink (a listed file that no longer needs it fails too, so the line gets removed).

Run: python3 tools/check_file_namespaces.py [ROOT]                      (check)
     python3 tools/check_file_namespaces.py [ROOT] --write-exceptions   (rewrite the list from the tree)
"""

import os
import re
import sys

FOLDERS = ("src", "tests", "fuzz", "bench")
EXCEPTIONS = os.path.join("tools", "file_namespace_exceptions.txt")
SUFFIX = "File"

TOKEN = re.compile(r"""
    (?P<ws>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)")
  | (?P<str>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<chr>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
  | (?P<num>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<id>[A-Za-z_]\w*)
  | (?P<punct>::|->|\.\.\.|[-+*/%&|^<>=!]=|&&|\|\||<<|>>|\+\+|--|.)
""", re.S | re.X)
PREPROCESSOR = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.M)
DECLARATION_SCOPES = ("namespace", "anon", "extern", "class")
FUNCTION_TAIL = {")", "const", "override", "final", "noexcept", "mutable", "&", "&&", "}"}


class Token:
    __slots__ = ("kind", "text", "start", "end")

    def __init__(self, kind, text, start, end):
        self.kind, self.text, self.start, self.end = kind, text, start, end

    def __repr__(self):
        return "%s@%d" % (self.text, self.start)


def tokens(text):
    """The code tokens of a C++ file: comments, preprocessor lines and whitespace left out."""
    masked = PREPROCESSOR.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)
    found = []
    for m in TOKEN.finditer(masked):
        kind = m.lastgroup if m.lastgroup != "delim" else "raw"
        if kind in ("ws", "comment"):
            continue
        if kind in ("raw", "chr"):
            kind = "str"
        found.append(Token(kind, m.group(0), m.start(), m.end()))
    return found


class Scope:
    """One braced region: kind is namespace, anon, extern, class, function, init or block."""

    def __init__(self, kind, name, parent, open_index, head_index):
        self.kind, self.name, self.parent = kind, name, parent
        self.open, self.head, self.close = open_index, head_index, None
        self.children = []

    def path(self):
        names, scope = [], self
        while scope is not None:
            names.append(scope.name if scope.kind != "anon" else "")
            scope = scope.parent
        return list(reversed(names))


def depth0(toks, texts):
    """Indexes into toks of the tokens in `texts` that sit outside any bracket pair."""
    depth, hits = 0, []
    for i, t in enumerate(toks):
        if depth == 0 and t.text in texts:
            hits.append(i)
        if t.text in "([{" and t.kind == "punct":
            depth += 1
        elif t.text in ")]}" and t.kind == "punct":
            depth -= 1
    return hits


def strip_template(stmt):
    """The statement without its leading template<...> heads and access labels."""
    while True:
        if len(stmt) >= 2 and stmt[0].text in ("public", "private", "protected") and stmt[1].text == ":":
            stmt = stmt[2:]
            continue
        if stmt and stmt[0].text == "template" and len(stmt) > 1 and stmt[1].text == "<":
            depth = 0
            for i, t in enumerate(stmt[1:], 1):
                depth += {"<": 1, ">": -1, ">>": -2}.get(t.text, 0)
                if depth <= 0:
                    stmt = stmt[i + 1:]
                    break
            else:
                return []
            continue
        return stmt


def classify(stmt):
    """(kind, name) of the brace that ends this statement at a declaration scope."""
    stmt = strip_template(stmt)
    if not stmt:
        return "init", ""
    first = stmt[0].text
    if first == "inline" and len(stmt) > 1 and stmt[1].text == "namespace":
        stmt, first = stmt[1:], "namespace"
    if first == "namespace":
        name = "".join(t.text for t in stmt[1:])
        return ("namespace", name) if name else ("anon", "")
    if first == "extern" and len(stmt) == 2 and stmt[1].kind == "str":
        return "extern", ""
    lead = [t.text for t in stmt[:3]]
    if first in ("class", "struct", "union", "enum") or (first in ("typedef",) and len(lead) > 1
                                                         and lead[1] in ("struct", "enum", "union")):
        if not depth0(stmt, ("=",)):
            names = [t.text for t in stmt[1:] if t.kind == "id" and t.text not in ("class", "struct", "final")]
            return "class", names[0] if names else ""
    if depth0(stmt, ("=",)):
        return "init", ""
    opened = sum(1 if t.text in ("(", "[") else -1 if t.text in (")", "]") else 0 for t in stmt)
    if opened > 0:
        return "init", ""  # a braced value inside parentheses: a default argument, an argument
    if depth0(stmt, ("(",)):
        last = stmt[-1]
        if depth0(stmt, ("->",)) or last.text in FUNCTION_TAIL:
            return "function", ""
        colon = [i for i in depth0(stmt, (":",)) if i > 0 and stmt[i - 1].text == ")"]
        if colon and (last.kind == "id" or last.text == ">"):
            return "init", ""  # a member's brace initialiser in a constructor's list
        return "function", ""
    return "init", ""


def structure(toks):
    """The file's scopes (a root scope holds them) and, per token index, its innermost scope."""
    root = Scope("namespace", "", None, -1, -1)
    scope, start, inner = root, 0, [None] * len(toks)
    for i, t in enumerate(toks):
        inner[i] = scope
        if t.kind != "punct":
            continue
        if t.text == "{":
            if scope.kind in DECLARATION_SCOPES:
                kind, name = classify(toks[start:i])
                head = start
            else:
                kind, name, head = ("init" if scope.kind == "init" else "block"), "", i
            child = Scope(kind, name, scope, i, head)
            scope.children.append(child)
            scope = child
            if kind in DECLARATION_SCOPES:
                start = i + 1
        elif t.text == "}" and scope is not root:
            scope.close = i
            closed, scope = scope, scope.parent
            inner[i] = scope
            if closed.kind in ("namespace", "anon", "extern", "function"):
                start = i + 1
            elif closed.kind == "class":
                start = closed.head  # the statement goes on to its ';' (struct S {...} s;)
        elif t.text == ";" and scope.kind in DECLARATION_SCOPES:
            start = i + 1
        elif t.text == ":" and scope.kind == "class" and i > 0 and toks[i - 1].text in (
                "public", "private", "protected"):
            start = i + 1
    return root, inner


def walk(scope):
    for child in scope.children:
        yield child
        yield from walk(child)


def stem_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def file_namespace(path):
    return stem_of(path) + SUFFIX


def in_file_namespace(scope, name):
    while scope is not None:
        if scope.kind == "namespace" and scope.name.split("::")[-1] == name:
            return True
        scope = scope.parent
    return False


def problems(path, text, stems):
    """What keeps this file from living safely in a unity batch: a list of messages."""
    toks = tokens(text)
    root, _ = structure(toks)
    own = file_namespace(path)
    found = []

    def line(index):
        return text.count("\n", 0, toks[index].start) + 1

    for scope in walk(root):
        if scope.kind == "anon" and scope.parent.kind in ("namespace", "anon", "extern"):
            parent = scope.parent
            if not (parent.kind == "namespace" and parent.name.split("::")[-1] == own):
                found.append("%d: anonymous namespace outside namespace %s: wrap the file's locals as "
                             "'namespace %s { namespace { ... } }' and name them %s::x outside it "
                             "(or open it with 'using namespace %s;' at the top of a function body)"
                             % (line(scope.head), own, own, own, own))
        if scope.kind == "namespace":
            last = scope.name.split("::")[-1]
            if last != own and last.endswith(SUFFIX) and last[:-len(SUFFIX)] in stems:
                found.append("%d: namespace %s belongs to %s.cpp: this file's namespace is %s"
                             % (line(scope.head), last, last[:-len(SUFFIX)], own))
    scopes_of = structure(toks)[1]
    for i, t in enumerate(toks):
        if t.text != "using" or i + 1 >= len(toks) or toks[i + 1].text != "namespace":
            continue
        scope = scopes_of[i]
        if scope.kind in ("namespace", "anon", "extern") and not in_file_namespace(scope, own):
            found.append("%d: 'using namespace' at namespace scope reaches the files after this one in "
                         "a unity batch: move it into namespace %s or into the function bodies that "
                         "need it" % (line(i), own))
    return found


def sources(root):
    found = []
    for folder in FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames[:] = [d for d in dirnames if not d.startswith((".", "build"))]
            found += [os.path.join(dirpath, f) for f in filenames if f.endswith(".cpp")]
    return sorted(found)


def read_exceptions(root):
    path = os.path.join(root, EXCEPTIONS)
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def scan(root):
    """{relative path: [messages]} for every .cpp of the tree, and the stems two files share."""
    files = sources(root)
    by_stem = {}
    for f in files:
        by_stem.setdefault(stem_of(f), []).append(os.path.relpath(f, root).replace(os.sep, "/"))
    stems = set(by_stem)
    result = {}
    for f in files:
        with open(f, encoding="utf-8", errors="replace") as handle:
            found = problems(f, handle.read(), stems)
        if found:
            result[os.path.relpath(f, root).replace(os.sep, "/")] = found
    shared = {s: paths for s, paths in by_stem.items() if len(paths) > 1}
    return result, shared


HEADER = ("# .cpp files that still keep a bare anonymous namespace (tools/check_file_namespaces.py).\n"
          "# The list may only shrink: remove a line when its file keeps its locals in its own namespace.\n")


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    result, shared = scan(root)
    if "--write-exceptions" in sys.argv:
        with open(os.path.join(root, EXCEPTIONS), "w", encoding="utf-8") as f:
            f.write(HEADER + "".join(path + "\n" for path in sorted(result)))
        print("check_file_namespaces: wrote %d exceptions" % len(result))
        return
    listed = read_exceptions(root)
    failed = 0
    for path in sorted(result):
        if path in listed:
            continue
        for message in result[path]:
            print("%s:%s" % (path, message))
        failed += 1
    for path in sorted(listed - set(result)):
        print("%s: listed in %s but needs no exception now: remove its line" % (path, EXCEPTIONS))
        failed += 1
    for stem, paths in sorted(shared.items()):
        print("%s: one stem, one namespace %s%s: rename one of them" % (", ".join(paths), stem, SUFFIX))
        failed += 1
    if failed:
        print("check_file_namespaces: %d files would clash in a unity batch" % failed)
        sys.exit(1)
    print("check_file_namespaces: every .cpp keeps its locals in its own namespace (%d listed exceptions)"
          % len(listed))


if __name__ == "__main__":
    main()
