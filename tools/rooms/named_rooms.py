"""The levels the game names (story objectives and their second names, warp destinations, the rooms its
level scripts, dialogue and capsule send a player to) that the demo only passes through: one small
room each, built from the table below. A room with a layout in room_layouts.py is drawn from it: its
slots take the door back to the room it hangs from, a door to each room that hangs from it (with a
signpost naming that room), and what stands in it (a character with the story's script, the capsule, a
hazard, ...). A room without one is a plain hall: the door back, the start cell beside it, the onward
doors, then what stands in it. The tree hangs from a few rooms of the world (HOSTS) and every room of it
is reached through doors from the camp, no room with more than three onward doors.

Rooms whose level set-up moves the story on (the shrine, the canal gate, the archive, the turret yard,
the warden's hall) hang past the rooms of the steps before theirs, and the story opens each only from its
point in the story (src/names/StoryRooms.inc); tools/check_story.py checks the order.
"""

import heapq

from levelkit import Door, Foe, Room, Thing
from rooms import Attach
from rooms._layout_kit import fill, signpost
from rooms._shared import CHECKPOINT, PARALLAX, WARP, cast_look, checkpoint_left, gift, level, stands
from rooms.room_layouts import LAYOUTS, SIGNS

CELL = 64            # world units per cell
PIXEL = 4            # world units per map pixel
DOOR_STEP = 3        # columns between two doors
FIRST_DOOR = 6       # the first onward door's column
MAP_GAP = 2          # free map cells around each room on the area map
FIRST_ENTRY = 300    # entry ids of this tree's doors count up from here
LETTERS = "abcefgijklmnopqrtuwxyzACEFGIJKLMNOPQRTUVWXYZ0123456789$%&*+-/;<>?@"
# A room whose story step a player may quit in keeps a checkpoint where he comes in, so that the
# continue starts him there: this many columns right of the back door, one past the start cell.
BY_THE_DOOR = 2
# A room without onward doors puts its first thing (the capsule, two columns wide) this many columns
# right of the back door, as GeneratedRoom._thing_columns places it.
FIRST_THING = 2 + DOOR_STEP
UNDER_THE_CAPSULE = FIRST_THING + 1


def talker(look, script=0, proximity=0, radius=0, stretches=(), dx=0):
    """A character who keeps to his spot (`dx` map pixels right of his cell) and runs `script` (none: 0)
    when the player talks to him. `stretches` are the (first, last) story beats over which he stands
    there, one copy of him for each (none: the whole story); the world's speaker check proves he stands
    nowhere else meanwhile."""
    def stand(c, r):
        return CELL * c + PIXEL * dx

    props = [("KeyTalkLook", look), ("KeyTalkAnimRate", 3), ("KeyTalkScriptCount", 1 if script else 0)]
    props += [("KeyTalkScript1", script)] if script else []
    props += [("KeyTalkWaypoint1X", stand), ("KeyTalkWaypoint2X", stand), ("KeyTalkWaypoint3X", stand),
              ("KeyTalkPose1", 0), ("KeyTalkPose2", 2), ("KeyTalkPose3", 0)]
    if proximity:
        props += [("KeyTalkProximityScript", proximity), ("KeyTalkProximityRange", radius)]
    if not stretches:
        return Thing("KindTalkingNpc", props, dx=dx)
    return [Thing("KindTalkingNpc", props + stands(first, last), dx=dx) for first, last in stretches]


def simple(script, proximity=0, radius=160):
    """A character who stands still; with `proximity` he speaks up when the player comes near."""
    props = [("KeySimpleScriptCount", 1), ("KeySimpleScript1", script),
             ("KeySimpleAnchorX", lambda c, r: CELL * c), ("KeySimpleAnchorY", lambda c, r: CELL * r)]
    if proximity:
        props += [("KeySimpleProximityScript", proximity), ("KeySimpleProximityRange", radius)]
    return Thing("KindSimpleNpc", props)


def scripted(script, reach=200):
    return Thing("KindScriptedNpc", [("KeyScriptedScript", script), ("KeyScriptedRange", reach)])


