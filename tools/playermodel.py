"""The player's free movement against the collision grid, frame by frame, as src/player moves him:
run, fall, ground jump with the release cut, wall slide and wall cling, one-way ledges, ladder tops,
spikes and hazards. No objects, dash, double jump or ladder climbing: the reach check handles ladders
itself and a new player has none of the rest. The numbers are read from the player's own tuning
header, so the model follows them; the steps mirror his movement and collision code.

Units are world units (a cell is 64) and frames of 1/60 s (16 ms of the timers)."""

import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
_NUMBER = re.compile(r"inline\s+constexpr\s+(?:float|int)\s+(\w+)\s*=\s*(-?[\d.]+)f?\s*;")


def read_tuning():
    """The player's numbers as src/player/PlayerTuning.h names them, and his run speed (a field)."""
    with open(os.path.join(ROOT, "src/player/PlayerTuning.h"), encoding="utf-8") as f:
        numbers = {name: float(value) for name, value in _NUMBER.findall(f.read())}
    with open(os.path.join(ROOT, "src/player/Player.h"), encoding="utf-8") as f:
        run = re.search(r"float\s+MaxRunSpeed\s*=\s*([\d.]+)f", f.read())
    if run is None:
        raise ValueError("Player.h no longer gives MaxRunSpeed a default")
    numbers["MaxRunSpeed"] = float(run.group(1))
    return numbers


_T = read_tuning()


def _tuned(name):
    if name not in _T:
        raise ValueError("src/player/PlayerTuning.h has no %s: update tools/playermodel.py" % name)
    return _T[name]


CELL = int(_tuned("CellSize"))
FRAME_MS = 16

RUN_ACCEL = _tuned("RunAcceleration")       # per frame while the direction is held; also ground friction
GRAVITY = _tuned("Gravity")                 # per frame in the air; smaller speeds stop
MAX_RUN_SPEED = _tuned("MaxRunSpeed")
AIR_DRAG = _tuned("AirFriction")            # speed lost per frame in the air with no direction held
MAX_FALL_SPEED = _tuned("FallSpeedFactor") * MAX_RUN_SPEED
FALL_TERM_STEP = _tuned("FallTermGrowth")   # the extra fall speed grows by this per frame in the air
FALL_TERM_MAX = _tuned("FallTermCap")
FALL_TERM_LANDED = _tuned("FallTermLanded")
JUMP_SPEED = -_tuned("JumpSpeed")
JUMP_CUT_SPEED = -_tuned("JumpCutSpeed")    # a released jump key cuts the rise to this
JUMP_CUT_LOCK = _tuned("JumpCutWallLockFrames")
HEAD_BUMP_SPEED = -_tuned("HeadBumpRise")
ONE_WAY_LAND_RISE = _tuned("OneWayLandRise")
COYOTE_MS = _tuned("CoyoteMs")
WALL_SLIDE_SPEED = -_tuned("WallSlideHold")
WALL_SLIDE_MAX_RISE = _tuned("WallSlideMaxRise")
WALL_CLING_MS = _tuned("WallClingMs")
WALL_SNAP = _tuned("WallSnap")
WALL_SNAP_CLEAR = _tuned("WallSnapClear")
LADDER_TOP_CLEARANCE = _tuned("LadderTopClearance")
LADDER_TOP_RISE = _tuned("LadderTopRise")

# Collision values (the level file's numbering).
EMPTY, SOLID, ONE_WAY, LADDER, SPIKES, HAZARD = 0, 1, 2, 3, 4, 7


def trunc(v):
    return int(v)


def overlap(a, b):
    """Strict rectangle overlap of (x, y, w, h) boxes: boxes that only touch do not overlap."""
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


