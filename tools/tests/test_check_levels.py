"""Tests of the level check on single object groups: what it reports of a hand-edited or hostile
object, and that it goes on after. Run: python3 -m unittest discover -s tools/tests"""

import os
import re
import sys
import unittest
import xml.etree.ElementTree as ET

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

import check_levels  # noqa: E402

CONTENT = os.path.join(TOOLS, "..", "content")


def group(*objects):
    return ET.fromstring("<objectgroup>%s</objectgroup>" % "".join(objects))


def obj(kind, x="64", y="64", **properties):
    props = "".join('<property name="%s" value="%s"/>' % kv for kv in properties.items())
    return '<object name="%s" x="%s" y="%s"><properties>%s</properties></object>' % (kind, x, y, props)


class CheckGroupTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.checker = check_levels.Checker(os.path.normpath(CONTENT))

    def problems(self, kind, element):
        self.checker.problems = []
        info = {"name": "room.tmx", "collision": [0] * 16, "width": 4, "height": 4, "doors": [], "exits": [],
                "warps": 0, "props": set(), "decor": set(), "used": set()}
        self.checker.check_group("room.tmx", element, kind, info)
        return self.checker.problems

    def test_a_decimal_coordinate_is_reported_and_the_check_goes_on(self):
        found = self.problems("foes", group(obj("Foe123", x="1.5e3"), obj("NoSuchFoe")))
        self.assertTrue(any("x='1.5e3' is not an integer" in p for p in found), found)
        self.assertTrue(any("unknown foe kind NoSuchFoe" in p for p in found), found)

    def test_a_door_value_that_is_no_whole_number_is_reported(self):
        found = self.problems("objects", group(obj("LevelDoor", DoorEntryId="1.5", DoorLevel="start.tmx")))
        self.assertEqual([p for p in found if "DoorEntryId" in p], ["room.tmx: LevelDoor: DoorEntryId=1.5 is not a whole number"])

    def test_a_kind_the_editor_never_saves_is_refused(self):
        found = self.problems("foes", group(obj("Foe124"), obj("Foe123")))
        self.assertEqual([p for p in found if "never saved" in p],
                         ["room.tmx: foe kind Foe124 is never saved: the first editor save drops it"])

    def test_values_beyond_what_the_reader_takes_are_flagged(self):
        cases = [("VectorX", "2147483648", True), ("VectorX", "3", False), ("VelocityY", "-1e30", True),
                 ("Speed", "inf", True), ("Range", "300", False), ("Range", "-2147483648", True),
                 ("Speed", "1.5", False)]
        for key, value, flagged in cases:
            found = self.problems("foes", group(obj("Foe159", **{key: value})))
            self.assertEqual(any(key in p for p in found), flagged, (key, value, found))

    def test_camera_and_parallax_factors_have_their_own_ranges(self):
        found = self.problems("objects", group(obj("CameraZone", CamZoom="0", CamSmoothA="0.1", BoxWidth="64",
                                                   BoxHeight="64")))
        self.assertEqual([p for p in found if "Cam" in p], ["room.tmx: CameraZone: CamZoom=0 is outside 0.0625..16"])

    def test_a_level_objects_vector_has_the_readers_bound_not_a_foes(self):
        cases = [("Elevator", "320", False), ("Checkpoint", "999", False), ("Elevator", "1024", False),
                 ("Elevator", "1025", True), ("TouchHazard", "-0.1", False)]
        for kind, value, flagged in cases:
            found = self.problems("objects", group(obj(kind, VectorX=value)))
            self.assertEqual(any("VectorX" in p for p in found), flagged, (kind, value, found))
        self.assertTrue(self.problems("foes", group(obj("Foe159", VectorX="320"))))

    def test_every_kind_the_loader_accepts_is_known(self):
        kinds = ["TimedTableSpawner", "ScenePieceController", "SceneWalker", "SceneActor", "ScenePropAnim",
                 "TimedFoeSpawner"]
        found = self.problems("objects", group(*(obj(k) for k in kinds)))
        self.assertEqual([p for p in found if "unknown" in p], [])

    def test_a_plain_object_is_never_saved(self):
        found = self.problems("objects", group(obj("PlainObject")))
        self.assertEqual([p for p in found if "PlainObject" in p],
                         ["room.tmx: level-object kind PlainObject is never saved: the first editor save drops it"])


class DamagedLevelTest(unittest.TestCase):
    """The fixture the game's own test loads: the check lists exactly the values the game logs
    (tests/world/DamagedLevelFileTest.cpp reads the same list)."""

    def test_the_check_lists_the_values_the_game_logs(self):
        fixtures = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
        checker = check_levels.Checker(os.path.normpath(CONTENT))
        checker.check_level(os.path.join(fixtures, "maps", "damaged_properties.tmx"))
        with open(os.path.join(fixtures, "damaged_properties.expected"), encoding="utf-8") as f:
            expected = sorted(line.strip() for line in f if line.strip())
        listed = sorted(" ".join(re.match(r".*?: (\w+): (\w+)", p).groups()) for p in checker.problems)
        self.assertEqual(listed, expected, checker.problems)


class LinkTest(unittest.TestCase):
    """A door or exit must lead to an entry its target holds, with a way back; the ride's end alone places
    an arrival by the ride's entry itself."""

    def test_only_the_rides_exit_into_the_rides_end_needs_no_entry_there(self):
        checker = check_levels.Checker(os.path.normpath(CONTENT))
        ride_end = checker.names.LevelNameSplitterRoomB
        checker.levels = {ride_end: {"doors": [], "exits": []}, "other.tmx": {"doors": [], "exits": []}}
        ride = int(check_levels.RIDE_END_ENTRY)
        cases = [  # (entry, target, a door, problems)
            (ride, ride_end, False, 0),
            (ride, ride_end, True, 2),
            (ride + 1, ride_end, False, 2),
            (ride, "other.tmx", False, 2),
        ]
        for entry, target, door, expected in cases:
            checker.problems = []
            checker.check_link("room.tmx", "way %d" % entry, entry, target, door)
            self.assertEqual(len(checker.problems), expected, (entry, target, door, checker.problems))


if __name__ == "__main__":
    unittest.main()