def trigger(script):
    """A stone that runs `script` when the player comes near."""
    return Thing("KindScriptTrigger", [("KeyTriggerScript", -1), ("KeyTriggerProximityScript", script),
                                       ("KeyTriggerStyle", 1)], dx=-8, w=1.5)


# The capsule (128 x 144 units in play) stands on the floor: a player boards it from its foot.
CAPSULE = Thing("KindLiftPlatform", w=2, h=2.25, dy=-20)
# The lift's machine: its beams run sideways only, and the landings' set-up puts it this many units below or
# above its path's centre (the floor's or the catwalk's height, room_layouts.py's LIFT_LOW and LIFT_HIGH).
LIFT_TRAVEL = 192
LIFT_BEAM = Thing("KindLargeInteractiveObjectB", [("KeyLiftMode", 1), ("KeyLiftBeamUp", False),
                                                  ("KeyLiftBeamDown", False), ("KeyLiftRange", LIFT_TRAVEL)])
# The switch on the shaft's rock face: a shot at it sinks the ascent's floor.
SHAFT_SWITCH = Thing("KindChannelSwitch")
FOE = Foe("KindSwarmHopper", [("KeyRange", 128), ("KeySpeed", 1.0)])
# A barrier hung under a ceiling that shuts the five cells below it until a lever of its channel (0) lifts it.
GANTRY_BARRIER = Thing("KindExtendingBarrier", [("KeyBarrierOrientation", 3), ("KeyBarrierMaxLength", 320),
                                                ("KeyBarrierChannel", 0), ("KeyBarrierExtended", True)],
                       dx=4, w=0.5, h=5)


UNLINKED = "-"  # the parent of a table row that gets no room: its entry id stays taken


class Spec:
    """One room of the table: its level stem, the room it hangs from and what stands in it."""

    def __init__(self, stem, parent, things=(), theme="cave", height=12, width=0, first=2, effect=None,
                 ceiling=(), checkpoint=None):
        self.stem, self.parent, self.things, self.theme = stem, parent, list(things), theme
        self.height, self.width, self.first, self.effect, self.ceiling = height, width, first, effect, list(ceiling)
        # Where a checkpoint stands, so that a save made in the room continues in it: True puts it under
        # the door back, where a player who comes in stands; a number puts it that many columns right of
        # the back door, on the floor; None leaves the room without one.
        self.checkpoint = checkpoint


# Rooms of the world the tree hangs from: (host level, column, row of the door's cell[, column of the
# signpost beside it, on the door's floor, where the host has more than two ways]).
HOSTS = {
    # The hollow's hermit sends the player on to her room: its door stands past her, on her landing.
    "hermit_room": ("hermit_hollow", 28, 8),
    # The terminal, where the camp's elder sends the player first, opens off the cellar under the hollow's
    # near end.
    "terminal": ("hermit_hollow", 4, 15),
    "market_stall": ("camp_market", 31, 20),
    "lift_low": ("lift_hall", 40, 21, 38),
    "tower_stair": ("old_tower", 14, 26, 12),
    # The dry canal opens off the ember pool's pump house, on the ledge over its low room.
    "dry_canal": ("ember_pool", 53, 12, 51),
    "fog_hall": ("beam_hall", 59, 14),
}

# The passers-by of the detour (the stranger, the drifter) keep away while the story gathers the camp's
# people there (Marrow, Tinker Jo and Tally until the flight; Old Brann, Tally and Sera at the dawn), so
# that those who speak for the story stand apart.
AWAY_FROM_THE_DETOUR_DAYS = [("SentUpTheWatchtower", "BeamGuardianDefeated"), ("SentToTheFirstWarp", "StoryEnded")]

# While the story is at the lift Tally waits beside Tinker Jo's bench, this many map pixels right of him,
# so that each one's words hang from him.
TALLY_BESIDE_JO = 24

L = cast_look  # the look that shows a character (src/dialogue/CastLooks.h)

