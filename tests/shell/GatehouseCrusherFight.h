// The playthrough's plan against the gatehouse crusher (chosen for its kind by BossFightPlans.h).
//
// Its armour turns every shot but while it lies stunned, after its second leap or after it has rammed
// a wall; so he keeps his distance and fires at it whenever it is down, with the scatter gun's blast
// while his energy lasts. He stays clear of where a leap will land (read from its flight), jumps its
// charge and its straight shots, and steps out from under the crates a stun drops on him.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "BossFightPlan.h"
#include "FightMoves.h"
#include "PlanFrame.h"
#include "enemies/bosses/GatehouseCrusher.h"
#include "enemies/contact/FallingCrate.h"
#include "level/Level.h"
#include "player/Player.h"
#include "player/Weapon.h"
#include "shell/MainGame.h"

namespace game::test {

namespace crusherfight {
inline constexpr float ArenaLeft = 356.0f;  // his centre between the gatehouse's shut gates
inline constexpr float ArenaRight = 1692.0f;
inline constexpr float Standoff = 300.0f;        // where his centre stands from its centre
inline constexpr float LeastStandoff = 220.0f;   // nearer than this as it winds up, he backs off
inline constexpr float HisTouchHalf = 24.0f;     // half his body that its touch meets
inline constexpr float BodyKeepOff = 124.0f;     // he keeps this far from its body standing
inline constexpr float LandingKeepOff = 140.0f;  // and from where a leap comes down
inline constexpr float CrateKeepOff = 64.0f;     // and from under a falling crate
inline constexpr float CrateHalf = 24.0f;
inline constexpr float FloorY = 524.0f;    // its centre standing on the arena's floor
inline constexpr float HeadRoom = 24.0f;   // its body this far above his head passes over him
inline constexpr float OtherSide = 1e5f;   // the cost of a place on its far side while it stands
inline constexpr int JumpHoldFrames = 30;  // the jump key held over its body
inline constexpr int HopHoldFrames = 3;    // and over a shot: let go early, a hop, down for the next
inline constexpr int OverItsBody = 11;     // frames his jump takes to lift him over its body
inline constexpr int HopLead = 13;         // a shot meeting him this many frames on is hopped
inline constexpr int JumpLead = 9;         // one meeting him sooner but no sooner than this, jumped
inline constexpr int ShotLookAhead = 16;
inline constexpr float BlastReach = 420.0f;  // the scatter gun's blast is fired nearer than this
// Its fall in a leap: the common pull, and the leap's own.
inline constexpr float LandingGravity = GatehouseCrusher::Gravity;
inline constexpr float LeapGravity = GatehouseCrusher::LeapGravity;
inline constexpr float LowLeapGravity = GatehouseCrusher::LeapGravityLow;
inline constexpr float LowHealthShare = GatehouseCrusher::LowHealth;
inline constexpr float LeapSpeed = GatehouseCrusher::LeapDrift;
inline constexpr float LeapFallStep = GatehouseCrusher::Sink;
inline constexpr float Friction = GatehouseCrusher::Friction;
inline constexpr float FallLimit = GatehouseCrusher::FallCap;
inline constexpr float LeapFallLimit = GatehouseCrusher::LeapFallCap;
inline constexpr int LongestFlight = 200;    // frames
inline constexpr float Rolling = 1.0f;       // a charge slower than this is all but stopped
inline constexpr float StationSlack = 6.0f;  // he stands once this near his place
inline constexpr int TurnEvery = 6;          // frames between the taps that turn him to face it
}  // namespace crusherfight

// Where the crusher's leap comes down: its flight read on to the floor. A leap keeps its speed across
// (renewed every frame, less the friction) and falls by the common pull and the leap's own, stronger
// low on health.
inline float CrusherLandingX(const GatehouseCrusher& c) {
    using namespace crusherfight;
    float x = c.Position.X;
    float y = c.Position.Y;
    const float vx = (c.Velocity.X > 0.0f ? LeapSpeed : -LeapSpeed) - (c.Velocity.X > 0.0f ? Friction : -Friction);
    float vy = c.Velocity.Y;
    const float leapPull = c.Health < LowHealthShare * static_cast<float>(c.MaxHealth) ? LowLeapGravity : LeapGravity;
    for (int t = 0; t < LongestFlight && !(vy > 0.0f && y >= FloorY); ++t) {
        if (vy < FallLimit) vy += LandingGravity;
        if (vy < LeapFallLimit) vy += leapPull;
        y += LeapFallStep + vy;
        x += vx;
    }
    return x;
}

// The frames before a crate comes down to his head's height (y: his position's), sliding out of the
// scenery at its fastest and then falling.
inline int CrateFramesToReach(const FallingCrate& crate, float y) {
    using namespace crusherfight;
    float at = crate.Position.Y;
    float v = crate.Velocity.Y;
    float slid = crate.SlideDistance;
    for (int t = 1; t < LongestFlight; ++t) {
        if (slid < FallingCrate::EmergeDistance) {
            at += FallingCrate::EmergeStepMax;
            slid += FallingCrate::EmergeStepMax;
        } else {
            if (v < FallingCrate::MaxFall) v += FallingCrate::Gravity;
            at += v;
        }
        if (at + CrateHalf > y) return t;
    }
    return LongestFlight;
}

// Where his centre should stand: out from the crusher on the side with more room (on his own side
// while it stands: its body is not run through, its charge is jumped), as far as the gates let him,
// and off every place where harm comes down: its body, a leap's landing and a falling crate, each kept
// off by its own reach. Flying high in a leap, it is run under to the roomier side. A crate coming
// down is not run under: he goes round by its near side.
inline float CrusherStation(const GatehouseCrusher& c, const Player& p) {
    using namespace crusherfight;
    const float cx = p.Position.X + fightmoves::BodyHalf;
    // Rising high in a leap it passes over him; coming down it does not wait for him to pass.
    const bool overhead =
        !c.OnGround && c.Velocity.Y < 0.0f && c.Position.Y + c.Size.Y / 2.0f < p.Position.Y - HeadRoom;
    std::vector<fightmoves::HarmSpan> harm;
    if (c.OnGround) harm.push_back({c.Position.X - BodyKeepOff, c.Position.X + BodyKeepOff});
    if (c.CurrentAction == GatehouseCrusher::Leap && !c.OnGround) {
        const float land = CrusherLandingX(c);
        harm.push_back({land - LandingKeepOff, land + LandingKeepOff, overhead});
    }
    for (const auto& foe : MainGame::CurrentLevel->Foes) {
        const auto* crate = dynamic_cast<const FallingCrate*>(foe.get());
        if (!crate || !crate->Alive || crate->Position.Y > p.Position.Y) continue;
        harm.push_back({crate->Position.X - CrateKeepOff, crate->Position.X + CrateKeepOff, false,
                        CrateFramesToReach(*crate, p.Position.Y)});
    }
    const float roomRight = ArenaRight - c.Position.X;
    const float roomLeft = c.Position.X - ArenaLeft;
    const float own = cx > c.Position.X ? 1.0f : -1.0f;
    const float side = overhead ? (roomRight > roomLeft ? 1.0f : -1.0f) : own;
    const float wanted = std::clamp(c.Position.X + side * Standoff, ArenaLeft, ArenaRight);
    // Standing, it is not run through: he keeps to his own side of it.
    const auto ownSide = [&](float x) { return !overhead && (x - c.Position.X) * own < 0.0f ? OtherSide : 0.0f; };
    return fightmoves::ClearStation(p, wanted, harm, ArenaLeft, ArenaRight, ownSide);
}

template <class Run>
BossFightPlan<Run> GatehouseCrusherFight() {
    const auto frame = [](const GatehouseCrusher& c, const Player& p, const float cx, HeldJump* state, int n) {
        using namespace crusherfight;
        const float dx = c.Position.X - cx;
        const int toward = dx > 0.0f ? 1 : -1;
        const float dist = std::abs(dx);
        const bool charging =
            c.CurrentAction == GatehouseCrusher::Charge && c.Velocity.X * dx < 0.0f && std::abs(c.Velocity.X) > Rolling;
        float station = CrusherStation(c, p);
        // As it winds up and charges he holds his ground to jump it, backing off only to have the room.
        if (c.CurrentAction == GatehouseCrusher::WindUp || charging) station = dist < LeastStandoff ? station : cx;
        int key = fightmoves::KeyToward(cx, p.Velocity.X, station, StationSlack);
        // Facing it while he stands.
        if (key == 0 && p.Facing != toward && n % TurnEvery == 0) key = toward;
        // Jumps: over its charge as it comes (towards it, over its back), and over a straight shot.
        if (!state->HoldOn(key) && p.OnGround) {
            // How fast the gap closes while his jump rises: its speed, and his run towards it.
            const float closing = std::abs(c.Velocity.X) + fightmoves::RunStep * OverItsBody;
            const int shot = fightmoves::FirstShotMeeting(p.Position.X, p.Position.Y, ShotLookAhead, true);
            const float touchReach = c.Size.X / 2.0f + HisTouchHalf;  // its body touches a centre nearer
            if (charging && dist - touchReach <= closing * OverItsBody) {
                state->Begin(JumpHoldFrames, toward);
            } else if (shot == HopLead) {
                // A hop is over a shot from its twelfth frame to its twenty-sixth and down again in
                // time for the next; a shot met sooner takes the full jump, which is over it sooner.
                state->Begin(HopHoldFrames, key);
            } else if (shot >= JumpLead && shot < HopLead) {
                state->Begin(JumpHoldFrames, key);
            }
        }
        HoldRunAndJump<Run>(key, *state);
        // Its armour is down only while it lies stunned: the blast then, while his energy lasts.
        const bool stunned = c.CurrentAction == GatehouseCrusher::Stunned;
        HoldFire<Run>(true, stunned && BlastReady(p) && dist < BlastReach && p.Facing == toward, n);
    };
    return PlanAgainst<Run, GatehouseCrusher>(frame);
}

}  // namespace game::test
