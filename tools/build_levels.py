#!/usr/bin/env python3
"""Builds the demo world: the level map files in content/maps/ and the area-map file
(content/areamap.tmx) with its two map pictures (content/textures/areamap_lower.png, _upper.png).
Run: python3 tools/build_levels.py [content folder].

The world (door and exit ids in brackets; the vertical exit pair uses 30 and 31):

    title     the overlook behind the title screen (no exits)
    start     Ember Camp: start cell, warp station        [10] door -> grotto, [11] right -> mossy
    grotto    Ember Grotto: the full special-tile table  [10] door -> start; a hidden alcove
    mossy     Mossy Steps: terraces, ladders, ledges      [11] left -> start, [12] right -> gully,
                                                          [30] shaft down -> caverns
    gully     Spike Gully: spike pit, moving platform     [12] left -> mossy, [13] right -> pool
    pool      Ember Pool: hazard pool, ladder climb       [13] left -> gully, [14] door -> tower,
                                                          [15] door -> caverns
    caverns   Lower Caverns: crystal caves                [31] ladder up -> mossy, [15] door -> pool
    tower     Old Tower: climb to the second warp station [14] door -> pool
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gamenames  # noqa: E402
import levelkit  # noqa: E402
from levelkit import Decor, Door, Exit, Foe, Obj, Prop, Room, Thing, Tiles  # noqa: E402
from pixelart import Canvas, mix, shade  # noqa: E402
import tiledefs as T  # noqa: E402

NAMES = gamenames.Names()
SUFFIX = NAMES.LevelFileSuffix

# Level names as the game stores them (with the file suffix). Title and start are the game's own
# constants; the other rooms are reached only through the doors and exits below. Only the grotto's
# name contains the part that selects the full table of special tile ids.
TITLE = NAMES.LevelNameTitle
START = NAMES.LevelNameStart
GROTTO = "ember_" + NAMES.LevelNamePartTileSpawns + SUFFIX
MOSSY = "mossy_steps" + SUFFIX
GULLY = "spike_gully" + SUFFIX
POOL = "ember_pool" + SUFFIX
CAVERNS = "lower_caverns" + SUFFIX
TOWER = "old_tower" + SUFFIX

LEVEL_FOLDER = NAMES.LevelFolderPrefix.rstrip("/")
AREA_MAP_FILE = "areamap.tmx"
AREA_MAP_SIZE = (724, 273)

PARALLAX = {
    "outdoor": [(-0.9, -0.9), (-0.75, -0.6), (-0.5, -0.4), (0, 0), (0, 0), (0, 0), (0, 0), (0, 0), (0.2, 0.1)],
    "cave": [(-0.5, -0.5), (-0.35, -0.35), (-0.15, -0.15), (0, 0), (0, 0), (0, 0), (0, 0), (0, 0), (0.15, 0.1)],
    "ruin": [(-0.9, -0.95), (-0.7, -0.8), (-0.5, -0.6), (0, 0), (0, 0), (0, 0), (0, 0), (0, 0), (0.1, 0.05)],
}


# --- anchor shorthands ---
def note(number, extra=0):
    return Thing("KindTalker", [("KeyTalkerNote", number), ("KeyTalkerExtraLines", extra)])


def gift(kind=4, size=1):
    """An item giver: kind 2 health, 4 money (pairs 2/3 and 4/5 are the two frames of one item)."""
    return Thing("KindItemGiver", [("KeyGiverSize", size), ("KeyGiverItem", kind)])


def prop(kind, depth, **extra):
    return Prop(kind, [("KeyDepth", float(depth))] + list(extra.items()))


WARP = Thing("KindWarpStation")
FIRE_GLOW = Decor("KindDecor23", [("KeyRed", 255), ("KeyGreen", 170), ("KeyBlue", 90), ("KeyAlphaHigh", 255),
                                  ("KeyAlphaLow", 170), ("KeyFadeInStep", 3.0), ("KeyFadeOutStep", 3.0),
                                  ("KeyShownTime", 200), ("KeyHiddenTime", 150), ("KeyRandomFrameChance", 12)],
                  dy=-16)
# The checkpoint is a 56 x 24 ledge: it sits on the floor under its cell.
CHECKPOINT = Thing("KindSwingingCheckpoint", dx=1, dy=10)
TORCH_L = Tiles((6, "torch_left"), cell="#")
TORCH_R = Tiles((6, "torch_right"), cell="#")
POST = Tiles((6, "post"))
VENT = Tiles((7, "vent_embers"))
RANDOM_FOE = Tiles((7, "mark_random_foe"))
THORNS = Tiles((7, "mark_hazard"), (6, "tuft3"))
THORNS_HALF = Tiles((7, "mark_hazard_half"), (6, "tuft2"))
GUNNER_CHANCE = Tiles((7, "mark_gunner_chance"))

# Scenery kinds by their row of the catalogue's table (the kind texts come from the game's table);
# draw_textures.py draws these rows as what their names here say.
SCENERY_ROWS, _SCENERY_EXTRAS, _ = gamenames.scenery_table()


def row_kind(row):
    return SCENERY_ROWS[row].name


P_CAMPFIRE = row_kind(2)
P_TENT = row_kind(83)
P_LOG = row_kind(104)
P_BARREL = row_kind(53)
P_SIGN = row_kind(52)
P_LAMP = row_kind(100)
P_LANTERN = row_kind(157)
P_FLAG = row_kind(172)   # also the kind an unknown name falls back to
P_TREE = row_kind(159)
P_TREE2 = row_kind(162)
P_PINE = row_kind(163)
P_CRYSTAL = row_kind(76)
P_LAVAFALL = row_kind(69)
P_BIRD = row_kind(47)
P_STATUE = row_kind(75)
P_ROCK = row_kind(86)    # a size-from-name kind
P_SAW = row_kind(135)
P_SHIMMER = row_kind(214)  # the pausing kind


def title_room():
    return Room(TITLE, theme="outdoor", parallax=PARALLAX["outdoor"], text_a="title", text_b="vista", rows=[
        "#::::::::::::::::::::::::::::::::::::::#",
        "#......................................#",
        "#......................................#",
        "#......................................#",
        "#......................................#",
        "#......................................#",
        "#......................................#",
        "#......................................#",
        "#...............................g......#",
        "#.......................f..............#",
        "#......................#####...........#",
        "#....t.S...T..s...c..#######...........#",
        "############################...........#",
        "#############################..........#",
        "##############################....r....#",
        "########################################",
    ], anchors={
        "t": prop(P_TREE, 44, KeyShade=40),
        "T": prop(P_TREE2, 43, KeyFlipHorizontal=True),
        "s": prop(P_STATUE, 46, KeyAlpha=220),
        "f": prop(P_FLAG, 57, KeyRandomStartFrame=True),
        "c": [prop(P_CAMPFIRE, 57, KeyFrameList="0,1,2,3,4,5,6,7,6,5,4,3"), FIRE_GLOW],
        "r": prop(P_ROCK, 46),
        "g": Decor("KindDecor23", [("KeyRed", 255), ("KeyGreen", 210), ("KeyBlue", 150), ("KeyParallaxX", -0.8),
                                   ("KeyParallaxY", -0.8)]),
    })


def start_room():
    return Room(START, theme="outdoor", parallax=PARALLAX["outdoor"], text_a="camp", text_b="start", rows=[
        "#::::::::::::::::::::::::::::::::::::::::::::::::::::::#",
        "#......................................................#",
        "####...................................................#",
        "####...................................................#",
        "####...................................................#",
        "####...................................................#",
        "####...................................................#",
        "####...........................................n.......#",
        "####..........................................===......#",
        "####.......................................f...........#",
        "####.....................................HBBBB.........#",
        "####.....................................HP..P.........#",
        "###t.....................................HP..P.........X",
        "###t.........................W...........HP..P.........:",
        "####D..S..T...F...l.......BBBBBBB.L...b..HP..P.....q.m.:",
        "########################################################",
        "########################################################",
        "########################################################",
    ], anchors={
        "D": Door(10, GROTTO),
        "X": Exit(11, MOSSY, side=-1),
        "W": WARP,
        "T": prop(P_TENT, 45),
        "F": [prop(P_CAMPFIRE, 57), FIRE_GLOW],
        "l": Prop(P_LOG, [("KeySolid", True), ("KeyDepth", 56.0), ("KeyCollisionHeight", 7)]),
        "L": [prop(P_LAMP, 45), Decor("KindDecor29", [("KeyRed", 255), ("KeyGreen", 220), ("KeyBlue", 140)], dy=-36)],
        "b": prop(P_BARREL, 55),
        "q": prop(P_SIGN, 45),
        "f": prop(P_FLAG, 57),
        "n": note(1),
        "m": gift(),
        "t": TORCH_R,
        "P": POST,
    })


def grotto_room():
    room = Room(GROTTO, theme="cave", parallax=PARALLAX["cave"], text_a="grot", text_b="embers", effect_mode=1,
                rows=[
        "########################################",
        "########################################",
        "###.....a.......a.......a.........######",
        "##.....................................#",
        "##...................................c.#",
        "##....o...............................C#",
        "##......................####......######",
        "##......................#..#......#....#",
        "##...........====...............k.#....#",
        "##..g....................y........#....#",
        "##......h..........===...........##....#",
        "##...............................#.....#",
        "##............e......u..===......#.n.$.#",
        "##.D.S.....E......w....z...............#",
        "########################################",
        "########################################",
    ], anchors={
        "D": Door(10, START),
        "a": Decor("KindDecor25", [("KeyAlphaHigh", 230), ("KeyAlphaLow", 120), ("KeyFadeInStep", 1.0),
                                   ("KeyFadeOutStep", 1.0), ("KeyShownTime", 1500), ("KeyHiddenTime", 600),
                                   ("KeyRandomStartFrame", True)], dy=64),
        "o": Decor("KindDecor24", [("KeyRed", 255), ("KeyGreen", 160), ("KeyBlue", 80), ("KeyCount", 2)]),
        "g": Decor("KindDecor29", [("KeyRotating", True), ("KeyRotationSpeed", 0.5), ("KeyAlpha", 200.0)]),
        "k": Tiles((7, "fan")),
        "y": Tiles((6, "candle_l"), (7, "sconce_a")),
        "h": Tiles((6, "brazier")),
        "e": Tiles((7, "vent_big")),
        "E": Tiles((7, "vent_sparks"), (6, "scatter_wide")),
        "u": Tiles((6, "mist_window"), (7, "drip_a")),
        "w": Tiles((6, "scatter_right"), (7, "lamp_d")),
        "z": Tiles((6, "scatter_left"), (7, "spark_a"), (8, "mark_unused")),
        "c": Tiles((7, "rail_c")),
        "C": Tiles((7, "coil_a")),
        "n": note(2, 1),
        "$": gift(4, 0),
    })
    room.cover = (33, 7, 6, 7)  # the hidden alcove: column, row, width, height in cells
    return room


def mossy_room():
    return Room(MOSSY, theme="outdoor", parallax=PARALLAX["outdoor"], text_a="moss", text_b="steps", rows=[
        "#::::::::::::::::::::::::::::::::::::::::::::::::::::::::::#",
        "#..........................................................#",
        "#..........................................................#",
        "#..........................................................#",
        "#..........................................................#",
        "#................................................n.........Y",
        "#...............................................===........:",
        "#......................................................b...:",
        "#...................................................########",
        "#.....................................G.............########",
        "#................................................===########",
        "#..................:...t.w...:..............f.......########",
        "#...................##########H...........H#################",
        "#...................##########H...........H#################",
        "#.............====..##########H...........H#################",
        "X.........m.........##########H...........H#################",
        ":........dddd.......##########H......==...H#################",
        ":.S.?..T.dddd.......##########H....^^^^^^.H#################",
        "##############################H#############################",
        "##############################Z#############################",
    ], anchors={
        "X": Exit(11, START, side=1),
        "Y": Exit(12, GULLY, side=-1),
        "Z": Exit(30, CAVERNS, w=1, h=1, cell="H"),
        "n": note(3),
        "m": gift(),
        "?": RANDOM_FOE,
        "G": GUNNER_CHANCE,
        "t": prop(P_PINE, 38, KeyParallaxX=-0.1, KeyShade=60),
        "T": prop(P_TREE, 44),
        "b": prop(P_BIRD, 57, KeyPingPong=True),
        "f": prop(P_FLAG, 57, KeyStartFrame=3),
        "w": Foe("KindFoe159", [("KeyRange", 192), ("KeySpeed", 1.5)]),
    })


def gully_room():
    return Room(GULLY, theme="outdoor", parallax=PARALLAX["outdoor"], text_a="gully", text_b="spikes", rows=[
        "#::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::#",
        "#..............................................................#",
        "#..............................................................#",
        "#..............................................................#",
        "#.....................g........................................#",
        "X..............................................................Y",
        ":..............................................................:",
        ":T.q.c.SV...........................................!...F...!.T:",
        "##########H......................................H##############",
        "##########Ho.........................===...===...H##############",
        "##########H....................###...............H##############",
        "##########H....................###...............H##############",
        "##########H....................###...............H##############",
        "##########H..hk^^^^^^^^^^^^^^^^###^^^^^^^^^^^^^^.H##############",
        "################################################################",
        "################################################################",
    ], anchors={
        "X": Exit(12, MOSSY, side=1),
        "Y": Exit(13, POOL, side=-1),
        "o": Thing("KindOscillatingPlatform", [("KeyOscPointAX", 704), ("KeyOscPointAY", 576),
                                                ("KeyPointBX", 1728), ("KeyPointBY", 576), ("KeyMaxSpeed", 2)],
                   w=3, h=0.5),
        "g": Foe("KindFoe123", [("KeyFoe123Interval", 60)]),
        "F": Foe("KindFoe170"),
        "T": prop(P_TREE2, 44, KeyParallaxX=-0.05),
        "q": prop(P_SIGN, 45),
        "c": CHECKPOINT,
        "V": VENT,
        "h": THORNS,
        "k": THORNS_HALF,
    })


def pool_room():
    return Room(POOL, theme="cave", parallax=PARALLAX["cave"], text_a="pool", text_b="lava", rows=[
        "########################################################",
        "########################################################",
        "########################################################",
        "########################################################",
        "#.....................a.....?.....a....................#",
        "#......................................................#",
        "#......................................................#",
        "#...................................................O..#",
        "#...............................................H#######",
        "#...............................................H#######",
        "#..........................................n....H......#",
        "#.......................................=======.H......#",
        "#...........................e...................H......#",
        "#...............................................H......#",
        "X........................===....................H......#",
        ":..................===..........===.............H......#",
        ":..S.c.........V......................V|..E.s..|H......#",
        "################~~~~~~~~~~~~~~~~~~~~~~##################",
        "################~~~~~~~~~~~~~~~~~~~~~~##################",
        "########################################################",
    ], anchors={
        "X": Exit(13, GULLY, side=1),
        "O": Door(14, TOWER),
        "E": Door(15, CAVERNS),
        "a": Prop(P_LAVAFALL, [("KeyDepth", 45.0), ("KeyCollisionHeight", 1)], align="ceiling"),
        "?": RANDOM_FOE,
        "n": note(4),
        "e": Thing("KindParticleEmitter", [("KeyEmitterMode", NAMES.KindEmitterMode1), ("KeyCount", 2),
                                           ("KeySpeed", 3), ("KeyEmitterParticleValue", 2),
                                           ("KeyBoxWidth", 384), ("KeyBoxHeight", 128)], w=6, h=2),
        "c": CHECKPOINT,
        "V": [VENT, Decor("KindDecor00", [("KeyRed", 255), ("KeyGreen", 120), ("KeyBlue", 40), ("KeyAlphaHigh", 220),
                                           ("KeyAlphaLow", 90), ("KeyFadeInStep", 1.5), ("KeyFadeOutStep", 1.5)],
                          dx=40, dy=-8)],
        "s": Foe("KindShieldWalker", [("KeyRange", 128)]),
    })


def caverns_room():
    return Room(CAVERNS, theme="cave", parallax=PARALLAX["cave"], text_a="caves", text_b="crystal", rows=[
        "##############################Z#############################",
        "##############################H#############################",
        "#######################.......H....L....?..................#",
        "#######################.......H............................#",
        "#######################.......H............................#",
        "#######################.......H............................#",
        "#######################.......H...........n................#",
        "#######################.......H..........===...............#",
        "#######################.......H............................#",
        "#######################.......H......===...................#",
        "#..........vvvvvv.............H............................#",
        "#.............................H..===.......................#",
        "#.m.................w.....CS..H...............:...k....E..:#",
        "############################################################",
        "############################################################",
        "############################################################",
        "############################################################",
        "############################################################",
    ], anchors={
        "Z": Exit(31, MOSSY, w=1, h=1, cell="H"),
        "E": Door(15, POOL),
        "L": Prop(P_LANTERN, [("KeyDepth", 45.0), ("KeyPingPong", True)], align="ceiling"),
        "?": RANDOM_FOE,
        "n": note(6),
        "m": gift(2, 1),
        "w": Foe("KindFoe159", [("KeyRange", 256)]),
        "k": Foe("KindBounceFoe"),
        "C": [prop(P_CRYSTAL, 45, KeyRandomStartFrame=True),
              Decor("KindDecor29", [("KeyRed", 110), ("KeyGreen", 220), ("KeyBlue", 255)], dy=-10)],
    })


def tower_room():
    return Room(TOWER, theme="ruin", parallax=PARALLAX["ruin"], text_a="tower", text_b="warp", open_rows=7, rows=[
        "B::::::::::::::::::::::B",
        "Bz.....................B",
        "B......................B",
        "B......................B",
        "B......................B",
        "B......................B",
        "B..f.......W........f..B",
        "BBBBHBBBBBBBBBBBBBBBBBBB",
        "B...H..................B",
        "B...H........L.........B",
        "B...H..................B",
        "B...H.......n..........B",
        "BBBBBBBBBBBBBBBBBBBHBBBB",
        "B..................H...B",
        "B..................H...B",
        "B..................H...B",
        "B........^^^^......H...B",
        "BBBBHBBBBBBBBBBBBBBBBBBB",
        "B...H..................B",
        "B...H..................B",
        "B...H..................B",
        "B...H.......p..........B",
        "BBBBBBBBBBBBBBBBBBBHBBBB",
        "B..................H...B",
        "B..................H...B",
        "B..................H...B",
        "B.......m..........H...B",
        "BBBBHBBBBBBBBBBBBBBBBBBB",
        "B...H..................B",
        "B...H..................B",
        "B...H....s.............B",
        "B...H..................B",
        "BBBBBBBBBBBBBBBBBBBHBBBB",
        "B..................H...B",
        "B..................H...B",
        "B..................H...B",
        "B........c.........H...B",
        "B..D..S............H...B",
        "BBBBBBBBBBBBBBBBBBBBBBBB",
        "BBBBBBBBBBBBBBBBBBBBBBBB",
    ], anchors={
        "D": Door(14, POOL),
        "W": [WARP, Decor("KindDecor24", [("KeyRed", 120), ("KeyGreen", 200), ("KeyBlue", 255)], dy=-20)],
        "z": Thing("KindCameraZone", [("KeyCamZoom", 0.85), ("KeyCamFollowX", True), ("KeyCamFollowY", True),
                                      ("KeyCamMinY", 360), ("KeyCamSmoothA", 0.1), ("KeyCamSmoothB", 0.1)],
                   w=22, h=7),
        "f": prop(P_FLAG, 57),
        "L": Prop(P_LANTERN, [("KeyDepth", 45.0)], align="ceiling"),
        "n": note(7),
        "m": gift(),
        "c": CHECKPOINT,
        "p": Foe("KindFoe138", [("KeyFoe138PointAX", 448), ("KeyFoe138PointAY", 1376), ("KeyFoe138PointBX", 1088),
                                ("KeyFoe138PointBY", 1376)]),
        "s": Prop(P_SAW, [("KeyDepth", 56.0), ("KeyRotating", True), ("KeyRotationSpeed", 4.0)], align="centre"),
    })


# Rooms on the area map, top-left corner in map cells (one map cell per level cell).
MAP_PLACES = {
    TITLE: (88, 40), START: (80, 100), GROTTO: (36, 102), MOSSY: (136, 98), CAVERNS: (136, 118),
    GULLY: (196, 102), POOL: (260, 98), TOWER: (276, 58),
}


def all_rooms():
    return [title_room(), start_room(), grotto_room(), mossy_room(), gully_room(), pool_room(), caverns_room(),
            tower_room()]


def finish(room):
    """Room extras that need the built layers: the grotto's hidden alcove."""
    cover = getattr(room, "cover", None)
    if cover:
        c0, r0, w, h = cover
        for r in range(r0, r0 + h):
            for c in range(c0, c0 + w):
                # the alcove and the rock around it look solid until the cover opens
                if c == c0 and not room.solid(c, r) and r < r0 + 3:
                    continue
                room.put(8, c, r, "rock15" if (c + r) % 3 else "rockfill%d" % ((c * 7 + r) % 4))
        n = room.names
        room.add(Obj("objects", n.KindFadingCover, 16 * c0, 16 * r0, 16 * w, 16 * h,
                     [(n.KeyBoxWidth, 64 * w), (n.KeyBoxHeight, 64 * h)]))
    # an extra prop that pauses now and then, shimmering over the ember pool
    if room.name == POOL:
        room.add(Obj("scenery", P_SHIMMER, 16 * 16, 16 * 17 - 4, 200, 1, [(room.names.KeyDepth, 52.0)]))


def build(content):
    props = {p.name: p for p in SCENERY_ROWS + _SCENERY_EXTRAS}
    decor_rows, _ = gamenames.decor_table(NAMES)
    decor = {d.name: d for d in decor_rows}
    folder = os.path.join(content, LEVEL_FOLDER)
    os.makedirs(folder, exist_ok=True)
    built = []
    for room in all_rooms():
        room.decor_table = decor
        room.build(NAMES, props)
        finish(room)
        path = os.path.join(folder, room.name)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(room.xml())
        print("wrote", os.path.relpath(path), "%dx%d" % (room.width, room.height), os.path.getsize(path), "bytes")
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
        x, y = MAP_PLACES[room.name]
        out.append('  <object id="%d" name=%s x="%d" y="%d" width="%d" height="16"><text pixelsize="48">%s</text>'
                   '</object>' % (len(rooms) + i + 1, levelkit.quoteattr(room.name), 16 * x, 16 * y - 16,
                                  16 * room.width, room.name))
    out.append(' </objectgroup>')
    out.append(' <objectgroup name="Rooms" id="2">')
    for i, room in enumerate(rooms):
        x, y = MAP_PLACES[room.name]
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
        x0, y0 = MAP_PLACES[room.name]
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
