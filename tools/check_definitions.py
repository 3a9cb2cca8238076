#!/usr/bin/env python3
"""Checks that the shared state is defined where it is declared: no member of GameState (declared in
src/shared/GameState.h, read and called by every layer) is defined outside src/shared/. A caller in
a kind would otherwise run the application's code (src/shell/) through a header of the shared
layer, where the include-based layer check cannot see it.

What the shared layer needs from a layer above is a service: an interface declared in src/shared/
and implemented above it (Notices by the HUD, MapHint by the application). Its implementation is a
class of its own, so its definitions are not GameState's and need no exemption. The GameState
statics and functions defined through a macro count as well (the shared-state list).

A free function is held to the layers the same way: one declared in a header is defined in that
header's layer or a peer of it, never above it (every caller below would run the upper layer's code
at link time, where the include-based check cannot see it). A definition counts as the header's when
the header declares a function of that name in the same namespace and no header of the defining
file's own layer or above declares one too (an overload of its own).

A free operator (operator==, operator<<, a literal operator...) is a free function under its operator's
name, held the same way. A namespace-scope variable declared `extern` in a header is held to the
layers more strictly still: a variable has no overloads, so its definition (with or without
`extern`, `const` or `constexpr`) fails in any layer above any header that declares it. An `inline`
function or variable is defined where it is written, in every file that includes it: it is neither a
declaration awaiting a definition nor a definition elsewhere.

There is no list of exceptions: every definition outside src/shared/ fails.

Run: python3 tools/check_definitions.py [ROOT]
"""

import functools
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_layers  # noqa: E402


# The name a function statement declares or defines: the qualified name before its parameter list.
FUNCTION_NAME = re.compile(r"((?:\w+\s*::\s*)*~?\w+)\s*\($")
NOT_A_FUNCTION = re.compile(r"(?:namespace|using|static_assert|typedef|friend|static|inline|class|struct|union|enum|"
                            r"return|extern\s*\"\")\b")
# A free operator's name and the opening of its parameter list: operator==(, operator<<(, operator()(,
# operator new[](, operator""_ms( (literals are blanked to "" by code_of).
OPERATOR_NAME = re.compile(r'((?:\w+\s*::\s*)*)operator\s*(""\s*\w+|(?:new|delete)\b(?:\s*\[\s*\])?|\(\s*\)|\[\s*\]|'
                           r"[^\s\w(]+)\s*\(")
# What never declares or defines a namespace-scope variable.
NOT_A_VARIABLE = re.compile(r"(?:namespace|using|static_assert|typedef|friend|static|inline|class|struct|union|enum|"
                            r"return|template|extern\s*\"\"|extern\s+template|thread_local\s+static)\b")
# Declaration specifiers that do not change which variable a statement names.
SPECIFIERS = re.compile(r"^(?:(?:extern|constexpr|constinit|thread_local)\s+)*")


def plain(statement):
    """The statement on one line, without a leading template head or attributes."""
    statement = " ".join(statement.split())
    statement = re.sub(r"^template\s*<[^{};]*?>\s*", "", statement)
    return re.sub(r"\[\[[^\]]*\]\]\s*", "", statement)


def top_level_stop(text, stops):
    """Index of the first character of `stops` outside angle brackets and parentheses, or -1."""
    angle, paren = 0, 0
    for i, c in enumerate(text):
        if c == "<":
            angle += 1
        elif c == ">":
            angle = max(0, angle - 1)
        elif c == "(":
            if paren == 0 and angle == 0 and "(" in stops:
                return i
            paren += 1
        elif c == ")":
            paren = max(0, paren - 1)
        elif c in stops and angle == 0 and paren == 0:
            return i
    return -1


def operator_name(statement, names):
    """(namespace::...::operatorX) of the free operator a namespace-scope statement declares or
    defines, or None: a return type must stand before it, with no '=' or body on the way."""
    m = OPERATOR_NAME.search(statement)
    if not m or not statement[:m.start()].strip() or re.search(r"[={;]", statement[:m.start()]):
        return None
    if re.search(r"[\w>&*]\s*$", statement[:m.start()]) is None or "" in names:
        return None
    name = re.sub(r"\s", "", m.group(1)) + "operator" + re.sub(r"\s", "", m.group(2))
    return "::".join(list(names) + [name])


def function_name(statement, names):
    """(namespace::...::Name) of the free function or operator a namespace-scope statement declares or
    defines, or None: the text before the first parameter list must be a return type (no '=')."""
    statement = plain(statement)
    if NOT_A_FUNCTION.match(statement):
        return None
    if re.search(r"\boperator\b", statement.split("{")[0]):
        return operator_name(statement, names)
    depth, paren = 0, -1
    for i, c in enumerate(statement):
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif c in "={;":
            return None
        elif c == "(" and depth == 0:
            paren = i
            break
    m = FUNCTION_NAME.search(statement[:paren + 1]) if paren > 0 else None
    if not m or not statement[:m.start()].strip() or "" in names:
        return None
    return "::".join(list(names) + [re.sub(r"\s", "", m.group(1))])


