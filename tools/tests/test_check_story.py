"""Tests of the world's story check: it fails when a map the code names, a placement of a kind or the
start of a script is taken away, when a map is reached by nothing, and when the world lets the story
move out of order (a way to a later room, a character out of his story point, a hub).
Run: python3 -m unittest discover -s tools/tests"""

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
        # Without the detour's set-up giving its lookout his later talk at story 57, his first talk
        # would open the first gate again.
        order = check_story.StoryOrder(maps)
        order.changes = {}
        self.assertTrue(any(p.startswith("detour.tmx: reached at story 57") and
                            p.endswith("script 1001 of a character in it moves the story to 31")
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


if __name__ == "__main__":
    unittest.main()