TABLE = [
    # The early story, past the hermit's hollow: the hermit's room, where the first save continues. The
    # rooms hang in the story's order, at most three onward doors a room: the hermit's room leads to the
    # watchtower, the workshop and the detour; the detour's far rooms to the crossing and the launch pad.
    # Foreman Hask greets a player the hermit sends (script 132, the step of story 2); the lamplighter
    # tends the failing lamps (1017) until the set-up gives him his thanks at the end, but for the days he
    # waits at the turret yard's gate.
    Spec("hermit_room", None, [talker(L("ForemanHask"), 132, proximity=132, radius=160),
                               talker(L("Lamplighter"), 1017, stretches=[("NewGame", "SentBackThroughTheTunnels"),
                                                                         ("TurretYardPassed", "StoryEnded")])],
         height=15, checkpoint=BY_THE_DOOR),
    # Wick scolds Pip by the terminal from the day the story sends the player there until it sends him on
    # through the detour (reaching the terminal is the step of story 1), and speaks up as the player comes
    # near (138); Pip, up on the blocks beside him, is the one he finds to scold, and her words hang by his.
    Spec("terminal", None, [talker(L("Wick"), 138, proximity=138, radius=200,
                                   stretches=[("SentToTheTerminal", "SentToTheHermit")]),
                            talker(L("Pip"), stretches=[("SentToTheTerminal", "SentToTheHermit")]),
                            talker(L("Sentry"), 13), talker(L("Miner"), 14)]),
    # Old Mother Rue by her pot (208); the chandler tells of the lamps' names as a player comes in (246)
    # and again when he talks (900).
    Spec("lantern_room", "detour_far", [talker(L("OldMotherRue"), 208, proximity=208, radius=160),
                                        talker(L("Chandler"), 900, proximity=246, radius=160)]),
    # Wick, but on the days he scolds Pip by the terminal and the days he keeps the turret yard. His stone
    # past him speaks up as the player comes back after the landing (script 412, the step of story 13): the
    # soot brushed off, the story sends him on to the swarm hall.
    Spec("watchtower", "hermit_room", [talker(L("Wick"), 1010, proximity=1010, radius=160,
                                              stretches=[("NewGame", "NewGame"),
                                                         ("SentThroughTheDetour", "SentBackThroughTheTunnels"),
                                                         ("HiveQueenDefeated", "StoryEnded")]),
                                       Thing("KindElevator", w=3, dy=12), trigger(412)], checkpoint=BY_THE_DOOR),
    # Old Brann opens the gate onward at story 30 (script 1001) and waits for the dawn with Tally and
    # Sera on the morning after the mountain shook (1002, which he starts as the player comes near; Tally's
    # own talk then is 1018). Tally waits here while the story is at the lift, where the map sends the
    # player then: her talk marks the workshop (77, the step of story 6). Tinker Jo works at his bench early
    # in the story (1009).
    # Its checkpoint stands past everyone, at the far end: only a player who walks on past them saves there.
    Spec("detour", "hermit_room", [
        talker(L("OldBrann"), 1001, stretches=[("SentBackThroughTheTunnels", "SentBackThroughTheTunnels")]) +
        talker(L("OldBrann"), 1002, proximity=1002, radius=200, stretches=[("MountainShook", "MountainShook")]),
        talker(L("TinkerJo"), 1009, stretches=[("NewGame", "RepairingTheLaunchPad")]) +
        talker(L("Tally"), 77, stretches=[("WardenHallCleared", "SentToTheLaunchPad")], dx=TALLY_BESIDE_JO) +
        talker(L("Tally"), 1018, stretches=[("MountainShook", "MountainShook")]),
        [Thing("KindShootableNpc")] + talker(L("LookoutSera"), stretches=[("MountainShook", "MountainShook")]),
        talker(L("Stranger"), 57, stretches=AWAY_FROM_THE_DETOUR_DAYS), talker(L("LittleFen"), 171), CHECKPOINT,
        talker(L("Drifter"), 2003, stretches=AWAY_FROM_THE_DETOUR_DAYS)]),
    Spec("old_mine", "capture", [Thing("KindDropEntrance", w=2), FOE]),
    # Old Brann waits by the hermit's door only while the story sends the player to the workshop (22).
    # The twins quarrel side by side: Wren starts it (222), and Lark answers from where she stands. Dorran,
    # who keeps the bridge, is here the day the map sends the player here: his talk of the bridge marks the
    # crossing to the launch pad (60, the step of story 7).
    Spec("workshop", "hermit_room", [talker(L("OldBrann"), 22, stretches=[("SentToTheWorkshop", "SentToTheWorkshop")]),
                                     trigger(211), trigger(212), trigger(213), talker(L("TwinLark")),
                                     talker(L("TwinWren"), 222),
                                     talker(L("Dorran"), 60, stretches=[("SentToTheWorkshop", "SentToTheWorkshop")])]),
    # Old Brann stands by the capsule while the story is at the lift (his script's stretch), but for the
    # day he waits in the workshop: his talk is what opens it.
    Spec("launch_pad", "crossing_night", [CAPSULE, talker(L("OldBrann"), 22,
                                                           stretches=[("WardenHallCleared", "WardenHallCleared"),
                                                                      ("SentToTheLaunchPad", "RepairingTheLaunchPad")])],
         height=14, checkpoint=BY_THE_DOOR),
    Spec("hermit_cave", "detour_far", [scripted(209)]),
    Spec("hermit_path", "detour_far", [trigger(210)]),
    Spec("warp_0", "capture", [WARP]),
    # The capsule's flight and the warp destinations it opens. They hang from the hermit's room, not from
    # the launch pad: entering the pad during the flight's beats puts the story back to the boarding, so
    # no way back to them passes through it.
    # Its checkpoint stands under the capsule's far half, where the flight sets the player down.
    # Foreman Hask (look 24) greets the landing by the door, drawn where he talks; the set-up takes him out
    # once the landing is past.
    # A miner by the tunnel warns of what comes down it (217); the gunsmith has no gun to spare (218); the
    # whistler shows how the lift is called as a player comes near (620) and again when he talks (621).
    Spec("launch_bay", "crossing_night", [CAPSULE, talker(L("ForemanHask"), 220, proximity=220, radius=160),
                                          talker(L("Miner"), 217), talker(L("GunsmithOde"), 218),
                                          talker(L("Whistler"), 621, proximity=620, radius=160)],
         height=14, checkpoint=UNDER_THE_CAPSULE),
    Spec("warp_1", "crossing_night", [WARP]),
    Spec("warp_2", "capture", [WARP]),
    # The stone's words (script 1000) are the level set-up's to give, at their one story value: Old Brann,
    # waiting beside it that day, greets the player back.
    Spec("warp_3", "cellar", [WARP, trigger(-1), talker(L("OldBrann"), stretches=[("ForgeGuardianDefeated",
                                                                                    "ForgeGuardianDefeated")])],
         checkpoint=True),
    # Past the detour.
    Spec("detour_far", "detour", []),
    Spec("crossing_night", "detour", [], theme="outdoor"),
    Spec("capture", "detour", []),
    # Under the old mine: the sinkhole (its drop entrance lets the player sink in from above) and the
    # cellar the mine's drop entrance leads to.
    Spec("sinkhole_deep", "old_mine", [Thing("KindDropEntrance", w=2)], width=20),
    Spec("cellar", "old_mine", [], width=20),
    Spec("brood_hall", "old_mine", [FOE], height=14),
    Spec("brood_pit", "brood_hall", [FOE], height=14),
    Spec("spring_levers", "brood_hall", [Thing("KindLeverPanel")]),
    Spec("still_room", "cellar", []),
    # The workshop's far rooms: the story moves on in them, so they wait past the early rooms.
    # Marrow shows up by the hatch where Old Brann waits, and he sends the player on to the forge's warden
    # (story 24 to 25); he and Tally stand there that day only. Little Rook finds a glow-worm by the
    # statue and Pip claims it (script 238).
    Spec("upper_ruins", "workshop", [scripted(442), talker(L("OldBrann"), 243, stretches=[("CrusherDefeated",
                                                                                          "CrusherDefeated")]),
                                     talker(L("Tally"), 242, stretches=[("CrusherDefeated", "CrusherDefeated")]),
                                     talker(L("LittleRook"), 238), talker(L("Pip"))], theme="ruin", checkpoint=True),
    # Kestrel shows up to a player who has beaten the gate boss (the level setup keeps him only then).
    Spec("reactor", "warden_hall", [scripted(678), Thing("KindPlayerWatcher"), trigger(674)], checkpoint=BY_THE_DOOR),
    # Sera, Old Brann and Tally see the far camp's smoke (1007) on the day the archive is reached (its
    # arrival is that step, so they stand there from the step before).
    Spec("archive", "reactor", [talker(L("LookoutSera"), 1007, stretches=[("DeepGuardianDefeated", "InTheArchive")]),
                                talker(L("OldBrann"), stretches=[("DeepGuardianDefeated", "InTheArchive")]),
                                talker(L("Tally"), stretches=[("DeepGuardianDefeated", "InTheArchive")])],
         checkpoint=BY_THE_DOOR),
    # The lever by the door lifts the barrier at the ladder's head, over the way onto the gantry and the
    # coins on it (the warden's reset after the fight lifts it too).
    Spec("warden_hall", "workshop", [talker(L("Miner"), 53), Thing("KindLeverPanel", [("KeyLeverChannel", 0)]), FOE,
                                     GANTRY_BARRIER, gift()], checkpoint=BY_THE_DOOR),
    # At the shaft's head the lamplighter's stone tells of the wind below (script 248); a hopper of the hive
    # below keeps the rim, and a shot at the switch on the rock face sinks the floor down the shaft.
    Spec("ascent", "warden_hall", [trigger(248), FOE, SHAFT_SWITCH]),
    Spec("shrine", "workshop", [trigger(1020)]),
    # Wick keeps the yard past his turret's warning (890); on the days of the warning and the send-off he and
    # the lamplighter stand by the turret at the far end, where their words hang (670, 671). The yard's
    # arrival is the warning's step, so they stand there from the step before.
    Spec("turret_yard", "warden_hall", [talker(L("Wick"), 890, stretches=[("TurretYardPassed", "HiveQueenFightStarted")]),
                                        talker(L("Lamplighter"), stretches=[("FirstGateOpened", "TurretKeeperWarned")]),
                                        talker(L("Wick"), stretches=[("FirstGateOpened", "TurretKeeperWarned")])],
         width=64, height=11, checkpoint=True),
    # The shaft's second name: nothing sends a player there (the shaft's head leads down to the encounter).
    Spec("ascent_b", UNLINKED, []),
    # The boss rooms' second names: nothing in the game sends a player to them, so they get no map (an
    # arena's box without its arena would start its boss's fight). They keep their place in the table,
    # so that the entry ids of the rooms after them stay as they are.
    Spec("swarm_hall_b", UNLINKED, []),
    Spec("gatehouse_b", UNLINKED, []),
    Spec("forge_boss_b", UNLINKED, []),
    Spec("gate_boss_b", UNLINKED, []),
    Spec("beam_boss_b", UNLINKED, []),
    Spec("deep_boss_b", UNLINKED, [talker(L("TinkerJo"), 1009)]),
    Spec("core_boss_b", UNLINKED, []),
    Spec("final_boss_b", UNLINKED, []),
    Spec("encounter_b", UNLINKED, []),
    Spec("descent_b", UNLINKED, []),
    # Off the camp market: the stall and the cellar below it. The ferryman (look 40) and the fisher by the
    # water: the ferryman's first talk (script 801) gives the fisher's words from the character of look
    # 41, so the fisher has that look.
    # A miner tells a player new to the deep mine its first rule as he comes near (500) and when he talks (901).
    Spec("market_stall", None, [Thing("KindNpcShop"), trigger(402), talker(L("Miner"), 901, proximity=500, radius=160),
                                 talker(L("Baker"), 800), talker(L("Ferryman"), 801), talker(L("Fisher"), 802)]),
    Spec("market_cellar", "market_stall", [Thing("KindNpcShop")]),
    # Off the lift hall: the lift's two landings. A touch of the lift's beam sends a player back to his
    # checkpoint: each landing keeps one at its door, so that he tries again from there.
    Spec("lift_low", None, [LIFT_BEAM, FOE], checkpoint=True),
    Spec("lift_high", "lift_low", [LIFT_BEAM, FOE], checkpoint=True),
    # Up the old tower.
    Spec("tower_stair", None, [], theme="ruin"),
    Spec("tower_roof", "tower_stair", [], theme="outdoor"),
    Spec("tower_office", "tower_stair", [talker(L("GuideStone"), 655), trigger(610)], theme="ruin"),
    Spec("warp_4", "tower_stair", [WARP], theme="ruin"),
    # The canal, off the ember pool.
    Spec("dry_canal", None, [], theme="outdoor"),
    # The lock's turning chain sweeps the basin a player crosses to the health left on the far bank.
    Spec("canal_lock", "dry_canal", [Thing("KindMovingHazard", w=2, h=2), gift(2)], theme="outdoor"),
    # The hermit sits by the fire once she has sent the player through the detour, until the gatehouse
    # switch is found (225); a villager passing on the road (830); an echo in the stone up the steps (866).
    Spec("canal_house", "dry_canal", [talker(L("HermitOda"), 225, stretches=[("SentThroughTheDetour",
                                                                               "SentForTheGatehouseSwitch")]),
                                      talker(L("Villager"), 830), trigger(866)], theme="ruin"),
    Spec("canal_end", "canal_gate", [], theme="outdoor"),
    Spec("canal_gate", "dry_canal", [], theme="outdoor"),
    # Past the beam hall: the fog halls and the far lands beyond them.
    Spec("fog_hall", None, [], effect=2),
    Spec("fog_deep", "fog_hall", [], effect=3),
    # The stone's words (script 1004) are the level set-up's to give, at their one story value: Tally, waiting
    # beside it that day, feels the mountain shake.
    Spec("warp_5", "fog_deep", [WARP, trigger(-1), talker(L("Tally"), stretches=[("BeamGuardianDefeated",
                                                                                   "BeamGuardianDefeated")])],
         checkpoint=BY_THE_DOOR),
    Spec("vault_hall", "fog_hall", [FOE, trigger(526), trigger(528), trigger(531), trigger(532)], theme="ruin"),
    Spec("ash_field", "fog_hall", [Thing("KindDebrisHazard", w=2, h=2)], theme="outdoor"),
    Spec("flooded_vault", "vault_hall", [], theme="ruin"),
    # The cistern's crushing column stands over the way to the coins kept at its far end: a player times it.
    Spec("vault_cistern", "vault_hall", [Thing("KindDeadlyColumn", w=1, h=4, dy=-48), gift()], theme="ruin"),
    Spec("vault_office", "vault_hall", [talker(L("GuideStone"), 660)], theme="ruin"),
    Spec("glass_works", "ash_field", [Thing("KindLoopingProp"), Thing("KindDecoration"),
                                      Thing("KindAnimatedDecoration"),
                                      Thing("KindTouchHazard", w=2)], theme="ruin"),
    Spec("glass_kiln", "ash_field", [], theme="ruin"),
    Spec("kiln_office", "ash_field", [talker(L("GuideStone"), 771)], theme="ruin"),
    Spec("sky_dock", "glass_works", [], theme="outdoor"),
    Spec("sky_mast", "sky_dock", [], theme="outdoor"),
    Spec("sky_hold", "sky_dock", [], theme="outdoor"),
    Spec("citadel", "sky_dock", [], theme="ruin"),
    # The split: its platform rides a player across the chasm to the ride's end (room_layouts.py).
    Spec("citadel_split", "citadel", [], theme="ruin"),
    Spec("citadel_split_b", "citadel", [], theme="ruin"),
    Spec("citadel_split_alt", "sky_mast", [], theme="ruin"),
    Spec("citadel_split_b2", "sky_mast", [], theme="ruin"),
    Spec("warp_7", "citadel", [WARP], theme="ruin"),
    Spec("blast_tunnel", "sky_mast", [], height=11),
]


