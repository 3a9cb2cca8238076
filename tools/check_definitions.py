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

There is no list of exceptions: every definition outside src/shared/ fails.

Run: python3 tools/check_definitions.py [ROOT]
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_layers  # noqa: E402


# The name a function statement declares or defines: the qualified name before its parameter list.
FUNCTION_NAME = re.compile(r"((?:\w+\s*::\s*)*~?\w+)\s*\($")
NOT_A_FUNCTION = re.compile(r"(?:namespace|using|static_assert|typedef|friend|static|class|struct|union|enum|"
                            r"return|extern\s*\"\")\b")


def function_name(statement, names):
    """(namespace::...::Name) of the free function a namespace-scope statement declares or defines, or
    None: the text before the first parameter list must be a return type (no '=', no operator)."""
    statement = " ".join(statement.split())
    statement = re.sub(r"^template\s*<[^{};]*?>\s*", "", statement)
    statement = re.sub(r"\[\[[^\]]*\]\]\s*", "", statement)
    if NOT_A_FUNCTION.match(statement) or "operator" in statement.split("(")[0]:
        return None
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


def free_functions(root):
    """(declarations, definitions): {name: [header, ...]} of the free functions the headers under src/
    declare, and [(file, line, name)] of the ones the files define (anonymous namespaces and static
    functions left out)."""
    declared, defined = {}, []
    for rel, text, _, _ in check_layers.parsed_sources(root):
        for line, statement, names in check_layers.scoped_statements(check_layers.code_of(text)):
            name = function_name(statement, names)
            if name is None:
                continue
            if statement.rstrip().endswith(";"):
                if rel.endswith(".h"):
                    declared.setdefault(name, []).append(rel)
            elif statement.rstrip().endswith("{"):
                defined.append((rel, line, name))
    return declared, defined


def free_functions_above(root):
    """Entries 'file:line defines name, declared in header' for each free function defined in a layer
    above the header that declares it."""
    declared, defined = free_functions(root)
    rank = check_layers.RANK
    found = []
    for rel, line, name in defined:
        here = check_layers.folder_of(rel)
        headers = [h for h in declared.get(name, ()) if check_layers.folder_of(h)]
        if here is None or not headers or any(rank[check_layers.folder_of(h)] >= rank[here] for h in headers):
            continue
        found.append("%s:%d defines %s, declared in %s" % (rel, line, name, ", ".join(sorted(set(headers)))))
    return found


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    index = check_layers.class_index(root)
    found = check_layers.gamestate_outside_shared(root, index)
    faults = ["%s  (a member of %s defined outside src/shared/)" % (entry, check_layers.GAME_STATE_HEADER)
              for entry in found]
    faults += ["%s  (a free function defined in a layer above its declaration)" % entry
               for entry in free_functions_above(root)]
    for fault in faults:
        print("definitions: " + fault)
    if faults:
        sys.exit(1)
    print("check_definitions: every GameState member is defined in src/shared/, every free function in"
          " its declaration's layer")


if __name__ == "__main__":
    main()
