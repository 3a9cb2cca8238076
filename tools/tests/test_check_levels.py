"""Tests of the level check on single object groups: what it reports of a hand-edited or hostile
object, and that it goes on after. Run: python3 -m unittest discover -s tools/tests"""

import os
import re
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

import check_levels  # noqa: E402
import levelkit  # noqa: E402
import tiledefs as T  # noqa: E402
from levelkit import Door, Exit  # noqa: E402
from rooms._layout_kit import signpost  # noqa: E402
from rooms._shared import NAMES, PARALLAX, SCENERY_EXTRAS, SCENERY_ROWS  # noqa: E402
from rooms.room_layouts import SIGNS  # noqa: E402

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


class WaysTest(unittest.TestCase):
    """Small rooms built by the room kit: a room of more than two ways signs each of them, and no two doors
    crowd one floor."""

    @classmethod
    def setUpClass(cls):
        cls.checker = check_levels.Checker(os.path.normpath(CONTENT))
        cls.scratch = tempfile.TemporaryDirectory()
        cls.props = {p.name: p for p in SCENERY_ROWS + SCENERY_EXTRAS}

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def problems(self, rows, anchors):
        room = levelkit.Room("ways.tmx", rows, "cave", anchors=anchors, parallax=PARALLAX["cave"])
        room.decor_table = {}
        room.build(NAMES, self.props)
        path = os.path.join(self.scratch.name, "ways.tmx")
        with open(path, "w", encoding="utf-8") as f:
            f.write(room.xml())
        self.checker.problems = []
        self.checker.check_level(path)
        info = self.checker.levels["ways.tmx"]
        self.checker.problems = []
        self.checker.check_door_gaps("ways.tmx", info)
        self.checker.check_signposts("ways.tmx", info)
        return self.checker.problems

    # Three doors on one floor: to the detour (a), the workshop (b) and the capture (c); the letters after
    # them are where their signposts may stand.
    DOORS = {"a": Door(301, "detour.tmx"), "b": Door(302, "workshop.tmx"), "c": Door(303, "capture.tmx"),
             "p": signpost(SIGNS["detour"]), "q": signpost(SIGNS["workshop"]), "r": signpost(SIGNS["capture"])}

    def hall(self, floor, above="#" + "." * 22 + "#"):
        return ["#" * 24, "#" + "." * 22 + "#", above, floor, "#" * 24]

    def test_a_room_whose_ways_are_all_signed_passes(self):
        self.assertEqual(self.problems(self.hall("#.Sa.p..b.q..r.c.......#"), self.DOORS), [])

    def test_a_room_of_two_ways_needs_no_signs(self):
        self.assertEqual(self.problems(self.hall("#.Sa.....b.............#"), self.DOORS), [])

    def test_each_unsigned_or_wrongly_signed_way_is_named_with_what_to_do(self):
        cases = [
            ("a door without a sign", "#.Sa.p..b.q.......c....#",
             ["ways.tmx: door 303 (column 18, row 3) leads to capture but no signpost stands on its floor within "
              "2 cells: put signpost(4417) beside it"]),
            ("a sign three cells off", "#.Sa.p..b.q....r..c....#",
             ["ways.tmx: door 303 (column 18, row 3) leads to capture but no signpost stands on its floor within "
              "2 cells: put signpost(4417) beside it"]),
            ("a sign two cells off", "#.Sa.p..b.q.....r.c....#", []),
            ("the sign nearest a door names another room", "#.Sa.q..b.p..r.c.......#",
             ["ways.tmx: door 301 (column 3, row 3) leads to detour but the signpost nearest it (column 5) names "
              "script 4406: put signpost(4404) nearer to it than any other",
              "ways.tmx: door 302 (column 8, row 3) leads to workshop but the signpost nearest it (column 10) names "
              "script 4404: put signpost(4406) nearer to it than any other"]),
            ("the right sign in reach, another room's nearer", "#.Saqp....bq.r.c.......#",
             ["ways.tmx: door 301 (column 3, row 3) leads to detour but the signpost nearest it (column 4) names "
              "script 4406: put signpost(4404) nearer to it than any other"]),
        ]
        for what, floor, expected in cases:
            with self.subTest(what):
                self.assertEqual(self.problems(self.hall(floor), self.DOORS), expected)

    def test_a_sign_on_another_floor_does_not_count(self):
        found = self.problems(self.hall("#.Sa.p..b.q.......c....#", above="#.................r....#"), self.DOORS)
        self.assertEqual(len(found), 1, found)
        self.assertIn("door 303", found[0])

    def test_a_sign_spot_without_its_post_is_reported(self):
        anchors = dict(self.DOORS, r=signpost(SIGNS["capture"])[1])
        found = self.problems(self.hall("#.Sa.p..b.q..r.c.......#"), anchors)
        self.assertIn("ways.tmx: the sign spot at column 13, row 3 (script 4417) stands under no signpost", found[0])
        self.assertIn("door 303", found[1])

    def test_a_way_to_a_room_no_sign_names_asks_for_its_text(self):
        anchors = dict(self.DOORS, c=Door(303, "nowhere.tmx"))
        found = self.problems(self.hall("#.Sa.p..b.q..r.c.......#"), anchors)
        self.assertEqual(found, ["ways.tmx: door 303 (column 15, row 3) leads to nowhere, which no signpost names: add a "
                                 "\"Sign: This way to ...\" row to src/dialogue/ScriptTextsPlain.h and its id for "
                                 "nowhere to SIGNS in tools/rooms/room_layouts.py"])

    def test_an_exit_zone_is_signed_on_the_floor_it_leaves_from(self):
        anchors = dict(self.DOORS, e=Exit(12, "capture.tmx", side=1), f=Exit(12, "capture.tmx", side=1))
        rows = ["#" * 24, "e" + "." * 22 + "#", ":" + "." * 22 + "#", ":.Sa.p..b.q............#", "#" * 24]
        self.assertEqual(len(self.problems(rows, anchors)), 1)
        rows[3] = ":.rSa.p..b.q...........#"
        self.assertEqual(self.problems(rows, anchors), [])

    def test_a_ladders_exit_is_signed_where_the_ladder_starts(self):
        anchors = dict(self.DOORS, e=Exit(31, "capture.tmx", w=1, h=1, cell="H"))
        rows = ["#" * 15 + "e" + "#" * 8, "#" * 15 + "H" + "#" * 8, "#" * 15 + "H" + "." * 7 + "#",
                "#.Sa.p..b.q....H.r.....#", "#" * 24]
        self.assertEqual(self.problems(rows, anchors), [])
        rows[3] = "#.Sa.p..b.q....H...r...#"
        self.assertEqual(len(self.problems(rows, anchors)), 1)

    def test_doors_closer_than_three_cells_on_one_floor_are_reported(self):
        cases = [("#.Sa.b.................#", ["ways.tmx: doors 301 and 302 stand on one floor (row 3) at columns 3 "
                                                  "and 5, closer than 3 cells: move one of them 3 or more columns away"]),
                 ("#.Sa..b................#", []),
                 ("#.Sab..................#", ["ways.tmx: doors 301 and 302 stand on one floor (row 3) at columns 3 "
                                               "and 4, closer than 3 cells: move one of them 3 or more columns away"])]
        for floor, expected in cases:
            with self.subTest(floor=floor):
                self.assertEqual(self.problems(self.hall(floor), self.DOORS), expected)
        # one cell apart, but one floor above the other
        self.assertEqual(self.problems(self.hall("#.Sa...................#", above="#...b..................#"),
                                       self.DOORS), [])


