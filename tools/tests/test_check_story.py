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


class WorldCopy(unittest.TestCase):
    """A copy of the demo world's maps for each test to edit."""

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


class StoryCheckTest(WorldCopy):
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


class StoryOrderTest(WorldCopy):
    """What the world may do against the story's tables, made in a copy of the demo world: a way into a room
    the story keeps shut is no way in, a map needs its row, a script that takes a step stands only where
    the step is taken, and a hub is found."""

    def order(self, rooms=None, steps=None):
        return check_story.StoryOrder(check_story.read_maps(self.content), rooms, steps)

    def order_problems(self, rooms=None, steps=None):
        return self.order(rooms, steps).problems(exceptions=check_story.read_exceptions())

    def test_a_way_into_a_room_the_story_keeps_shut_is_no_way_in(self):
        cases = [
            # A door from the armory into the turret yard, and an exit from the hermit's room to the archive: the
            # game holds both shut until the story opens their rooms, and the check walks them as the game does.
            ("a door", add_object("armory.tmx", "LevelDoor", [("DoorEntryId", 1), ("DoorLevel", "turret_yard.tmx")]),
             "turret_yard", 31),
            ("an exit", add_object("hermit_room.tmx", "LevelExitZone", [("ExitEntryId", 1), ("ExitLevel",
                                                                                            "archive.tmx")]),
             "archive", 63),
        ]
        for what, (name, change), room, first in cases:
            with self.subTest(what):
                self.tearDown()
                self.setUp()
                self.edit(name, change)
                order = self.order()
                self.assertEqual(min(s for s in order.reach if room + ".tmx" in order.reach[s]), first)
                self.assertEqual(order.problems(exceptions=set()), [])

    def test_the_rooms_table_is_what_keeps_the_order(self):
        # With every room open from a new game, the rooms' table keeps nothing shut: a player walks into the
        # late rooms at story 0, and their steps stand where no step of the story sends him yet.
        rooms = {name: r._replace(first=0) for name, r in check_story.storytables.rooms().items()}
        order = self.order(rooms=rooms)
        for room in ("turret_yard", "archive", "gatehouse", "upper_ruins", "core_boss", "final_boss"):
            with self.subTest(room):
                self.assertIn(room + ".tmx", order.reach[0])
        self.assertGreater(len([n for n in order.reach[0]]), 90)

    def test_a_map_with_no_row_is_found(self):
        shutil.copy(os.path.join(self.maps, "shrine.tmx"), os.path.join(self.maps, "nowhere.tmx"))
        self.edit("start.tmx", add_object("start.tmx", "LevelDoor", [("DoorEntryId", 1), ("DoorLevel",
                                                                                          "nowhere.tmx")])[1])
        found = check_story.problems(self.content)
        self.assertIn("nowhere.tmx: no row in src/names/StoryRooms.inc: the story cannot say when a player may "
                      "enter it", found)
        # ... and a row whose map is gone.
        os.remove(os.path.join(self.maps, "nowhere.tmx"))
        os.remove(os.path.join(self.maps, "still_room.tmx"))
        found = check_story.row_problems(check_story.read_maps(self.content))
        self.assertEqual(len(found), 1, found)
        self.assertRegex(found[0], r"^src/names/StoryRooms\.inc:\d+: the row of still_room names no map$")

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

    def test_a_script_that_takes_a_step_placed_early_is_found(self):
        cases = [
            # The visitor who sends the player to the forge, standing in the armory from the start: his line
            # takes the step of the upper ruins, which the game refuses anywhere else.
            ("a visitor in the armory", add_object("armory.tmx", "ScriptedNpc", [
             ("ScriptedScript", 442), ("ScriptedRange", 200)]), "armory.tmx: reached at story 24 ("),
            # A character the level file keeps to the one story value of that step is met then.
            ("a character kept to one story value", add_object("armory.tmx", "TalkingNpc", [
             ("TalkScriptCount", 1), ("TalkScript1", 442), ("TalkFromStory", 24), ("TalkToStory", 24)]),
             "armory.tmx: reached at story 24 ("),
        ]
        for what, (name, change), start in cases:
            with self.subTest(what):
                self.tearDown()
                self.setUp()
                self.edit(name, change)
                found = self.order_problems()
                self.assertTrue(any(p.startswith(start) and
                                    p.endswith("script 442 of a character in it takes the step to 25, which the "
                                               "story takes in upper_ruins.tmx") for p in found), found)

    def test_a_step_away_from_where_the_map_sends_the_player_is_found(self):
        with open(os.path.join(check_story.ROOT, check_story.storytables.STEPS), encoding="utf-8") as f:
            text = f.read()
        cases = [
            # Wick's gift given in the workshop, while the map marks the watchtower.
            ("a step elsewhere that says GOAL", ('"watchtower", LINE(WickGivesHisGunLine, WickWorkshopScript)',
                                                '"workshop", LINE(WickGivesHisGunLine, WickWorkshopScript)'),
             r"^src/progress/StorySteps\.inc:\d+: the step to 5 \(Wick's gift: the charge gun\) is taken in "
             r"workshop, but the map sends the player to watchtower\.tmx then$"),
            # A step in the room the map marks that says why it is elsewhere.
            ("a step at its goal that says AWAY", ('"Wick\'s gift: the charge gun", GOAL)', '"Wick\'s gift: the charge gun", AWAY("why"))'),
             r"^src/progress/StorySteps\.inc:\d+: the step to 5 is taken in the room the map marks"),
            # A step in a room the story keeps shut at its value: no player stands there to take it.
            ("a step in a room shut then", ('STEP(SentToTheTerminal, SentToTheTerminal, SentToTheHermit, "hermit_hollow"',
                                            'STEP(SentToTheTerminal, SentToTheTerminal, SentToTheHermit, "archive"'),
             r"^archive\.tmx: its step to 2 .* is taken from story 1, when no route from the camp reaches it$"),
        ]
        for what, (old, new), message in cases:
            with self.subTest(what):
                self.assertIn(old, text)
                steps = check_story.storytables.steps(text=text.replace(old, new, 1))
                found = self.order_problems(steps=steps)
                self.assertTrue(any(re.search(message, p) for p in found), found)

    def test_a_goal_the_map_shows_no_way_to_is_found(self):
        order = self.order()
        cases = [
            # Wick's send-off marking the swarm hall itself, far down past rooms not yet seen.
            (15, "swarm_hall.tmx", True),
            # The forge warden's defeat marking the third warp station, four rooms past the detour.
            (29, "warp_3.tmx", True),
            # The goal two rooms on from the hermit's room, past a workshop the player need not have seen.
            (5, "warden_hall.tmx", True),
            # A room of the first minutes, and one whose door stands in a room seen by then, are shown.
            (15, "mossy_steps.tmx", False),
            (19, "gatehouse.tmx", False),
            (29, "capture.tmx", False),
        ]
        for story, goal, fails in cases:
            with self.subTest(story=story, goal=goal):
                saved = dict(order.objectives)
                order.objectives[story] = goal
                try:
                    found = [text for key, text in order.goal_way_problems() if key == "story %d | goal way" % story]
                finally:
                    order.objectives = saved
                expected = ["story %d: the map marks %s, which no way of a room seen by then leads into" % (story, goal)]
                self.assertEqual([f.split(" (")[0] for f in found], expected if fails else [], found)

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


