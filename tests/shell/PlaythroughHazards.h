// What lies on the way for the playthrough fixture's walks (PlaythroughRun.h): flame traps timed, jet
// vents jumped while they idle, the zones that harm at times (a vent's column, a crusher's reach, a
// gunner's sight, a hoverer's rays, a bouncing head) crossed only while they stay harmless, spikes and
// edges jumped at a run; each frame's call whether he holds back or jumps.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "PlaythroughFoes.h"
#include "combat/FastWaveShot.h"
#include "enemies/contact/SegmentedBouncer.h"
#include "enemies/shooters/BeamHoverer.h"
#include "enemies/shooters/DeflectingShooter.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/Crusher.h"
#include "objects/structures/DirectedJetVent.h"
#include "objects/structures/JetVent.h"
#include "objects/structures/TimedInteractiveObject.h"

namespace game::test {

class PlaythroughHazards : public PlaythroughFoes {
public:
    using PlaythroughFoes::PlaythroughFoes;

    // ---- What lies ahead: traps timed, pits jumped, foes shot, as a player watching them does ------
    // This frame's call for a walk going this way: whether he holds back where he stands (he never
    // holds back inside a hazard), and a jump to start (jumpFrames: the frames the jump key stays down).
    // He fires at a foe ahead meanwhile. n counts the walk's frames.
    bool HoldsBack(fw::Keys way, int& jumpFrames, int n) {
        if (!MainGame::CurrentLevel || !MainGame::PlayerInstance) return false;  // a level is loading
        const Player& p = ThePlayer();
        const float dir = way == fw::Keys::Right ? 1.0f : -1.0f;
        const fw::Keys back = dir > 0 ? fw::Keys::Left : fw::Keys::Right;
        Hold(back, false);  // a back-off's key of the frame before
        // Backing off for a run at a jump: until he stands a run-up short of it.
        if (backOffTo && (dir > 0 ? p.Position.X <= *backOffTo : p.Position.X >= *backOffTo)) backOffTo.reset();
        // Or as far as his floor goes: a wall or an edge behind him ends it where he stands.
        const int behind = dir > 0 ? -1 : 1;
        if (backOffTo && p.OnGround && (CellWallAhead(behind) || !GroundAhead(behind))) backOffTo.reset();
        if (backOffTo) {
            Hold(back, true);
            return true;
        }
        bool wait = false;
        if (jumpFrames == 0) {
            levelquery::ForEvery<TimedInteractiveObject>(*MainGame::CurrentLevel, [&](const TimedInteractiveObject& t) {
                wait = wait || FlameHoldsBack(t, dir);
            });
            levelquery::ForEvery<JetVentBase>(*MainGame::CurrentLevel, [&](const JetVentBase& v) {
                if (v.Orientation() != PointingUp || backOffTo) return;
                // He waits a run-up short of it, so that the jump clears its mouth.
                const float a = Ahead(v, dir);
                if (a > VentRunUp || a < -HazardEdge) return;
                const bool idleLongEnough = VentIdleMsLeft(v) > VentIdleMsLeast;
                const float takeOff = dir > 0 ? v.Position.X - VentTakeOff - 2.0f * PlayerHalfWidth
                                              : v.Position.X + v.Size.X + VentTakeOff;
                if (p.OnGround && a < VentTakeOff && a > 0.0f && !Running()) {
                    // Only a jump at a full run clears it: from closer and slower he backs off for a run.
                    backOffTo = takeOff - dir * (VentRunUp - Cell - VentTakeOff);
                    wait = true;
                } else if (!idleLongEnough || !JumpPathClear(dir, takeOff)) {
                    wait = true;
                } else if (p.OnGround && a < VentTakeOff) {
                    jumpFrames = JumpHoldFrames;
                }
            });
            for (const Zone& zone : Zones()) {
                if (ZoneHoldsBack(zone, dir)) wait = true;
                // In a gunner's sight while it may fire: back out of it the way he came.
                if (zone.Retreat && zone.SafeMs <= 0.0f && Inside(zone) && !backOffTo) {
                    backOffTo =
                        dir > 0 ? zone.Left - 2.0f * PlayerHalfWidth - HazardLookAhead : zone.Right + HazardLookAhead;
                    wait = true;
                }
            }
            // At an edge (off a ledge, a vent's rim) he goes on only while a jump from it is clear.
            if (p.OnGround && !GroundAhead(dir > 0 ? 1 : -1) && !JumpPathClear(dir, p.Position.X)) wait = true;
            // Spikes or a hazard ahead are jumped at a run: from a stand he backs off for one first.
            if (p.OnGround && !wait && jumpFrames == 0 && !backOffTo && HarmAhead(dir > 0 ? 1 : -1)) {
                if (!JumpPathClear(dir, p.Position.X)) {
                    wait = true;
                } else if (Running()) {
                    jumpFrames = JumpHoldFrames;
                } else {
                    backOffTo = p.Position.X - dir * HarmRunUp;
                    wait = true;
                }
            }
        }
        AimAtTheFoeAhead(dir, n);
        return wait;
    }
    static bool Running() {
        const Player& p = ThePlayer();
        return std::abs(p.Velocity.X) >= p.MaxRunSpeed - RunSpeedSlack;
    }
    // How far ahead of his front edge an object's near edge is, going this way (negative once he is at it).
    static float Ahead(const LevelObject& o, float dir) {
        const Player& p = ThePlayer();
        const float front = p.Position.X + PlayerHalfWidth + dir * PlayerHalfWidth;
        return dir > 0 ? o.Position.X - front : front - (o.Position.X + o.Size.X);
    }
    // A flame trap close ahead that burns, or ignites within the step he takes to pass it.
    static bool FlameHoldsBack(const TimedInteractiveObject& t, float dir) {
        const float a = Ahead(t, dir);
        if (a >= HazardLookAhead || a <= -HazardEdge) return false;
        const bool igniting = (t.Step + 1) % std::max(1, t.CycleSteps) == t.OnStep;
        const bool safe = !t.Burning && (t.Frame == 0 || t.Frame > TimedInteractiveObject::LastDeadlyFrame);
        return !safe || igniting;
    }
    // Milliseconds a jet vent stays idle from now (0 while it erupts or dies down).
    static float VentIdleMsLeft(const JetVentBase& v) {
        if (v.Phase != JetVentBase::PhaseIdle) return 0.0f;
        if (const auto* upright = dynamic_cast<const JetVent*>(&v)) return JetVent::PhaseStepMs - upright->PhaseTimer;
        if (const auto* directed = dynamic_cast<const DirectedJetVent*>(&v)) {
            const int cycle = std::max(1, directed->CycleSeconds);
            const int wholeSeconds = ((directed->StartSecond - directed->SecondCount - 1) % cycle + cycle) % cycle;
            return DirectedJetVent::SecondMs - directed->SecondTimer + DirectedJetVent::SecondMs * wholeSeconds;
        }
        return 0.0f;
    }
    // A stretch of the way that harms him at times: a vent's column blowing sideways or down, a crusher's
    // reach. He crosses it only while it stays harmless long enough for him to be through.
    struct Zone {
        float Left;
        float Top;
        float Right;
        float Bottom;
        float SafeMs;          // how long it stays harmless from now
        bool Retreat = false;  // caught in it while it harms, he backs out of it (a gunner's sight)
    };
    // The zones of this frame's level, read once a frame.
    const std::vector<Zone>& Zones() {
        if (zonesFrame != game.FrameNumber() || zonesLevel != MainGame::CurrentLevel.get()) {
            zonesFrame = game.FrameNumber();
            zonesLevel = MainGame::CurrentLevel.get();
            zones = ZonesNow();
        }
        return zones;
    }
    std::vector<Zone> zones;
    int64_t zonesFrame = -1;
    const Level* zonesLevel = nullptr;
    static std::vector<Zone> ZonesNow() {
        std::vector<Zone> zones;
        levelquery::ForEvery<JetVentBase>(*MainGame::CurrentLevel, [&](const JetVentBase& v) {
            if (v.Orientation() == PointingUp || v.Orientation() == 0) return;
            zones.push_back(
                {v.Position.X, v.Position.Y, v.Position.X + v.Size.X, v.Position.Y + v.Size.Y, VentIdleMsLeft(v)});
        });
        // An armoured gunner's sight, level with it either way: in it, and while it does not rest, it
        // turns to him and fires a volley (whose shots are the air's until they are gone).
        bool volleyInTheAir = false;
        for (size_t i = 0; i < MainGame::Projectiles.size(); ++i)
            volleyInTheAir = volleyInTheAir || dynamic_cast<const FastWaveShot*>(MainGame::Projectiles[i].get());
        const Level& level = *MainGame::CurrentLevel;
        for (size_t i = 0; i < level.Foes.size(); ++i) {
            const auto* gunner = dynamic_cast<const DeflectingShooter*>(level.Foes[i].get());
            if (!gunner || !gunner->Alive) continue;
            const float reach = DeflectingShooter::SightReach;
            const float band = DeflectingShooter::SightBand;
            const bool resting = gunner->Row == DeflectingShooter::Walking && !volleyInTheAir;
            zones.push_back({gunner->Position.X - reach, gunner->Position.Y - band,
                             gunner->Position.X + reach + 2.0f * PlayerHalfWidth,
                             gunner->Position.Y + band + 2.0f * PlayerHalfWidth,
                             resting ? static_cast<float>(gunner->Cooldown) : 0.0f, true});
        }
        // A beam hoverer's column of rays, under it: dropped a warning and an opening after he comes
        // under it, and for a while after.
        for (size_t i = 0; i < level.Foes.size(); ++i) {
            const auto* hoverer = dynamic_cast<const BeamHoverer*>(level.Foes[i].get());
            if (!hoverer || !hoverer->Alive) continue;
            zones.push_back({hoverer->Position.X - RayHalfWidth, hoverer->Position.Y,
                             hoverer->Position.X + RayHalfWidth, static_cast<float>(level.Collision.Rows()) * Cell,
                             HovererSafeMs(*hoverer)});
        }
        // A bouncing head that no shot kills: where it is and where it flies next, kept clear of.
        for (size_t i = 0; i < level.Foes.size(); ++i) {
            const auto* head = dynamic_cast<const SegmentedBouncer*>(level.Foes[i].get());
            if (!head || !head->Alive) continue;
            const fw::Vector2 next = head->Position + head->Velocity * HeadLookAheadFrames;
            zones.push_back({std::min(head->Position.X, next.X) - HeadClearance,
                             std::min(head->Position.Y, next.Y) - HeadClearance,
                             std::max(head->Position.X, next.X) + HeadClearance,
                             std::max(head->Position.Y, next.Y) + HeadClearance, 0.0f, true});
        }
        levelquery::ForEvery<Crusher>(*MainGame::CurrentLevel, [&](const Crusher& c) {
            // Its reach: from home as far as it travels, its size less its head.
            const fw::Vector2 reach = {c.Parameter.X > 0.0f   ? c.Size.X - Crusher::HeadDepth
                                       : c.Parameter.X < 0.0f ? Crusher::HeadDepth - c.Size.X
                                                              : 0.0f,
                                       c.Parameter.Y > 0.0f   ? c.Size.Y - Crusher::HeadDepth
                                       : c.Parameter.Y < 0.0f ? Crusher::HeadDepth - c.Size.Y
                                                              : 0.0f};
            const fw::Vector2 far = c.Origin + reach;
            float safe = 0.0f;
            if (c.State == Crusher::StateWaitingHome) safe = static_cast<float>(c.HomeWait - c.Timer);
            zones.push_back({std::min(c.Origin.X, far.X), std::min(c.Origin.Y, far.Y),
                             std::max(c.Origin.X, far.X) + c.Size.X, std::max(c.Origin.Y, far.Y) + c.Size.Y, safe});
        });
        return zones;
    }
    // Milliseconds before a beam hoverer's rays fall: its warning and opening, or what is left of them.
    static float HovererSafeMs(const BeamHoverer& h) {
        const auto stepsMs = [&](int lastFrame) {
            return static_cast<float>(lastFrame + 1 - h.Frame) * BeamHoverer::WarningStepMs - h.FrameTimer;
        };
        const float openingMs = static_cast<float>(BeamHoverer::LastOpeningFrame + 1) * BeamHoverer::WarningStepMs;
        switch (h.State()) {
            case BeamHoverer::Hovering:
                return static_cast<float>(BeamHoverer::LastWarningFrame + 1) * BeamHoverer::WarningStepMs + openingMs;
            case BeamHoverer::Warning:
                return stepsMs(BeamHoverer::LastWarningFrame) + openingMs;
            case BeamHoverer::Opening:
                return stepsMs(BeamHoverer::LastOpeningFrame);
            default:
                return 0.0f;
        }
    }
    static constexpr float RayHalfWidth = 8.0f;  // world units either side of a falling ray

