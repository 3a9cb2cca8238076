#!/usr/bin/env python3
"""Builds the demo world: the level map files in content/maps/ and the area-map file
(content/areamap.tmx) with its two map pictures (content/textures/areamap_lower.png, _upper.png).
Run: python3 tools/build_levels.py [content folder].

Each room is a module of tools/rooms/ (its docstring says how to add one and connect it). The world
today (door and exit ids in brackets; the vertical exit pair uses 30 and 31):

    title          the overlook behind the title screen (no exits)
    start          Ember Camp: start cell, warp station   [10] door -> grotto, [11] right -> mossy
    developer      a copy of the camp for the developer start screen
    ember_grotto   the full special-tile table            [10] door -> start; a hidden alcove
    mossy_steps    terraces, ladders, ledges              [11] left -> start, [12] right -> gully,
                                                          [30] shaft down -> caverns
    spike_gully    spike pit, moving platform             [12] left -> mossy, [13] right -> pool
    ember_pool     hazard pool, ladder climb              [13] left -> gully, [14] door -> tower,
                                                          [15] door -> caverns
    lower_caverns  crystal caves                          [31] ladder up -> mossy, [15] door -> pool
    old_tower      climb to the second warp station       [14] door -> pool

and more rooms, each module's docstring says which; rooms/named_rooms.py adds a small room for every
further level the game names (entry ids from 300), hung by doors from the camp, the market, the lift
hall, the old tower, the ember pool and the lower caverns.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gamenames  # noqa: E402
import levelkit  # noqa: E402
import rooms  # noqa: E402
from pixelart import Canvas, mix  # noqa: E402
from rooms._shared import NAMES, SCENERY_EXTRAS, SCENERY_ROWS  # noqa: E402
import tiledefs as T  # noqa: E402

LEVEL_FOLDER = NAMES.LevelFolderPrefix.rstrip("/")
AREA_MAP_FILE = "areamap.tmx"
AREA_MAP_SIZE = (724, 273)


def build(content):
    props = {p.name: p for p in SCENERY_ROWS + SCENERY_EXTRAS}
    decor_rows, _ = gamenames.decor_table(NAMES)
    decor = {d.name: d for d in decor_rows}
    folder = os.path.join(content, LEVEL_FOLDER)
    os.makedirs(folder, exist_ok=True)
    built = []
    for module, room in rooms.rooms():
        room.decor_table = decor
        room.build(NAMES, props)
        if hasattr(module, "finish"):
            module.finish(room)
        path = os.path.join(folder, room.name)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(room.xml())
        print("wrote", os.path.relpath(path), "%dx%d" % (room.width, room.height), os.path.getsize(path), "bytes")
        if module.MAP_PLACE is not None:
            room.map_place = module.MAP_PLACE
            built.append(room)
    write_area_map(content, built)
    return built


# ---------------------------------------------------------------------------------------------------
# The area map: one room object per level (a name property with the stored level name and the
# rectangle in file pixels, 16 per map cell), and the two map pictures the map view cuts rooms from.

def write_area_map(content, rooms):
    n = NAMES
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
           'width="%d" height="%d" tilewidth="16" tileheight="16" infinite="0" nextlayerid="3" nextobjectid="%d">'
           % (AREA_MAP_SIZE[0], AREA_MAP_SIZE[1], 2 * len(rooms) + 1)]
    # Nine tilesets first, as in the level files, so that the room group stands at child node 10.
    for k in range(1, 10):
        out.append(' <tileset firstgid="%d" name="%s" tilewidth="16" tileheight="16" tilecount="3600" '
                   'columns="60">' % (T.PER_SET * (k - 1) + 1, T.TILESET_NAMES[k - 1]))
        out.append('  <image source="%s.png" width="960" height="960"/>' % getattr(n, "AssetTileset%d" % k))
        out.append(' </tileset>')
    out.append(' <objectgroup name="Labels" id="1">')
    for i, room in enumerate(rooms):
        x, y = room.map_place
        out.append('  <object id="%d" name=%s x="%d" y="%d" width="%d" height="16"><text pixelsize="48">%s</text>'
                   '</object>' % (len(rooms) + i + 1, levelkit.quoteattr(room.name), 16 * x, 16 * y - 16,
                                  16 * room.width, room.name))
    out.append(' </objectgroup>')
    out.append(' <objectgroup name="Rooms" id="2">')
    for i, room in enumerate(rooms):
        x, y = room.map_place
        out.append('  <object id="%d" x="%d" y="%d" width="%d" height="%d">' % (
            i + 1, 16 * x, 16 * y, 16 * room.width, 16 * room.height))
        out.append('   <properties>')
        out.append('    <property name=%s value=%s/>' % (levelkit.quoteattr(n.values.get("KeyRoomName", "RoomName")),
                                                          levelkit.quoteattr(room.name)))
        out.append('   </properties>')
        out.append('  </object>')
    out.append(' </objectgroup>')
    out.append('</map>')
    path = os.path.join(content, AREA_MAP_FILE)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")
    print("wrote", os.path.relpath(path))
    draw_map_pictures(content, rooms)


def draw_map_pictures(content, rooms):
    w, h = AREA_MAP_SIZE
    lower = Canvas(w, h)
    upper = Canvas(w, h)
    for room in rooms:
        x0, y0 = room.map_place
        sky = room.theme in ("outdoor", "ruin")
        back = (34, 46, 84) if sky else (40, 30, 40)
        for r in range(room.height):
            for c in range(room.width):
                v = room.collision[r][c]
                x, y = x0 + c, y0 + r
                if v == T.SOLID:
                    lower.px(x, y, (92, 78, 70))
                    open_near = any(room.collision_at(c + dc, r + dr) != T.SOLID
                                    for dc, dr in ((0, -1), (1, 0), (0, 1), (-1, 0)))
                    upper.px(x, y, (196, 170, 140) if open_near else (120, 100, 88))
                elif v == T.HAZARD:
                    lower.px(x, y, (236, 96, 28))
                    upper.px(x, y, (255, 170, 60))
                elif v == T.SPIKES:
                    lower.px(x, y, back)
                    upper.px(x, y, (220, 220, 230))
                elif v in (T.ONE_WAY, T.LADDER):
                    lower.px(x, y, back)
                    upper.px(x, y, (180, 130, 80))
                else:
                    lower.px(x, y, mix(back, (90, 70, 110), r / max(1, room.height)) if sky else back)
        for kind, entry, target, c, r in room.links:
            upper.px(x0 + c, y0 + r, (120, 240, 140))
        upper.frame(x0, y0, room.width, room.height, (240, 230, 200))
    folder = os.path.join(content, "textures")
    os.makedirs(folder, exist_ok=True)
    for name, pic in (("areamap_lower", lower), ("areamap_upper", upper)):
        path = os.path.join(folder, name + ".png")
        pic.save(path)
        print("wrote", os.path.relpath(path))


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                                  "content")
    build(os.path.normpath(content))


if __name__ == "__main__":
    main()