class GeneratedRoom:
    """What a room module holds, for one room of the table."""

    def __init__(self, spec, place, entry, children, attach):
        self.spec, self.MAP_PLACE, self.entry, self.children = spec, place, entry, children
        self.NAME = level(spec.stem)
        self.__name__ = "rooms.named_rooms:" + spec.stem
        self.ATTACH = attach
        # A room with a hand-made layout is drawn from it; the others keep the plain hall below.
        self.layout = LAYOUTS.get(spec.stem)
        if self.layout is not None:
            self.REQUIRED = self._filled().required
            self.LAID_FLOORS = self.layout.laid
            if self.layout.ridden:
                self.ROUTES = [("start", entry[1])]
        else:
            self.REQUIRED = [(c, spec.height - 3) for c in self._thing_columns()]

    def _filled(self):
        parent, entry = self.entry
        doors = [(Door(child_entry, level(child)), child) for child, child_entry in self.children]
        return fill(self.layout, self.spec.stem, Door(entry, parent), doors, self.spec.things, self.spec.checkpoint,
                    SIGNS)

    def _door_columns(self):
        return [self.spec.first + 4 + DOOR_STEP * i for i in range(len(self.children))]

    def _thing_columns(self):
        start = (self._door_columns() or [self.spec.first + 2])[-1] + DOOR_STEP
        return [start + 4 * i for i in range(len(self.spec.things))]

    def height(self):
        return self.layout.height if self.layout is not None else self.spec.height

    def width(self):
        if self.layout is not None:
            return self.layout.width
        columns = [self.spec.first + 2] + self._door_columns() + self._thing_columns()
        return max(self.spec.width, 16, columns[-1] + 4)

    def room(self):
        if self.layout is not None:
            return self._laid_out()
        spec = self.spec
        width, height = self.width(), spec.height
        stand = height - 3
        grid = [["#"] * width] + [["#"] + ["."] * (width - 2) + ["#"] for _ in range(height - 3)]
        grid += [["#"] * width, ["#"] * width]
        anchors = {}
        letters = iter(LETTERS)

        def put(column, what):
            letter = next(letters)
            grid[stand][column] = letter
            anchors[letter] = what

        parent, entry = self.entry
        put(spec.first, Door(entry, parent))
        grid[stand][spec.first + 1] = "S"
        if spec.checkpoint is True:
            put(spec.first + 2, checkpoint_left(2))
        for column, (child, child_entry) in zip(self._door_columns(), self.children):
            put(column, Door(child_entry, level(child)))
        for column, thing in zip(self._thing_columns(), spec.things):
            put(column, thing)
        if spec.checkpoint is not None and spec.checkpoint is not True:
            put(spec.first + spec.checkpoint, CHECKPOINT)
        theme = spec.theme
        return Room(self.NAME, theme=theme, parallax=PARALLAX[theme], text_a=spec.stem.split("_")[0],
                    text_b=spec.stem.split("_")[-1], rows=["".join(r) for r in grid], anchors=anchors,
                    effect_mode=spec.effect)

    def _laid_out(self):
        layout, spec = self.layout, self.spec
        filled = self._filled()
        theme = layout.theme or spec.theme
        effect = layout.effect if layout.effect is not None else spec.effect
        return Room(self.NAME, theme=theme, parallax=PARALLAX[theme], text_a=spec.stem.split("_")[0],
                    text_b=spec.stem.split("_")[-1], rows=filled.rows, anchors=filled.anchors, effect_mode=effect,
                    open_rows=layout.open_rows)

    def finish(self, room):
        """A layout's own dressing; and a small room can come out of the theme's random dressing with a layer
        left bare: a pebble and a mushroom by the back door keep every layer drawn."""
        if self.layout is not None:
            if self.layout.extra_finish:
                self.layout.extra_finish(room)
            _keep_layers_drawn(room, *self.layout.cell("D", self.spec.stem))
        else:
            _keep_layers_drawn(room, self.spec.first + 2, self.spec.height - 3)


