"""Ember Pool: a cavern round a pool of molten ember, crossed on planks between its two vents. On the
west bank the way back to Spike Gully and a checkpoint; on the east bank, behind a rock lip at the
pool's rim, a shield walker's beat and the door down to the Lower Caverns; a ladder there climbs past the pump house's ledge (the
Dry Canal's door) to the high gallery (the Old Tower's door), and the pump house's low room at the
ladder's foot holds the Switch Works' door. A signpost stands two cells from each way.
[13] left edge -> spike_gully, [15] door -> lower_caverns; old_tower.py and switch_works.py attach their
doors here, named_rooms.py hangs the dry canal's (HOSTS)."""

from levelkit import Decor, Door, Exit, Foe, Obj, Prop, Room, Thing
from rooms._layout_kit import PALETTE, signpost
from rooms._shared import CHECKPOINT, NAMES, P_LAVAFALL, P_SHIMMER, PARALLAX, RANDOM_FOE, VENT, level, note
from rooms.room_layouts import SIGNS

NAME = level("ember_pool")
MAP_PLACE = (260, 98)

# The other modules' doors stand in cells ROWS keeps free, each two columns from its signpost: the old
# tower's on the gallery (52, 7), the dry canal's on the pump house's ledge (53, 12; its signpost comes
# with it), the switch works' in the low room (53, 16).
ROWS = [
    "########################################################",
    "########################################################",
    "########################################################",
    "########################################################",
    "#.....................a.....?.....a....................#",
    "#......................................................#",
    "#......................................................#",
    "#...............................................H.o....#",
    "#...............................................H#######",
    "#...............................................H#######",
    "#..........................................n....H.r..j.#",
    "#.......................................=======.H......#",
    "#...........................e...................H......#",
    "#...............................................H#######",
    "X........................===....................Hp.G..p#",
    ":..................===..........===.............Hp....p#",
    ":.xS.c.........V......................V#|.s.|E.zH..w...#",
    "################~~~~~~~~~~~~~~~~~~~~~~##################",
    "################~~~~~~~~~~~~~~~~~~~~~~##################",
    "########################################################",
]


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="pool", text_b="lava", rows=ROWS, anchors={
        "X": Exit(13, level("spike_gully"), side=1),
        "E": Door(15, level("lower_caverns")),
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
        # The pump house: pipes, a grate and a gauge on its walls, its panel lit.
        "p": PALETTE["p"],
        "G": PALETTE["G"],
        "j": PALETTE["j"],
        "r": PALETTE["r"],
        # The signposts: each stands two cells from the way it names.
        "x": signpost(SIGNS["spike_gully"]),
        "z": signpost(SIGNS["lower_caverns"]),
        "o": signpost(SIGNS["old_tower"]),
        "w": signpost(SIGNS["switch_works"]),
    })


def finish(room):
    """A prop that pauses now and then, shimmering over the pool."""
    room.add(Obj("scenery", P_SHIMMER, 16 * 16, 16 * 17 - 4, 200, 1, [(room.names.KeyDepth, 52.0)]))
