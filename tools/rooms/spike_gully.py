"""Spike Gully: a spike pit crossed on a moving platform.
[12] left edge -> mossy_steps, [13] right edge -> ember_pool."""

from levelkit import Exit, Foe, Room, Thing
from rooms._layout_kit import signpost
from rooms._shared import CHECKPOINT, P_TREE2, PARALLAX, THORNS, THORNS_HALF, VENT, level, prop
from rooms.room_layouts import SIGNS

NAME = level("spike_gully")
MAP_PLACE = (196, 102)


def room():
    return Room(NAME, theme="outdoor", parallax=PARALLAX["outdoor"], text_a="gully", text_b="spikes", rows=[
        "#::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::#",
        "#..............................................................#",
        "#..............................................................#",
        "#..............................................................#",
        "#.....................g........................................#",
        "X..............................................................Y",
        ":..............................................................:",
        ":Tq..c.SV...........................................!.F.....!iT:",
        "##########H......................................H##############",
        "##########Ho.........................===...===...H##############",
        "##########H....................###...............H##############",
        "##########H....................###...............H##############",
        "##########H....................###...............H##############",
        "##########H..hk^^^^^^^^^^^^^^^^###^^^^^^^^^^^^^^.H##############",
        "################################################################",
        "################################################################",
    ], anchors={
        "X": Exit(12, level("mossy_steps"), side=1),
        "Y": Exit(13, level("ember_pool"), side=-1),
        "o": Thing("KindOscillatingPlatform", [("KeyOscPointAX", 704), ("KeyOscPointAY", 576),
                                                ("KeyPointBX", 1728), ("KeyPointBY", 576), ("KeyMaxSpeed", 2)],
                   w=3, h=0.5),
        "g": Foe("KindLevelGunner", [("KeyLevelGunnerInterval", 60)]),
        "F": Foe("KindSentry"),
        "T": prop(P_TREE2, 44, KeyParallaxX=-0.05),
        # The signposts of its two edges (the rover run's door brings its own).
        "q": signpost(SIGNS["mossy_steps"]),
        "i": signpost(SIGNS["ember_pool"]),
        "c": CHECKPOINT,
        "V": VENT,
        "h": THORNS,
        "k": THORNS_HALF,
    })
