// What the careful boss plans share: the player's body foreseen frame by frame as his keys would move
// it, the harm foreseen on the way (shots in flight, what a boss is about to fire, its body, the
// ground it burns), and a choice, made anew every frame, of the keys whose foreseen path meets that
// harm latest, or never, and ends best placed for the fight. It only reads the game: what it foresees
// is worked out here from the values the game holds, on copies of its own.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <vector>

#include "combat/Projectile.h"
#include "fw/Math.h"
#include "level/CollisionGrid.h"
#include "level/CollisionValues.h"
#include "objects/OneWayRule.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"

namespace game::test::careful {

namespace tune = playertuning;

// An axis-aligned box in world units (left, top, right, bottom); touching edges do not meet.
struct Box {
    float L = 0.0f, T = 0.0f, R = 0.0f, B = 0.0f;
    bool Meets(const Box& o) const { return o.L < R && L < o.R && o.T < B && T < o.B; }
    Box Grown(float by) const { return {L - by, T - by, R + by, B + by}; }
    static Box Around(fw::Vector2 centre, float halfW, float halfH) {
        return {centre.X - halfW, centre.Y - halfH, centre.X + halfW, centre.Y + halfH};
    }
};

inline constexpr float FrameMs = 16.0f;  // the whole milliseconds a frame gives the game's timers

// ---- The body -----------------------------------------------------------------------------------
// The player's body under free control (no dash, ladder, push or ride), as his own frame moves it:
// the run, gravity and the fall term, the tile passes against solid and one-way cells and the
// ledges a fight adds, the jump, its grace time and its cut.
struct Body {
    fw::Vector2 At;  // the body's top-left corner
    fw::Vector2 V;
    float PushX = 0.0f;  // a belt's push, renewed while he stands on it
    float FallTerm = 0.0f;
    bool OnGround = false;
    float Coyote = 0.0f;  // ms left to jump after leaving the ground
    bool JumpHeld = false;
    int Invulnerable = 0;
    int Facing = 1;
    float MaxRun = 6.0f;
    // The box shots and bodies hurt him by.
    Box Hit() const {
        const float x = static_cast<float>(fw::Trunc(At.X)), y = static_cast<float>(fw::Trunc(At.Y));
        return {x + tune::HitInset, y, x + tune::HitInset + tune::HitWidth, y + tune::BodySizeF};
    }
    fw::Vector2 Centre() const { return At + fw::Vector2(tune::BodyHalf, tune::BodyHalf); }
};

inline Body BodyOf(const Player& p, bool jumpHeld) {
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
    return b;
}

// A floor a fight adds over the grid's (a platform's top): its span and top at a frame ahead.
struct Ledge {
    float Left = 0.0f, Right = 0.0f, Top = 0.0f;
    float PushX = 0.0f;  // a belt's push on who stands on it
    // A jump-through top that lands him whenever his feet reach its strip, by its own rule (none: he
    // lands on it only falling onto it from above).
    const OneWayRule* Strip = nullptr;
};

// What the body stands on: the room's cells, the ledges that stay where they are (belts), and those a
// fight foresees at frame t (1 is the next frame).
struct Ground {
    const CollisionGrid* Grid = nullptr;
    std::vector<Ledge> Fixed;
    std::function<void(int t, std::vector<Ledge>& out)> Ledges;
};

// One frame's keys: the direction held (-1 left, 0 none, 1 right) and whether jump is held.
struct Press {
    int Way = 0;
    bool Jump = false;
};

namespace body {

// The run's speed one frame on: the run key's pull up to his top speed (held while he may run), or
// with none, the ground's friction or the air's.
inline float RunSpeed(float v, int way, bool running, bool onGround, float maxRun) {
    const float a = tune::RunAcceleration;
    if (running && way > 0) {
        if (v < maxRun) v += a;
    } else if (running && way < 0) {
        if (v > -maxRun) v -= a;
    } else {
        const float f = onGround ? a : tune::AirFriction;
        if (v > 0.0f) v -= f;
        if (v < 0.0f) v += f;
    }
    return v;
}
// A speed this near nought stops.
inline float Stopped(float v) { return -tune::Gravity < v && v < tune::Gravity ? 0.0f : v; }

inline void Run(Body& b, int way) {
    if (way > 0) b.Facing = 1;
    if (way < 0) b.Facing = -1;
    const bool running = way != 0 && b.Invulnerable < tune::HurtRunBlockFrames;
    b.V.X = RunSpeed(b.V.X, way, running, b.OnGround, b.MaxRun);
}

inline void Fall(Body& b) {
    const float g = tune::Gravity;
    if (!b.OnGround) {
        b.V.Y += g;
        b.FallTerm = std::min(b.FallTerm + tune::FallTermGrowth, tune::FallTermCap);
    }
    b.V.Y = Stopped(std::min(b.V.Y, tune::FallSpeedFactor * b.MaxRun));
    b.V.X = Stopped(b.V.X);
    if (b.PushX > 0.0f) b.PushX = std::max(0.0f, b.PushX - tune::PushDecay);
    if (b.PushX < 0.0f) b.PushX = std::min(0.0f, b.PushX + tune::PushDecay);
}

inline bool SolidAt(const CollisionGrid& grid, int r, int c) { return grid(r, c) == collision::Solid; }

// His feet box (whole units, as the game takes it, his corner at x, y) meets a jump-through top's
// strip, and he is not rising too fast to land on it.
inline bool FeetOnStrip(const Body& b, float atX, float atY, const Ledge& l) {
    const OneWayRule& rule = *l.Strip;
    const float x = static_cast<float>(fw::Trunc(atX)), y = static_cast<float>(fw::Trunc(atY));
    const float feetT = y + static_cast<float>(rule.FeetOffset), feetB = feetT + static_cast<float>(rule.FeetHeight);
    const float top = static_cast<float>(fw::Trunc(l.Top)), left = static_cast<float>(fw::Trunc(l.Left));
    const float right = left + static_cast<float>(fw::Trunc(l.Right - l.Left));
    return b.V.Y > rule.RiseLimit && x + tune::HitInset < right && left < x + tune::HitInset + tune::HitWidth &&
           feetT < top + static_cast<float>(rule.StripHeight) && top < feetB;
}

// The vertical move and pass: he lands on a solid cell's top or a ledge's, or one-way top he falls
// onto, and his head stops under a solid cell.
inline void MoveVertically(Body& b, const Ground& ground, const std::vector<Ledge>& ledges) {
    const float before = b.At.Y;
    b.At.Y += b.V.Y + b.FallTerm;
    b.OnGround = false;
    const CollisionGrid& grid = *ground.Grid;
    const Box hit = b.Hit();
    const int c0 = fw::Trunc(hit.L) / tune::CellSize, c1 = fw::Trunc(hit.R - 1.0f) / tune::CellSize;
    const auto land = [&](float top) {
        b.At.Y = top - tune::BodySizeF;
        b.V.Y = 0.0f;
        b.FallTerm = tune::FallTermLanded;
        b.OnGround = true;
    };
    if (b.At.Y > before || b.FallTerm + b.V.Y >= 0.0f) {
        const int feet = fw::Trunc(b.At.Y + tune::BodySizeF - 1.0f) / tune::CellSize;
        const float top = static_cast<float>(feet * tune::CellSize);
        for (int c = c0; c <= c1 && !b.OnGround; ++c) {
            const int cell = grid(feet, c);
            const bool oneWay = cell == collision::OneWay && before + tune::BodySizeF <= top + tune::OneWayStripFalling;
            if (cell == collision::Solid || oneWay) land(top);
        }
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
                b.V.Y = std::max(b.V.Y, -tune::HeadBumpRise);
            }
    }
}

// After both moves, the contact pass: a jump-through top whose strip his feet reach lands him, each
// in turn (the last one met holds). Standing, his feet are where they stood before the frame's fall.
inline void LandOnStrips(Body& b, float yBefore, bool stood, const std::vector<Ledge>& ledges) {
    for (const Ledge& l : ledges) {
        if (!l.Strip) continue;
        if (!FeetOnStrip(b, b.At.X, b.At.Y, l) && !(stood && FeetOnStrip(b, b.At.X, yBefore, l))) continue;
        b.At.Y = l.Top - tune::BodySizeF;
        b.V.Y = 0.0f;
        b.FallTerm = tune::FallTermLanded;
        b.OnGround = true;
        b.PushX = l.PushX;
    }
}

// The horizontal move and pass against solid cells beside him.
inline void MoveHorizontally(Body& b, const Ground& ground) {
    b.At.X += b.V.X + b.PushX;
    const CollisionGrid& grid = *ground.Grid;
    const int r0 = fw::Trunc(b.At.Y) / tune::CellSize, r1 = fw::Trunc(b.At.Y + tune::BodySizeF - 1.0f) / tune::CellSize;
    const float left = b.At.X + tune::HitInset, right = left + tune::SideBoxWidth;
    const int cl = fw::Trunc(left) / tune::CellSize, cr = fw::Trunc(right - 1.0f) / tune::CellSize;
    for (int r = r0; r <= r1; ++r) {
        if (SolidAt(grid, r, cr)) {
            b.At.X = static_cast<float>(cr * tune::CellSize) - tune::WallSnap;
            b.V.X = 0.0f;
        }
        if (SolidAt(grid, r, cl)) {
            b.At.X = static_cast<float>((cl + 1) * tune::CellSize) - tune::HitInset;
            b.V.X = 0.0f;
        }
    }
}

inline void Jump(Body& b, bool jump) {
    if (jump && !b.JumpHeld && b.Coyote > 0.0f) {
        b.V.Y = -tune::JumpSpeed;
        b.FallTerm = tune::FallTermCap;
    } else if (!jump && b.JumpHeld && b.V.Y < -tune::JumpCutSpeed) {
        b.V.Y = -tune::JumpCutSpeed;
    }
    b.JumpHeld = jump;
}

}  // namespace body

