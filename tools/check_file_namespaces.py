#!/usr/bin/env python3
"""Checks that no two .cpp files of one target can clash when the unity build compiles them in one batch.

The unity build puts many .cpp files of a target into one translation unit, where every file's
anonymous namespace is the same namespace and every file-scope `static` shares one scope. So two
files of a target that both define a file-local name (kGravity, Step, Lerp) would clash, or worse,
quietly pick each other's overload. Fails on:
  - a file-local name (defined in an anonymous namespace, or `static` at namespace scope) that
    another .cpp of the same target defines too; both files are named, so that the shared value or
    helper gets one home (or the file's names a namespace of its own),
  - a using-directive at namespace scope: it would reach every file after it in the batch (inside a
    function body it is fine).
The targets are those of CMakeLists.txt: the framework, the game library, each folder of tests/
(with the test main and driver files every one of them links), the fuzz runner, the benchmarks.

Run: python3 tools/check_file_namespaces.py [ROOT]
"""

import os
import re
import sys

FOLDERS = ("src", "tests", "fuzz", "bench", "tools")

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
NAMESPACE_SCOPES = ("namespace", "anon", "extern")
FUNCTION_TAIL = {")", "const", "override", "final", "noexcept", "mutable", "&", "&&", "}"}
SPECIFIERS = {"static", "inline", "constexpr", "constinit", "consteval", "const", "volatile", "extern",
              "thread_local", "mutable", "typename", "unsigned", "signed"}
CLASS_KEYS = ("class", "struct", "union", "enum")
# Test macros that define a class (or a generator) from their first two arguments.
TEST_MACROS = {"TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P", "INSTANTIATE_TEST_SUITE_P",
               "INSTANTIATE_TYPED_TEST_SUITE_P", "TYPED_TEST_SUITE", "REGISTER_TYPED_TEST_SUITE_P"}


class Token:
    __slots__ = ("kind", "text", "start", "end", "scope")

    def __init__(self, kind, text, start, end):
        self.kind, self.text, self.start, self.end = kind, text, start, end
        self.scope = None  # for a brace placeholder: the scope it opens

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
    """The statement without its leading template<...> heads, attributes and access labels."""
    while True:
        if len(stmt) >= 2 and stmt[0].text in ("public", "private", "protected") and stmt[1].text == ":":
            stmt = stmt[2:]
            continue
        if len(stmt) >= 2 and stmt[0].text == "[" and stmt[1].text == "[":
            end = next((i for i in range(2, len(stmt) - 1) if stmt[i].text == "]" and stmt[i + 1].text == "]"),
                       None)
            if end is None:
                return []
            stmt = stmt[end + 2:]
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
    if first in CLASS_KEYS or (first in ("typedef",) and len(lead) > 1 and lead[1] in ("struct", "enum", "union")):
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
    if scope is not root:  # an unclosed brace: close what is open at the end of the file
        while scope is not root:
            scope.close, scope = len(toks), scope.parent
    return root, inner


def statements(toks, scope):
    """The statements directly in a namespace scope, each a token list in which a braced part is one
    placeholder token '{}' (its .scope the part's scope)."""
    by_open = {child.open: child for child in scope.children}
    found, current, i = [], [], scope.open + 1
    end = scope.close if scope.close is not None else len(toks)
    while i < end:
        t = toks[i]
        child = by_open.get(i)
        if child is not None:
            holder = Token("brace", "{}", t.start, t.end)
            holder.scope = child
            current.append(holder)
            i = (child.close if child.close is not None else end) + 1
            if child.kind in ("namespace", "anon", "extern", "function"):
                found.append(current)
                current = []
            continue
        current.append(t)
        if t.text == ";" and t.kind == "punct":
            found.append(current)
            current = []
        i += 1
    if current:
        found.append(current)
    return found


def skip_specifiers(stmt):
    while stmt and (stmt[0].text in SPECIFIERS or (stmt[0].text == "[" and len(stmt) > 1 and stmt[1].text == "[")):
        stmt = strip_template(stmt) if stmt[0].text == "[" else stmt[1:]
    return stmt


def enumerators(toks, scope):
    """The names an unscoped enum's body defines."""
    inside = toks[scope.open + 1:scope.close]
    names, expect = [], True
    depth = 0
    for t in inside:
        if t.text in "([{" and t.kind == "punct":
            depth += 1
        elif t.text in ")]}" and t.kind == "punct":
            depth -= 1
        elif depth == 0 and t.text == ",":
            expect = True
        elif depth == 0 and expect and t.kind == "id":
            names.append(t)
            expect = False
    return names