class ExitArrivalTest(unittest.TestCase):
    """No arrival lies inside an exit zone: the zone would take the player on as he arrives, and two zones leading
    into each other would load the room for ever."""

    @classmethod
    def setUpClass(cls):
        cls.checker = check_levels.Checker(os.path.normpath(CONTENT))

    def problems(self, exits, doors=(), start=(3, 5)):
        width, height = 20, 12
        collision = [T.EMPTY] * (width * height)
        collision[start[1] * width + start[0]] = T.START
        info = {"name": "pair.tmx", "width": width, "height": height, "collision": collision,
                "doors": list(doors), "exits": list(exits)}
        self.checker.problems = []
        self.checker.check_exit_arrivals("pair.tmx", info)
        return self.checker.problems

    def test_an_arrival_inside_an_exit_zone_is_refused(self):
        def zone(entry, x, y, side=None):
            return (entry, "pair.tmx", x, y, 64, 192, side)

        cases = [  # (what, exits, doors, the start cell, problems)
            ("paired zones, each one's arrival inside the other", [zone(31, 640, 64), zone(30, 640, 256)], [], (3, 5),
             ["pair.tmx: the arrival by exit id 30 sets the player down at x 640, y 260, inside exit 30, which would "
              "take him straight on: move the arrival or the zone apart",
              "pair.tmx: the arrival by exit id 31 sets the player down at x 640, y 188, inside exit 31, which would "
              "take him straight on: move the arrival or the zone apart"]),
            ("paired zones two cells apart", [zone(31, 640, 64), zone(30, 640, 384)], [], (3, 5), []),
            ("an exit's arrival inside the next zone", [zone(12, 640, 384, "1"), zone(13, 704, 384, "1")], [], (3, 5),
             ["pair.tmx: exit 12 sets the player down at x 704, y 512, inside exit 13, which would take him straight "
              "on: move the arrival or the zone apart"]),
            ("an exit's arrival on its other side", [zone(12, 640, 384, "-1"), zone(13, 704, 384, "1")], [], (3, 5), []),
            ("a door inside a zone", [zone(12, 256, 384)], [(5, "a.tmx", 256, 512)], (3, 5),
             ["pair.tmx: door 5 sets the player down at x 256, y 512, inside exit 12, which would take him straight "
              "on: move the arrival or the zone apart"]),
            ("the start cell inside a zone", [zone(12, 128, 256)], [], (2, 5),
             ["pair.tmx: the start cell sets the player down at x 128, y 320, inside exit 12, which would take him "
              "straight on: move the arrival or the zone apart"]),
        ]
        for what, exits, doors, start, expected in cases:
            with self.subTest(what):
                self.assertEqual(self.problems(exits, doors, start), expected)

    def test_the_check_reads_the_zones_as_the_games_contact_does(self):
        # The probe is the player's x + 60 to + 64: a zone from x + 40 to x + 74 meets it from x - 24 to x + 13.
        for x, inside in ((640 - 24, False), (640 - 23, True), (640 + 13, True), (640 + 14, False)):
            with self.subTest(x=x):
                found = self.problems([(30, "pair.tmx", 640, 256, 64, 192, None)], [(5, "a.tmx", x, 300)])
                self.assertEqual(bool(found), inside, found)