// One frame of the body under these keys; t is the frame ahead it becomes (1: the next one).
inline void Step(Body& b, Press k, const Ground& ground, int t, std::vector<Ledge>& ledges) {
    if (b.Invulnerable > 0 && --b.Invulnerable == tune::InvulnerableEndsAt) b.Invulnerable = 0;
    body::Run(b, k.Way);
    body::Fall(b);
    const std::vector<Ledge>* standOn = &ground.Fixed;
    if (ground.Ledges) {
        ledges = ground.Fixed;
        ground.Ledges(t, ledges);
        standOn = &ledges;
    }
    const float yBefore = b.At.Y;
    const bool stood = b.OnGround;
    body::MoveVertically(b, ground, *standOn);
    body::MoveHorizontally(b, ground);
    body::LandOnStrips(b, yBefore, stood, *standOn);
    b.Coyote = b.OnGround ? tune::CoyoteMs : b.Coyote - FrameMs;
    body::Jump(b, k.Jump);
}

// ---- The harm ahead ---------------------------------------------------------------------------
// A frame of play moves the level's things (foes, their shots, thrown bombs) before the player: a
// shot at frame t meets him where frame t-1 left him, a foe's body where frame t takes him.
//
// A shot or body moving on a straight or falling line: a box of these halves about its centre,
// from frame From to frame To (inclusive) ahead.
struct Mover {
    fw::Vector2 At;
    fw::Vector2 V;
    float Gravity = 0.0f;
    float HalfW = static_cast<float>(Projectile::ShotBoxHalf);  // a stock shot's box
    float HalfH = static_cast<float>(Projectile::ShotBoxHalf);
    int From = 1;
    int To = INT_MAX;
    bool Shot = true;  // meets him before his own move of the frame
    Box At_(int t) const {
        const float ft = static_cast<float>(t);
        const fw::Vector2 c = At + V * ft + fw::Vector2(0.0f, Gravity * ft * (ft + 1.0f) / 2.0f);
        return Box::Around(c, HalfW, HalfH);
    }
};

