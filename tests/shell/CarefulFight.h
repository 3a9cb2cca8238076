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
    bool AirJump = false;  // a press in the air jumps again (the double jump, the hover: not foreseen)
    // The box shots and bodies hurt him by.
    Box Hit() const {
        const float x = static_cast<float>(fw::Trunc(At.X)), y = static_cast<float>(fw::Trunc(At.Y));
        return {x + tune::HitInset, y, x + tune::HitInset + tune::HitWidth, y + tune::BodySizeF};
    }
    fw::Vector2 Centre() const { return At + fw::Vector2(tune::BodyHalf, tune::BodyHalf); }
};

Body BodyOf(const Player& p, bool jumpHeld);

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
float RunSpeed(float v, int way, bool running, bool onGround, float maxRun);
// A speed this near nought stops.
float Stopped(float v);

void Run(Body& b, int way);

void Fall(Body& b);

bool SolidAt(const CollisionGrid& grid, int r, int c);

// His feet box (whole units, as the game takes it, his corner at x, y) meets a jump-through top's
// strip, and he is not rising too fast to land on it.
bool FeetOnStrip(const Body& b, float atX, float atY, const Ledge& l);

// The vertical move and pass: he lands on a solid cell's top or a ledge's, or one-way top he falls
// onto, and his head stops under a solid cell.
void MoveVertically(Body& b, const Ground& ground, const std::vector<Ledge>& ledges);

// After both moves, the contact passes: a jump-through top whose strip his feet reach lands him, each
// in turn (the last one met holds), his feet where the vertical move left them (before the horizontal
// one: the game's first pass) or where both did. Standing, his feet are where they stood before the
// frame's fall.
void LandOnStrips(Body& b, float xBefore, float yBefore, bool stood, const std::vector<Ledge>& ledges);

// The horizontal move and pass against solid cells beside him.
void MoveHorizontally(Body& b, const Ground& ground);

void Jump(Body& b, bool jump);

}  // namespace body

// One frame of the body under these keys; t is the frame ahead it becomes (1: the next one).
void Step(Body& b, Press k, const Ground& ground, int t, std::vector<Ledge>& ledges);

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
    Box BoxAt(int t) const {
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

// Whether some harm meets him at frame t (1 or more) as he moves from `from` to `to`.
bool HarmBetween(const Harm& harm, const Body& from, const Body& to, const std::vector<std::vector<Box>>& moverBoxes,
                 int t);

// Whether some harm meets the path at frame t (1 or more).
bool HarmAt(const Harm& harm, const Path& path, const std::vector<std::vector<Box>>& moverBoxes, size_t t);

// The first frame of the path the harm meets, or INT_MAX.
int FirstHarm(const Harm& harm, const Path& path, const std::vector<std::vector<Box>>& moverBoxes);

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

// Every set of keys the choice weighs. In the air a jump under way (its key held) is held or cut, and
// the key pressed afresh a few frames on jumps again once he has landed (without the double jump or
// the hover, whose presses in the air the body does not foresee).
std::vector<Keys> EveryKeys(const Body& now);

// What the choice weighs besides harm: how well a path places him (higher is better).
using Placing = std::function<double(const Path& path, const Keys& keys)>;

struct Choice {
    Keys Chosen;
    int FirstHarm = INT_MAX;
    Path Foreseen;
};

std::vector<std::vector<Box>> MoverBoxes(const Harm& harm, int horizon);

// The path these keys give him over the frames ahead.
void Foresee(const Body& now, const Keys& keys, const Ground& ground, int horizon, Path& path,
             std::vector<Ledge>& ledges);

// Of every set of keys, the one whose path meets harm latest (never, best), and among those the
// best placed.
Choice Choose(const Body& now, const Ground& ground, const Harm& harm, const Placing& placing, int horizon);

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
