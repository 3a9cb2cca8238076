"""Tests of the reach check's first steps from each way in: small rooms whose answer is known.
Run: python3 -m unittest discover -s tools/tests"""

import os
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

import check_reach as R  # noqa: E402
import gamenames  # noqa: E402


class Plain:
    """A room module with the defaults."""


def arrivals(rows, module=Plain, exits=(), pools=()):
    level = R.LevelFile.from_rows("walk.tmx", rows)
    level.exits, level.pools = list(exits), list(pools)
    return R.check_arrivals(R.Room(level, module))


WALL = "#" * 20
AIR = "#" + "." * 18 + "#"


class ArrivalWalkTest(unittest.TestCase):
    def test_a_floor_to_a_wall_or_a_kerb_before_the_spikes_is_safe(self):
        cases = [("a floor to the far wall", [WALL, AIR, "#.D................#", WALL]),
                 ("spikes past the walk", [WALL, AIR, "#.D...........^^...#", WALL]),
                 ("a kerb before the spikes", [WALL, AIR, "#.D..#^^^..........#", WALL]),
                 ("a short drop onto the floor below", [WALL, AIR, "#.D...##############", "#.....#............#",
                                                       "#..................#", WALL])]
        for what, rows in cases:
            with self.subTest(what):
                self.assertEqual(arrivals(rows), [])

    def test_spikes_a_pool_or_the_rooms_open_side_within_the_walk_are_named(self):
        cases = [("spikes on the floor", [WALL, AIR, "#.D....^^^.........#", WALL], "comes down on spikes or into a pool"),
                 ("a pit of spikes off the floor's end", [WALL, AIR, "#.D................#", "#######.....########",
                                                          "#######^^^^^########", WALL], "comes down on spikes or into a pool"),
                 ("a pool three cells on", [WALL, AIR, "#.D................#", "#####~~~~~~#########", WALL],
                  "comes down on spikes or into a pool"),
                 ("the room's open side", ["#" * 8, "#" + "." * 7, "#.D.....", "#" * 8], "falls out of the room")]
        for what, rows, fault in cases:
            with self.subTest(what):
                found = arrivals(rows)
                self.assertTrue(found and all(fault in p for p in found), found)
                self.assertIn("walk.tmx: arriving by door 1 (column 2, row 2), a player who walks right for 8 cells",
                              found[0])

    def test_a_deadly_pool_in_the_walk_is_named_where_one_past_it_is_not(self):
        # a pit two cells deep, which he may drop into; the pool object stands in it
        def room(pit):
            return [WALL, AIR, "#.D................#", "#" * pit + "..." + "#" * (17 - pit),
                    "#" * pit + "..." + "#" * (17 - pit), WALL]

        def pool(pit):
            return (pit * R.CELL, 3 * R.CELL, R.POOL_SIDE, R.POOL_SIDE)

        self.assertEqual(arrivals(room(5)), [])
        found = arrivals(room(5), pools=[pool(5)])
        self.assertEqual(len(found), 1, found)
        self.assertIn("walk.tmx: arriving by door 1 (column 2, row 2), a player who walks right for 8 cells comes down "
                      "on spikes or into a pool at column 5, row 2", found[0])
        self.assertEqual(arrivals(room(13), pools=[pool(13)]), [])

    def test_a_deep_drop_is_safe_only_where_a_way_leads_on(self):
        pit = [WALL, AIR, "#...........D......#", "#......#############", "#......#############",
               "#......#############", "#......#############", WALL]
        found = arrivals(pit)
        self.assertEqual(len(found), 1, found)
        self.assertIn("walks left for 8 cells drops 4 cells to row 6, columns 1-6, from where no way leads on", found[0])
        with_door = pit[:6] + ["#..D...#############"] + pit[7:]
        self.assertEqual(arrivals(with_door), [])

    def test_the_walk_goes_eight_cells_on_and_no_further(self):
        def room(spikes_at):
            floor = list("#.D" + "." * 16 + "#")
            floor[2 + spikes_at] = "^"
            return [WALL, AIR, "".join(floor), WALL]

        for cells, named in ((8, True), (9, False)):
            with self.subTest(cells=cells):
                found = arrivals(room(cells))
                self.assertEqual(bool(found), named, found)
                if named:
                    self.assertIn("walks right for 8 cells comes down on spikes or into a pool at column 10", found[0])

    def test_a_drop_of_three_cells_into_a_dead_end_is_named_and_one_of_two_is_not(self):
        def pit(depth):
            return [WALL, AIR, "#...........D......#"] + ["#......#############"] * depth + [WALL]

        self.assertEqual(arrivals(pit(2)), [])
        found = arrivals(pit(3))
        self.assertEqual(len(found), 1, found)
        self.assertIn("walks left for 8 cells drops 3 cells to row 5, columns 1-6, from where no way leads on", found[0])

    def test_an_exit_zones_arrival_is_on_its_arrival_side(self):
        # The zone stands at column 10 over the floor; spikes lie 8 cells right of its right-hand arrival, and
        # nothing but the wall 8 cells left of its left-hand one.
        rows = ["#" * 24, "#" + "." * 22 + "#", "#" + "." * 17 + "^" * 5 + "#", "#" * 24]
        for side, named in ((1, True), (-1, False)):
            with self.subTest(side=side):
                found = arrivals(rows, exits=[(12, 10 * R.CELL, R.CELL, R.CELL, 2 * R.CELL, side)])
                self.assertEqual(bool(found), named, found)
                if named:
                    self.assertIn("walk.tmx: arriving by exit 12 (column 11, row 2), a player who walks right", found[0])

    def test_an_arrival_where_he_never_comes_to_stand_is_named(self):
        zone = (12, 10 * R.CELL, R.CELL, R.CELL, 2 * R.CELL, 1)
        cases = [("over a shaft out of the room", ["#" * 24, "#" + "." * 22 + "#", "#" + "." * 22 + "#",
                                                  "#" * 11 + "." + "#" * 12], [zone], "falls out of the room"),
                 ("inside another exit zone", ["#" * 24, "#" + "." * 22 + "#", "#" + "." * 22 + "#", "#" * 24],
                  [zone, (13, 11 * R.CELL, R.CELL, R.CELL, 2 * R.CELL, 1)], "stands in an exit zone")]
        for what, rows, exits, fault in cases:
            with self.subTest(what):
                found = arrivals(rows, exits=exits)
                self.assertTrue(any(p.startswith("walk.tmx: arriving by exit 12 at x 704, y 128, he " + fault)
                                    for p in found), found)

    def test_walking_into_an_exit_zone_leaves_by_a_way(self):
        rows = ["#" * 8, "#" + "." * 7, "#.D.....", "#" * 8]
        self.assertTrue(arrivals(rows))
        self.assertEqual(arrivals(rows, exits=[(12, 7 * R.CELL, 0, R.CELL, 3 * R.CELL, -1)]), [])

    def test_a_floor_the_room_code_lays_is_walked(self):
        class Covered:
            LAID_FLOORS = [(7, 3, 4)]

        rows = [WALL, AIR, "#.D................#", "#######....#########", "#######^^^^#########", WALL]
        self.assertTrue(arrivals(rows))
        self.assertEqual(arrivals(rows, Covered), [])


class DropArrivalTest(unittest.TestCase):
    def test_the_drop_landings_are_read_from_the_games_level_entry(self):
        names = gamenames.Names()
        landings = R.drop_arrivals(names)
        self.assertEqual(set(landings), {names.LevelNameDropFirst, names.LevelNameDropSecond})
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "LevelEntry.cpp")
            with open(path, "w", encoding="utf-8") as f:
                f.write("void LevelEntry::PlaceAtDropEntrance() { player.Position = Somewhere(); }\n")
            with self.assertRaisesRegex(ValueError, "PlaceAtDropEntrance no longer reads"):
                R.drop_arrivals(names, path)


if __name__ == "__main__":
    unittest.main()
