#!/usr/bin/env python3
"""Walks each played room of the demo world with the player's measured jump and reports every way that
needs a jump a new player would miss.

Run: python3 tools/check_reach.py [content folder] [-v]. Prints one line per problem (with -v also the
jumps of every room's ways) and exits 1 when there is any.

The jump is the player's own: playermodel.py moves a body frame by frame with the player's numbers
(read from src/player/PlayerTuning.h) against the room's collision grid, and the figures it gives must be those of jump_figures.txt, which
tests/player measures on the real player (feet 162.5 units up with the key held to the top, 65 for a
tap, 312 units across at a full run).

What it walks. A room's floors split into ledges (runs of cells he can stand in side by side). From
every ledge it jumps to the left, the right and straight up, from a standing start and at full run,
from every takeoff point along the ledge (every 8 units), and walks off both ends; ladders join the
ledges beside and on top of them; a platform counts as a ledge (see below). A jump to another
ledge is his when it works from a stretch of takeoff points (three quarters of a cell with the key held
to the top) and, when the other ledge lies past this one's end, also from near the end, where a player
jumps. In the first rooms (GENTLE = True in the room module) a short press of 8 frames (138 units up)
must do, from a whole cell's width of takeoff points. Every way in (start cell, doors, exit zones, warp
station) must reach every way out (doors, exit zones) and the module's REQUIRED cells by walking,
climbing, falling and such jumps; ROUTES narrows the pairs. Rooms with PLAYED = False are skipped. A
problem names the jumps beyond him on the way that needs the fewest of them. Objects other than doors,
exits and platforms (solid props, blocks, lifts, the carry bridge) are not walked: a room that needs one
says so with ROUTES. The platforms walked are ledges of one-way cells: a shuttle's or ferry's level
track, a ferry's two stations, a hidden ledge, a collapsing ledge at its home and a raft at its home.

The first steps from every arrival point. Let down where the game puts an arriving player (the start
cell, each door and exit zone some other room leads here by, the warp station, the landing of a drop
entrance that loads this level, as src/world/LevelEntry.cpp places him; not a vertical exit's, where
he arrives on a ladder), a player who walks on to the left or to the right for ARRIVAL_WALK (8) cells,
about a second and a half at his run, or to a wall, and then lets go, must not come down on spikes or
into a pool (a hazard cell or a deadly pool object) nor leave the room but by an exit zone. He takes no
harm from a fall, so a drop is safe where it lands on a floor; one deeper than SAFE_FALL (2) cells,
further than he jumps back up, must land where a way leads on: back to where he came in, to a door, an
exit zone or a drop entrance. A floor the room's code lays in play (LAID_FLOORS in the room module)
counts as floor for this walk. An arrival where he never comes to stand (he falls out, onto spikes or into an
exit zone) is a problem of its own.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET
from collections import deque

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_levels  # noqa: E402
import gamenames  # noqa: E402
import playermodel as P  # noqa: E402
import rooms  # noqa: E402

CELL = P.CELL
STEP = 8                 # takeoff points along a ledge, in units
MAX_FRAMES = 240
RUN_UP = 39              # units of floor behind him that bring him to full run speed
END_SLACK = 16           # a jump "from the end" of a ledge leaves within this of its last point


class Profile:
    """How a new player presses jump: key held `hold` frames (None: to the top); a jump is his when
    it works from a stretch of takeoff points `stretch` units wide."""

    def __init__(self, name, hold, stretch):
        self.name, self.hold, self.stretch = name, hold, stretch


HELD = Profile("key held", None, 48)
# A short press: 8 frames (133 ms) lift him 138 units. The first rooms ask no more of a newcomer, and
# from a whole cell's width of takeoff points.
SHORT_PRESS = Profile("short press", 8, 64)
FIGURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "jump_figures.txt")

# The first steps from a way in: a player who walks on from where he arrives, left or right, for this many
# cells (or to a wall) must come to stand safe (see check_arrivals).
ARRIVAL_WALK = 8
# He takes no harm from a fall, so a drop is safe where he lands on a floor of the room; one no deeper than
# this (his held jump's reach up a wall and a ledge) is safe also where he cannot walk back up from it.
SAFE_FALL = 2
WALK_FRAMES = 300        # frames a walk of ARRIVAL_WALK cells and its landing may take
STUCK_FRAMES = 20        # a walk that gains no ground for this many frames has met a wall
# A deadly pool (src/objects/features/DeadlyPool.*) is this wide and deep whatever its file box, and takes a
# player whose box touches it while his x stands within it: right of its x less POOL_INSET_LEFT, and his x
# plus POOL_PLAYER_WIDTH left of its right edge.
POOL_SIDE = 192
POOL_INSET_LEFT = 12
POOL_PLAYER_WIDTH = 48


def read_figures(path=FIGURES):
    figures = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if len(line) == 2:
                figures[line[0]] = float(line[1])
    return figures


def model_figures():
    return {"full_hold_height": P.jump_height(), "tap_height": P.jump_height(1),
            "running_reach": P.running_reach()}


# --- the level file ---

class LevelFile:
    def __init__(self, path, names):
        self.name = os.path.basename(path)
        root = ET.parse(path).getroot()
        layers = root.findall("layer")
        collision = layers[9]
        self.width, self.height = int(collision.get("width")), int(collision.get("height"))
        values = [int(v) for v in collision.find("data").text.replace("\n", "").split(",") if v.strip()]
        self.cells = [values[r * self.width:(r + 1) * self.width] for r in range(self.height)]
        self.doors, self.exits, self.warps, self.platforms = [], [], [], []
        self.drops, self.links = [], []  # drop entrances' boxes; (entry, target level) of doors and exits
        self.pools = []  # the deadly pools' boxes: a player who falls in is sent back to his checkpoint
        n = names
        groups = root.findall("objectgroup")
        for o in groups[1]:
            kind = o.get(n.KeyName)
            props = {p.get(n.KeyName): p.get(n.KeyValue) for p in o.iter("property")}
            x, y = 4 * int(o.get(n.KeyX)), 4 * int(o.get(n.KeyY))
            w, h = 4 * int(o.get(n.KeyWidth, "16")), 4 * int(o.get(n.KeyHeight, "16"))
            if kind == n.KindLevelDoor:
                self.doors.append((int(props.get(n.KeyDoorEntryId, 0)), x, y))
                self.links.append((int(props.get(n.KeyDoorEntryId, 0)), props.get(n.KeyDoorLevel, "")))
            elif kind == n.KindLevelExitZone:
                self.links.append((int(props.get(n.KeyExitEntryId, 0)), props.get(n.KeyExitLevel, "")))
                side = props.get(n.KeyExitArrivalSide)
                self.exits.append((int(props.get(n.KeyExitEntryId, 0)), x, y, int(props.get(n.KeyBoxWidth, 64)),
                                   int(props.get(n.KeyBoxHeight, 192)), int(side) if side else 0))
            elif kind == n.KindWarpStation:
                self.warps.append((x, y))
            elif kind == n.KindDropEntrance:
                self.drops.append((x, y, w, h))
            elif kind == n.KindTouchRewardObject:
                self.pools.append((x, y, POOL_SIDE, POOL_SIDE))
            elif kind == n.KindOscillatingPlatform:
                ax, ay = int(props.get(n.KeyOscPointAX, x)), int(props.get(n.KeyOscPointAY, y))
                bx, by = int(props.get(n.KeyPointBX, x)), int(props.get(n.KeyPointBY, y))
                self.platforms.append((min(ax, bx), min(ay, by), max(ax, bx) + w, max(ay, by)))
            elif kind == n.KindCrumblingPlatform:  # the ferry: landable at both stations, and between them
                ax, ay = int(props.get(n.KeyCrumblePointAX, 0)), int(props.get(n.KeyCrumblePointAY, 0))
                bx, by = int(props.get(n.KeyCrumblePointBX, 0)), int(props.get(n.KeyCrumblePointBY, 0))
                if ay == by:
                    self.platforms.append((min(ax, bx), ay, max(ax, bx) + w, ay))
                else:
                    self.platforms += [(ax, ay, ax + w, ay), (bx, by, bx + w, by)]
            elif kind in (n.KindTintedPlatform, n.KindEffectPlatform):  # a hidden ledge, a raft at home
                self.platforms.append((x, y, x + w, y))
            elif kind == n.KindFadingPlatform:  # a collapsing ledge holds him long enough to jump on
                hx, hy = int(props.get(n.KeyFadeHomeX, 0)), int(props.get(n.KeyFadeHomeY, 0))
                self.platforms.append((hx, hy, hx + w, hy))

    @classmethod
    def from_rows(cls, name, rows):
        """A level from a small map: # solid, = one-way, ^ spikes, ~ a hazard pool, H ladder, S start cell,
        D a door (entry 1)."""
        assert len(set(len(row) for row in rows)) == 1, "rows of one width"
        level = cls.__new__(cls)
        level.name = name
        values = {"#": P.SOLID, "=": P.ONE_WAY, "^": P.SPIKES, "~": P.HAZARD, "H": P.LADDER, "S": 20}
        level.cells = [[values.get(ch, P.EMPTY) for ch in row] for row in rows]
        level.width, level.height = len(rows[0]), len(rows)
        level.doors = [(1, c * CELL, r * CELL) for r, row in enumerate(rows) for c, ch in enumerate(row) if ch == "D"]
        level.exits, level.warps, level.platforms = [], [], []
        level.drops, level.links, level.pools = [], [], []
        return level

    def start_cell(self):
        for r, row in enumerate(self.cells):
            for c, v in enumerate(row):
                if v == 20:
                    return c, r
        return None

    def grid(self, floors=()):
        """The collision grid with the platforms' level tracks, and the `floors` cells, as one-way ledges."""
        extra = set(floors)
        for x0, y0, x1, y1 in self.platforms:
            if y0 == y1:  # a level track: its cells carry him like a ledge
                for c in range(x0 // CELL, (x1 - 1) // CELL + 1):
                    extra.add((c, y0 // CELL))
        return P.Grid(self.cells, extra)


# --- ledges and ladders ---

class Ledge:
    def __init__(self, index, row, c0, c1, lo, hi):
        self.index, self.row, self.c0, self.c1, self.lo, self.hi = index, row, c0, c1, lo, hi
        self.wall_left = self.wall_right = False

    def name(self):
        return "row %d, columns %d-%d" % (self.row, self.c0, self.c1)

    def holds(self, c, r):
        return r == self.row and self.c0 <= c <= self.c1


def standable(grid, c, r):
    if grid(r, c) in (P.SOLID, P.SPIKES, P.HAZARD) or not (0 <= r < grid.rows - 1 and 0 <= c < grid.columns):
        return False
    below = grid(r + 1, c)
    if below in (P.SOLID, P.ONE_WAY):
        return True
    return below == P.LADDER and grid(r, c) != P.LADDER and (
        (grid(r + 1, c - 1) == P.SOLID and grid(r, c - 1) != P.SOLID) or
        (grid(r + 1, c + 1) == P.SOLID and grid(r, c + 1) != P.SOLID))


def end_of_ledge(grid, c, r, side):
    """The player's x at the end of a ledge whose last cell is c, toward `side` (-1 left, 1 right)."""
    beside = grid(r, c + side)
    if beside == P.SOLID:
        return c * CELL - 8 if side < 0 else c * CELL + 8
    if beside in (P.SPIKES, P.HAZARD):  # their sting is the middle half of the cell
        return c * CELL - 32 + 1 if side < 0 else c * CELL + 32 - 1
    reach = 48 if grid(r + 1, c) == P.ONE_WAY else 56
    return c * CELL - reach + 1 if side < 0 else c * CELL + reach - 1


def find_ledges(grid):
    ledges = []
    for r in range(grid.rows):
        c = 0
        while c < grid.columns:
            if not standable(grid, c, r):
                c += 1
                continue
            c0 = c
            while c + 1 < grid.columns and standable(grid, c + 1, r):
                c += 1
            c1 = c
            # how far he stands out over each end: against a wall, short of spikes or a hazard beside
            # him, or as far as his feet still find the floor
            lo = end_of_ledge(grid, c0, r, -1)
            hi = end_of_ledge(grid, c1, r, 1)
            left_wall = grid(r, c0 - 1) == P.SOLID
            right_wall = grid(r, c1 + 1) == P.SOLID
            ledge = Ledge(len(ledges), r, c0, c1, lo, hi)
            ledge.wall_left, ledge.wall_right = left_wall, right_wall
            ledges.append(ledge)
            c += 1
    return ledges


def find_ladders(grid):
    """Ladder columns: (column, first row, last row)."""
    found = []
    for c in range(grid.columns):
        r = 0
        while r < grid.rows:
            if grid.cells[r][c] == P.LADDER:
                r0 = r
                while r + 1 < grid.rows and grid.cells[r + 1][c] == P.LADDER:
                    r += 1
                found.append((c, r0, r))
            r += 1
    return found


# --- the walk ---

class Room:
    def __init__(self, level, module):
        self.level = level
        self.module = module
        self.grid = level.grid()
        self.ledges = find_ledges(self.grid)
        self.ladders = find_ladders(self.grid)
        self.nodes = len(self.ledges) + len(self.ladders)
        # The jump a new player must manage here: the first rooms ask only for a short press.
        self.profile = SHORT_PRESS if getattr(module, "GENTLE", False) else HELD
        self.ok = [set() for _ in range(self.nodes)]
        self.hard = [dict() for _ in range(self.nodes)]  # target -> why the jump there is not ok
        self.jumps = {}  # (from, to) -> description, for the report
        self._link_ladders()
        for ledge in self.ledges:
            self._explore(ledge)

    def ledge_at(self, x, feet):
        """The ledge he stands on with his left edge at x and his feet at `feet`."""
        row = int(round(feet)) // CELL - 1
        for ledge in self.ledges:
            if ledge.row == row and ledge.lo <= x <= ledge.hi:
                return ledge
        return None

    def _link_ladders(self):
        for i, (c, r0, r1) in enumerate(self.ladders):
            node = len(self.ledges) + i
            for ledge in self.ledges:
                if r0 - 1 <= ledge.row <= r1 and ledge.c0 - 1 <= c <= ledge.c1 + 1:
                    self.ok[node].add(ledge.index)
                    self.ok[ledge.index].add(node)

    def settle(self, x, y, frames=MAX_FRAMES):
        """Where a body let go at (x, y) comes to stand, or None."""
        body = P.Body(x, y, on_ground=False)
        body.run(self.grid, 0, 0, frames, self.grid.rows * CELL, 0)
        if body.dead or body.y > self.grid.rows * CELL or not body.on_ground:
            return None
        return self.ledge_at(body.x, body.feet())

    def _fly(self, x, row, vx, direction, hold):
        """Where a jump (hold: frames the key is held, None to the top, 0 no jump) comes down."""
        body = P.Body(x, (row + 1) * CELL - CELL, vx=vx)
        bottom = self.grid.rows * CELL
        # it stands again once it has left the ground: not in the takeoff's first two frames
        frames = body.run(self.grid, direction, hold, MAX_FRAMES, bottom, 2)
        if body.dead or body.y > bottom or not body.on_ground or frames <= 2:
            return None
        return self.ledge_at(body.x, body.feet())

    def _interesting(self, ledge, x):
        """Whether a jump from x could end anywhere but where it began."""
        if x - ledge.lo < 340 or ledge.hi - x < 340:
            return True
        for other in self.ledges:
            if other is ledge or other.row > ledge.row or other.row < ledge.row - 3:
                continue
            if other.lo - 340 <= x <= other.hi + 340:
                return True
        return False

    def _explore(self, ledge):
        points = list(range(ledge.lo, ledge.hi + 1, STEP))
        if points[-1] != ledge.hi:
            points.append(ledge.hi)
        profiles = [HELD] if self.profile is HELD else [self.profile, HELD]
        for direction in (-1, 0, 1):
            for run in ((0.0, P.MAX_RUN_SPEED) if direction else (0.0,)):
                for profile in profiles:
                    landed = []
                    for x in points:
                        behind = x - ledge.lo if direction > 0 else ledge.hi - x
                        if run and behind < RUN_UP:
                            landed.append(None)
                        elif not self._interesting(ledge, x):
                            landed.append(ledge)
                        else:
                            landed.append(self._fly(x, ledge.row, run * direction, direction, profile.hold))
                    self._judge(ledge, direction, run, points, landed, profile)
            if direction:
                end = ledge.hi if direction > 0 else ledge.lo
                for run in (P.RUN_ACCEL, P.MAX_RUN_SPEED):
                    other = self._fly(end, ledge.row, run * direction, direction, 0)
                    if other is not None and other is not ledge:
                        self.ok[ledge.index].add(other.index)
                        self.jumps.setdefault((ledge.index, other.index), "walks off the %s end of %s" % (
                            "right" if direction > 0 else "left", ledge.name()))

    def _judge(self, ledge, direction, run, points, landed, profile):
        targets = {t.index: t for t in landed if t is not None and t is not ledge}
        for index, target in targets.items():
            hits = [x for x, t in zip(points, landed) if t is target]
            stretch = longest_stretch(hits)
            end = ledge.hi if direction > 0 else ledge.lo
            past_end = (direction > 0 and target.lo > ledge.hi) or (direction < 0 and target.hi < ledge.lo)
            # he jumps near the end, not at its last unit: within a quarter cell of it
            from_end = any(abs(x - end) <= END_SLACK for x in hits)
            what = "%s to %s, %s start, %s, %s (rise %d, takeoff x %s)" % (
                ledge.name(), target.name(), "running" if run else "standing",
                {1: "right", -1: "left", 0: "straight up"}[direction], profile.name,
                CELL * (ledge.row - target.row), spans(hits))
            if profile is self.profile and stretch >= profile.stretch and (from_end or not past_end):
                self.ok[ledge.index].add(index)
                self.jumps[(ledge.index, index)] = what
                self.hard[ledge.index].pop(index, None)
            elif index not in self.ok[ledge.index]:
                if profile is not self.profile:
                    why = "only with the key held longer"
                elif past_end and not from_end:
                    why = "not from the ledge's end"
                else:
                    why = "only from %d units of takeoff" % stretch
                self.hard[ledge.index].setdefault(index, what + ": " + why)

    # --- ways in and out ---
    def ways_in(self):
        level = self.level
        found = []
        start = level.start_cell()
        if start:
            found.append(("start", self.settle(start[0] * CELL, start[1] * CELL)))
        for entry, x, y in level.doors:
            found.append(("door %d" % entry, self.settle(x, y)))
        for entry, x, y, w, h, side in level.exits:
            if 30 <= entry <= 39:
                arrive_y = y - 68 if entry % 2 == 0 else y + h + 4
                found.append(("exit %d" % entry, self.node_at(x, arrive_y)))
                continue
            found.append(("exit %d" % entry, self.settle(*exit_arrival(x, y, h, side))))
        for x, y in level.warps:
            found.append(("warp", self.ledge_at(x, y + CELL)))
        return found

    def node_at(self, x, y):
        """The ladder his centre is on, else where he falls to."""
        c, r = int(x + 32) // CELL, int(y + 32) // CELL
        for i, (lc, r0, r1) in enumerate(self.ladders):
            if lc == c and r0 <= r <= r1:
                return len(self.ledges) + i
        ledge = self.settle(x, y)
        return ledge.index if ledge else None

    def ways_out(self):
        level = self.level
        found = []
        for entry, x, y in level.doors:
            found.append(("door %d" % entry, self._nodes_touching(x - 40, y, 80, 64)))
        for entry, x, y, w, h, _ in level.exits:
            found.append(("exit %d" % entry, self._nodes_touching(x, y, w, h)))
        required = getattr(self.module, "REQUIRED", ())
        cells = []
        if isinstance(required, str):
            rows = self.module.room().rows
            cells = [(c, r) for r, row in enumerate(rows) for c, ch in enumerate(row) if ch in required]
        else:
            cells = list(required)
        for c, r in cells:
            found.append(("cell (%d, %d)" % (c, r), self._nodes_touching(c * CELL, r * CELL, CELL, CELL)))
        return found

    def _nodes_touching(self, x, y, w, h):
        box = (x, y, w, h)
        nodes = set()
        for ledge in self.ledges:
            body = (ledge.lo + 8, ledge.row * CELL, ledge.hi - ledge.lo + 48, CELL)
            if P.overlap(body, box):
                nodes.add(ledge.index)
        for i, (c, r0, r1) in enumerate(self.ladders):
            if P.overlap((c * CELL + 30, r0 * CELL, 4, (r1 - r0 + 1) * CELL), box):
                nodes.add(len(self.ledges) + i)
        return nodes

    def reach(self, source, hard=False):
        seen = {source: None}
        todo = deque([source])
        while todo:
            node = todo.popleft()
            nexts = set(self.ok[node]) | (set(self.hard[node]) if hard else set())
            for other in sorted(nexts):
                if other not in seen:
                    seen[other] = node
                    todo.append(other)
        return seen

    def describe(self, node):
        if node < len(self.ledges):
            return "the ledge at " + self.ledges[node].name()
        c, r0, r1 = self.ladders[node - len(self.ledges)]
        return "the ladder in column %d" % c


def longest_stretch(xs):
    best = 0
    run_start = prev = None
    for x in sorted(xs):
        if prev is None or x - prev > STEP:
            run_start = x
        best = max(best, x - run_start)
        prev = x
    return best


def spans(xs):
    parts = []
    run_start = prev = None
    for x in sorted(xs) + [None]:
        if x is None or (prev is not None and x - prev > STEP):
            if run_start is not None:
                parts.append("%d..%d" % (run_start, prev))
            run_start = x
        elif run_start is None:
            run_start = x
        prev = x
    return ", ".join(parts)


# --- the first steps from each way in ---

LEVEL_ENTRY = os.path.join(P.ROOT, "src", "world", "LevelEntry.cpp")


def exit_arrival(x, y, h, side):
    """Where the game sets down a player who arrives by an exit zone (not a vertical one): a cell beside it on its
    arrival side (1 right, -1 left, any other value the side away from the room's nearer edge), on its bottom row."""
    right = side == 1 if side in (1, -1) else x < 10 * CELL
    return x + (CELL if right else -CELL), y + h - CELL


def drop_arrivals(names, path=LEVEL_ENTRY):
    """Where a drop entrance sets a player down, by the level it loads, as the game's level entry places him
    (the drop site's own level, then the other) and walks him the scripted steps up or down."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    body = text[text.find("::PlaceAtDropEntrance"):]
    found = re.findall(r"Position\s*=\s*fw::Vector2\(\s*([-\d.]+)f?\s*,\s*([-\d.]+)f?\s*\);\s*"
                       r"player\.StepCount\s*=\s*(-?\d+)\s*;", body)
    if len(found) < 2:
        raise ValueError("%s: LevelEntry::PlaceAtDropEntrance no longer reads as two placements with their "
                         "steps: update tools/check_reach.py" % path)
    step = P._tuned("ScriptedStepSize")
    placed = [(float(x), float(y) - int(count) * step) for x, y, count in found[:2]]
    return {names.LevelNameDropFirst: placed[0], names.LevelNameDropSecond: placed[1]}


def arrivals(level, entries=None, drop=None):
    """Every point a player arrives at in this level, where the game puts him: (what, x, y). `entries` are
    the entry ids the world's doors and exit zones lead here by (None: every door's and exit zone's). A
    player who climbs in by a vertical exit arrives on a ladder and climbs before he walks: none of those."""
    found = []
    start = level.start_cell()
    if start:
        found.append(("the start cell", start[0] * CELL, start[1] * CELL))
    for entry, x, y in level.doors:
        if entries is None or entry in entries:
            found.append(("door %d" % entry, x, y))
    for entry, x, y, w, h, side in level.exits:
        if not 30 <= entry <= 39 and (entries is None or entry in entries):
            found.append(("exit %d" % entry,) + exit_arrival(x, y, h, side))
    for x, y in level.warps:
        found.append(("the warp station", x, y))
    if drop is not None:
        found.append(("the drop entrance's landing", drop[0], drop[1]))
    return found


class Walk:
    """A body let go at an arrival point; once he stands, a walk of ARRIVAL_WALK cells one way. `fault` says
    how it ended badly; `drops` lists each fall on the way as (feet at the takeoff, the ledge he lands on)."""

    def __init__(self, room, x, y, grid=None):
        self.room, self.grid = room, grid or room.grid
        self.body = P.Body(x, y, on_ground=False)
        self.fault = None
        self.drops = []

    def where(self):
        return "column %d, row %d" % (int(self.body.x + 32) // CELL, int(self.body.y + 32) // CELL)

    def _out(self):
        b = self.body
        return b.y > self.grid.rows * CELL or b.x < -CELL or b.x > self.grid.columns * CELL

    def _in_pool(self):
        b = self.body
        return any(P.overlap((int(b.x) + 8, int(b.y), 48, 64), pool) and pool[0] - POOL_INSET_LEFT < b.x and
                   b.x + POOL_PLAYER_WIDTH < pool[0] + pool[2] for pool in self.room.level.pools)

    def _leaves(self):
        """Whether he stands in an exit zone: walking on there takes him out by a way of the room."""
        box = (int(self.body.x) + 10, int(self.body.y), 44, 64)
        return any(P.overlap(box, (x, y, w, h)) for _, x, y, w, h, _ in self.room.level.exits)

    def frame(self, direction, took_off):
        """One frame; returns the feet's height when he left the ground (kept while he is in the air)."""
        b = self.body
        was_on_ground = b.on_ground
        b.step(self.grid, P.Input(direction))
        if was_on_ground and not b.on_ground:
            took_off = b.feet()
        if b.dead or self._in_pool():
            self.fault = "comes down on spikes or into a pool at " + self.where()
        elif self._out():
            self.fault = "falls out of the room at " + self.where()
        elif b.on_ground and took_off is not None:
            self.drops.append((took_off, self.room.ledge_at(b.x, b.feet())))
            took_off = None
        return took_off

    def settle(self):
        """Lets him come down where he arrives; False when he never stands."""
        for _ in range(MAX_FRAMES):
            self.frame(0, None)
            if self.fault or self._leaves():
                return False
            if self.body.on_ground:
                return True
        return False

    def walk(self, direction):
        """Walks him on for ARRIVAL_WALK cells (or to a wall), then lets him come to stand."""
        b = self.body
        x0, best, stuck, took_off = b.x, b.x, 0, None
        walking = True
        for _ in range(WALK_FRAMES):
            if walking and (abs(b.x - x0) >= ARRIVAL_WALK * CELL or stuck >= STUCK_FRAMES):
                walking = False
            took_off = self.frame(direction if walking else 0, took_off)
            if self.fault or self._leaves():
                return
            if direction * (b.x - best) > 0.5:
                best, stuck = b.x, 0
            else:
                stuck += 1
            if not walking and b.on_ground:
                return


def check_arrivals(room, entries=None, drop=None):
    """The first steps from every way in. Come down where he arrives, a player who walks on for ARRIVAL_WALK
    cells to the left or the right lands on no spikes and in no pool, leaves the room by none but its ways, and
    drops no further than SAFE_FALL cells into a place from which no way leads on (back to where he came in, to
    a door, an exit zone or a drop entrance)."""
    problems = []
    level = room.level
    laid = getattr(room.module, "LAID_FLOORS", ())
    grid = level.grid([(c, r) for c0, r, w in laid for c in range(c0, c0 + w)]) if laid else room.grid
    onward = set()
    for _, nodes in room.ways_out()[:len(level.doors) + len(level.exits)]:
        onward |= nodes
    for x, y, w, h in level.drops:
        onward |= room._nodes_touching(x, y, w, h)
    for what, x, y in arrivals(level, entries, drop):
        arrived = Walk(room, x, y, grid)
        if not arrived.settle():
            why = arrived.fault or ("stands in an exit zone, which takes him on at once" if arrived._leaves()
                                    else "never comes to stand")
            problems.append("%s: arriving by %s at x %d, y %d, he %s" % (level.name, what, x, y, why))
            continue
        stood = (arrived.body.x, arrived.body.y)
        home = room.ledge_at(stood[0], stood[1] + CELL)
        ways_on = onward | ({home.index} if home else set())
        for direction, side in ((-1, "left"), (1, "right")):
            walk = Walk(room, *stood, grid=grid)
            walk.body.on_ground = True
            walk.walk(direction)
            fault = walk.fault
            for took_off, ledge in walk.drops:
                if fault or ledge is None or (ledge.row + 1) * CELL - took_off <= SAFE_FALL * CELL:
                    continue
                if not ways_on & set(room.reach(ledge.index)):
                    fault = "drops %d cells to %s, from where no way leads on" % (
                        round(((ledge.row + 1) * CELL - took_off) / CELL), ledge.name())
            if fault:
                problems.append("%s: arriving by %s (column %d, row %d), a player who walks %s for %d cells %s: "
                                "give him floor there, a wall, or a step" % (
                                    level.name, what, int(stood[0] + 32) // CELL, int(stood[1] + 32) // CELL, side,
                                    ARRIVAL_WALK, fault))
    return problems


def route_allowed(module, source, target):
    routes = getattr(module, "ROUTES", None)
    if routes is None:
        return source != target
    return (source, target) in routes


def check_room(room, verbose=False):
    problems = []
    ins = room.ways_in()
    outs = room.ways_out()
    for what, node in ins:
        if node is None:
            problems.append("%s: arriving by %s, he stands nowhere (falls out or into a hazard)" % (
                room.level.name, what))
            continue
        node = node.index if isinstance(node, Ledge) else node
        seen = room.reach(node)
        for target, nodes in outs:
            if target == what or not route_allowed(room.module, what_key(what), what_key(target)):
                continue
            if not nodes:
                problems.append("%s: %s stands where no ledge or ladder reaches it" % (room.level.name, target))
                continue
            if nodes & set(seen):
                if verbose:
                    print("  %s: %s -> %s" % (room.level.name, what, target))
                    for step in path(seen, min(nodes & set(seen), key=lambda n: n)):
                        print("      " + room.jumps.get(step, "climbs or walks"))
                continue
            problems.append("%s: from %s to %s: %s" % (room.level.name, what, target, why_not(room, node, nodes)))
    return problems


def what_key(what):
    """'door 10' and 'exit 11' compare as their entry ids, 'start' as itself."""
    parts = what.split()
    if len(parts) == 2 and parts[1].isdigit():
        return int(parts[1])
    return what


def path(seen, node):
    steps = []
    while seen[node] is not None:
        steps.append((seen[node], node))
        node = seen[node]
    return list(reversed(steps))


def why_not(room, source, targets):
    """The jumps beyond him on the way that needs the fewest of them."""
    cost = {source: 0}
    came = {source: None}
    todo = deque([source])
    while todo:  # a walk of 0-1 steps: his own moves cost nothing, a jump beyond him costs one
        node = todo.popleft()
        for other, step in [(o, 0) for o in sorted(room.ok[node])] + [(o, 1) for o in sorted(room.hard[node])]:
            if other not in cost or cost[node] + step < cost[other]:
                cost[other] = cost[node] + step
                came[other] = node
                if step:
                    todo.append(other)
                else:
                    todo.appendleft(other)
    reached = [t for t in targets if t in cost]
    if not reached:
        return "no way at all (it needs more than a held jump can do)"
    best = min(reached, key=lambda t: cost[t])
    hard = [room.hard[a][b] for a, b in path(came, best) if b not in room.ok[a]]
    return "the way needs a jump a new player misses: " + "; ".join(hard)


def self_check():
    """The walk itself: small rooms whose answer is known. Returns the problems with the walk."""
    class Plain:  # a room module with the defaults
        pass

    gentle = Plain()
    gentle.GENTLE = True
    floor = "#" * 14
    cases = [
        ("a one-cell step", Plain, False, ["#" + "." * 12 + "#", "#..........D.#", "#.S.......####", floor]),
        ("a two-cell step, key held", Plain, False,
         ["#" + "." * 12 + "#", "#..........D.#", "#.........####", "#.S.......####", floor]),
        ("a three-cell wall", Plain, True,
         ["#" + "." * 12 + "#", "#..........D.#", "#.........####", "#.........####", "#.S.......####", floor]),
        ("two cells of spikes", gentle, False, ["#" + "." * 12 + "#", "#.S...^^...D.#", floor]),
        ("five cells of spikes", Plain, True, ["#" + "." * 12 + "#", "#.S.^^^^^..D.#", floor]),
    ]
    wrong = []
    for what, module, fails, rows in cases:
        found = check_room(Room(LevelFile.from_rows(what, rows), module))
        if bool(found) != fails:
            wrong.append("the reach check itself: %s %s" % (what, "passes" if fails else "fails: %s" % found))
    return wrong


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("-")]
    verbose = "-v" in sys.argv[1:]
    content = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
    names = gamenames.Names()
    problems = self_check()
    figures, measured = read_figures(), model_figures()
    for key, value in sorted(figures.items()):
        if abs(measured.get(key, float("nan")) - value) > 0.01:
            problems.append("the player model gives %s %s, the player measures %s (jump_figures.txt)" % (
                key, measured.get(key), value))
    folder = os.path.join(content, names.LevelFolderPrefix)
    modules = rooms.by_level_name()
    checked = 0
    levels = {name: LevelFile(os.path.join(folder, name), names) for name in sorted(modules)
              if os.path.exists(os.path.join(folder, name))}
    dropped = drop_arrivals(names)
    listed, notes = check_levels.read_way_exceptions(), []
    drops, entries = {}, {}
    for name, level in levels.items():
        for entry, target in level.links:
            stored = target if target.endswith(names.LevelFileSuffix) else target + names.LevelFileSuffix
            entries.setdefault(stored, set()).add(entry)
            if stored in check_levels.STORY_VARIANTS:  # the door the story swaps the level for
                entries.setdefault(check_levels.STORY_VARIANTS[stored], set()).add(entry)
        if level.drops:
            target = names.LevelNameDropFirst if name == names.LevelNameDropFirst else names.LevelNameDropSecond
            drops[target] = dropped[target]
    for name in sorted(modules):
        module = modules[name]
        if not getattr(module, "PLAYED", True):
            continue
        path_ = os.path.join(folder, name)
        if not os.path.exists(path_):
            problems.append("%s: no level file" % name)
            continue
        room = Room(levels[name], module)
        problems += check_room(room, verbose)
        problems += check_levels.held_back(check_arrivals(room, entries.get(name, set()), drops.get(name)), name,
                                           "arrivals", listed, notes)
        checked += 1
    for p in notes:
        print("note: " + p)
    for p in problems:
        print(p)
    print("%d rooms walked, %d problems" % (checked, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
