"""Gun Gallery: the old range behind the crawler den's far pocket, where a player with his first gun meets
the gunners each at its post. From the landing by the door a step leads down into a low passage under a
heavy roof, where the swivel cannon turns its long gun from side to side: no jump clears its shots, so
a player walks in while it fires the other way (the step keeps its shots off the landing). At the
passage's end a ladder climbs to a metal walkway over a sunken floor, where the armoured rifleman paces
(its armour sends shots up): a gap in the walkway lets a player land on its head. Past the walkway a
rim looks down into a hollow, where the shell lobber lobs at whoever leaps it (a shot down from the rim
reaches it closed). Steps go down to the far floor, where the rail turret rides its rail, and past it
two pillars stand in the volleys of the mounted cannon against the far wall, which guards the health.
[192] door -> crawler_den."""

from levelkit import Door, Foe, Room
from rooms import Attach
from rooms._shared import CHECKPOINT, PARALLAX, gift, level

NAME = level("gun_gallery")
MAP_PLACE = (666, 181)
# The way in: a door in the den's far pocket.
ATTACH = [Attach(level("crawler_den"), 53, 13, Door(192, NAME))]

FLOOR_ROW = 12  # the passage's and the far floor's row; their floor's top is at 64 * 13
SWIVEL_LIFT = -8  # the swivel cannon's mount stands on the floor's top
RAIL_LIFT = -4  # the rail turret's carriage stands on the floor's top
RAIL_Y = 64 * FLOOR_ROW + 32 + RAIL_LIFT
RAIL_START = 64 * 47 + 32
RAIL_END = RAIL_START + 192  # three cells of rail, reached in whole steps, short of the first pillar
CANNON_SHIFT = 8  # the mounted cannon's base against the right wall
FIRE_LEFT = 270  # degrees
RIFLEMAN_BEAT = 320  # units each side of where it stands: the sunken floor from wall to wall

ROWS = [
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBB..................................BB",
    "BBBBBBBBBBBBBBBBBBBBBB..................................BB",
    "BB.......BBBBBBBBBBBBB..................................BB",
    "BB.......BBBBBBBBBBBBB..................................BB",
    "BB.......BBBBBBBBBBBBB..................................BB",
    "BB.......BBBBBBBBBBBBB..................................BB",
    "BB.......BBBBBBBBBBBBB..................................BB",
    "BB.......BBBBBBBBBBBBBH_____..____HBBB...HB.............BB",
    "BB.DS.c...............H...........HBBB...HBB............BB",
    "BBBBBBBB..............H...........HBBB...HBBB......B.B..BB",
    "BBBBBBBBB.......G.....H...........HBBB.L.HBBB..t...B.BhMBB",
    "BBBBBBBBBBBBBBBBBBBBBBB...........HBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBB.....R.....HBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
]

# Where a player meets each foe and the health: the passage short of the swivel cannon, the walkway over
# the rifleman, the sunken floor, the rim over the lobber, the hollow's floor, by the rail turret and
# between the pillars, and the health by the cannon.
REQUIRED = [(13, FLOOR_ROW), (26, 8), (31, 14), (37, 8), (40, 12), (46, FLOOR_ROW), (52, FLOOR_ROW),
            (54, FLOOR_ROW)]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="gallery", text_b="guns", rows=ROWS, anchors={
        "D": Door(192, level("crawler_den")),
        "c": CHECKPOINT,
        "h": gift(kind=2),
        "G": Foe("KindSwivelCannon", dy=SWIVEL_LIFT),
        "L": Foe("KindShellLobber"),
        "R": Foe("KindPatrolRifleman", [("KeyRange", RIFLEMAN_BEAT)]),
        "t": Foe("KindRailTurret", [("KeyRailTurretPointAX", RAIL_START), ("KeyRailTurretPointAY", RAIL_Y),
                                ("KeyRailTurretPointBX", RAIL_END), ("KeyRailTurretPointBY", RAIL_Y)], dy=RAIL_LIFT),
        "M": Foe("KindMountedCannon", [("KeyMountedCannonAngle", FIRE_LEFT)], dx=CANNON_SHIFT),
    })