class Grid:
    """The collision grid; reads outside it answer empty. `extra_one_way` cells (a moving platform's
    track) carry him like a one-way ledge."""

    def __init__(self, cells, extra_one_way=()):
        self.cells = cells
        self.rows = len(cells)
        self.columns = len(cells[0]) if cells else 0
        # padded by two empty cells on every side, so the passes read without bounds tests
        self.padded = [[EMPTY] * (self.columns + 4) for _ in range(self.rows + 4)]
        extra_one_way = set(extra_one_way)
        for r, row in enumerate(cells):
            for c, v in enumerate(row):
                self.padded[r + 2][c + 2] = ONE_WAY if v == EMPTY and (c, r) in extra_one_way else v
        # Per cell of the grid, what the three by three cells around it hold: 0 nothing, 1 something but no
        # solid cell, 2 a solid cell. A body in open air (most frames of a jump) skips both passes.
        self.around = [[self._around(r, c) for c in range(self.columns)] for r in range(self.rows)]

    def _around(self, r, c):
        cells = [self.padded[rr + 2][cc + 2] for rr in range(r - 1, r + 2) for cc in range(c - 1, c + 2)]
        return 2 if SOLID in cells else 1 if any(cells) else 0

    def __call__(self, r, c):
        if 0 <= r < self.rows and 0 <= c < self.columns:
            return self.padded[r + 2][c + 2]
        return EMPTY


class Input:
    """What is held in one frame: direction -1, 0 or 1 and the jump key."""

    def __init__(self, direction=0, jump=False):
        self.direction, self.jump = direction, jump


