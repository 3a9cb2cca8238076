"""Tests of the room builder: a letter that names a map cell cannot also stand for an object.
Run: python3 -m unittest discover -s tools/tests"""

import os
import sys
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

import levelkit  # noqa: E402
from rooms._shared import NAMES, PARALLAX  # noqa: E402


def _room(anchors, middle):
    rows = ["#####", "#...#", middle, "#####"]
    return levelkit.Room("kit_test.tmx", rows, "cave", anchors=anchors, parallax=PARALLAX["cave"])


class RoomBuilderAnchorTest(unittest.TestCase):
    def test_cell_letters_as_anchors_are_refused(self):
        for letter in ("v", "H", "B", "^", "S"):
            with self.subTest(letter=letter):
                room = _room({letter: levelkit.Thing("KindPlainObject")}, "#S%s.#" % letter)
                with self.assertRaisesRegex(ValueError, "map cell character"):
                    room.build(NAMES, {})

    def test_other_letters_place_their_object(self):
        room = _room({"j": levelkit.Thing("KindKeyProximityObject")}, "#Sj.#").build(NAMES, {})
        self.assertEqual([o.kind for o in room.objects["objects"]], [NAMES.KindKeyProximityObject])


if __name__ == "__main__":
    unittest.main()