def _keep_layers_drawn(room, column, row):
    """Puts a pebble, a mushroom and a firefly by the back door into layers the dressing left bare."""
    for layer, tile in ((6, "pebbles"), (7, "shroom"), (8, "firefly")):
        if not any(any(r) for r in room.layers[layer - 1]):
            room.put(layer, column, row, tile)


def _blocker(place, size, taken):
    """A room of `taken` that a room of `size` at `place` comes within MAP_GAP cells of, or None."""
    x, y = place
    w, h = size
    for room in taken:
        tx, ty, tw, th = room
        if not (x + w + MAP_GAP <= tx or tx + tw + MAP_GAP <= x or y + h + MAP_GAP <= ty or ty + th + MAP_GAP <= y):
            return room
    return None


def _place(size, near, taken, area=(724, 273)):
    """The free place on the area map nearest to `near` (the room it hangs from); of two as near, the
    one of lower column, then of lower row."""
    w, h = size
    taken = list(taken)
    # Nearest first without sorting the whole map: a heap, popped only until a free spot comes.
    spots = [((x - near[0]) ** 2 + (y - near[1]) ** 2, x, y)
             for y in range(MAP_GAP, area[1] - h - MAP_GAP, 2) for x in range(MAP_GAP, area[0] - w - MAP_GAP, 2)]
    heapq.heapify(spots)
    last = None  # the room that blocked the spot before: neighbouring spots mostly meet it too
    while spots:
        _, x, y = heapq.heappop(spots)
        if last is not None and _blocker((x, y), size, [last]):
            continue
        last = _blocker((x, y), size, taken)
        if last is None:
            return (x, y)
    raise ValueError("no free place on the area map for a %d x %d room" % size)