    // Whether his body is in a zone.
    static bool Inside(const Zone& z) {
        const Player& p = ThePlayer();
        return p.Position.X + 2.0f * PlayerHalfWidth > z.Left && p.Position.X < z.Right &&
               p.Position.Y + 2.0f * PlayerHalfWidth > z.Top && p.Position.Y < z.Bottom;
    }
    // Whether a zone across the rows his body walks in, just ahead, is not safe for long enough to cross.
    static bool ZoneHoldsBack(const Zone& z, float dir) {
        const Player& p = ThePlayer();
        const float top = p.Position.Y;
        const float bottom = p.Position.Y + 2.0f * PlayerHalfWidth;
        if (z.Bottom <= top || z.Top >= bottom) return false;
        const float front = p.Position.X + PlayerHalfWidth + dir * PlayerHalfWidth;
        const float ahead = dir > 0 ? z.Left - front : front - z.Right;
        if (ahead >= HazardLookAhead || ahead <= -HazardEdge) return false;
        const float across = ahead + (z.Right - z.Left) + 2.0f * PlayerHalfWidth;
        const float crossMs = across / p.MaxRunSpeed * FrameMs + CrossingMarginMs;
        return z.SafeMs < crossMs;
    }
    // Whether a running jump this way, his left edge leaving the floor at x, stays clear of every zone
    // that harms him within the jump's time: a vent hanging over the floor he jumps along, say. In its
    // first strides he is still low: the path above starts a stride on.
    bool JumpPathClear(float dir, float x) {
        const Player& p = ThePlayer();
        const float nearX = dir > 0 ? x + JumpLowStride : x - JumpLength;
        const float farX =
            dir > 0 ? x + 2.0f * PlayerHalfWidth + JumpLength : x + 2.0f * PlayerHalfWidth - JumpLowStride;
        const float top = p.Position.Y - JumpRise;
        const float bottom = p.Position.Y + 2.0f * PlayerHalfWidth;
        for (const Zone& z : Zones())
            if (z.Right > nearX && z.Left < farX && z.Bottom > top && z.Top < bottom && z.SafeMs < JumpMs) return false;
        return true;
    }
    static constexpr float HeadLookAheadFrames = 30.0f;  // how far ahead he reads a bouncing head's flight
    static constexpr float HeadClearance = 160.0f;       // world units he keeps from it
    static constexpr float JumpLength = 250.0f;          // world units a running jump carries him before it comes down
    static constexpr float JumpLowStride = 48.0f;        // world units a jump carries him before he is a cell up
    static constexpr int MostWaitFrames = 1500;          // frames a walk waits for hazards at most (25 s of game time)
    static constexpr float JumpRise = 300.0f;            // world units a full jump lifts him
    static constexpr float JumpMs = 900.0f;              // a full jump's time in the air, and some to spare
    // Whether the ground a step ahead (this way) harms him: spikes or a hazard at his feet, or a drop
    // that comes down on them.
    static bool HarmAhead(int way) {
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        const Player& p = ThePlayer();
        const int column = CellOf(p.Position.X + Cell / 2.0f + static_cast<float>(way) * (Cell / 2.0f + StepAhead));
        for (int row = FeetRow(); grid.Contains(row, column); ++row) {
            const int cell = grid(row, column);
            if (Harmful(cell)) return true;
            if (cell == collision::Solid || cell == collision::OneWay || cell == collision::Ladder) return false;
        }
        return false;
    }
    std::optional<float> backOffTo;                    // where he backs off to for a run at a jump
    static constexpr int PointingUp = 1;               // a jet vent's orientation: upright on the floor
    static constexpr float HazardLookAhead = 40.0f;    // world units before a hazard where he stops
    static constexpr float HazardEdge = 16.0f;         // world units into a hazard's box that are still safe
    static constexpr float VentIdleMsLeast = 1400.0f;  // a vent idle for at least this long yet is jumped
    // A vent's base stands higher than a jump rises in its first strides and its mouth is wider than it
    // falls past: only a jump at a full run from this close clears both (a stride nearer meets the base's
    // side, one further comes down in the mouth).
    static constexpr float VentTakeOff = 88.0f;    // world units before a vent where he leaves the floor
    static constexpr float RunSpeedSlack = 0.01f;  // world units a frame short of his run that still count
    static constexpr float HarmRunUp = 96.0f;      // world units he backs off for a run at spikes or a hazard
    static constexpr float VentRunUp = 200.0f;     // world units before a vent where he waits for it
    static constexpr float FrameMs = 16.0f;
    static constexpr float CrossingMarginMs = 300.0f;  // time to spare once he is through a zone

    static bool CellWallAhead(int way) {
        const Player& p = ThePlayer();
        const int column = CellOf(p.Position.X + Cell / 2.0f + static_cast<float>(way) * (Cell / 2.0f + StepAhead));
        return MainGame::CurrentLevel->Collision(FeetRow(), column) == collision::Solid;
    }
    // Whether the cell a step ahead (this way) is level ground: no spike or hazard at his height, and
    // a floor right under it. At an edge he jumps, which takes him over a gap or onto a ledge beyond.
    static bool GroundAhead(int way) {
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        const Player& p = ThePlayer();
        const int column = CellOf(p.Position.X + Cell / 2.0f + static_cast<float>(way) * (Cell / 2.0f + StepAhead));
        const int feet = FeetRow();
        const auto harmful = [](int cell) { return cell == collision::Spikes || cell == collision::Hazard; };
        if (harmful(grid(feet, column))) return false;
        const int under = grid(feet + 1, column);
        return under == collision::Solid || under == collision::OneWay || under == collision::Ladder;
    }
};

}  // namespace game::test
