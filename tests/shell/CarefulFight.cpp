// The careful plans' foresight, compiled optimised: it weighs every set of keys over a horizon
// at every frame of every boss fight, which unoptimised was most of a fight chain's time.
#include "CarefulFight.h"

#include "CarefulDeaths.h"
#include "CarefulShots.h"

namespace game::test::careful {
// The body is a copy by value, so stepping it never moves the player. The caller says whether jump
// is held, because Jump knows a fresh press only as a change from JumpHeld.
Body BodyOf(const Player& p, bool jumpHeld) {
    Body b;
    b.At = p.Position;
    b.V = p.Velocity;
    b.PushX = p.PushVelocity.X;
    b.FallTerm = p.FallTerm;
    b.OnGround = p.OnGround;
    b.Coyote = p.CoyoteTimer;
    b.JumpHeld = jumpHeld;
    b.Invulnerable = p.Invulnerable;
    b.Facing = p.Facing;
    b.MaxRun = p.MaxRunSpeed;
    b.AirJump = p.JumpAbility != Player::JumpNone;
    return b;
}

namespace body {
// Speed is compared with maxRun before the step is added, so it can end past it by less than one
// step. A speed already above it is not pulled back while the key is held.
float RunSpeed(float v, int way, bool running, bool onGround, float maxRun) {
    const float a = tune::RunAcceleration;
    if (running && way > 0) {
        if (v < maxRun) v += a;
    } else if (running && way < 0) {
        if (v > -maxRun) v -= a;
    } else {
        const float f = onGround ? a : tune::AirFriction;
        // These are two separate tests: a speed smaller than f crosses nought and is pushed back.
        // With f 0.25, 0.1 goes to -0.15 and then to 0.1 again, so coming to rest is left to
        // Stopped.
        if (v > 0.0f) v -= f;
        if (v < 0.0f) v += f;
    }
    return v;
}
// The band is one frame's gravity either way, its ends excluded. That lets a fall from rest begin:
// 0 plus Gravity is exactly Gravity, which is kept.
float Stopped(float v) { return -tune::Gravity < v && v < tune::Gravity ? 0.0f : v; }
void Run(Body& b, int way) {
    if (way > 0) b.Facing = 1;
    if (way < 0) b.Facing = -1;
    // Soon after a hit a held direction still turns him, but his speed goes through the friction
    // branch as if no key were held.
    const bool running = way != 0 && b.Invulnerable < tune::HurtRunBlockFrames;
    b.V.X = RunSpeed(b.V.X, way, running, b.OnGround, b.MaxRun);
}
// Standing adds no gravity, and the next vertical move uses the speed and fall term that landing
// left. After a jump OnGround is still true here, so the first frame of the rise has no gravity
// taken from it.
void Fall(Body& b) {
    const float g = tune::Gravity;
    if (!b.OnGround) {
        b.V.Y += g;
        b.FallTerm = std::min(b.FallTerm + tune::FallTermGrowth, tune::FallTermCap);
    }
    // The cap binds downward speed alone; a rise, being negative, passes through.
    b.V.Y = Stopped(std::min(b.V.Y, tune::FallSpeedFactor * b.MaxRun));
    b.V.X = Stopped(b.V.X);
    // The push fades to nought without changing sign. Landing on a ledge later in the same step
    // sets it again, so a belt's push stays whole while he stands there.
    if (b.PushX > 0.0f) b.PushX = std::max(0.0f, b.PushX - tune::PushDecay);
    if (b.PushX < 0.0f) b.PushX = std::min(0.0f, b.PushX + tune::PushDecay);
}
bool SolidAt(const CollisionGrid& grid, int r, int c) { return grid(r, c) == collision::Solid; }
bool FeetOnStrip(const Body& b, float atX, float atY, const Ledge& l) {
    // The ledge must have a Strip; LandOnStrips passes over those without one before calling.
    const OneWayRule& rule = *l.Strip;
    const float x = static_cast<float>(fw::Trunc(atX)), y = static_cast<float>(fw::Trunc(atY));
    const float feetT = y + static_cast<float>(rule.FeetOffset), feetB = feetT + static_cast<float>(rule.FeetHeight);
    const float top = static_cast<float>(fw::Trunc(l.Top)), left = static_cast<float>(fw::Trunc(l.Left));
    // The width is truncated as a difference, not edge by edge. A ledge from 10.6 to 20.4 gives
    // left 10 and width 9, so right is 19, where truncating Right itself would give 20.
    const float right = left + static_cast<float>(fw::Trunc(l.Right - l.Left));
    return b.V.Y > rule.RiseLimit && x + tune::HitInset < right && left < x + tune::HitInset + tune::HitWidth &&
           feetT < top + static_cast<float>(rule.StripHeight) && top < feetB;
}
void MoveVertically(Body& b, const Ground& ground, const std::vector<Ledge>& ledges) {
    const float before = b.At.Y;
    b.At.Y += b.V.Y + b.FallTerm;
    // Standing is never carried over: each frame he must land again here or in LandOnStrips, or he
    // counts as in the air.
    b.OnGround = false;
    const CollisionGrid& grid = *ground.Grid;
    const Box hit = b.Hit();
    // Taking 1 from the right edge keeps a box that ends on a cell boundary out of the next
    // column. If cells were 32 wide, a right edge of 64 gives 63 / 32 = 1, not 2.
    const int c0 = fw::Trunc(hit.L) / tune::CellSize, c1 = fw::Trunc(hit.R - 1.0f) / tune::CellSize;
    const auto land = [&](float top) {
        b.At.Y = top - tune::BodySizeF;
        b.V.Y = 0.0f;
        b.FallTerm = tune::FallTermLanded;
        b.OnGround = true;
    };
    // The second test matters when the move is exactly nought: a body that stays put must still
    // look for its floor.
    if (b.At.Y > before || b.FallTerm + b.V.Y >= 0.0f) {
        const int feet = fw::Trunc(b.At.Y + tune::BodySizeF - 1.0f) / tune::CellSize;
        const float top = static_cast<float>(feet * tune::CellSize);
        for (int c = c0; c <= c1 && !b.OnGround; ++c) {
            const int cell = grid(feet, c);
            // A solid cell in the feet's row lands him however he came there. A one-way cell also
            // needs his feet, before the move, to have been no lower than the strip's depth under
            // its top, so he can pass up through it.
            const bool oneWay = cell == collision::OneWay && before + tune::BodySizeF <= top + tune::OneWayStripFalling;
            if (cell == collision::Solid || oneWay) land(top);
        }
        // Feet at or above the top before the move and at or below it after means a fast fall
        // cannot skip a thin ledge. The first ledge to match holds, and none is tried once a cell
        // has landed him.
        for (const Ledge& l : ledges)
            if (!b.OnGround && !l.Strip && hit.R > l.Left && hit.L < l.Right &&
                before + tune::BodySizeF <= l.Top + 1.0f && b.At.Y + tune::BodySizeF >= l.Top) {
                land(l.Top);
                b.PushX = l.PushX;
            }
    } else {
        const int head = fw::Trunc(b.At.Y) / tune::CellSize;
        for (int c = c0; c <= c1; ++c)
            if (SolidAt(grid, head, c)) {
                b.At.Y = static_cast<float>((head + 1) * tune::CellSize);
                // A rise faster than HeadBumpRise is cut down to it and a slower one is kept. The
                // fall term is left alone.
                b.V.Y = std::max(b.V.Y, -tune::HeadBumpRise);
            }
    }
}
void LandOnStrips(Body& b, float xBefore, float yBefore, bool stood, const std::vector<Ledge>& ledges) {
    for (const Ledge& l : ledges) {
        if (!l.Strip) continue;
        // Landing on one strip changes the height and speed that the next one is tested with, so
        // the order of the ledges matters.
        if (!FeetOnStrip(b, xBefore, b.At.Y, l) && !FeetOnStrip(b, b.At.X, b.At.Y, l) &&
            !(stood && FeetOnStrip(b, b.At.X, yBefore, l)))
            continue;
        b.At.Y = l.Top - tune::BodySizeF;
        b.V.Y = 0.0f;
        b.FallTerm = tune::FallTermLanded;
        b.OnGround = true;
        b.PushX = l.PushX;
    }
}
void MoveHorizontally(Body& b, const Ground& ground) {
    b.At.X += b.V.X + b.PushX;
    const CollisionGrid& grid = *ground.Grid;
    // The rows come from the height the vertical move settled. Feet resting on a floor end one
    // unit above its row, so the floor is not taken for a wall; running this pass first would lose
    // that.
    const int r0 = fw::Trunc(b.At.Y) / tune::CellSize, r1 = fw::Trunc(b.At.Y + tune::BodySizeF - 1.0f) / tune::CellSize;
    const float left = b.At.X + tune::HitInset, right = left + tune::SideBoxWidth;
    const int cl = fw::Trunc(left) / tune::CellSize, cr = fw::Trunc(right - 1.0f) / tune::CellSize;
    for (int r = r0; r <= r1; ++r) {
        if (SolidAt(grid, r, cr)) {
            b.At.X = static_cast<float>(cr * tune::CellSize) - tune::WallSnap;
            b.V.X = 0.0f;
        }
        // Both columns were found before either correction, so with solid cells on both sides the
        // left one's placing stands.
        if (SolidAt(grid, r, cl)) {
            b.At.X = static_cast<float>((cl + 1) * tune::CellSize) - tune::HitInset;
            b.V.X = 0.0f;
        }
    }
}
// A jump needs the key up on the frame before and some grace left. Letting go while rising faster
// than JumpCutSpeed cuts the rise to it: with a cut speed of 3, -10 becomes -3. As this runs after
// the moves, a new jump first lifts him on the next frame.
void Jump(Body& b, bool jump) {
    if (jump && !b.JumpHeld && b.Coyote > 0.0f) {
        b.V.Y = -tune::JumpSpeed;
        b.FallTerm = tune::FallTermCap;
    } else if (!jump && b.JumpHeld && b.V.Y < -tune::JumpCutSpeed) {
        b.V.Y = -tune::JumpCutSpeed;
    }
    b.JumpHeld = jump;
}
}  // namespace body

// The order is part of the result: speeds first, then the vertical move, the horizontal one, the
// strips, the grace time and last the jump. The ledges argument is a buffer the caller lends, so
// that its storage is reused from step to step.
void Step(Body& b, Press k, const Ground& ground, int t, std::vector<Ledge>& ledges) {
    // Invulnerability ends early, dropping straight to 0 when the countdown reaches
    // InvulnerableEndsAt.
    if (b.Invulnerable > 0 && --b.Invulnerable == tune::InvulnerableEndsAt) b.Invulnerable = 0;
    body::Run(b, k.Way);
    body::Fall(b);
    const std::vector<Ledge>* standOn = &ground.Fixed;
    if (ground.Ledges) {
        // The buffer still holds the last frame's ledges, so it is set back to the fixed ones
        // before the fight adds its own.
        ledges = ground.Fixed;
        ground.Ledges(t, ledges);
        standOn = &ledges;
    }
    const float yBefore = b.At.Y;
    const bool stood = b.OnGround;
    body::MoveVertically(b, ground, *standOn);
    const float xBefore = b.At.X;
    body::MoveHorizontally(b, ground);
    body::LandOnStrips(b, xBefore, yBefore, stood, *standOn);
    // Grace is refilled before Jump reads it, so a press on the landing frame works. If it were 48
    // ms, the frames after leaving the ground would see 32, 16 and 0, and a jump could start on
    // the first two.
    b.Coyote = b.OnGround ? tune::CoyoteMs : b.Coyote - FrameMs;
    body::Jump(b, k.Jump);
}

bool HarmBetween(const Harm& harm, const Body& from, const Body& to, const std::vector<std::vector<Box>>& moverBoxes,
                 int t) {
    // The margin is added to his box, not to the harm's, so movers and zones are kept at the same
    // distance.
    const Box before = from.Hit().Grown(harm.Margin);
    const Box after = to.Hit().Grown(harm.Margin);
    for (size_t m = 0; m < harm.Movers.size(); ++m) {
        const Mover& mover = harm.Movers[m];
        // Entry t - 1 holds frame t, so moverBoxes must come from this same harm with a horizon of
        // at least t, and t must be 1 or more.
        if (t >= mover.From && t <= mover.To &&
            moverBoxes[m][static_cast<size_t>(t - 1)].Meets(mover.Shot ? before : after))
            return true;
    }
    for (const Zone& zone : harm.Zones)
        if (zone.Meets(t, zone.Shot ? before : after)) return true;
    return false;
}

bool HarmAt(const Harm& harm, const Path& path, const std::vector<std::vector<Box>>& moverBoxes, size_t t) {
    return HarmBetween(harm, path[t - 1], path[t], moverBoxes, static_cast<int>(t));
}

int FirstHarm(const Harm& harm, const Path& path, const std::vector<std::vector<Box>>& moverBoxes) {
    int first = INT_MAX;
    for (size_t t = 1; t < path.size() && first == INT_MAX; ++t)
        if (HarmAt(harm, path, moverBoxes, t)) first = static_cast<int>(t);
    // Each chaser walks the whole path by itself, and the earliest answer of all is kept.
    for (const auto& chaser : harm.Chasers) first = std::min(first, chaser(path));
    return first;
}

// The directions make 21 patterns: 3 that never change and 6 pairs times 3 switch frames. On the
// ground there are 7 jump choices (none, or 3 starts times 2 holds), so 147 sets. In the air with
// the key held and no air jump there are 6, so 126.
std::vector<Keys> EveryKeys(const Body& now) {
    static constexpr int SwitchFrames[] = {6, 14, 26};
    static constexpr int JumpStarts[] = {0, 6, 14};
    static constexpr int LandedJumpStarts[] = {6, 14};
    static constexpr int JumpHolds[] = {4, 30};
    const bool inAir = !now.OnGround, jumpHeld = now.JumpHeld;
    std::vector<int> starts = {-1};
    if (!inAir) starts.insert(starts.end(), std::begin(JumpStarts), std::end(JumpStarts));
    if (inAir && !now.AirJump) starts.insert(starts.end(), std::begin(LandedJumpStarts), std::end(LandedJumpStarts));
    std::vector<Keys> all;
    for (int first = -1; first <= 1; ++first)
        for (int then = -1; then <= 1; ++then)
            for (int k : SwitchFrames) {
                // With one direction throughout, the switch frame changes nothing, so a single
                // copy is weighed.
                if (first == then && k != SwitchFrames[0]) continue;
                for (int start : starts)
                    for (int hold : JumpHolds) {
                        if (start < 0 && hold != JumpHolds[0]) continue;
                        for (bool keep : {false, true}) {
                            // A jump held on into a later press would be one press: no jump.
                            if (keep && (!inAir || !jumpHeld || start >= 0)) continue;
                            // FirstFrames of 0 makes Keys::At use ThenWay from the first frame,
                            // which here is the same direction.
                            all.push_back(Keys{first, first == then ? 0 : k, then, start, hold, keep});
                        }
                    }
            }
    return all;
}

// Movers do not depend on his keys, so their boxes are worked out once and shared by every path
// weighed. All frames are filled in, whatever From and To say; HarmBetween applies those.
std::vector<std::vector<Box>> MoverBoxes(const Harm& harm, int horizon) {
    std::vector<std::vector<Box>> boxes(harm.Movers.size());
    for (size_t m = 0; m < harm.Movers.size(); ++m)
        for (int t = 1; t <= horizon; ++t) boxes[m].push_back(harm.Movers[m].BoxAt(t));
    return boxes;
}

void Foresee(const Body& now, const Keys& keys, const Ground& ground, int horizon, Path& path,
             std::vector<Ledge>& ledges) {
    Body b = now;
    // This empties what the last set of keys left in the buffer. The path ends with horizon + 1
    // bodies, and the keys at index i lead to the body at i + 1.
    path.assign(1, now);
    for (int i = 0; i < horizon; ++i) {
        Step(b, keys.At(i), ground, i + 1, ledges);
        path.push_back(b);
    }
}

Choice Choose(const Body& now, const Ground& ground, const Harm& harm, const Placing& placing, int horizon) {
    const std::vector<std::vector<Box>> moverBoxes = MoverBoxes(harm, horizon);
    Choice best;
    bool any = false;
    double bestScore = 0.0;
    std::vector<Ledge> ledges;
    Path path;
    for (const Keys& keys : EveryKeys(now)) {
        Foresee(now, keys, ground, horizon, path, ledges);
        const int first = FirstHarm(harm, path, moverBoxes);
        // No harm is INT_MAX, so it beats every frame number. If the best so far is hit at 12, a
        // path hit at 9 is dropped unscored, one hit at 12 needs a higher score, and one hit at 20
        // wins whatever its score.
        if (any && first < best.FirstHarm) continue;
        const double score = placing(path, keys);
        if (any && first == best.FirstHarm && score <= bestScore) continue;
        any = true;
        best.Chosen = keys;
        best.FirstHarm = first;
        // The path is copied because the buffer is overwritten by the next set of keys.
        best.Foreseen = path;
        bestScore = score;
    }
    return best;
}

// Frames are the outer loop, so the earliest meeting with any place is returned. Index 0, where he
// already is, is not tested.
int FirstDeath(const Path& path, const std::vector<Deadly>& deadly, float margin) {
    for (size_t t = 1; t < path.size(); ++t) {
        const Box hit = path[t].Hit().Grown(margin);
        for (const Deadly& d : deadly)
            if (static_cast<int>(t) >= d.From && d.Where.Meets(hit)) return static_cast<int>(t);
    }
    return INT_MAX;
}

Choice ChooseClearOf(const std::vector<Deadly>& deadly, const Body& now, const Ground& ground, const Harm& harm,
                     const Placing& placing, int horizon, const std::function<bool(const Body& hitAt)>& hitKills) {
    const std::vector<std::vector<Box>> moverBoxes = MoverBoxes(harm, horizon);
    Choice best;
    bool any = false;
    // Choice has no field for this, so the caller learns the first harm but not the first death.
    int bestDeath = 0;
    double bestScore = 0.0;
    std::vector<Ledge> ledges;
    Path path;
    for (const Keys& keys : EveryKeys(now)) {
        Foresee(now, keys, ground, horizon, path, ledges);
        const int first = FirstHarm(harm, path, moverBoxes);
        int death = FirstDeath(path, deadly, harm.Margin);
        // The size test guards the index, since FirstHarm may answer INT_MAX. With harm at 10 and
        // lava at 25, a hit that throws him in brings death forward to 10.
        if (hitKills && first < death && first < static_cast<int>(path.size()) &&
            hitKills(path[static_cast<size_t>(first)]))
            death = first;
        if (any && death < bestDeath) continue;
        // A later death outranks everything else. If the best dies at 15 unharmed before it, a
        // path that dies at 22 is taken even with a hit at 5.
        const bool better = !any || death > bestDeath;
        if (!better && first < best.FirstHarm) continue;
        const double score = placing(path, keys);
        if (!better && first == best.FirstHarm && score <= bestScore) continue;
        any = true;
        bestDeath = death;
        best.Chosen = keys;
        best.FirstHarm = first;
        best.Foreseen = path;
        bestScore = score;
    }
    return best;
}

void Hold(fw::Keys key, bool down) {
    if (down)
        fw::input::KeyDown(key);
    else
        fw::input::KeyUp(key);
}

// The angle is in radians, 0 pointing up and growing clockwise on screen. The direction has length
// 1, so t0 and t1 are distances along the ray, and growing the box by Half lets a thin line stand
// for a thick one.
bool RayMeets(fw::Vector2 from, float angle, const Box& hit) {
    static constexpr float Reach = 2400.0f;  // world units: past any arena's view
    static constexpr float Half = 8.0f;      // the ray's steps are 16-squares
    const Box b = hit.Grown(Half);
    const float dx = std::sin(angle), dy = -std::cos(angle);
    // The segment against the box, slab by slab.
    float t0 = 0.0f, t1 = Reach;
    const auto slab = [&](float o, float d, float lo, float hi) {
        // Nearly parallel to these sides, the division would blow up; the ray then meets the slab
        // just when it starts between them.
        if (std::abs(d) < 1e-6f) return o > lo && o < hi;
        float a = (lo - o) / d, c = (hi - o) / d;
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        // Both calls narrow the same t0 and t1, so the ray must be inside both slabs at once.
        // Touching a corner does not count.
        return t0 < t1;
    };
    return slab(from.X, dx, b.L, b.R) && slab(from.Y, dy, b.T, b.B);
}

// The corner is his top-left, truncated before the half body is added. The result is in radians
// from straight up, as RayMeets takes it: a target level and to the right gives half pi.
float AimFrom(fw::Vector2 from, fw::Vector2 corner) {
    const double dx = (fw::Trunc(corner.X) + tune::BodyHalf) - from.X;
    const double dy = from.Y - (fw::Trunc(corner.Y) + tune::BodyHalf);
    return static_cast<float>(std::atan2(dx, dy));
}

// The values are given by position, so they must stay in the order of Chase's fields.
Chase ChaseOf(const ChasingBossMissile& m) {
    return Chase{m.Position, m.Heading, m.Speed, m.TurnRate, m.HomingDelay, m.SpeedCap(), m.TurnFloor()};
}

// Headings are in degrees, 0 up and clockwise, kept from 0 to 360.
void TurnToward(Chase& c, fw::Vector2 corner) {
    static constexpr float Snap = MissileShot::HomingSnapBand;
    const int dx = fw::Trunc(corner.X) + fw::Trunc(tune::BodyHalf) - fw::Trunc(c.At.X);
    const int dy = fw::Trunc(corner.Y) + fw::Trunc(tune::BodyHalf) - fw::Trunc(c.At.Y);
    float target =
        static_cast<float>(std::atan2(static_cast<double>(dx), -static_cast<double>(dy)) * 180.0 / fw::PiDouble);
    if (target < 0.0f) target += 360.0f;
    const float diff = target - c.Heading;
    if (-Snap < diff && diff < Snap) {
        c.Heading = target;
    } else {
        const float d = std::abs(diff);
        // This picks the shorter way round. From 350 to 10, diff is -340 and d is 340, so both
        // tests are false, way is 1 and the heading climbs through 360.
        const float way = (diff > 0.0f) == (d < 180.0f) ? 1.0f : -1.0f;
        // Between the two limits the target counts as behind and the heading is left as it is.
        if (d < MissileShot::HomingBehindLow || d > MissileShot::HomingBehindHigh) c.Heading += way * c.TurnRate;
    }
    if (c.Heading > 360.0f) c.Heading -= 360.0f;
    if (c.Heading < 0.0f) c.Heading += 360.0f;
}

// The chase is taken by value, so every path is met by the same missile from its present state.
// Step i tests path[i], where he stands before his own move, and answers frame i + 1.
int ChaseMeets(Chase c, const Path& path, const CollisionGrid& grid, float margin) {
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        // A delay of 3 counts 2, 1, 0, so the first turn comes on the third frame. Turning stops
        // for good once the count has gone FoeHomingWindow below nought.
        if (--c.Delay < 1 && c.Delay > -MissileShot::FoeHomingWindow) TurnToward(c, path[i].At);
        if (c.Speed < c.Cap) c.Speed += MissileShot::RampStep;
        if (c.TurnRate > c.Floor) c.TurnRate -= MissileShot::ChaseTurnStep;
        const float radians = c.Heading * fw::Pi / 180.0f;
        c.At = c.At + fw::Vector2(std::sin(radians), -std::cos(radians)) * c.Speed;
        const Box hit = path[i].Hit().Grown(margin);
        const float box = static_cast<float>(Projectile::ShotBoxHalf);
        const float blast = static_cast<float>(MissileShot::BlastHalf);
        if (Box::Around(c.At, box, box).Meets(hit)) return static_cast<int>(i) + 1;
        const int r = fw::Trunc(c.At.Y) / tune::CellSize, col = fw::Trunc(c.At.X) / tune::CellSize;
        // A solid cell ends the missile: its blast box is tried once against him, and after that
        // it can harm no later frame.
        if (grid(r, col) == collision::Solid)
            return Box::Around(c.At, blast, blast).Meets(hit) ? static_cast<int>(i) + 1 : INT_MAX;
    }
    return INT_MAX;
}