def _parents_first(specs):
    """The table's rooms, each after the room it hangs from (the map places a room below its parent)."""
    done, order, rest = set(), [], list(specs)
    while rest:
        ready = [s for s in rest if s.parent is None or s.parent in done]
        if not ready:
            raise ValueError("rooms hang from no room of the table: %s" % ", ".join(s.stem for s in rest))
        for s in ready:
            done.add(s.stem)
            order.append(s)
        rest = [s for s in rest if s.stem not in done]
    return order


def generated(taken):
    places = dict(taken)
    entries = iter(range(FIRST_ENTRY, FIRST_ENTRY + 10 * len(TABLE)))
    entry_of = {spec.stem: next(entries) for spec in TABLE}
    linked = [spec for spec in TABLE if spec.parent != UNLINKED]
    children = {spec.stem: [] for spec in linked}
    for spec in linked:
        if spec.parent is not None:
            children[spec.parent].append((spec.stem, entry_of[spec.stem]))
    made = []
    for spec in _parents_first(linked):
        attach = []
        if spec.parent is None:
            host, column, row, *sign = HOSTS[spec.stem]
            parent = level(host)
            attach = [Attach(parent, column, row, Door(entry_of[spec.stem], level(spec.stem)))]
            attach += [Attach(parent, c, row, signpost(SIGNS[spec.stem])) for c in sign]
        else:
            parent = level(spec.parent)
        room = GeneratedRoom(spec, None, (parent, entry_of[spec.stem]), children[spec.stem], attach)
        size = (room.width(), room.height())
        near = places[parent]
        room.MAP_PLACE = _place(size, (near[0] + near[2] // 2 - size[0] // 2, near[1] + near[3]), places.values())
        places[room.NAME] = room.MAP_PLACE + size
        made.append(room)
    return made


# The names of the table's rooms that get a map, for the world's checks.
STEMS = [spec.stem for spec in TABLE if spec.parent != UNLINKED]