class WayExceptionsTest(unittest.TestCase):
    """The list of rooms being reworked holds a room's problems under one rule back as notes, and only shrinks."""

    def test_a_listed_room_is_noted_and_one_that_passes_must_leave_the_list(self):
        listed = {("hall.tmx", "signposts")}
        cases = [  # (room, rule, problems, what is reported, what is noted)
            ("hall.tmx", "signposts", ["hall.tmx: unsigned"], [], ["hall.tmx: unsigned (listed in tools/way_exceptions.txt)"]),
            ("hall.tmx", "door gaps", ["hall.tmx: crowded"], ["hall.tmx: crowded"], []),
            ("yard.tmx", "signposts", ["yard.tmx: unsigned"], ["yard.tmx: unsigned"], []),
            ("hall.tmx", "signposts", [], ["hall.tmx: listed in tools/way_exceptions.txt for signposts, which it now "
                                           "passes: take it out"], []),
        ]
        for room, rule, problems, reported, noted in cases:
            with self.subTest(room=room, rule=rule, problems=problems):
                notes = []
                self.assertEqual(check_levels.held_back(problems, room, rule, listed, notes), reported)
                self.assertEqual(notes, noted)

    def test_the_list_reads_room_and_rule_and_skips_comments(self):
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "way_exceptions.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write("# a comment\nhall.tmx | signposts  # being reworked\n\nyard.tmx|arrivals\n")
            self.assertEqual(check_levels.read_way_exceptions(path), {("hall.tmx", "signposts"), ("yard.tmx", "arrivals")})


class LadderTopTest(unittest.TestCase):
    """A ladder that comes up beside a platform tops out on a ledge, or a climber holding Up falls back down it."""

    @classmethod
    def setUpClass(cls):
        cls.checker = check_levels.Checker(os.path.normpath(CONTENT))
        cls.props = {p.name: p for p in SCENERY_ROWS + SCENERY_EXTRAS}

    def problems(self, rows):
        values = {".": T.EMPTY, "#": T.SOLID, "=": T.ONE_WAY, "H": T.LADDER}
        info = {"name": "shaft.tmx", "width": len(rows[0]), "height": len(rows),
                "collision": [values[ch] for row in rows for ch in row]}
        self.checker.problems = []
        self.checker.check_ladder_tops("shaft.tmx", info)
        return self.checker.problems

    def test_a_top_beside_a_platform_needs_a_ledge(self):
        cases = [  # (what, the rows, problems)
            ("a platform alone beside the top", ["#....", "#H===", "#H...", "#####"],
             ["shaft.tmx: the ladder at column 1 comes up beside a platform on row 1 with no ledge beside its top: "
              "make the platform's cell beside the top solid"]),
            ("the platform's end cell solid", ["#....", "#H#==", "#H...", "#####"], []),
            ("a rock ledge on the other side", ["#....", "##H==", "#.H..", "#####"], []),
            ("a ledge under a low ceiling is none", ["##...", ".#H==", ".#H..", "#####"],
             ["shaft.tmx: the ladder at column 2 comes up beside a platform on row 1 with no ledge beside its top: "
              "make the platform's cell beside the top solid"]),
            ("no platform beside the top", ["#....", "#H...", "#H...", "#####"], []),
        ]
        for what, rows, expected in cases:
            with self.subTest(what):
                self.assertEqual(self.problems(rows), expected)

    def test_the_room_kit_builds_the_ledge_and_still_draws_the_platform(self):
        room = levelkit.Room("shaft.tmx", ["######", "#....#", "#H===#", "#H...#", "######"], "cave",
                             parallax=PARALLAX["cave"])
        room.decor_table = {}
        room.build(NAMES, self.props)
        self.assertEqual([room.collision[2][c] for c in range(1, 5)], [T.LADDER, T.SOLID, T.ONE_WAY, T.ONE_WAY])
        self.assertEqual(room.tile(6, 2, 2), levelkit.TILES["plank_l"])
        info = {"name": "shaft.tmx", "width": room.width, "height": room.height,
                "collision": [v for row in room.collision for v in row]}
        self.checker.problems = []
        self.checker.check_ladder_tops("shaft.tmx", info)
        self.assertEqual(self.checker.problems, [])


if __name__ == "__main__":
    unittest.main()