void AddShotsInFlight(Harm& harm, const CollisionGrid& grid) {
    for (const auto& shot : GameState::Projectiles) {
        if (!shot || !shot->Alive || dynamic_cast<const PlayerWeaponShot*>(shot.get()) ||
            dynamic_cast<const AimedRay*>(shot.get()))
            continue;
        if (const auto* missile = dynamic_cast<const ChasingBossMissile*>(shot.get())) {
            const Chase chase = ChaseOf(*missile);
            const float margin = harm.Margin;
            // The grid is held by reference and must outlive the harm. The margin is copied now,
            // so setting harm.Margin later would reach the movers and zones but not this chaser.
            harm.Chasers.push_back(
                [chase, &grid, margin](const Path& path) { return ChaseMeets(chase, path, grid, margin); });
            continue;
        }
        // What is left flies straight at its present velocity, with Mover's stock box and no
        // gravity.
        Mover m;
        m.At = shot->Position;
        m.V = shot->Velocity;
        harm.Movers.push_back(m);
    }
}

std::function<int(const Path&)> Homing(fw::Vector2 from, float hw, float hh, float speed, float margin) {
    return [from, hw, hh, speed, margin](const Path& path) {
        fw::Vector2 at = from;
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            const fw::Vector2 to = path[i].Centre() - at;
            const float d = std::sqrt(to.X * to.X + to.Y * to.Y);
            // Within one step of him it stays put, which also avoids dividing by a distance of
            // nought. At speed 3 and distance 12 it covers a quarter of the way.
            if (d > speed) at = at + to * (speed / d);
            const Box body = Box::Around(at, hw, hh);
            // His box is tried both before and after his move of the frame, so a touch at either
            // end counts.
            if (body.Meets(path[i].Hit().Grown(margin)) || body.Meets(path[i + 1].Hit().Grown(margin)))
                return static_cast<int>(i) + 1;
        }
        return INT_MAX;
    };
}

// Foes are read once into copies, and the boss is left out by address, so its own harm must be
// added elsewhere. Homes and Gravity may be empty: a foe then moves in a straight line.
void AddFoes(Harm& harm, const std::vector<std::shared_ptr<Enemy>>& foes, const Enemy& boss, const FoeMotion& motion) {
    for (const auto& foe : foes) {
        if (!foe || !foe->Alive || foe->Health < 1 || foe.get() == &boss) continue;
        const float hw = foe->Size.X / 2.0f, hh = foe->Size.Y / 2.0f;
        if (motion.Homes && motion.Homes(*foe)) {
            harm.Chasers.push_back(Homing(foe->Position, hw, hh, motion.HomingSpeed, harm.Margin));
            continue;
        }
        Mover m;
        m.At = foe->Position;
        m.V = foe->Velocity;
        m.HalfW = hw;
        m.HalfH = hh;
        // A foe's body is met where his move of the frame takes him, not where he stood before it.
        m.Shot = false;
        if (motion.Gravity) m.Gravity = motion.Gravity(*foe);
        harm.Movers.push_back(m);
    }
}
}  // namespace game::test::careful