// The path a set of keys gives him: index 0 the body now, index t the body after t frames.
using Path = std::vector<Body>;

// Harm at a frame ahead, given his hit box: after his move of the frame (a body he touches), or
// before it (what is fired at him).
struct Zone {
    std::function<bool(int t, const Box& hit)> Meets;
    bool Shot = false;
};

// Everything foreseen to hurt him: movers, zones, and harm that depends on where his path takes him
// (an aim taken at him, a missile chasing him), each answering the first frame of the path it meets
// (INT_MAX: none).
struct Harm {
    std::vector<Mover> Movers;
    std::vector<Zone> Zones;
    std::vector<std::function<int(const Path& path)>> Chasers;
    float Margin = 4.0f;  // world units kept between his box and harm, for what the foresight misses
    void Body(std::function<bool(int t, const Box& hit)> meets) { Zones.push_back({std::move(meets), false}); }
    void Fire(std::function<bool(int t, const Box& hit)> meets) { Zones.push_back({std::move(meets), true}); }
};

// Whether some harm meets the path at frame t (1 or more).
inline bool HarmAt(const Harm& harm, const Path& path, const std::vector<std::vector<Box>>& moverBoxes, size_t t) {
    const Box before = path[t - 1].Hit().Grown(harm.Margin);
    const Box after = path[t].Hit().Grown(harm.Margin);
    const int ti = static_cast<int>(t);
    for (size_t m = 0; m < harm.Movers.size(); ++m) {
        const Mover& mover = harm.Movers[m];
        if (ti >= mover.From && ti <= mover.To && moverBoxes[m][t - 1].Meets(mover.Shot ? before : after)) return true;
    }
    for (const Zone& zone : harm.Zones)
        if (zone.Meets(ti, zone.Shot ? before : after)) return true;
    return false;
}