def declarators(stmt):
    """The names a declaration statement (no class head) declares: functions, variables, aliases."""
    names = []
    # The first declarator ends at the first '(', '=', '{', '[', ';' or ',' outside brackets and
    # template arguments (before an initialiser, '<' only opens template arguments).
    depth, angle, cut = 0, 0, len(stmt)
    for i, t in enumerate(stmt):
        if t.kind == "brace":
            if depth == 0 and angle == 0:
                cut = i
                break
            continue
        if t.kind != "punct":
            continue
        if depth == 0 and angle == 0 and t.text in ("(", "=", "[", ";", ",", ":"):
            if t.text == "(" and i > 0 and stmt[i - 1].text == "operator":
                continue
            cut = i
            break
        if t.text == "<":
            angle += 1
        elif t.text == ">" and angle:
            angle -= 1
        elif t.text == ">>" and angle:
            angle = max(0, angle - 2)
        elif t.text in "([":
            depth += 1
        elif t.text in ")]":
            depth -= 1
    head = stmt[:cut]
    # A declarator in parentheses: a pointer to a function (or to an array), or a function that
    # answers one, `void (*handler)(int)`, `const Row& (*RowMaker())()`: the name is inside.
    if cut + 1 < len(stmt) and stmt[cut].text == "(" and stmt[cut + 1].text in ("*", "&", "&&"):
        inside = next((t for t in stmt[cut + 1:] if t.kind == "id" and t.text not in SPECIFIERS), None)
        return [(inside, inside.text)] if inside is not None else []
    if "operator" in [t.text for t in head]:
        at = [t.text for t in head].index("operator")
        names.append((head[at], "operator" + "".join(t.text for t in stmt[at + 1:cut + 1 if cut < len(stmt) and
                                                                            stmt[cut].text == "(" and
                                                                            cut == at + 1 else cut])))
        return names
    ids = [t for t in head if t.kind == "id"]
    if ids and not (len(head) >= 2 and head[-2].text == "::" and head[-1] is ids[-1]):
        names.append((ids[-1], ids[-1].text))
    elif ids and cut < len(stmt) and stmt[cut].text == "(" and head[-1].kind == "id":
        return names  # a qualified name: a definition of something declared elsewhere
    if cut < len(stmt) and stmt[cut].text == "(":
        return names  # a function (or a variable built by its constructor): one name
    # Further declarators: each after a ',' outside brackets.
    depth = 0
    for i in range(cut, len(stmt)):
        t = stmt[i]
        if t.kind == "punct" and t.text in "([{":
            depth += 1
        elif t.kind == "punct" and t.text in ")]}":
            depth -= 1
        elif depth == 0 and t.text == ",":
            nxt = next((u for u in stmt[i + 1:] if u.kind == "id" and u.text not in SPECIFIERS), None)
            if nxt is not None:
                names.append((nxt, nxt.text))
    return names


def declared_names(toks, stmt):
    """(token, name) for each name a statement at namespace scope declares."""
    stmt = skip_specifiers(strip_template(stmt))
    if not stmt:
        return []
    first = stmt[0].text
    if first in ("static_assert", "using") and not (first == "using" and len(stmt) > 2 and stmt[2].text == "="):
        return []
    if first in ("using", "namespace"):  # an alias: `using Name = type;`, `namespace fs = std::filesystem;`
        if len(stmt) > 2 and stmt[1].kind == "id" and stmt[2].text == "=":
            return [(stmt[1], stmt[1].text, " ".join(t.text for t in stmt[3:]))]
        return [(stmt[1], stmt[1].text)] if first == "namespace" and len(stmt) > 1 and stmt[1].kind == "id" else []
    if first == "typedef":
        ids = [t for t in stmt[:-1] if t.kind == "id"]
        return [(ids[-1], ids[-1].text)] if ids else []
    if first in TEST_MACROS and len(stmt) > 4 and stmt[1].text == "(":
        args = [t.text for t in stmt[2:6]]
        if len(args) >= 3 and args[1] == ",":
            return [(stmt[0], "%s(%s, %s)" % (first, args[0], args[2]))]
        return []
    if stmt[0].kind == "id" and re.fullmatch(r"[A-Z][A-Z0-9_]*", first) and len(stmt) > 1 and stmt[1].text == "(":
        return []  # another macro: what it defines is not visible here
    if first in CLASS_KEYS:
        names, j = [], 1
        if first == "enum" and len(stmt) > 1 and stmt[1].text in ("class", "struct"):
            j = 2
        while j < len(stmt) and stmt[j].text == "[":
            rest = strip_template(stmt[j:])
            j = len(stmt) - len(rest)
        body = next((k for k, t in enumerate(stmt) if t.kind == "brace"), None)
        if j < len(stmt) and stmt[j].kind == "id" and (body is not None or (j + 1 < len(stmt) and
                                                                          stmt[j + 1].text == ";")):
            names.append((stmt[j], stmt[j].text))
        elif body is None:
            return declarators(stmt[j:] if j < len(stmt) and stmt[j].kind == "id" else stmt)
        if body is not None:
            if first == "enum" and j == 1:
                names += [(t, t.text) for t in enumerators(toks, stmt[body].scope)]
            rest = stmt[body + 1:]
            if rest and rest[0].text != ";":
                names += declarators(rest)
        return names
    return declarators(stmt)


