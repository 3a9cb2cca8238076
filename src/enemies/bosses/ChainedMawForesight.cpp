// The chained maw's foresight of its own fight: copies of its bob, its beams' timer and its firing
// frame clock stepped as its frame steps them, with every effect left out.
#include "enemies/bosses/ChainedMaw.h"
#include "fw/GameTime.h"

namespace game {

namespace {
namespace mawahead {

bool Due(float& timer, float periodMs) { return StepDue(timer, SheetAnimation{.FrameMs = periodMs}, 0.0f); }

// Its volleys alternate three shots and two, as the repeat count stands when one leaves.
bool ThreeShotVolley(int repeat) { return repeat == 2 || repeat == 0; }

void BodyAhead(const ChainedMaw& maw, int frames, ChainedMaw::Outlook& out) {
    fw::Vector2 p = maw.Position;
    float vy = maw.Velocity.Y;
    const int a = maw.CurrentAction;
    const bool held = maw.ActionIndex == BossFrame::Waiting || maw.Dying > 0;
    const bool bobs = !held && (a == ChainedMaw::Roar || a == ChainedMaw::Volleys || a == ChainedMaw::Bob);
    out.Centres.push_back(p);
    for (int t = 1; t <= frames; ++t) {
        if (bobs) {
            p.Y += vy;
            if (p.Y > maw.SpawnPosition.Y + ChainedMaw::FightBob) vy = -ChainedMaw::BobSpeed;
            if (p.Y < maw.SpawnPosition.Y - ChainedMaw::FightBob) vy = ChainedMaw::BobSpeed;
        } else if (!held && a == ChainedMaw::Slam) {
            p.Y = maw.SpawnPosition.Y + ChainedMaw::SlamDepth;  // its lowest: what the slam may reach
        }
        out.Centres.push_back(p);
    }
}

// The beams' timer runs down each frame before the action; the action's aim frame starts it, and the
// second aim is taken once while it is in its window.
void BeamsAhead(const ChainedMaw& maw, int frames, float ms, ChainedMaw::Outlook& out) {
    float timer = static_cast<float>(maw.BeamTimer);
    bool aimed2 = maw.BeamAngle2 != 0.0f;
    const bool beams = maw.CurrentAction == ChainedMaw::Beams && maw.ActionIndex != BossFrame::Waiting;
    if (timer < 1.0f && beams && maw.Frame < ChainedMaw::BeamAimFrame) {
        float clock = static_cast<float>(maw.FrameTimer);
        int frame = maw.Frame;
        for (int t = 1; t <= frames && out.FirstAim < 0; ++t) {
            clock += ms;
            if (Due(clock, ChainedMaw::BeamStepMs) && ++frame == ChainedMaw::BeamAimFrame) out.FirstAim = t;
        }
        aimed2 = false;
    }
    for (int t = 1; t <= frames; ++t) {
        if (t == out.FirstAim)
            timer = ChainedMaw::BeamStartMs;
        else if (timer > 0.0f)
            timer -= ms;
        if (beams && !aimed2 && timer > ChainedMaw::SecondAimFromMs && timer < ChainedMaw::SecondAimToMs) {
            out.SecondAim = t;
            aimed2 = true;
        }
        if (timer > 0.0f && timer < ChainedMaw::FirstBeamMs) out.FirstBeam.push_back(t);
        if (timer > 0.0f && timer < ChainedMaw::SecondBeamMs) out.SecondBeam.push_back(t);
    }
}

void AddShots(const ChainedMaw& maw, int t, int repeat, const fw::Vector2& centre, ChainedMaw::Outlook& out) {
    if (maw.CurrentAction == ChainedMaw::AimedShots) {
        out.Shots.push_back({t, centre + ChainedMaw::ShotMuzzle, {}, true, ChainedMaw::MuzzleAt(centre)});
        return;
    }
    const auto add = [&](const ChainedMaw::VolleyShot& s) {
        out.Shots.push_back({t, centre + s.Offset, s.Velocity, false, {}});
    };
    if (ThreeShotVolley(repeat))
        for (const ChainedMaw::VolleyShot& s : ChainedMaw::ThreeShots) add(s);
    else
        for (const ChainedMaw::VolleyShot& s : ChainedMaw::TwoShots) add(s);
}

// The volleys and the aimed shots: a cycle of frames that fires on one of them and waits longer on
// its first, to the end of the action.
void ShotsAhead(const ChainedMaw& maw, int frames, float ms, ChainedMaw::Outlook& out) {
    using M = ChainedMaw;
    const int a = maw.CurrentAction;
    if ((a != M::Volleys && a != M::AimedShots) || maw.ActionIndex == BossFrame::Waiting || maw.Dying > 0) return;
    const bool volleys = a == M::Volleys;
    int frame = maw.Frame, repeat = maw.RepeatCount;
    float timer = static_cast<float>(maw.FrameTimer);
    for (int t = 1; t <= frames; ++t) {
        timer += ms;
        const float wait = frame == M::CycleFirstFrame ? (volleys ? M::VolleyWaitMs : M::AimedWaitMs)
                                                       : (volleys ? M::VolleyStepMs : M::AimedStepMs);
        if (!Due(timer, wait)) continue;
        ++frame;
        if (volleys && frame == M::VolleyCountFrame) repeat = M::VolleysAfterFirst;
        if (frame == M::FireFrame) AddShots(maw, t, repeat, out.Centres[static_cast<size_t>(t)], out);
        if (frame <= M::CycleLastFrame) continue;
        frame = M::CycleFirstFrame;
        if (volleys) {
            if (repeat < 1) break;
            --repeat;
        } else {
            timer = M::AimedRestartMs;
            if (++repeat > M::AimedCycles) break;
        }
    }
}

}  // namespace mawahead
}  // namespace

fw::Vector2 ChainedMaw::MuzzleAt(fw::Vector2 centre) {
    return fw::Vector2(static_cast<float>(static_cast<int>(centre.X)), static_cast<float>(static_cast<int>(centre.Y))) +
           MuzzleOffset;
}

fw::Rectangle ChainedMaw::MouthAt(fw::Vector2 centre, bool grenade) {
    return {static_cast<int>(centre.X) + MouthLeft, static_cast<int>(centre.Y) + MouthTop,
            grenade ? MouthWidthGrenade : MouthWidth, MouthHeight};
}

bool ChainedMaw::TakesBombIn(int action, bool grenade) {
    const int a = action;
    return a == Roar || a == Beams || a == Volleys || (!grenade && (a == Minions || a == AimedShots));
}

ChainedMaw::Outlook ChainedMaw::Ahead(int frames) const {
    Outlook out;
    const float ms = static_cast<float>(fw::TargetElapsedTime.Milliseconds());
    mawahead::BodyAhead(*this, frames, out);
    mawahead::BeamsAhead(*this, frames, ms, out);
    mawahead::ShotsAhead(*this, frames, ms, out);
    return out;
}

}  // namespace game
