"""Mossy Steps: terraces, ladders and ledges. The foe gallery's door stands on the floor by the camp's
edge, the gatehouse's up on the block the ledges lead to, the ladder down the shaft at the block's end
and the way on to Spike Gully at the top of the climb; a signpost stands by each way (the shaft's at
the ladder's head).
[11] left edge -> start, [12] right edge -> spike_gully, [30] shaft down -> lower_caverns; foe_gallery.py
and gatehouse.py attach their doors here."""

from levelkit import Exit, Foe, Room
from rooms._layout_kit import signpost
from rooms._shared import CHECKPOINT, P_BIRD, P_FLAG, P_PINE, P_TREE, PARALLAX, START, gift, level, note, prop
from rooms.room_layouts import SIGNS

NAME = level("mossy_steps")
MAP_PLACE = (136, 98)
# One of the first rooms: its way through asks for no more than a short press of jump.
GENTLE = True
# A new player comes in with no gun: no foe chosen by chance waits here (a large crawler by the entrance
# would kill him); the chance foes begin past the first rooms.
# The checkpoint waits on the high ledge by the way out, far from the hopper's terrace: a continue
# there must not land him within the hopper's reach. The hopper keeps to the floor of the pit between the
# ladders, left of the spikes (foe walls either side of it, as high as it hops): away from the block,
# where a player lands from the terraces and the gatehouse's door and the ladder's head stand, and
# a cell clear of the ladder down.


def room():
    return Room(NAME, theme="outdoor", parallax=PARALLAX["outdoor"], text_a="moss", text_b="steps", rows=[
        "#::::::::::::::::::::::::::::::::::::::::::::::::::::::::::#",
        "#..........................................................#",
        "#..........................................................#",
        "#..........................................................#",
        "#..........................................................#",
        "#................................................n.........Y",
        "#...............................................===........:",
        "#.....................................................c.by.:",
        "#...................................................########",
        "#...................................................########",
        "#................................................===########",
        "#..................:.t...U...V..............f.......########",
        "#...................##########H:...:......H#################",
        "#...................##########H:...:......H#################",
        "#.............======##########H:...:......H#################",
        "E.........m.........##########H:...:......H#################",
        ":........dddd.......##########H:...:......H#################",
        ":.O.S..T.dddd.....X.##########H:.w.:^^....H#################",
        "##############################H#############################",
        "##############################Z#############################",
    ], anchors={
        "E": Exit(11, START, side=1),
        "Y": Exit(12, level("spike_gully"), side=-1),
        "Z": Exit(30, level("lower_caverns"), w=1, h=1, cell="H"),
        "c": CHECKPOINT,
        "n": note(3),
        "m": gift(),
        "t": prop(P_PINE, 38, KeyParallaxX=-0.1, KeyShade=60),
        "T": prop(P_TREE, 44),
        "b": prop(P_BIRD, 57, KeyPingPong=True),
        "f": prop(P_FLAG, 57, KeyStartFrame=3),
        "w": Foe("KindSwarmHopper", [("KeyRange", 192), ("KeySpeed", 1.5)]),
        # The signposts: each stands two cells from the way it names.
        "O": signpost(SIGNS["start"]),
        "X": signpost(SIGNS["foe_gallery"]),
        "U": signpost(SIGNS["gatehouse"]),
        "V": signpost(SIGNS["lower_caverns"]),
        "y": signpost(SIGNS["spike_gully"]),
    })
