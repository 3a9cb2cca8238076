"""Old Tower: a climb to the second warp station.
[14] door -> ember_pool."""

from levelkit import Decor, Door, Foe, Prop, Room, Thing
from rooms import Attach
from rooms._layout_kit import signpost
from rooms._shared import CHECKPOINT, P_FLAG, P_LANTERN, P_SAW, PARALLAX, WARP, gift, level, note, prop
from rooms.room_layouts import SIGNS

NAME = level("old_tower")
MAP_PLACE = (276, 58)
# The way in: a door on the ember pool's high ledge.
ATTACH = [Attach(level("ember_pool"), 52, 7, Door(14, NAME))]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="tower", text_b="warp", open_rows=7, rows=[
        "B::::::::::::::::::::::B",
        "Bz.....................B",
        "B......................B",
        "B......................B",
        "B......................B",
        "B......................B",
        "B..f.......W..k.....f..B",
        "BBBBHBBBBBBBBBBBBBBBBBBB",
        "B...H..................B",
        "B...H........L.........B",
        "B...H..................B",
        "B...H.......n..........B",
        "BBBBBBBBBBBBBBBBBBBHBBBB",
        "B..................H...B",
        "B..................H...B",
        "B..................H...B",
        "B.........^^.......H...B",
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
        "B..Di.S............H...B",
        "BBBBBBBBBBBBBBBBBBBBBBBB",
        "BBBBBBBBBBBBBBBBBBBBBBBB",
    ], anchors={
        "D": Door(14, level("ember_pool")),
        # Its three ways are signed: this one here, the others beside the doors their rooms attach.
        "i": signpost(SIGNS["ember_pool"]),
        "W": [WARP, Decor("KindDecor24", [("KeyRed", 120), ("KeyGreen", 200), ("KeyBlue", 255)], dy=-20)],
        "z": Thing("KindCameraZone", [("KeyCamZoom", 0.85), ("KeyCamFollowX", True), ("KeyCamFollowY", True),
                                      ("KeyCamMinY", 360), ("KeyCamSmoothA", 0.1), ("KeyCamSmoothB", 0.1),
                                      # the zone's box: the game reads its size from these, not the object's
                                      ("KeyBoxWidth", 64 * 22), ("KeyBoxHeight", 64 * 7)],
                   w=22, h=7),
        "f": prop(P_FLAG, 57),
        "L": Prop(P_LANTERN, [("KeyDepth", 45.0)], align="ceiling"),
        "n": note(7),
        "m": gift(),
        "c": CHECKPOINT,
        # Kestrel shows up by the station to a player who warps in once the lookout has marked the
        # road (the level setup keeps him only at that story point).
        "k": Thing("KindScriptedNpc", [("KeyScriptedScript", 1005), ("KeyScriptedRange", 200)]),
        "p": Foe("KindRailTurret", [("KeyRailTurretPointAX", 448), ("KeyRailTurretPointAY", 1376), ("KeyRailTurretPointBX", 1088),
                                ("KeyRailTurretPointBY", 1376)]),
        "s": Prop(P_SAW, [("KeyDepth", 56.0), ("KeyRotating", True), ("KeyRotationSpeed", 4.0)], align="centre"),
    })