class TableTest(unittest.TestCase):
    """The two tables read as data: a line that is no row of its form fails naming its file and line."""

    def test_a_line_it_cannot_read_fails_naming_its_line(self):
        tables = check_story.storytables
        cases = [
            ("a room by a value it does not know", tables.rooms,
             'ROOM("start", NewGame, StoryEnded, "the camp")\nROOM("x", Later, StoryEnded, "why")\n',
             r"^src/names/StoryRooms\.inc:2: 'Later' is no story value"),
            ("a room written another way", tables.rooms, '// a comment\nROOM("start", 0, 71)\n',
             r"^src/names/StoryRooms\.inc:2: cannot read the row"),
            ("a second row for a room", tables.rooms,
             'ROOM("start", NewGame, StoryEnded, "a")\nROOM("start", NewGame, StoryEnded, "b")\n',
             r"^src/names/StoryRooms\.inc:2: a second row for start"),
            ("a stretch that ends before it begins", tables.rooms, 'ROOM("start", StoryEnded, NewGame, "a")\n',
             r"^src/names/StoryRooms\.inc:1: the stretch of start ends before it begins"),
            ("a step by a trigger it does not know", tables.steps,
             'STEP(NewGame, NewGame, SentToTheTerminal, "start", TALK(2), "a", GOAL)\n',
             r"^src/progress/StorySteps\.inc:1: cannot read the row"),
            ("a save's step in one room", tables.steps,
             'STEP(NewGame, NewGame, SentToTheTerminal, "start", SAVE, "a", GOAL)\n',
             r"^src/progress/StorySteps\.inc:1: only a save's step is made in any room"),
            ("a trigger by its number, not its name", tables.steps,
             'STEP(NewGame, NewGame, SentToTheTerminal, "start", SCRIPT(2), "a", GOAL)\n',
             r"^src/progress/StorySteps\.inc:1: '2' is no script or line of src/progress/StoryTriggers\.h"),
            ("two objectives at one value", tables.objectives,
             'OBJECTIVE(NewGame, SentToTheTerminal, "start", TextObjective00)\n'
             'OBJECTIVE(SentToTheTerminal, SentToTheTerminal, "terminal", TextObjective01)\n',
             r"^src/progress/StorySteps\.inc:2: a second objective at 1 \(the first at line 1\)"),
        ]
        for what, read, text, message in cases:
            with self.subTest(what):
                with self.assertRaises(tables.TableError) as e:
                    read(text=text)
                self.assertRegex(str(e.exception), message)

    def test_the_table_shows_the_rooms_open_at_a_new_game(self):
        order = check_story.StoryOrder(check_story.read_maps(os.path.dirname(MAPS)))
        lines = order.table()
        self.assertTrue(lines[0].startswith("open at a new game: "), lines[0])
        opened = lines[0].split(": ", 2)[2].split(", ")
        self.assertLessEqual(len(opened), 12, opened)
        self.assertIn("start", opened)
        # Every room of the table has its line, with its stretch.
        for room in check_story.storytables.rooms().values():
            if not room.second_of:
                self.assertTrue(any(line.startswith(room.name + " ") for line in lines[1:]), room.name)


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


