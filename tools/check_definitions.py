#!/usr/bin/env python3
"""Checks that the shared state is defined where it is declared: no member of GameState (declared in
src/shared/GameState.h, read and called by every layer) is defined outside src/shared/. A caller in
a kind would otherwise run the application's code (src/shell/) through a header of the shared
layer, where the include-based layer check cannot see it.

What the shared layer needs from a layer above is a service: an interface declared in src/shared/
and implemented above it (Notices by the HUD, MapHint by the application). Its implementation is a
class of its own, so its definitions are not GameState's and need no exemption. The GameState
statics and functions defined through a macro count as well (the shared-state list).

There is no list of exceptions: every definition outside src/shared/ fails.

Run: python3 tools/check_definitions.py [ROOT]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_layers  # noqa: E402


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    index = check_layers.class_index(root)
    found = check_layers.gamestate_outside_shared(root, index)
    faults = ["%s  (a member of %s defined outside src/shared/)" % (entry, check_layers.GAME_STATE_HEADER)
              for entry in found]
    for fault in faults:
        print("definitions: " + fault)
    if faults:
        sys.exit(1)
    print("check_definitions: every GameState member is defined in src/shared/")


if __name__ == "__main__":
    main()
