"""Gun Gallery: a low hall behind the crawler den's far end where the gunners stand in a row: a swivel
cannon turning its long gun from side to side, a shell lobber, an armoured rifleman on patrol, a
turret riding a rail on the floor and, against the far wall, a mounted cannon that sends its volleys
down the whole hall.
[192] door -> crawler_den."""

from levelkit import Door, Foe, Room
from rooms import Attach
from rooms._shared import CHECKPOINT, PARALLAX, gift, level

NAME = level("gun_gallery")
MAP_PLACE = (676, 206)
# The way in: a door in the den's far pocket.
ATTACH = [Attach(level("crawler_den"), 53, 13, Door(192, NAME))]

FLOOR_ROW = 12  # the row the player walks in; the floor's top is at 64 * 13
SWIVEL_LIFT = -8  # the swivel cannon's mount stands on the floor's top
RAIL_LIFT = -4  # the rail turret's carriage stands on the floor's top
RAIL_Y = 64 * FLOOR_ROW + 32 + RAIL_LIFT
RAIL_START = 64 * 35 + 32
RAIL_END = RAIL_START + 192  # three cells of rail, reached in whole steps
CANNON_SHIFT = 8  # the mounted cannon's base against the right wall
FIRE_LEFT = 270  # degrees

ROWS = [
    "################################################",
    "################################################",
    "################################################",
    "################################################",
    "################################################",
    "##............................................##",
    "##............................................##",
    "##............................................##",
    "##............................................##",
    "##............................................##",
    "##............................................##",
    "##............................................##",
    "##.D.Sc....G.....L........R...h....t.........M##",
    "################################################",
    "################################################",
    "################################################",
]

# A floor cell by each foe: the reach check proves a player can stand there and fight it.
REQUIRED = [(10, FLOOR_ROW), (16, FLOOR_ROW), (25, FLOOR_ROW), (34, FLOOR_ROW), (44, FLOOR_ROW)]


def room():
    return Room(NAME, theme="ruin", parallax=PARALLAX["ruin"], text_a="gallery", text_b="guns", rows=ROWS, anchors={
        "D": Door(192, level("crawler_den")),
        "c": CHECKPOINT,
        "h": gift(kind=2),
        "G": Foe("KindSwivelCannon", dy=SWIVEL_LIFT),
        "L": Foe("KindShellLobber"),
        "R": Foe("KindPatrolRifleman"),
        "t": Foe("KindRailTurret", [("KeyRailTurretPointAX", RAIL_START), ("KeyRailTurretPointAY", RAIL_Y),
                                ("KeyRailTurretPointBX", RAIL_END), ("KeyRailTurretPointBY", RAIL_Y)], dy=RAIL_LIFT),
        "M": Foe("KindMountedCannon", [("KeyMountedCannonAngle", FIRE_LEFT)], dx=CANNON_SHIFT),
    })