// The first frame of the path the harm meets, or INT_MAX.
inline int FirstHarm(const Harm& harm, const Path& path, const std::vector<std::vector<Box>>& moverBoxes) {
    int first = INT_MAX;
    for (size_t t = 1; t < path.size() && first == INT_MAX; ++t)
        if (HarmAt(harm, path, moverBoxes, t)) first = static_cast<int>(t);
    for (const auto& chaser : harm.Chasers) first = std::min(first, chaser(path));
    return first;
}

// ---- The choice -------------------------------------------------------------------------------
// A set of keys for the frames ahead: a direction held for the first frames and another after
// them, and a jump pressed at a frame and held for some frames.
struct Keys {
    int FirstWay = 0;
    int FirstFrames = 0;
    int ThenWay = 0;
    int JumpAt = -1;  // -1: no new jump
    int JumpFrames = 0;
    bool KeepJump = false;  // a jump under way is held (not cut) from the start
    int Skip = 0;           // frames of these keys already pressed (a choice kept on)
    Press At(int i) const {
        i += Skip;
        Press p;
        p.Way = i < FirstFrames ? FirstWay : ThenWay;
        p.Jump = (KeepJump && (JumpAt < 0 || i < JumpAt)) || (JumpAt >= 0 && i >= JumpAt && i < JumpAt + JumpFrames);
        return p;
    }
};

