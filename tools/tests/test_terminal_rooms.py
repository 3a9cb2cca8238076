"""The two rooms whose set-up places the station log's terminal draw its monitor where the terminal's use
spot stands, so that a player who presses Space at the monitor he sees opens the log. Run: python3 -m
unittest discover -s tools/tests"""

import os
import re
import sys
import unittest
import xml.etree.ElementTree as ET

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(TOOLS)
sys.path.insert(0, TOOLS)

from tiledefs import TILES  # noqa: E402

CELL = 64           # world units per cell
SPOT_SIZE = 64      # the terminal's use spot, world units square
MONITOR_LAYER = 4   # the tile layer the monitor is drawn in
GID_MASK = 0x1FFFFFFF  # a gid without its flip bits


def spot():
    """The terminal's place in its rooms, as src/objects/features/TextTerminal.h gives it."""
    with open(os.path.join(ROOT, "src", "objects", "features", "TextTerminal.h"), encoding="utf-8") as f:
        m = re.search(r"RoomSpot\{([\d.]+)f?,\s*([\d.]+)f?\}", f.read())
    return float(m.group(1)), float(m.group(2))


def monitor_cells(level):
    """The cells of the level's monitor layer that draw the monitor tile."""
    root = ET.parse(os.path.join(ROOT, "content", "maps", level)).getroot()
    layer = [l for l in root.findall("layer") if l.get("name") == "Layer%d" % MONITOR_LAYER][0]
    width = int(layer.get("width"))
    gids = [int(v) for v in layer.find("data").text.replace("\n", "").split(",") if v.strip()]
    return [(i % width, i // width) for i, g in enumerate(gids) if g & GID_MASK == TILES["panel_light"]]


class TerminalRoomsTest(unittest.TestCase):
    def test_each_terminal_room_draws_its_monitor_in_the_use_spot(self):
        x, y = spot()
        for level in ("terminal.tmx", "camp_records.tmx"):
            with self.subTest(level):
                cells = monitor_cells(level)
                self.assertTrue(cells, "no monitor drawn")
                for c, r in cells:
                    centre = (CELL * c + CELL / 2, CELL * r + CELL / 2)
                    self.assertTrue(x <= centre[0] < x + SPOT_SIZE and y <= centre[1] < y + SPOT_SIZE,
                                    "the monitor at cell %s lies outside the use spot at %s" % ((c, r), (x, y)))


if __name__ == "__main__":
    unittest.main()