class Body:
    __slots__ = ("x", "y", "vx", "vy", "fall", "on_ground", "coyote", "facing", "wall_left", "wall_right",
                 "cling_left", "cling_right", "wall_jump_lock", "jump_was_held", "dead")

    def __init__(self, x, y, vx=0.0, on_ground=True):
        self.x, self.y = float(x), float(y)
        self.vx, self.vy = float(vx), 0.0
        self.fall = FALL_TERM_LANDED
        self.on_ground = on_ground
        self.coyote = COYOTE_MS if on_ground else 0
        self.facing = 1 if vx >= 0 else -1
        self.wall_left = self.wall_right = False
        self.cling_left = self.cling_right = 0
        self.wall_jump_lock = 0
        self.jump_was_held = False
        self.dead = False

    def feet(self):
        return self.y + CELL

    def step(self, grid, held):
        """One frame with `held` held."""
        self.run(grid, held.direction, None if held.jump else 0, 1)

    # --- frames in the order of the player's update: run, gravity, the collision passes, the jump ---
    # The reach check walks every jump of every room frame by frame: the frames run in one loop on locals,
    # the collision passes written out in it, and the passes over the cells run only where the cells
    # around him hold something.
    def run(self, grid, direction, hold, frames, bottom=None, stand_after=None):
        """Runs up to `frames` frames with `direction` held and the jump key held for the first `hold`
        frames (None: all of them). Stops after a frame that leaves him dead, lower than `bottom`, or (with
        `stand_after` given) on the ground once more than `stand_after` frames went before it. Returns the
        frames run."""
        right = direction == 1
        left = direction == -1
        padded, around_cells, rows, columns = grid.padded, grid.around, grid.rows, grid.columns
        x, y, vx, vy, fall = self.x, self.y, self.vx, self.vy, self.fall
        on_ground, coyote, facing, lock = self.on_ground, self.coyote, self.facing, self.wall_jump_lock
        wall_left, wall_right = self.wall_left, self.wall_right
        cling_left, cling_right = self.cling_left, self.cling_right
        jump_was_held, dead = self.jump_was_held, self.dead
        frame = 0
        while frame < frames:
            # Run: a wall cling holds him to the wall; else the held direction turns and speeds him, and
            # friction (on the ground) or drag (in the air) slows him.
            if lock > 0:
                lock -= 1
            if cling_left >= 1:
                facing = -1
                if vx > -MAX_RUN_SPEED:
                    vx = -MAX_RUN_SPEED
            elif cling_right >= 1:
                facing = 1
                if vx < MAX_RUN_SPEED:
                    vx = MAX_RUN_SPEED
            else:
                if lock < 1:
                    if left:
                        facing = -1
                    elif right:
                        facing = 1
                if facing == 1 and right and lock < 1:
                    if vx < MAX_RUN_SPEED:
                        vx += RUN_ACCEL
                elif facing != 1 and left and lock < 1:
                    if vx > -MAX_RUN_SPEED:
                        vx -= RUN_ACCEL
                else:
                    f = RUN_ACCEL if on_ground else AIR_DRAG
                    if vx > 0:
                        vx -= f
                    if vx < 0:
                        vx += f
            # Gravity, and the extra fall speed that grows in the air; small speeds stop.
            if not on_ground:
                vy += GRAVITY
                if fall < FALL_TERM_MAX:
                    fall += FALL_TERM_STEP
            if vy > MAX_FALL_SPEED:
                vy = MAX_FALL_SPEED
            if fall > FALL_TERM_MAX:
                fall = FALL_TERM_MAX
            if -GRAVITY < vy < GRAVITY:
                vy = 0.0
            if -GRAVITY < vx < GRAVITY:
                vx = 0.0
            # The collision passes: down (or up) first, then across, over the cells around him before he
            # moves. A body in open air (most frames of a jump) skips both.
            column, row = int(x / CELL), int(y / CELL)
            around = around_cells[row][column] if 0 <= row < rows and 0 <= column < columns else 2
            on_ground = False
            y = y + (vy + fall)
            if around:
                c0 = max(0, column - 1)
                c1 = min(columns, column + 2)
                r0 = max(0, row - 1)
                r1 = min(rows, row + 2)
                for r in range(r0, r1):
                    cells = padded[r + 2]
                    # Most rows a body passes are open air: one look at the row's cells skips them.
                    if not any(cells[c0 + 2:c1 + 2]):
                        continue
                    for c in range(c0, c1):
                        v = cells[c + 2]
                        if v <= 0:
                            continue
                        # The boxes below are overlap()'s, written out.
                        px, py = int(x), int(y)
                        top, cell_left = r * CELL, c * CELL
                        landed = False
                        if v == ONE_WAY:
                            # his feet (px + 16, py + 50, 32, 14) against the ledge's top strip
                            strip = 2 if vy <= 0 else 18
                            landed = (px + 16 < cell_left + CELL and cell_left < px + 48 and py + 50 < top + strip
                                      and top < py + 64 and vy > -ONE_WAY_LAND_RISE)
                        # his body (px + 8, py, 48, 64) against the cell
                        elif not (px + 8 < cell_left + CELL and cell_left < px + 56 and py < top + CELL
                                  and top < py + 64):
                            continue
                        elif v == SOLID:
                            if y <= top:
                                landed = True
                            else:
                                y = top + CELL
                                if vy < HEAD_BUMP_SPEED:
                                    vy = HEAD_BUMP_SPEED
                        elif v == LADDER:
                            # A ladder's top beside a ledge carries him like a floor.
                            landed = y + LADDER_TOP_CLEARANCE < top and vy > -LADDER_TOP_RISE and (
                                (grid(r, c - 1) == SOLID and grid(r - 1, c - 1) != SOLID) or
                                (grid(r, c + 1) == SOLID and grid(r - 1, c + 1) != SOLID))
                        elif v in (SPIKES, HAZARD):
                            # his middle (px + 16, py, 32, 64) against the cell's middle
                            if (px + 16 < cell_left + 48 and cell_left + 16 < px + 48 and py < top + 48
                                    and top + 16 < py + 64):
                                dead = True
                        if landed:
                            lock = 0
                            on_ground = True
                            vy = 0.0
                            fall = FALL_TERM_LANDED
                            y = top - CELL
            x += vx
            if around == 2:
                wall_left = wall_right = False
                for r in range(r0, r1):
                    cells = padded[r + 2]
                    if SOLID not in cells[c0 + 2:c1 + 2]:
                        continue
                    for c in range(c0, c1):
                        if cells[c + 2] != SOLID:
                            continue
                        # his body (x + 8, y, 49, 64) against the cell, overlap() written out
                        px, py = int(x), int(y)
                        cell_left, top = c * CELL, r * CELL
                        if not (px + 8 < cell_left + CELL and cell_left < px + 57 and py < top + CELL
                                and top < py + 64):
                            continue
                        can_slide = not on_ground and vy > -WALL_SLIDE_MAX_RISE
                        if x <= cell_left:
                            if can_slide:
                                wall_right = True
                            x = cell_left - WALL_SNAP if (on_ground or right) else cell_left - WALL_SNAP_CLEAR
                        else:
                            x = cell_left + WALL_SNAP
                            if can_slide:
                                wall_left = True
                        vx = 0.0
                # The wall cling: pushing into a wall (or a fresh touch) holds him there a while.
                if not wall_left and not wall_right:
                    cling_left = cling_right = 0
                else:
                    if wall_left:
                        if (left or cling_left <= 0) and facing == -1:
                            cling_left = WALL_CLING_MS
                        elif cling_left > 0:
                            cling_left -= FRAME_MS
                    if wall_right:
                        if (right or cling_right <= 0) and facing == 1:
                            cling_right = WALL_CLING_MS
                        elif cling_right > 0:
                            cling_right -= FRAME_MS
                    lock = 0
                    if vy > WALL_SLIDE_SPEED:
                        vy = WALL_SLIDE_SPEED
            else:
                # no wall beside him: no cling
                wall_left = wall_right = False
                cling_left = cling_right = 0
            if coyote > 0:
                coyote -= FRAME_MS
            if on_ground:
                coyote = COYOTE_MS
            # The jump: a press on the ground (or just off it) jumps; a released key cuts the rise.
            jump = hold is None or frame < hold
            if jump and not jump_was_held and coyote > 0:
                fall = FALL_TERM_MAX
                vy = JUMP_SPEED
            elif not jump and lock < JUMP_CUT_LOCK and vy < JUMP_CUT_SPEED:
                vy = JUMP_CUT_SPEED
            jump_was_held = jump
            frame += 1
            if dead or (bottom is not None and y > bottom) or (
                    on_ground and stand_after is not None and frame > stand_after):
                break
        self.x, self.y, self.vx, self.vy, self.fall = x, y, vx, vy, fall
        self.on_ground, self.coyote, self.facing, self.wall_jump_lock = on_ground, coyote, facing, lock
        self.wall_left, self.wall_right = wall_left, wall_right
        self.cling_left, self.cling_right = cling_left, cling_right
        self.jump_was_held, self.dead = jump_was_held, dead
        return frame


def jump_height(hold_frames=None, frames=120):
    """How far the feet rise above the floor on open ground: the jump key held for `hold_frames`
    frames (None: until the top)."""
    grid = Grid([[EMPTY] * 8 for _ in range(12)] + [[SOLID] * 8])
    body = Body(3 * CELL, 11 * CELL)
    floor = body.feet()
    best = 0.0
    for frame in range(frames):
        body.step(grid, Input(0, hold_frames is None or frame < hold_frames))
        best = max(best, floor - body.feet())
        if body.on_ground and frame > 0:
            break
    return best


def running_reach(frames=200):
    """How far he travels, at full run, from leaving a floor to falling back to its height."""
    width = 40
    grid = Grid([[EMPTY] * width for _ in range(12)] + [[SOLID] * width])
    body = Body(2 * CELL, 11 * CELL, vx=MAX_RUN_SPEED)
    floor, x0 = body.feet(), body.x
    for frame in range(frames):
        body.step(grid, Input(1, True))
        if frame > 0 and body.feet() >= floor:
            return body.x - x0
    return body.x - x0
