"""Ember Pool: a hazard pool and a ladder climb.
[13] left edge -> spike_gully, [15] door -> lower_caverns; old_tower attaches its door [14] here."""

from levelkit import Decor, Door, Exit, Foe, Obj, Prop, Room, Thing
from rooms._shared import CHECKPOINT, NAMES, P_LAVAFALL, P_SHIMMER, PARALLAX, RANDOM_FOE, VENT, level, note

NAME = level("ember_pool")
MAP_PLACE = (260, 98)


def room():
    return Room(NAME, theme="cave", parallax=PARALLAX["cave"], text_a="pool", text_b="lava", rows=[
        "########################################################",
        "########################################################",
        "########################################################",
        "########################################################",
        "#.....................a.....?.....a....................#",
        "#......................................................#",
        "#......................................................#",
        "#......................................................#",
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
    })


def finish(room):
    """A prop that pauses now and then, shimmering over the pool."""
    room.add(Obj("scenery", P_SHIMMER, 16 * 16, 16 * 17 - 4, 200, 1, [(room.names.KeyDepth, 52.0)]))