inline std::vector<Keys> EveryKeys(bool inAir) {
    static constexpr int switchFrames[] = {6, 14, 26};
    static constexpr int jumpStarts[] = {0, 6, 14};
    static constexpr int jumpHolds[] = {4, 30};
    std::vector<int> starts = {-1};
    if (!inAir) starts.insert(starts.end(), std::begin(jumpStarts), std::end(jumpStarts));
    std::vector<Keys> all;
    for (int first = -1; first <= 1; ++first)
        for (int then = -1; then <= 1; ++then)
            for (int k : switchFrames) {
                if (first == then && k != switchFrames[0]) continue;
                for (int start : starts)
                    for (int hold : jumpHolds) {
                        if (start < 0 && hold != jumpHolds[0]) continue;
                        for (bool keep : {false, true}) {
                            if (keep && !inAir) continue;
                            all.push_back(Keys{first, first == then ? 0 : k, then, start, hold, keep});
                        }
                    }
            }
    return all;
}

// What the choice weighs besides harm: how well a path places him (higher is better).
using Placing = std::function<double(const Path& path, const Keys& keys)>;

struct Choice {
    Keys Chosen;
    int FirstHarm = INT_MAX;
    Path Foreseen;
};

inline std::vector<std::vector<Box>> MoverBoxes(const Harm& harm, int horizon) {
    std::vector<std::vector<Box>> boxes(harm.Movers.size());
    for (size_t m = 0; m < harm.Movers.size(); ++m)
        for (int t = 1; t <= horizon; ++t) boxes[m].push_back(harm.Movers[m].At_(t));
    return boxes;
}

// The path these keys give him over the frames ahead.
inline void Foresee(const Body& now, const Keys& keys, const Ground& ground, int horizon, Path& path,
                    std::vector<Ledge>& ledges) {
    Body b = now;
    path.assign(1, now);
    for (int i = 0; i < horizon; ++i) {
        Step(b, keys.At(i), ground, i + 1, ledges);
        path.push_back(b);
    }
}

// Of every set of keys, the one whose path meets harm latest (never, best), and among those the
// best placed.
inline Choice Choose(const Body& now, const Ground& ground, const Harm& harm, const Placing& placing, int horizon) {
    const std::vector<std::vector<Box>> moverBoxes = MoverBoxes(harm, horizon);
    Choice best;
    bool any = false;
    double bestScore = 0.0;
    std::vector<Ledge> ledges;
    Path path;
    for (const Keys& keys : EveryKeys(!now.OnGround)) {
        Foresee(now, keys, ground, horizon, path, ledges);
        const int first = FirstHarm(harm, path, moverBoxes);
        if (any && first < best.FirstHarm) continue;
        const double score = placing(path, keys);
        if (any && first == best.FirstHarm && score <= bestScore) continue;
        any = true;
        best.Chosen = keys;
        best.FirstHarm = first;
        best.Foreseen = path;
        bestScore = score;
    }
    return best;
}

// The choice made anew every few frames and kept on in between while its path, foreseen again from
// where he is, stays clear of all the harm foreseen now: as safe as a choice every frame, for a
// fraction of the foresight (a choice weighs every set of keys; a check, one).
class Chooser {
public:
    static constexpr int KeptFrames = 6;  // frames a clear choice is kept before it is made anew

    Choice Next(const Body& now, const Ground& ground, const Harm& harm, const Placing& placing, int horizon) {
        if (age_ >= 0 && age_ < KeptFrames && last_.FirstHarm == INT_MAX) {
            Keys on = last_.Chosen;
            ++on.Skip;
            std::vector<Ledge> ledges;
            Path path;
            Foresee(now, on, ground, horizon, path, ledges);
            if (FirstHarm(harm, path, MoverBoxes(harm, horizon)) == INT_MAX) {
                last_.Chosen = on;
                last_.Foreseen = std::move(path);
                ++age_;
                return last_;
            }
        }
        last_ = Choose(now, ground, harm, placing, horizon);
        age_ = 0;
        return last_;
    }

private:
    Choice last_;
    int age_ = -1;  // frames the last choice has been kept (-1: none made yet)
};

}  // namespace game::test::careful
