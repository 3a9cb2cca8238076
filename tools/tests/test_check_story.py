"""Tests of the world's story check: it fails when a map the code names, a placement of a kind or the
start of a script is taken away, when a map is reached by nothing, and when the world lets the story
move out of order (a way to a later room, a character out of his story point, a hub).
Run: python3 -m unittest discover -s tools/tests"""

import copy
import os
import re
import shutil
import sys
import tempfile
import unittest
from unittest import mock

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

import check_story  # noqa: E402

MAPS = os.path.join(os.path.dirname(TOOLS), "content", "maps")


class StoryCheckTest(unittest.TestCase):
    def setUp(self):
        self.content = tempfile.mkdtemp(prefix="story-check-")
        self.maps = os.path.join(self.content, "maps")
        shutil.copytree(MAPS, self.maps)

    def tearDown(self):
        shutil.rmtree(self.content)

    def edit(self, name, change):
        path = os.path.join(self.maps, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        changed = change(text)
        self.assertNotEqual(changed, text, "the edit of %s changed nothing" % name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(changed)

    def test_the_demo_world_passes(self):
        self.assertEqual(check_story.problems(self.content), [])

    def test_each_removal_is_found(self):
        cases = [
            ("a map the warp menu names", lambda: os.remove(os.path.join(self.maps, "warp_3.tmx")),
             "warp_3.tmx: named by"),
            ("the only shield station", lambda: self.edit("reactor.tmx", lambda t: re.sub(
                r'  <object id="\d+" name="ShieldStation"[^\n]*/>\n', "", t)), "kind ShieldStation:"),
            ("the only start of script 1020", lambda: self.edit("shrine.tmx", lambda t: t.replace(
                'value="1020"', 'value="0"')), "script 1020:"),
            ("a map nothing leads to", lambda: shutil.copy(os.path.join(self.maps, "shrine.tmx"),
                                                          os.path.join(self.maps, "nowhere.tmx")),
             "nowhere.tmx: no door"),
        ]
        for what, remove, expected in cases:
            with self.subTest(what):
                self.tearDown()
                self.setUp()
                remove()
                found = check_story.problems(self.content)
                self.assertTrue(any(p.startswith(expected) for p in found), found)



def add_object(name, kind, props):
    """An edit that adds a `kind` object with `props` to the map's first object group."""
    def change(text):
        lines = "".join('    <property name="%s" value="%s"/>\n' % kv for kv in props)
        obj = ('  <object id="9990" name="%s" x="400" y="224" width="16" height="16">\n   <properties>\n%s'
               '   </properties>\n  </object>\n' % (kind, lines))
        return text.replace("</objectgroup>", obj + " </objectgroup>", 1)
    return name, change


class StoryOrderTest(StoryCheckTest):
    """Each break of the story's order, made in a copy of the demo world."""

    def order_problems(self, windows=None):
        maps = check_story.read_maps(self.content)
        return check_story.StoryOrder(maps, windows).problems(exceptions=check_story.read_exceptions())

    def test_a_way_to_a_later_room_is_found(self):
        windows = check_story.door_windows()
        cases = [
            # A door from the camp into the turret yard whose doors the table does not hold shut.
            ("a door to a later room", add_object("start.tmx", "LevelDoor", [("DoorEntryId", 1), ("DoorLevel",
             "turret_yard.tmx")]), {k: v for k, v in windows.items() if k != "turret_yard.tmx"},
             ("turret_yard.tmx: reached at story 0-", "(start > turret_yard), its set-up moves the story to 32")),
            # An exit zone is never shut: one to the archive skips to its story.
            ("an exit to a later room", add_object("hermit_room.tmx", "LevelExitZone", [("ExitEntryId", 1), (
             "ExitLevel", "archive.tmx")]), None, ("archive.tmx: reached at story 0-",
             "> hermit_room > archive (exit)), its set-up moves the story to 64")),
            # The visitor who sends the player to the forge, standing in the camp from the start.
            ("a character out of his story point", add_object("armory.tmx", "ScriptedNpc", [
             ("ScriptedScript", 442), ("ScriptedRange", 200)]), None,
             ("armory.tmx: reached at story 0-", "> armory), script 442 of a character in it moves the "
              "story to 25")),
            # A character the level file keeps to one story value is met only then.
            ("a character kept to one story value", add_object("armory.tmx", "TalkingNpc", [
             ("TalkScriptCount", 1), ("TalkScript1", 442), ("TalkFromStory", 10), ("TalkToStory", 10)]), None,
             ("armory.tmx: reached at story 10 (", "> armory), script 442 of a character in it moves the "
              "story to 25")),
        ]
        for what, (name, change), table, expected in cases:
            with self.subTest(what):
                self.tearDown()
                self.setUp()
                self.edit(name, change)
                found = self.order_problems(table)
                self.assertTrue(any(p.startswith(expected[0]) and p.endswith(expected[1]) for p in found), found)

    def test_the_door_table_is_what_keeps_the_order(self):
        found = self.order_problems(windows={})
        # Set-ups, characters, frame steps, bosses and level objects that move the story: each room's
        # doors are what keep it in order.
        for room in ("turret_yard", "archive", "gatehouse", "upper_ruins", "launch_pad", "core_boss", "final_boss",
                     "encounter"):
            with self.subTest(room):
                self.assertTrue(any(p.startswith(room + ".tmx: reached at story") for p in found), found)

    def test_a_set_up_s_change_of_a_script_is_followed(self):
        maps = check_story.read_maps(self.content)
        # Without the hermit's room's set-up giving the lamplighter his thanks at the story's end, his talk
        # of the failing lamps would be heard then.
        order = check_story.StoryOrder(maps)
        order.changes = {}
        self.assertTrue(any(p.startswith("hermit_room.tmx: reached at story 71") and
                            p.endswith("script 1017 of a character in it speaks of story 0-70")
                            for p in order.problems(exceptions=set())), order.problems(exceptions=set()))
        # A set-up that gives a character a later story's talk is found.
        real = check_story.source

        def hatch_talk_in_the_watchtower(rel):
            text = real(rel)
            return text.replace("n->ScriptIds[0] = 1010;", "n->ScriptIds[0] = 442;") if "watchtower" in rel else text

        with mock.patch.object(check_story, "source", hatch_talk_in_the_watchtower):
            found = check_story.StoryOrder(maps).problems(exceptions=set())
        self.assertTrue(any(p.startswith("watchtower.tmx: reached at story") and
                            p.endswith("script 442 of a character in it moves the story to 25") for p in found), found)

    def test_a_hub_is_found(self):
        doors = "".join('    <object id="%d" name="LevelDoor" x="%d" y="224" width="16" height="16">\n'
                        '   <properties>\n    <property name="DoorEntryId" value="1"/>\n'
                        '    <property name="DoorLevel" value="%s"/>\n   </properties>\n  </object>\n' %
                        (9980 + i, 400 + 64 * i, room) for i, room in enumerate(
                            ["capture.tmx", "crossing_night.tmx", "detour_far.tmx", "lantern_room.tmx"]))
        self.edit("detour.tmx", lambda t: t.replace("</objectgroup>", doors + " </objectgroup>", 1))
        found = self.order_problems()
        self.assertTrue(any(p.startswith("detour.tmx: a hub, 4 doors") for p in found), found)

    def test_a_mended_exception_must_leave_the_list(self):
        maps = check_story.read_maps(self.content)
        found = check_story.StoryOrder(maps).problems(exceptions=check_story.read_exceptions() | {"shrine.tmx | hub"})
        self.assertEqual(found, ["shrine.tmx | hub: listed in story_exceptions.txt but no longer found; take it out"])


class SourceEdits(unittest.TestCase):
    """The demo world's maps, read once, and the game's source with edits made in a copy for the check."""

    @classmethod
    def setUpClass(cls):
        cls.maps = check_story.read_maps(os.path.join(os.path.dirname(MAPS)))

    def with_source(self, edits):
        """The check's source reader with {file: (old text, new text)} replaced in those files."""
        real = check_story.source

        def edited(rel):
            text = real(rel)
            if rel in edits:
                old, new = edits[rel]
                self.assertIn(old, text, rel)
                text = text.replace(old, new, 1)
            return text
        return mock.patch.object(check_story, "source", edited)

    def order_problems(self, edits):
        with self.with_source(edits):
            return check_story.StoryOrder(self.maps).problems(exceptions=set())


class CodeFormTest(SourceEdits):
    """Each form of code that writes the story, fits the doors or opens a warp destination, as a copy of the
    game's own source made to break the story's order in it: the check reads each (none of these was read
    before) and finds the break, or fails naming the file and line it cannot read."""

    def test_a_level_name_is_read_as_the_game_reads_it(self):
        # The game's tests read the same table (tests/level/LevelNameTest.cpp).
        with open(os.path.join(TOOLS, "tests", "fixtures", "level_names.txt"), encoding="utf-8") as f:
            rows = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
        self.assertGreaterEqual(len(rows), 5)
        for written, file in rows:
            self.assertEqual(N.level_file_name(written), file, written)

    def test_each_write_of_the_story_is_read(self):
        shrine, canal = "src/rooms/shrine.cpp", "src/rooms/canal_gate.cpp"
        save = "src/shell/SaveProgress.cpp"
        cases = [
            ("a raise by +=", {shrine: ("p.StoryProgress = StoryBeat::WardenHallCleared;", "p.StoryProgress += 30;")},
             "shrine.tmx: reached at story 5 ", "its set-up moves the story to 35"),
            ("a helper through the game's record", {canal: (
                "void Setup(Level&, ProgressRecord& p, int) {", "void Raise() { GameState::ProgressRecordInstance->"
                "StoryProgress = StoryBeat::InTheArchive; }\n\nvoid Setup(Level&, ProgressRecord& p, int) {\n"
                "    if (p.StoryProgress < StoryBeat::AtTheGatehouse) Raise();")},
             "canal_gate.tmx: reached at story 19-20 ", "its set-up moves the story to 64"),
            ("a save's own step", {save: ("record->StoryProgress = StoryBeat::SmokeBlocksTheTunnel;",
                                          "record->StoryProgress = StoryBeat::InTheArchive;")},
             "a save at story 3 ", "moves the story to 64"),
        ]
        for what, edits, starts, ends in cases:
            with self.subTest(what):
                found = self.order_problems(edits)
                self.assertTrue(any(p.startswith(starts) and p.endswith(ends) for p in found), found)

    def test_a_warp_destination_opened_before_its_story_is_found(self):
        menu = "src/ui/WarpMenu.cpp"
        cases = [
            # Reaching the seventh station's room opens its destination (LevelSetup's table), here the archive.
            ("by the room's load", (", LevelNameWarpRoom7,", ", LevelNameProgress64Room,")),
            # The market's warp keeper opens the old tower's route with her last line, at any story.
            ("by a character's line", ("LevelNameWarpRoom6,", "LevelNameProgress64Room,")),
        ]
        # The archive's doors open at story 63: through the warp it is reached before.
        early = re.compile(r"archive\.tmx: reached at story (\d+)-.*archive \(warp\)\), its set-up moves the story to 64$")
        for what, swap in cases:
            with self.subTest(what):
                found = self.order_problems({menu: swap})
                self.assertTrue(any(early.match(p) and int(early.match(p).group(1)) < 63 for p in found), found)

    def test_a_second_row_of_the_door_windows_is_found(self):
        rel = check_story.DOOR_WINDOWS
        row = "    {levelname::LevelNameTurretRoom, B::FirstGateOpened, B::StoryEnded},\n"
        cases = [
            ("after the first", (row, row + '    {"turret_yard", B::NewGame, B::StoryEnded},\n'), False),
            # The game follows the first row: a wider one before it opens the yard from the start.
            ("before the first", (row, "    {levelname::LevelNameTurretRoom, B::NewGame, B::StoryEnded},\n" + row),
             True),
        ]
        for what, edit, opens in cases:
            with self.subTest(what):
                with self.with_source({rel: edit}):
                    found = check_story.window_problems()
                    self.assertEqual(len(found), 1, found)
                    self.assertRegex(found[0], r"^src/rooms/DoorWindows\.cpp:\d+: a second door window for turret_yard\.tmx")
                    order = check_story.StoryOrder(self.maps).problems(exceptions=set()) if opens else []
                self.assertEqual(any(p.startswith("turret_yard.tmx: reached at story ") and
                                     p.endswith("its set-up moves the story to 32") for p in order), opens, order)

    def test_code_the_check_cannot_read_fails_naming_its_line(self):
        windows = check_story.DOOR_WINDOWS
        cases = [
            ("a door window by a name it cannot read", {windows: (
                "{levelname::LevelNameTurretRoom, B::FirstGateOpened,", "{kTurret, B::FirstGateOpened,")},
             check_story.door_window_rows, r"^src/rooms/DoorWindows\.cpp:\d+: cannot read the door window"),
            ("a story write where no reader looks", {"src/ui/Hud.cpp": (
                "namespace game {", "namespace game {\n\nvoid Skip() { GameState::ProgressRecordInstance->StoryProgress "
                "= 40; }\n")}, check_story.unread_writes,
             r"^src/ui/Hud\.cpp:\d+: the story check reads no story write of this form here"),
            ("a warp destination opened where no reader looks", {"src/ui/Hud.cpp": (
                "namespace game {", "namespace game {\n\nvoid Open() { GameState::WarpMenuInstance->Unlocked[3] = true; }\n")},
             check_story.unread_writes, r"^src/ui/Hud\.cpp:\d+: the story check reads no warp destination opened here"),
            ("a story write of a room it cannot read", {"src/rooms/shrine.cpp": (
                "p.StoryProgress = StoryBeat::WardenHallCleared;", "p.StoryProgress = NextStep(p);")},
             lambda: check_story.StoryOrder(self.maps), r"^src/rooms/shrine\.cpp:\d+: cannot read the story value"),
        ]
        for what, edits, run, message in cases:
            with self.subTest(what):
                with self.with_source(edits):
                    try:
                        found = run()
                    except check_story.storyflow.StoryReadError as e:
                        found = [str(e)]
                self.assertTrue(any(re.search(message, p) for p in found), found)


class ScriptPlaceTest(SourceEdits):
    """A character whose words belong to another point of the story than the values at which a player
    reaches his room, though his script moves no story value: each way a room may come to hold one."""

    def test_words_out_of_their_story_point_are_found(self):
        lamps = "script 1015 of a character in it speaks of story 71"
        cases = [
            # The lamplighter given his thanks while the story sends the player to the hermit (the set-up's
            # old fault), and so left without his talk of the failing lamps at the end.
            ("a set-up's change", {"src/rooms/hermit_room.cpp": (
                "p.StoryProgress == StoryBeat::StoryEnded", "p.StoryProgress == StoryBeat::SentToTheHermit")},
             None, ["hermit_room.tmx: reached at story 2 (", lamps],
             ["hermit_room.tmx: reached at story 71 (", "script 1017 of a character in it speaks of story 0-70"]),
            # The thanks on a character the camp's map places.
            ("a map's character", {}, ("start.tmx", 1015), ["start.tmx: reached at story 0-70 (start), " + lamps]),
            # The market's summoning spot added before the core's guardian falls (the set-up's old fault):
            # the visitor it calls up has news of one story point only.
            ("a kind's own script", {"src/rooms/camp_market.cpp": (
                "p.StoryProgress == StoryBeat::CoreGuardianDefeated", "p.StoryProgress < StoryBeat::SentBackToTheWorkshop")},
             None, ["camp_market.tmx: reached at story 0-68 (", "script 1008 of its NpcSummonSpot speaks of story 69"]),
            # ... and, her talk called at any value, she sends the player to the last fight at once.
            ("a kind's own script that moves the story", {
                "src/rooms/camp_market.cpp": ("p.StoryProgress == StoryBeat::CoreGuardianDefeated",
                                              "p.StoryProgress < StoryBeat::SentBackToTheWorkshop"),
                "src/dialogue/ScriptTable.cpp": ("if (Story() != StoryBeat::CoreGuardianDefeated) {", "if (false) {")},
             None, ["camp_market.tmx: reached at story 0-68 (", "script 1008 of its NpcSummonSpot moves the story to 70"]),
        ]
        for what, edits, placed, *expected in cases:
            with self.subTest(what):
                maps = dict(self.maps)
                if placed:
                    room = copy.copy(maps[placed[0]])
                    room.characters = room.characters + [check_story.Character(
                        N.KindTalkingNpc, 7, 99, 0.0, 0.0, {"ScriptCount": 1, "ScriptIds[0]": placed[1]})]
                    maps[placed[0]] = room
                with self.with_source(edits):
                    found = check_story.StoryOrder(maps).problems(exceptions=set())
                for start_end in expected:
                    self.assertTrue(any(p.startswith(start_end[0]) and p.endswith(start_end[-1]) for p in found),
                                    (start_end, found))

    def test_a_script_row_it_cannot_read_fails_naming_its_line(self):
        with self.with_source({"src/dialogue/ScriptTable.cpp": (
                "{1015, LamplighterLampsLit, B::StoryEnded, B::StoryEnded}", "{1015, LamplighterLampsLit, kLater, B::StoryEnded}")}):
            with self.assertRaises(check_story.storyflow.StoryReadError) as e:
                check_story.script_rows()
        self.assertRegex(str(e.exception), r"^src/dialogue/ScriptTable\.cpp:\d+: cannot read the script row")


def room_file(objects, grid=()):
    """A small level file holding only `objects`: (kind, x, y, width, height, {key: value}) in map pixels,
    and a collision layer drawn by `grid` (# wall, S the start cell, anything else open; 16 pixels a cell)."""
    layer = ""
    if grid:
        values = ",".join({"#": "1", "S": "20"}.get(ch, "0") for row in grid for ch in row)
        layer = (' <layer name="Collision" width="%d" height="%d">\n  <data encoding="csv">%s</data>\n </layer>\n'
                 % (len(grid[0]), len(grid), values))
    rows = []
    for i, (kind, x, y, w, h, props) in enumerate(objects):
        lines = "".join('    <property name="%s" value="%s"/>\n' % kv for kv in props.items())
        rows.append('  <object id="%d" name="%s" x="%d" y="%d" width="%d" height="%d">\n   <properties>\n%s'
                    '   </properties>\n  </object>\n' % (i + 1, kind, x, y, w, h, lines))
    return '<?xml version="1.0"?>\n<map>\n%s <objectgroup name="Objects">\n%s </objectgroup>\n</map>\n' % (
        layer, "".join(rows))


N = check_story.N


def door(x, y=208):
    return (N.KindLevelDoor, x, y, 16, 16, {N.KeyDoorEntryId: 1, N.KeyDoorLevel: "elsewhere.tmx"})


# A hall (columns 1-3) beside a walled pocket (columns 5-6): no way into the room leads into the pocket.
POCKET = ["########",
          "#...#..#",
          "#S..#..#",
          "########"]


class IdleKindTest(unittest.TestCase):
    """A kind placed only where nothing happens to it, in small rooms made for each case."""

    def idle(self, rooms, reached=None):
        folder = tempfile.mkdtemp(prefix="idle-kinds-")
        self.addCleanup(shutil.rmtree, folder)
        os.makedirs(os.path.join(folder, "maps"))
        for name, objects in rooms.items():
            with open(os.path.join(folder, "maps", name), "w", encoding="utf-8") as f:
                f.write(room_file(*objects) if isinstance(objects, tuple) else room_file(objects))
        maps = check_story.read_maps(folder)
        return check_story.idle_kinds(maps, set(maps) if reached is None else reached)

    def test_each_idle_placement_is_found(self):
        column = (N.KindDeadlyColumn, 320, 112, 16, 64, {})
        cases = [
            ("an animation no switch works, a switch with nothing to work",
             [door(32), (N.KindSwitchLinkedObject, 200, 96, 150, 54, {N.KeyLinkedId: 1}),
              (N.KindLinkSwitch, 480, 208, 16, 16, {N.KeyLinkSwitchId: 0})],
             {N.KindSwitchLinkedObject: "no switch of the room works its number 1",
              N.KindLinkSwitch: "nothing in the room has its number 0"}),
            ("a barrier whose lever and shot switch are on another channel",
             [door(32), (N.KindExtendingBarrier, 160, 192, 8, 48, {N.KeyBarrierChannel: 0}),
              (N.KindLeverPanel, 112, 208, 16, 16, {N.KeyLeverChannel: 1}),
              (N.KindChannelSwitch, 80, 160, 16, 16, {N.KeySwitchChannel: 1})],
             {N.KindExtendingBarrier: "no switch of the room works its number 0",
              N.KindLeverPanel: "nothing in the room has its number 1",
              N.KindChannelSwitch: "nothing in the room has its number 1"}),
            ("a column at the empty end of a hall", [door(32), column],
             {N.KindDeadlyColumn: "every place of the room lies on one side of it"}),
            ("a chain turning over a room's far corner, past and above everything",
             [door(32), (N.KindSimpleSign, 96, 208, 16, 16, {}), (N.KindMovingHazard, 400, 32, 32, 32, {})],
             {N.KindMovingHazard: "every place of the room lies on one side of it"}),
            ("kinds lined up as a show", [door(32)] + [(kind, 200 + 64 * i, 208, 16, 16, {}) for i, kind in enumerate(
                (N.KindLoopingProp, N.KindDecoration, N.KindAnimatedDecoration))],
             {N.KindLoopingProp: "lined up with", N.KindDecoration: "lined up with",
              N.KindAnimatedDecoration: "lined up with"}),
        ]
        cases.append(("a chest in a pocket no way leads into",
                      ([door(16, 32), (N.KindOpenableChest, 96, 32, 16, 16, {})], POCKET),
                      {N.KindOpenableChest: "walled off from every way into the room"}))
        for what, objects, expected in cases:
            with self.subTest(what):
                found = self.idle({"room.tmx": objects})
                self.assertEqual(len(found), len(expected), found)
                for kind, why in expected.items():
                    self.assertTrue(any(p.startswith("kind %s: placed only where nothing happens to it: room (%s"
                                                     % (kind, why)) for p in found), (kind, found))

    def test_a_kind_at_work_somewhere_passes(self):
        column = (N.KindDeadlyColumn, 320, 112, 16, 64, {})
        cases = [
            ("an animation and its switch on one number", {"room.tmx": [
                door(32), (N.KindSwitchLinkedObject, 200, 96, 150, 54, {N.KeyLinkedId: 1}),
                (N.KindLinkSwitch, 480, 208, 16, 16, {N.KeyLinkSwitchId: 1})]}),
            ("a column between two doors", {"room.tmx": [door(32), column, door(600)]}),
            ("a column over the way up a shaft", {"room.tmx": [door(320, 400), column, door(320, 16)]}),
            ("a column idle in one room but guarding a chest in another",
             {"room.tmx": [door(32), column], "vault.tmx": [door(32), column, (N.KindOpenableChest, 500, 208, 16, 16,
                                                                               {})]}),
            ("a chest beside the pocket, in the open", {"room.tmx": (
                [door(16, 32), (N.KindOpenableChest, 48, 32, 16, 16, {})], POCKET)}),
            ("three kinds on one floor, not at one spacing", {"room.tmx": [door(32)] + [
                (kind, x, 208, 16, 16, {}) for kind, x in ((N.KindLoopingProp, 200), (N.KindDecoration, 264),
                                                           (N.KindAnimatedDecoration, 400))]}),
        ]
        for what, rooms, in cases:
            with self.subTest(what):
                self.assertEqual(self.idle(rooms), [])

    def test_a_kind_only_in_rooms_no_player_reaches_is_found(self):
        found = self.idle({"room.tmx": [door(32), (N.KindOpenableChest, 200, 208, 16, 16, {})]}, reached=set())
        self.assertIn("kind %s: placed only where nothing happens to it: room (in a room no player reaches)" %
                      N.KindOpenableChest, found)


if __name__ == "__main__":
    unittest.main()