SHRINE = "src/rooms/shrine.cpp"
SHRINE_STEP = "story::Take(p, level, StoryBeat::WardenHallCleared, story::OnArrival);"


class CodeFormTest(SourceEdits):
    """Each form of code that could move the story past its tables, as a copy of the game's own source: an
    assignment, an increment (three of them, or in a loop) or a raise through an int pointer does not compile
    (tests/progress/StoryTablesTest.cpp holds the value's type to that); what does compile is found here."""

    def test_a_level_name_is_read_as_the_game_reads_it(self):
        # The game's tests read the same table (tests/level/LevelNameTest.cpp).
        with open(os.path.join(TOOLS, "tests", "fixtures", "level_names.txt"), encoding="utf-8") as f:
            rows = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
        self.assertGreaterEqual(len(rows), 5)
        for written, file in rows:
            self.assertEqual(N.level_file_name(written), file, written)

    def test_a_write_behind_the_value_s_type_is_found(self):
        cases = [
            ("a C-style cast to an int pointer", "*(int*)&p.StoryProgress = 40;", "'(int*)&'"),
            ("a cast to an int reference", "reinterpret_cast<int&>(p.StoryProgress) += 3;", "'reinterpret_cast'"),
            ("a byte copy over the record", "std::memcpy(&p, &p, sizeof p);", "'memcpy'"),
            ("a value made anew in its place", "new (&p.StoryProgress) StoryValue(p.StoryProgress);", "'new ('"),
            ("the access keywords rewritten", "#define private public", "'#define private'"),
            ("a writer of its own", "struct StoryWriter {};", "names StoryWriter, the story value's one writer"),
            ("the tests' setter", "story::SetStoryProgressForTests(p, 40);", "the game calls SetStoryProgressForTests"),
            ("a new game's value in a room", "story::Set(p, 40, story::Because::NewGame);", "sets the story by NewGame"),
            ("a reason by an alias", "using W = story::Because; story::Set(p, 40, W::SlotRead);",
             "by a reason it does not spell"),
            ("a reason by a cast", "story::Set(p, 40, static_cast<story::Because>(1));",
             "by a reason it does not spell"),
        ]
        for what, planted, message in cases:
            with self.subTest(what):
                with self.with_source({SHRINE: (SHRINE_STEP, SHRINE_STEP + "\n        " + planted)}):
                    found = check_story.write_problems()
                self.assertTrue(any(p.startswith(SHRINE + ":") and message in p for p in found), found)
        # A file that cannot reach the record may cast as it likes.
        with self.with_source({"src/ui/Hud.cpp": ("namespace game {", "namespace game {\nint* Cast(void* v) { "
                                                                         "return (int*)v; }")}):
            self.assertEqual(check_story.write_problems(), [])

    def test_a_step_no_row_declares_is_found(self):
        actions, scripts = "src/dialogue/DialogueActions.cpp", "src/dialogue/ScriptTable.cpp"
        cases = [
            ("a room's set-up", {SHRINE: (SHRINE_STEP, "story::Take(p, level, StoryBeat::SentToTheWorkshop, "
                                                      "story::OnArrival);")},
             r"^src/rooms/shrine\.cpp:\d+: a step to 7 by arrival in shrine that no row"),
            ("a room's step by a value it cannot read", {SHRINE: (SHRINE_STEP, "story::Take(p, level, p.StoryProgress "
                                                                             "+ 1, story::OnArrival);")},
             r"^src/rooms/shrine\.cpp:\d+: a step of the story whose value or trigger this check cannot read"),
            ("a script's body", {scripts: ("SetStory(c, StoryBeat::SmokeBlocksTheTunnel);",
                                           "SetStory(c, StoryBeat::WickGaveHisGift);")},
             r"^src/dialogue/ScriptTable\.cpp:\d+: script 770 takes the story to 5, which no row"),
            ("a line's action", {actions: ("SetStory(action, StoryBeat::WickGaveHisGift);",
                                           "SetStory(action, StoryBeat::SentToTheLaunchPad);")},
             r"^src/dialogue/DialogueActions\.cpp:\d+: the line action 3 takes the story to 8, which no row"),
        ]
        for what, edits, message in cases:
            with self.subTest(what):
                with self.with_source(edits):
                    found = check_story.step_call_problems()
                self.assertTrue(any(re.search(message, p) for p in found), found)
        self.assertEqual(check_story.step_call_problems(), [])

    def test_a_warp_destination_opens_only_with_its_room(self):
        menu = "src/ui/WarpMenu.cpp"
        # Reaching the seventh station's room opens its destination (LevelSetup's table), here the archive;
        # the market's warp keeper opens the old tower's route with her last line, at any story. The menu lists
        # a station only while the story opens its room, so the archive is still reached from its story only.
        for what, swap in (("by the room's load", (", LevelNameWarpRoom7,", ", LevelNameProgress64Room,")),
                           ("by a character's line", ("LevelNameWarpRoom6,", "LevelNameProgress64Room,"))):
            with self.subTest(what):
                with self.with_source({menu: swap}):
                    order = check_story.StoryOrder(self.maps)
                self.assertEqual(min(s for s in order.reach if "archive.tmx" in order.reach[s]), 63)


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
