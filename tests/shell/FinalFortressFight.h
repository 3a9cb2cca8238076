// The playthrough's plan against the final fortress (chosen for its kind by BossFightPlans.h).
//
// The fortress flies over the pillar hall; its pods aim beams at him and fire them a second later
// along the aim, sweep their beams round in a slow wheel, fire fans, bursts and orbs at the floor
// under him, launch missiles that chase him, and throw shells that burst into rings. He keeps under
// it, well below its body, firing up into it, and goes through the wheel by a way searched through all
// its beams once they are near; the foresight (CarefulFight.h) sees every beam along the line it will
// burn, the wheel turning, the guns' volleys aimed where he will be, each shell's ring growing from
// where its fuse runs out, the shots and minions in flight and the pillars sliding to their heights,
// and picks the keys that meet them latest (a hit's invulnerability still on, none meets him).
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "BossFightPlan.h"
#include "CarefulFight.h"
#include "CarefulShots.h"
#include "combat/AimedRay.h"
#include "combat/ChasingBossMissile.h"
#include "combat/FusedShell.h"
#include "combat/PlayerWeaponShot.h"
#include "enemies/bosses/FinalFortress.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/PillarPlatform.h"
#include "shared/GameState.h"

namespace game::test {

namespace fortressfight {

namespace tune = playertuning;
using careful::Box;
using careful::Path;

inline constexpr int Horizon = 50;
inline constexpr int PlacedFrames = 30;
inline constexpr float TouchMargin = 8.0f;
inline constexpr int FrameMsWhole = static_cast<int>(careful::FrameMs);  // as its clocks count
inline constexpr int FragmentsLeaveAfter = 1;  // frames from the burst to the ring's first move
inline constexpr float FragmentHalf = 8.0f;
inline constexpr float UnderSlack = 24.0f;  // this near under its centre counts as under it
inline constexpr float BelowBody = 120.0f;  // world units he keeps his top below its body
inline constexpr float WallRoom = 96.0f;
inline constexpr float WheelWallRoom = 220.0f;   // in the wheel, room on both sides for a dodge
inline constexpr float AimDoubtPerFrame = 1.5f;  // world units an aimed ray widens by, each frame ahead
inline constexpr float AimDoubtMost = 40.0f;     // world units he likes to keep from a wall

inline fw::Vector2 WhereAt(const std::vector<fw::Vector2>& track, int t) {
    return track[static_cast<size_t>(std::clamp(t, 0, static_cast<int>(track.size()) - 1))];
}

// Every beam its pods will fire over the horizon (its own foresight: the frame, the emitter, the
// angle), kept by frame. A ray runs its whole way the frame it is fired, before his move: it meets him
// where the frame before left him. An aimed beam's pod rides the fortress, whose wander is known the
// less the farther ahead: the ray counts as wider by that doubt, and meets him a frame later too. In
// the wheel the pods hold still, and its rays are foreseen exactly, with no margin.
void AddBeams(careful::Harm& harm, const FinalFortress& f, int horizon);

// The guns' volleys to come: each aimed, when it fires, at where he is then, its shots flying on
// straight from the emitter (the first step the frame it fires, before his move).
void AddGunVolleys(careful::Harm& harm, const FinalFortress& f, int horizon);

// A shell flies on, slowing, until its fuse runs out, and bursts there into a ring that grows at its
// fragments' speed: the ring's band meets him. The shell itself passes through him.
void AddShell(careful::Harm& harm, const FusedShell& shell);

// The shots in flight: missiles chase him, shells burst into rings, the rest fly on straight.
inline void AddShots(careful::Harm& harm, const CollisionGrid& grid) {
    for (const auto& shot : GameState::Projectiles) {
        if (!shot || !shot->Alive || dynamic_cast<const PlayerWeaponShot*>(shot.get()) ||
            dynamic_cast<const AimedRay*>(shot.get()))
            continue;
        if (const auto* missile = dynamic_cast<const ChasingBossMissile*>(shot.get())) {
            const careful::Chase chase = careful::ChaseOf(*missile);
            const float margin = harm.Margin;
            harm.Chasers.push_back(
                [chase, &grid, margin](const Path& path) { return careful::ChaseMeets(chase, path, grid, margin); });
            continue;
        }
        if (const auto* shell = dynamic_cast<const FusedShell*>(shot.get())) {
            AddShell(harm, *shell);
            continue;
        }
        careful::Mover m;
        m.At = shot->Position;
        m.V = shot->Velocity;
        harm.Movers.push_back(m);
    }
}

inline void AddHarm(careful::Harm& harm, const FinalFortress& f, const CollisionGrid& grid, int horizon) {
    AddShots(harm, grid);
    const std::vector<fw::Vector2> track = f.TrackAhead(horizon + 2);
    AddBeams(harm, f, horizon + 2);
    AddGunVolleys(harm, f, horizon + 2);
    careful::AddFoes(harm, GameState::CurrentLevel->Foes, f);
    const fw::Vector2 half(f.Size.X / 2.0f + TouchMargin, f.Size.Y / 2.0f + TouchMargin);
    harm.Body([track, half](int t, const Box& hit) {
        const Box body = Box::Around(WhereAt(track, t), half.X, half.Y);
        return body.Meets(hit);
    });
}

// The pillars' tops, jump-through ledges, each where it will stand at a frame ahead: it holds still
// while its warning counts down, then slides a unit a frame to its home height, carrying him with it.
struct PillarTop {
    careful::Ledge Now;
    float Home = 0.0f;
    int StillFrames = 0;  // frames ahead it still holds still
};

std::vector<PillarTop> PillarTops();

// The ledges he may stand on at a frame ahead: the pillars' tops and the checkpoints' ledges.
std::function<void(int, std::vector<careful::Ledge>&)> PillarLedges();

// In the wheel each beam sweeps over him once, and a way through it is timed to the frame: standing
// still he sees the next beam that would meet him, and of many dodges (a run either way started at
// one frame and held to another, with or without a jump timed to the frame) takes the one that meets
// no harm until well after that beam has passed, ending nearest his place. He keeps that plan while,
// foreseen again from where he is, it meets no more harm than it did.
inline constexpr int WheelLook = 150;      // frames ahead he looks for the next beam
inline constexpr int WheelPassed = 70;     // frames after the beam meets him that a dodge must stay clear
inline constexpr int WheelRunStep = 4;     // frames between the runs' starts tried
inline constexpr int WheelJumpLead = 20;   // frames before the beam a jump may start
inline constexpr int WheelKeysAfter = 20;  // frames after the beam the dodge's keys stay held, at most
inline constexpr int WheelKeysShort = 4;   // and at least
// World units from his place past which a dodge costs half as much as a hit: far from it the next
// beams may find him with no way through, but a hit now costs more.
inline constexpr float WheelStray = 250.0f;
inline constexpr int WheelStrayCost = 1;
inline constexpr int HitCost = 2;

struct WheelPlan {
    std::vector<careful::Press> Keys;  // frame by frame, the first the frame after it was made
    std::vector<int> HitFrames;        // frames (1: the first) harm hurts him on it
    int ReplanAfter = 0;               // frames: then the next beam is planned for
};

// The keys followed from `now` (a hit's invulnerability turning on as the game's would): the frames
// harm hurts him.
WheelPlan Replay(const careful::Body& now, const std::vector<careful::Press>& keys, const careful::Ground& ground,
                 const careful::Harm& harm);

// The dodge of the next beam that would meet him standing still (or, with none coming, the way to
// his place).
WheelPlan DodgeTheNextBeam(const careful::Body& now, const careful::Ground& ground, const careful::Harm& harm,
                           float place);

// Once its beams are near, the wheel's way is searched through whole, to its last beam: the pods hold
// still and every ray is known from the wheel's start, so that a way that dodges one beam into a place
// where the later ones leave no dodge (a wall, a pillar) is seen to fail. The search steps every body
// kept with each set of keys held for a few frames and keeps one body of each small cell of place and
// speed (the fewest hits, then the nearest his place), and of those as many as it can afford, spread
// over the cells; of the ways through, the one with the fewest hits that ends nearest his place.
inline constexpr int WheelSearchLead = 60;          // frames before the wheel's first beam its search starts
inline constexpr int WheelSearchHold = 3;           // frames each of the search's keys is held
inline constexpr size_t WheelSearchWidth = 600;     // bodies kept at each step of the search
inline constexpr float WheelSearchCell = 16.0f;     // world units: bodies this near count as one...
inline constexpr float WheelSearchRunCell = 3.0f;   // ...and running this near the same speed
inline constexpr float WheelSearchFallCell = 8.0f;  // ...and rising or falling this near
inline constexpr int WheelSearchMostHits = 2;       // beams a way may take (each leaves him invulnerable)
inline constexpr int WheelFiringsSeen = 900;        // frames ahead the wheel's beams are looked for
inline constexpr int WheelSearchAgainAfter = 12;    // frames a way is followed, at least, before another

struct WheelWay {
    std::vector<careful::Press> Keys;   // frame by frame, from the frame the way was searched
    std::vector<careful::Body> Bodies;  // his body before each key
    std::vector<int> HitFrames;         // frames (1: the first) harm hurts him on it
};

// The way through the rest of the wheel (its last beam `frames` ahead) that meets the fewest beams.
WheelWay SearchTheWheel(const careful::Body& now, const careful::Ground& ground, const careful::Harm& harm, int frames,
                        float place);

class WheelPlanner {
public:
    careful::Choice Next(const careful::Body& now, const careful::Ground& ground, const careful::Harm& harm,
                         float place);
    // The searched way's next keys, searched again where he is not where it foresaw him or where it
    // meets more harm than it did.
    careful::Choice Follow(const careful::Body& now, const careful::Ground& ground, const careful::Harm& harm,
                           float place, int frames);
    void Forget() {
        plan_ = WheelPlan();
        age_ = 0;
        way_ = WheelWay();
        wayAge_ = 0;
    }

private:
    WheelPlan plan_;
    int age_ = 0;  // frames of the plan pressed
    WheelWay way_;
    size_t wayAge_ = 0;    // frames of the way pressed
    int sinceSearch_ = 0;  // frames since the way was searched
};

class Plan {
public:
    void Frame(const FinalFortress& f) {
        const Player& p = *GameState::PlayerInstance;
        const CollisionGrid& grid = GameState::CurrentLevel->Collision;
        const bool wheel = f.IsAction(FinalFortressAction::Sweep);
        const std::vector<FinalFortress::BeamFiring> beams =
            wheel ? f.BeamFiringsAhead(WheelFiringsSeen, FrameMsWhole) : std::vector<FinalFortress::BeamFiring>();
        const bool searched = !beams.empty() && beams.front().Frame <= WheelSearchLead;
        const int lastBeam = beams.empty() ? 0 : beams.back().Frame;
        careful::Harm harm;
        AddHarm(harm, f, grid, searched ? lastBeam : wheel ? WheelLook + WheelPassed : Horizon);
        careful::Ground ground{&grid, {}, PillarLedges()};
        const careful::Body now = careful::BodyOf(p, pilot_.JumpHeld());
        const Box body = Box::Around(f.Position, f.Size.X / 2.0f, f.Size.Y / 2.0f);
        const float right = static_cast<float>((grid.Columns() - 1) * tune::CellSize);
        const float wanted =
            wheel ? WheelPlace(f, p, right) : std::clamp(f.Position.X, tune::CellSizeF + WallRoom, right - WallRoom);
        careful::Choice choice;
        if (searched) {
            choice = wheel_.Follow(now, ground, harm, wanted, lastBeam);
        } else if (wheel) {
            choice = wheel_.Next(now, ground, harm, wanted);
        } else {
            wheel_.Forget();
            const careful::Placing placing = [&](const Path& path, const careful::Keys& keys) {
                return Placing(path, keys, wanted, body.B, grid);
            };
            choice = chooser_.Next(now, ground, harm, placing, Horizon);
        }
        const int facing = pilot_.Drive(p, choice, f.Position.X, PlacedFrames);
        std::vector<Box> targets{body};
        for (const auto& foe : GameState::CurrentLevel->Foes)
            if (foe && foe->Alive && foe->Health > 0 && foe.get() != &f)
                targets.push_back(Box::Around(foe->Position, foe->Size.X / 2.0f, foe->Size.Y / 2.0f));
        gunner_.Fire(p, facing, targets);
    }

private:
    // In the wheel he waits at the end of the arena where its beams pass him fastest: far from its
    // emitters each ray sweeps past him in long steps, so that he gets through it between two firings,
    // and its body, with the pillars that rise to it, is far away. The wheel turns clockwise: right of
    // an emitter its beam comes down on him and he jumps up through it, left of one it rises from the
    // floor and he must already be falling, a slower way through, counted as a shorter step.
    static float WheelPlace(const FinalFortress& f, const Player& p, float right) {
        static constexpr float RisingShare = 0.75f;
        const float left = tune::CellSizeF;
        const float y = p.Position.Y + tune::BodyHalf;
        const auto slowest = [&](float x) {
            float step = 1.0e9f;
            for (int k = 0; k < FinalFortress::Pods; ++k) {
                const fw::Vector2 from = f.Emitter(k);
                const float d = std::hypot(x - from.X, y - from.Y) * FinalFortress::SweepTurn;
                step = std::min(step, x > from.X ? d : d * RisingShare);
            }
            return step;
        };
        const float atLeft = left + WheelWallRoom, atRight = right - WheelWallRoom;
        return slowest(atRight) >= slowest(atLeft) ? atRight : atLeft;
    }
    static double Placing(const Path& path, const careful::Keys& keys, float wanted, float bodyBottom,
                          const CollisionGrid& grid) {
        double score = 0.0;
        const int n = std::min<int>(PlacedFrames, static_cast<int>(path.size()) - 1);
        const float left = tune::CellSizeF;
        const float right = static_cast<float>((grid.Columns() - 1) * tune::CellSize);
        for (int i = 1; i <= n; ++i) {
            const careful::Body& b = path[static_cast<size_t>(i)];
            score -= std::max(0.0f, std::abs(b.Centre().X - wanted) - UnderSlack) / 200.0f;
            const float room = std::min(b.At.X - left, right - (b.At.X + tune::BodySizeF));
            if (room < WallRoom) score -= (WallRoom - room) / WallRoom;
            const float below = b.At.Y - bodyBottom;
            if (below < BelowBody) score -= (BelowBody - below) / BelowBody;
        }
        if (keys.JumpAt >= 0) score -= 1.0;  // a jump only where it is needed
        return score;
    }

    careful::Chooser chooser_;
    WheelPlanner wheel_;
    careful::Gunner gunner_;
    careful::Pilot pilot_;
};

}  // namespace fortressfight

template <class Run>
BossFightPlan<Run> FinalFortressFight() {
    auto plan = std::make_shared<fortressfight::Plan>();
    BossFightPlan<Run> fight;
    fight.Frame = [plan](Run&, const Enemy& boss, int) { plan->Frame(static_cast<const FinalFortress&>(boss)); };
    return fight;
}

}  // namespace game::test