def variable_names(statement, names):
    """(is a declaration, [namespace::...::Name]) of the namespace-scope variables a statement declares
    `extern` (no initialiser) or defines, or None for any other statement (a function, a type, a
    static or inline variable, one in an anonymous namespace)."""
    statement = re.sub(r"\[\[[^\]]*\]\]\s*", "", " ".join(statement.split()))
    if not statement.endswith((";", "{")) or NOT_A_VARIABLE.match(statement) or "" in names:
        return None
    if re.search(r"\boperator\b", statement):
        return None
    is_extern = re.match(r"(?:\w+\s+)*?extern\b", statement) is not None
    body = statement[:-1]
    stop = top_level_stop(body, "=({")
    if stop >= 0 and body[stop] == "(":
        return None  # a function, or a direct initialisation this check leaves alone
    declaration = is_extern and stop < 0 and statement.endswith(";")
    declarators = body if stop < 0 else body[:stop]
    found = []
    for i, part in enumerate(split_top_level(declarators)):
        part = re.sub(r"(?:\s*\[[^\]]*\])+\s*$", "", part.strip())
        m = re.search(r"((?:\w+\s*::\s*)*\w+)$", part)
        if not m:
            return None
        before = SPECIFIERS.sub("", part[:m.start()].strip())
        if i == 0 and not before.strip():
            return None  # no type: a macro's use or an expression
        found.append("::".join(list(names) + [re.sub(r"\s", "", m.group(1))]))
        if stop >= 0:
            break  # the declarators after an initialiser are left alone
    return declaration, found


def split_top_level(text):
    """The text cut at its commas outside angle brackets and parentheses."""
    parts, start, angle, paren = [], 0, 0, 0
    for i, c in enumerate(text):
        angle += (c == "<") - (c == ">" and angle > 0)
        paren += (c == "(") - (c == ")" and paren > 0)
        if c == "," and angle == 0 and paren == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return parts


@functools.lru_cache(maxsize=4)
def namespace_scope(root):
    """(file, line, statement, namespaces) of every namespace-scope statement of the files under src/,
    read once for the functions' and the variables' passes."""
    return tuple((rel, line, statement, names)
                 for rel, text, _, _ in check_layers.parsed_sources(root)
                 for line, statement, names in check_layers.scoped_statements(check_layers.code_of(text)))


def free_functions(root):
    """(declarations, definitions): {name: [(header, line), ...]} of the free functions and operators the
    headers under src/ declare, and [(file, line, name)] of the ones the files define (anonymous
    namespaces, static and inline functions left out)."""
    declared, defined = {}, []
    for rel, line, statement, names in namespace_scope(root):
        name = function_name(statement, names)
        if name is None:
            continue
        if statement.rstrip().endswith(";"):
            if rel.endswith(".h"):
                declared.setdefault(name, []).append((rel, line))
        elif statement.rstrip().endswith("{"):
            defined.append((rel, line, name))
    return declared, defined


def variables(root):
    """(declarations, definitions) of the namespace-scope variables: {name: [(header, line), ...]} of
    those the headers declare `extern`, and [(file, line, name)] of those the files define."""
    declared, defined = {}, []
    for rel, line, statement, names in namespace_scope(root):
        found = variable_names(statement, names)
        if found is None:
            continue
        declaration, found_names = found
        for name in found_names:
            if not declaration:
                defined.append((rel, line, name))
            elif rel.endswith(".h"):
                declared.setdefault(name, []).append((rel, line))
    return declared, defined


def rank_of(path):
    folder = check_layers.folder_of(path)
    return None if folder is None else check_layers.RANK[folder]


def fault_entry(rel, line, name, headers):
    return "%s:%d defines %s, declared in %s" % (
        rel, line, name, ", ".join("%s:%d" % header for header in sorted(set(headers))))


def free_functions_above(root):
    """Entries 'file:line defines name, declared in header:line' for each free function or operator
    defined in a layer above the header that declares it, where no header of the defining layer or
    above declares one of that name too (an overload of its own)."""
    declared, defined = free_functions(root)
    found = []
    for rel, line, name in defined:
        here = rank_of(rel)
        headers = [h for h in declared.get(name, ()) if rank_of(h[0]) is not None]
        if here is None or not headers or any(rank_of(h[0]) >= here for h in headers):
            continue
        found.append(fault_entry(rel, line, name, headers))
    return found


def variables_above(root):
    """Entries 'file:line defines name, declared in header:line' for each namespace-scope variable
    defined in a layer above a header that declares it `extern`."""
    declared, defined = variables(root)
    found = []
    for rel, line, name in defined:
        here = rank_of(rel)
        below = [h for h in declared.get(name, ()) if rank_of(h[0]) is not None and here is not None
                 and rank_of(h[0]) < here]
        if below:
            found.append(fault_entry(rel, line, name, below))
    return found


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    index = check_layers.class_index(root)
    found = check_layers.gamestate_outside_shared(root, index)
    faults = ["%s  (a member of %s defined outside src/shared/)" % (entry, check_layers.GAME_STATE_HEADER)
              for entry in found]
    faults += ["%s  (a free function or operator defined in a layer above its declaration)" % entry
               for entry in free_functions_above(root)]
    faults += ["%s  (a variable defined in a layer above its extern declaration)" % entry
               for entry in variables_above(root)]
    for fault in faults:
        print("definitions: " + fault)
    if faults:
        sys.exit(1)
    print("check_definitions: every GameState member is defined in src/shared/, every free function,"
          " operator and extern variable in its declaration's layer")


if __name__ == "__main__":
    main()