def file_locals(text):
    """{name: (line, alias)} of the names a .cpp keeps to itself: those its anonymous namespaces
    define, and its `static` functions and variables at namespace scope (alias is the aliased text of
    an alias, else None). Also the lines of its using-directives at namespace scope."""
    toks = tokens(text)
    root, inner = structure(toks)
    locals_, directives = {}, []

    def line(token):
        return text.count("\n", 0, token.start) + 1

    def visit(scope, local, prefix):
        for stmt in statements(toks, scope):
            bare = strip_template(stmt)
            if len(bare) >= 2 and bare[0].text == "using" and bare[1].text == "namespace":
                directives.append(line(bare[0]))
                continue
            if not bare or (bare[0].text == "namespace" and stmt[-1].kind == "brace"):
                continue  # a namespace opened again merges with the other file's: only its names count
            if local or bare[0].text == "static":
                for found in declared_names(toks, stmt):
                    token, name = found[0], found[1]
                    locals_.setdefault(prefix + name, (line(token), found[2] if len(found) > 2 else None))
        for child in scope.children:
            if child.kind in NAMESPACE_SCOPES:
                # Inside a file's anonymous namespace a named one keeps its names apart from the rest.
                inner = prefix + child.name + "::" if local and child.kind == "namespace" else prefix
                visit(child, local or child.kind == "anon", inner)

    visit(root, False, "")
    return locals_, directives


def relative(root, path):
    return os.path.relpath(path, root).replace(os.sep, "/")


def cpp_files(root, folder, recurse=True):
    top = os.path.join(root, folder)
    if not os.path.isdir(top):
        return []
    if not recurse:
        return sorted(relative(root, os.path.join(top, f)) for f in os.listdir(top) if f.endswith(".cpp"))
    found = []
    for dirpath, dirnames, filenames in os.walk(top):
        dirnames[:] = [d for d in dirnames if not d.startswith((".", "build"))]
        found += [relative(root, os.path.join(dirpath, f)) for f in filenames if f.endswith(".cpp")]
    return sorted(found)


def targets(root):
    """{target: [.cpp paths]} as CMakeLists.txt groups them; a file may be in several targets."""
    found = {}
    src = cpp_files(root, "src")
    found["fw"] = [f for f in src if f.startswith("src/fw/")]
    found["gamecore"] = [f for f in src if not f.startswith("src/fw/") and f != "src/main.cpp"]
    shared_tests = [f for f in cpp_files(root, "tests", recurse=False) if f != "tests/PchAnchor.cpp"]
    tests = os.path.join(root, "tests")
    for name in sorted(os.listdir(tests)) if os.path.isdir(tests) else []:
        if os.path.isdir(os.path.join(tests, name)):
            files = cpp_files(root, "tests/" + name)
            if files:
                extra = [f for f in shared_tests if name != "fw" or not f.endswith("GameTestMain.cpp")]
                found["test_" + name] = files + extra
    fuzz = cpp_files(root, "fuzz", recurse=False)
    fuzz_targets = cpp_files(root, "fuzz/targets")
    found["fuzz_corpus"] = [f for f in fuzz if not f.endswith("FuzzerEntry.cpp")] + fuzz_targets
    for target in fuzz_targets:
        found["fuzz_" + os.path.splitext(os.path.basename(target))[0]] = [
            f for f in fuzz if not f.endswith("CorpusRunner.cpp")] + [target]
    found["bench_all"] = cpp_files(root, "bench", recurse=False)
    return {name: files for name, files in found.items() if files}


def every_cpp(root):
    files = []
    for folder in FOLDERS:
        files += cpp_files(root, folder)
    return files


def scan(root):
    """The messages for the tree: clashes of file-local names within a target, using-directives."""
    messages, local_of = [], {}
    for path in every_cpp(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as handle:
            locals_, directives = file_locals(handle.read())
        local_of[path] = locals_
        for line in directives:
            messages.append("%s:%d: 'using namespace' at namespace scope reaches the files after this one in a "
                            "unity batch: move it into the function bodies that need it" % (path, line))
    for target, files in sorted(targets(root).items()):
        first = {}
        for path in files:
            for name, (line, alias) in sorted(local_of.get(path, {}).items()):
                if name in first:
                    other, other_line, other_alias = first[name]
                    if alias is not None and alias == other_alias:
                        continue  # one alias declared again for the same thing: the compiler takes it
                    messages.append("%s:%d: %s is also a file-local name of %s:%d (both in %s): a unity batch "
                                    "compiles them as one; give a shared value or helper one home, or put "
                                    "the file's names in a namespace of its own"
                                    % (path, line, name, other, other_line, target))
                else:
                    first[name] = (path, line, alias)
    return sorted(set(messages)), local_of


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    messages, local_of = scan(root)
    for message in messages:
        print(message)
    if messages:
        print("check_file_namespaces: %d clashes a unity batch could show" % len(messages))
        sys.exit(1)
    print("check_file_namespaces: %d file-local names in %d .cpp files, none defined twice in one target"
          % (sum(len(v) for v in local_of.values()), len(local_of)))


if __name__ == "__main__":
    main()
