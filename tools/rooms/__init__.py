"""The demo world's rooms: one module per room, found by name (every module of this folder whose name
does not start with an underscore). build_levels.py writes one level file per module, check_levels.py
checks the files and the links between them, check_reach.py walks every played room with the player's
measured jump.

A room module defines
    NAME        the stored level name: level("my_room") gives "my_room.tmx"; name the module after it
                (rooms/my_room.py), so the module and content/maps/my_room.tmx are found together
    MAP_PLACE   (column, row) of the room's top-left corner on the area map (one map cell per level
                cell); the map is 724 x 273 cells and rooms may not overlap (check_levels.py says where)
    room()      returns the levelkit.Room: the ASCII map and what stands in its anchor cells
and may define
    finish(room)  extras that need the built layers (called after Room.build)
    ATTACH      a list of Attach(host level, column, row, spec): things this room places into other
                rooms, above all the door that leads here (see below)
    PLAYED      False for rooms nobody plays (the title backdrop, the developer copy of the camp):
                the reach check skips them
    GENTLE      True for the first rooms a new player meets: their ways must need no more than a short
                press of jump
    REQUIRED    cells the player must reach from every way in, besides the room's doors and exits:
                anchor characters of the map (a string) or (column, row) pairs; put the things your
                issue adds (a foe, a giver, a switch) here so the check proves a player meets them
    ROUTES      the (from, to) pairs the reach check walks instead of every way in to every way out;
                each end an entry id of this room's doors and exit zones, "start" or "warp"
    LAID_FLOORS floors the room's code lays in play where the map has none (a block over a hole, a
                platform parked at a chasm's edge), as (column, row, cells wide) runs of the cells a player
                stands on top of: the reach check's first steps from each arrival point stand on them

Adding a room and connecting it (touching no other file):
    1. Write rooms/my_room.py as above, with a door back: Door(entry, "host.tmx") in one of its cells.
    2. ATTACH = [Attach("host.tmx", column, row, Door(entry, NAME))] puts the door that leads here into
       an empty cell ('.') of the host room that stands on a floor; the same entry id on both doors
       pairs them (an arriving player stands at the door bearing the id he came through). Pick an id
       no other door or exit of either room uses (check_levels.py reports clashes). rooms/old_tower.py
       attaches its door to the ember pool this way. The door stands three cells or more from every
       other door on its floor; in a host of more than two ways (doors and exit zones) a signpost
       naming this room stands beside it, within two cells on its floor and nearer to it than to any
       other way: Attach("host.tmx", column, row, signpost(SIGNS[stem])) (rooms/_layout_kit.py,
       rooms/room_layouts.py; the sign's text is a "Sign: This way to ..." row of
       src/dialogue/ScriptTextsPlain.h); where this room has more than two ways, a signpost beside
       its own door back names the host. A player who walks eight cells on from the door (either
       way) stays safe: tools/check_reach.py says how it judges.
    3. python3 tools/build_levels.py && python3 tools/check_levels.py && python3 tools/check_reach.py
       (or tools/build_content.sh), and commit the script with the files it wrote. `make test` runs
       tools/check_world.py: it fails when the committed files differ from what the scripts build or
       when a check finds a problem. The area map and its two pictures are
       built from every room: when a rebase conflicts in them, take either side and build again.
A module may instead build a set of small rooms from a table: it defines no NAME but
    generated(taken)  returns objects that each carry the attributes above (NAME, MAP_PLACE, room(), ...),
                      one per room; `taken` maps each other room's level name to its (column, row, width,
                      height) on the area map, so the module can find free places for its own
rooms/named_rooms.py does this for the many levels the game names that are only passed through, drawing
each from its hand-made layout in rooms/room_layouts.py where it has one. A module with neither NAME nor
generated (room_layouts.py) only holds what rooms share.
The reach check picks a new room up by itself: it walks from each way in (start cell, doors, exit
zones) to each way out and to the REQUIRED cells and reports every jump on the way that is beyond a new
player (tools/check_reach.py says how it judges; -v prints the jumps it found).
"""

import importlib
import os
import pkgutil

from levelkit import Door, Exit  # noqa: F401 (the usual things to attach)

_HERE = os.path.dirname(os.path.abspath(__file__))


class Attach:
    """A spec (door, exit, thing) that one room's module places into a cell of another room."""

    def __init__(self, host, column, row, spec):
        self.host, self.column, self.row, self.spec = host, column, row, spec


_MODULES = []


def modules():
    """Every room module: the title and the start room first, then the others by module name. The
    table's rooms are placed on the area map once a process: the checks that each ask for them get
    the same ones."""
    if not _MODULES:
        _MODULES.extend(_find_modules())
    return list(_MODULES)


def _find_modules():
    found = sorted(name for _, name, _ in pkgutil.iter_modules([_HERE]) if not name.startswith("_"))
    loaded = [importlib.import_module("rooms." + name) for name in found]
    # A module with neither a room nor a table of rooms holds what rooms share (room_layouts.py).
    single = [m for m in loaded if hasattr(m, "NAME")]
    taken = {m.NAME: m.MAP_PLACE + _size(m) for m in single if m.MAP_PLACE is not None}
    loaded = single + [g for m in loaded if hasattr(m, "generated") for g in m.generated(taken)]
    from rooms._shared import START, TITLE
    first = {TITLE: 0, START: 1}
    return sorted(loaded, key=lambda m: (first.get(m.NAME, 2), m.__name__))


def _size(module):
    room = module.room()
    return room.width, room.height


def by_level_name():
    return {m.NAME: m for m in modules()}


def rooms():
    """(module, room) pairs, each room with the things other modules attach to it, not yet built."""
    mods = modules()
    built = [(m, m.room()) for m in mods]
    names = {room.name: room for _, room in built}
    for m in mods:
        for a in getattr(m, "ATTACH", ()):
            host = names.get(a.host)
            if host is None:
                raise ValueError("%s attaches to %s, which is no room" % (m.__name__, a.host))
            host.attach(a.column, a.row, a.spec, owner=m.__name__)
    return built
