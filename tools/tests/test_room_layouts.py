"""Tests of the small rooms' layouts: how a layout's slots are filled from a room's doors and things, what
fails the build, and that every layout names rooms the game has a signpost for.
Run: python3 -m unittest discover -s tools/tests"""

import os
import sys
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

from levelkit import Door, Thing  # noqa: E402
from rooms import named_rooms, room_layouts  # noqa: E402
from rooms._layout_kit import Layout, fill, sign_scripts  # noqa: E402

# A small hall: the way in with its sign slot, the checkpoint slot and a thing slot, a pool, a step up to a
# floor with two door slots and a thing slot; thing slot 3 hangs over the pool.
ROWS = [
    "####################",
    "#..................#",
    "#......3...........#",
    "#..................#",
    "#..........x.X.y.Y2#",
    "#.........##########",
    "#iDSK1.~~~.#########",
    "####################",
]
SIGNS = {"far_room": 4400, "near_room": 4401, "back": 4402}
THING = Thing("KindTalkingNpc")


def filled(doors=1, things=1, checkpoint=None, rows=ROWS):
    onward = [(Door(300 + i, "%s.tmx" % stem), stem) for i, stem in enumerate(["far_room", "near_room"][:doors])]
    return fill(Layout(rows), "hall", Door(1, "back.tmx"), onward, [THING] * things, checkpoint, SIGNS)


class FillTest(unittest.TestCase):
    def test_unused_slots_become_plain_terrain(self):
        room = filled(doors=1, things=1)
        self.assertEqual(room.rows[4], "#..........x.X.....#")
        self.assertEqual(room.rows[6], "#.DS.1.~~~.#########")
        self.assertEqual(room.rows[2], "#..................#")

    def test_each_used_door_gets_its_signpost_and_the_player_must_reach_it(self):
        room = filled(doors=2, things=0)
        self.assertIsInstance(room.anchors["X"], Door)
        self.assertIsInstance(room.anchors["Y"], Door)
        for sign, script in (("x", 4400), ("y", 4401)):
            post, spot = room.anchors[sign]
            self.assertIn(("KeySimpleScript1", script), spot.props)
        self.assertEqual(room.required, [(1, 6), (11, 4), (15, 4)])

    def test_the_door_back_is_signed_once_the_room_has_more_than_two_ways(self):
        for doors, signed in ((1, False), (2, True)):
            with self.subTest(doors=doors):
                room = filled(doors=doors, things=0)
                self.assertEqual("i" in room.anchors, signed)
                self.assertEqual(room.rows[6][1], "i" if signed else ".")
                if signed:
                    post, spot = room.anchors["i"]
                    self.assertIn(("KeySimpleScript1", 4402), spot.props)
        with self.assertRaises(ValueError) as raised:
            filled(doors=2, rows=[r.replace("i", ".") for r in ROWS])
        self.assertIn("hall: 3 ways but its layout has no slot 'i' for the sign of the door back", str(raised.exception))

    def test_a_thing_in_the_air_is_met_underneath_and_one_over_a_pool_by_the_doors_beyond(self):
        over_step = filled(doors=0, things=3, rows=[r.replace("3", ".") for r in ROWS[:2]] + [
            "#...........3......#"] + ROWS[3:])
        self.assertIn((12, 4), over_step.required)  # met standing on the step under it
        over_pool = filled(doors=0, things=3)
        self.assertEqual(over_pool.required, [(5, 6), (18, 4)])

    def test_the_checkpoint_stands_at_the_back_door_or_at_its_slot(self):
        at_door = filled(checkpoint=True)
        self.assertEqual(len(at_door.anchors["D"]), 2)
        self.assertEqual(at_door.rows[6][4], ".")
        at_slot = filled(checkpoint=2)
        self.assertIn("K", at_slot.anchors)
        self.assertIn((4, 6), at_slot.required)
        self.assertEqual(filled(checkpoint=None).rows[6][4], ".")

    def test_more_doors_or_things_than_slots_fail_with_the_rooms_name(self):
        cases = [(dict(doors=2, things=4), "4 things but its layout has 3 thing slots"),
                 (dict(doors=2, things=0, rows=[r.replace("Y", ".") for r in ROWS]),
                  "2 onward doors but its layout has 1 door slots")]
        for args, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(ValueError) as raised:
                    filled(**args)
                self.assertIn("hall: " + message, str(raised.exception))

    def test_a_door_to_a_room_without_a_signpost_fails(self):
        with self.assertRaises(ValueError) as raised:
            fill(Layout(ROWS), "hall", Door(1, "back.tmx"), [(Door(2, "nowhere.tmx"), "nowhere")], [], None, SIGNS)
        self.assertIn("no signpost text for the door to nowhere", str(raised.exception))


class LayoutsTest(unittest.TestCase):
    def test_every_room_of_the_table_has_a_signpost_the_game_can_say(self):
        known = sign_scripts()
        for stem in named_rooms.STEMS:
            with self.subTest(stem=stem):
                self.assertIn(room_layouts.SIGNS.get(stem), known)

    def test_every_layout_names_a_room_of_the_table(self):
        for stem in list(room_layouts.LAYOUTS):
            with self.subTest(stem=stem):
                self.assertIn(stem, named_rooms.STEMS)


if __name__ == "__main__":
    unittest.main()
