// The playthrough fixture's walks within a room (PlaythroughRun.h): towards a place minding what lies
// ahead (PlaythroughHazards.h) and fighting the foes close by, hopping over steps and gaps, climbing
// ladders, nudged to a stop, a lever worked, a character talked to.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "CarefulFight.h"
#include "PlaythroughHazards.h"
#include "enemies/Enemy.h"
#include "enemies/contact/SegmentedBouncer.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/LeverPanel.h"
#include "player/PlayerTuning.h"
#include "player/Weapon.h"
#include "ui/Hud.h"

namespace game::test {

class PlaythroughWalks : public PlaythroughHazards {
public:
    using PlaythroughHazards::PlaythroughHazards;

    // ---- Walking the room ---------------------------------------------------------------------------
    // Walks towards x with the direction key until he is there or the frames run out, minding what
    // lies ahead (HoldsBack).
    bool WalkTo(float x, int limit = 600) {
        const fw::Keys key = ThePlayer().Position.X < x ? fw::Keys::Right : fw::Keys::Left;
        const auto there = [&] {
            return key == fw::Keys::Right ? ThePlayer().Position.X >= x : ThePlayer().Position.X <= x;
        };
        WalkMindingTheWay(key, there, limit, false);
        Step();
        return there();
    }
    // Walks with the direction key until `stop` holds or the frames run out, minding what lies ahead
    // (HoldsBack); where a step or a block stops him, he jumps over it.
    void WalkHopping(fw::Keys key, const std::function<bool()>& stop, int limit) {
        WalkMindingTheWay(key, stop, limit, true);
    }
    // The walk every route move shares: the direction key held until `stop` holds or the frames run
    // out, fighting the foes close by, waiting where what lies ahead holds him back (those frames left
    // out of the limit), jumping where it says to and, with `hopWhenStuck`, over a step that stops him.
    void WalkMindingTheWay(fw::Keys key, const std::function<bool()>& stop, int limit, bool hopWhenStuck) {
        const auto x = [] { return MainGame::PlayerInstance ? MainGame::PlayerInstance->Position.X : 0.0f; };
        float last = x();
        int still = 0;
        int jumpFrames = 0;
        int waited = 0;  // frames spent waiting for a hazard, which the walk's limit leaves out
        for (int n = 0; n < limit && !stop(); ++n) {
            if (FightTheFoesNearBy()) {
                jumpFrames = 0;
                continue;
            }
            if (shotsWatched && shotsWatched(key == fw::Keys::Right ? 1 : -1)) {
                AimAtTheFoeAhead(key == fw::Keys::Right ? 1.0f : -1.0f, n + waited);
                Step();
                jumpFrames = 0;
                continue;
            }
            const bool wait = HoldsBack(key, jumpFrames, n + waited);
            if (wait && waited < MostWaitFrames) {
                ++waited;
                --n;
            }
            Hold(key, !wait || jumpFrames > 0);
            Hold(fw::Keys::Z, jumpFrames > 0);
            if (jumpFrames > 0) --jumpFrames;
            Step();
            still = !wait && std::abs(x() - last) < 0.5f ? still + 1 : 0;
            last = x();
            if (hopWhenStuck && still >= StuckFrames && jumpFrames == 0 && MainGame::PlayerInstance &&
                MainGame::PlayerInstance->OnGround) {
                jumpFrames = JumpHoldFrames;
                still = 0;
            }
        }
        Hold(key, false);
        Hold(fw::Keys::Z, false);
        StopFiring();
    }
    // Walks to the first talking character of the level and talks to him until his lines end.
    ::testing::AssertionResult TalkToTheFirstCharacter() {
        const auto npc = levelquery::First<TalkingNpc>(*MainGame::CurrentLevel);
        if (!npc) return ::testing::AssertionFailure() << "nobody to talk to";
        WalkTo(npc->Position.X - 24.0f);
        for (int i = 0; i < 30 && !Talking(); ++i) Tap(fw::Keys::Space);
        if (!Talking()) return ::testing::AssertionFailure() << "the character does not talk";
        return ReadAllLines();
    }
    // Walks towards x until he is there, a dialogue opens or the frames run out; where a step or a
    // block stops him, he jumps over it.
    void WalkUntilTalk(float x, int limit = 900) {
        const fw::Keys key = ThePlayer().Position.X < x ? fw::Keys::Right : fw::Keys::Left;
        const auto there = [&] {
            return key == fw::Keys::Right ? ThePlayer().Position.X >= x : ThePlayer().Position.X <= x;
        };
        WalkHopping(
            key, [&] { return there() || Talking(); }, limit);
        Step();
    }
    // Whether play goes on in `room` within a screen's frames. With run pictures asked for
    // (EMBER_RUN_PICTURES), each room he comes into leaves a picture of its first frame in play.
    bool ArrivesIn(const std::string& room) {
        if (!StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == room; }, ScreenFrameLimit))
            return false;
        if (std::getenv("EMBER_RUN_PICTURES")) Screenshot("room_" + room.substr(0, room.rfind('.')));
        return true;
    }

    static constexpr int TalksOnTheWay = 4;  // scenes a walk to a door may meet

    // ---- Steps hopped, ladders climbed, a stop nudged, a lever worked ---------------------------------
    // The ladder nearest him that leads from the floor he stands on up (one rising from his feet's row)
    // or down (one whose top is the floor under him), preferring one that reaches the target's row;
    // -1 where there is none.
    static int LadderFrom(bool up, int targetRow) {
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        const int feet = FeetRow();
        const int here = BodyColumn();
        int best = -1;
        bool bestReaches = false;
        for (int c = 0; c < grid.Columns(); ++c) {
            const bool ladder = up ? grid(feet, c) == collision::Ladder && grid(feet - 1, c) == collision::Ladder
                                   : grid(feet + 1, c) == collision::Ladder && grid(feet, c) != collision::Solid;
            if (!ladder || !OnOneFloor(grid, feet, here, c)) continue;
            int end = up ? feet : feet + 1;
            while (grid(end + (up ? -1 : 1), c) == collision::Ladder) end += up ? -1 : 1;
            const bool reaches = up ? end <= targetRow + 1 : end >= targetRow - 1;
            const bool nearer = best < 0 || std::abs(c - here) < std::abs(best - here);
            if ((reaches && !bestReaches) || (reaches == bestReaches && nearer)) {
                best = c;
                bestReaches = reaches;
            }
        }
        return best;
    }
    // A run slides on after its key is let go: the last stretch to x is taken in short presses, each
    // as long as a run from standing that slides out within the distance left.
    void NudgeTo(float x, const std::string& here) {
        Player& p = ThePlayer();
        for (int i = 0; i < Nudges && std::abs(p.Position.X - x) > OnTheLadder && !LeftTheRoom(here); ++i) {
            const fw::Keys key = p.Position.X < x ? fw::Keys::Right : fw::Keys::Left;
            const int frames = std::max(1, static_cast<int>(std::sqrt(std::abs(p.Position.X - x))));
            fw::input::KeyDown(key);
            Steps(frames);
            fw::input::KeyUp(key);
            StepUntil([&] { return std::abs(p.Velocity.X) < 0.5f; }, SettleFrames);
        }
    }
    static constexpr int Nudges = 12;
    static constexpr int BlockedFrames = 12;  // frames without a step before he jumps (a turn takes a few)
    // Whether the floor under his feet's row runs unbroken from one column to the other, with nothing
    // in his way on it.
    static bool OnOneFloor(const CollisionGrid& grid, int feet, int from, int to) {
        const auto floor = [](int cell) {
            return cell == collision::Solid || cell == collision::OneWay || cell == collision::Ladder;
        };
        for (int c = std::min(from, to); c <= std::max(from, to); ++c)
            if (grid(feet, c) == collision::Solid || !floor(grid(feet + 1, c))) return false;
        return true;
    }
    // Walks to the ladder's column and climbs it with Up or Down until it ends (or a room change).
    void ClimbLadder(int column, bool up, const std::string& here) {
        const float x = static_cast<float>(column) * Cell;
        HopTowards(x, here);
        NudgeTo(x, here);
        if (std::abs(ThePlayer().Position.X - x) > OnTheLadder || LeftTheRoom(here)) return;
        Climb(up, here);
    }
    // On a ladder (or on its top or foot), climbs with Up or Down until it ends. On the rungs he cannot
    // step aside: he holds where he is while a foe's body is about the rungs ahead, and climbs away
    // from one that comes about him (LadderWatch), those frames left out of the climb's.
    void Climb(bool up, const std::string& here) {
        const fw::Keys key = up ? fw::Keys::Up : fw::Keys::Down;
        const float from = ThePlayer().Position.Y;
        float last = from;
        int still = 0;
        int waited = 0;
        for (int n = 0; n < ClimbFrameLimit && still < ClimbStillFrames && !LeftTheRoom(here); ++n) {
            int away = waited < MostLadderWaitFrames ? LadderWatch(up) : 0;
            // Back no further than where the climb began: past it the ladder may lead out of the room.
            const bool back = away == (up ? 1 : -1);
            if (back && (up ? ThePlayer().Position.Y >= from : ThePlayer().Position.Y <= from)) away = LadderHold;
            Hold(key, away == 0);
            Hold(up ? fw::Keys::Down : fw::Keys::Up, false);
            if (away == -1 || away == 1) Hold(away < 0 ? fw::Keys::Up : fw::Keys::Down, true);
            Step();
            if (away != 0) {
                ++waited;
                --n;
                still = 0;
            } else {
                still = std::abs(ThePlayer().Position.Y - last) < 0.5f ? still + 1 : 0;
            }
            last = ThePlayer().Position.Y;
        }
        Hold(fw::Keys::Up, false);
        Hold(fw::Keys::Down, false);
        StepUntil([&] { return ThePlayer().OnGround || ThePlayer().Climbing || LeftTheRoom(here); }, SettleFrames);
    }
    // This frame's call on a ladder: 0 to climb on, or the way (-1 up, 1 down) he climbs away from a
    // foe whose body comes about him, or LadderHold to hold where he is while one is about the rungs
    // ahead. A foe's body is read on its line for a while, and kept a stride off all round: a foe that
    // kicks or leaps aside from rest (a beam hoverer) moves that far before its line shows it.
    static int LadderWatch(bool up) {
        if (!MainGame::CurrentLevel || !MainGame::PlayerInstance) return 0;
        const Player& p = ThePlayer();
        if (p.DeathTimer >= 1.0f || p.ControlsLocked) return 0;
        const float climbed = (up ? -1.0f : 1.0f) * playertuning::ClimbSpeed * static_cast<float>(LadderLookFrames);
        const careful::Box him{p.Position.X, p.Position.Y, p.Position.X + playertuning::BodySizeF,
                               p.Position.Y + playertuning::BodySizeF};
        const careful::Box ahead{him.L, std::min(him.T, him.T + climbed), him.R, std::max(him.B, him.B + climbed)};
        const Enemy* boss = MainGame::HudInstance ? MainGame::HudInstance->Boss.get() : nullptr;
        const Level& level = *MainGame::CurrentLevel;
        int call = 0;
        for (size_t i = 0; i < level.Foes.size(); ++i) {
            const Enemy* foe = level.Foes[i].get();
            if (!foe || !foe->Alive || foe->Health < 1 || foe == boss) continue;
            const careful::Box now = careful::Box::Around(foe->Position, foe->Size.X / 2.0f, foe->Size.Y / 2.0f);
            const fw::Vector2 drift = foe->Velocity * static_cast<float>(LadderLookFrames);
            const careful::Box reach = careful::Box{std::min(now.L, now.L + drift.X), std::min(now.T, now.T + drift.Y),
                                                    std::max(now.R, now.R + drift.X), std::max(now.B, now.B + drift.Y)}
                                           .Grown(FoeKeepOff);
            if (reach.Meets(him)) return foe->Position.Y > p.Position.Y + playertuning::BodyHalf ? -1 : 1;
            if (reach.Meets(ahead)) call = LadderHold;
        }
        return call;
    }
    static constexpr int LadderHold = 2;              // LadderWatch's call to hold where he is
    static constexpr int LadderLookFrames = 30;       // frames of a climb, and of a foe's line, he reads ahead
    static constexpr float FoeKeepOff = 80.0f;        // world units he keeps a foe's body off on a ladder
    static constexpr int MostLadderWaitFrames = 900;  // frames one ladder waits for foes at most
    // Towards x on foot until he is there, his floor changes or he leaves: he jumps over spikes,
    // hazards and gaps ahead, and where a step or a block stops him; where a standing jump does not
    // take him over it, he backs off and takes it with a run.
    void HopTowards(float x, const std::string& here) {
        Player& p = ThePlayer();
        const bool right = p.Position.X < x;
        const fw::Keys key = right ? fw::Keys::Right : fw::Keys::Left;
        const fw::Keys back = right ? fw::Keys::Left : fw::Keys::Right;
        const int feet = FeetRow();
        // He lets go where his slide (a run stops at the ground's friction, half a unit a frame) ends at x.
        const auto stop = [&] {
            const float slide = p.OnGround ? p.Velocity.X * p.Velocity.X : 0.0f;
            return (right ? p.Position.X + slide >= x : p.Position.X - slide <= x) || Spoken() || LeftTheRoom(here) ||
                   (p.OnGround && FeetRow() != feet);
        };
        const auto jump = [&] {
            fw::input::KeyDown(fw::Keys::Z);
            for (int f = 0; f < JumpHoldFrames && !stop(); ++f) Step();
            fw::input::KeyUp(fw::Keys::Z);
        };
        fw::input::KeyDown(key);
        float last = p.Position.X;
        int still = 0;
        int blocked = 0;  // jumps in a row that left him where he was
        int ventJump = 0;
        int waited = 0;  // frames spent waiting for a hazard, which the walk's limit leaves out
        for (int n = 0; n < LegFrameLimit && !stop(); ++n) {
            if (FightTheFoesNearBy()) {
                ventJump = 0;
                still = 0;
                continue;
            }
            const bool wait = HoldsBack(key, ventJump, n + waited);
            if (wait && waited < MostWaitFrames) {
                ++waited;
                --n;
            }
            Hold(key, !wait || ventJump > 0);
            Hold(fw::Keys::Z, ventJump > 0);
            if (ventJump > 0) --ventJump;
            FireOnTheWay(n + waited);
            Step();
            still = !wait && std::abs(p.Position.X - last) < NoStep ? still + 1 : 0;
            last = p.Position.X;
            if (!p.OnGround || wait || ventJump > 0) continue;
            // A step of the room's own cells is jumped from where he stands; anything else (a machine,
            // a vent) with a run, so that he clears it whole.
            if (still >= BlockedFrames && (blocked++ % 2 == 1 || !CellWallAhead(right ? 1 : -1))) {
                fw::input::KeyUp(key);
                fw::input::KeyDown(back);
                // Not back onto spikes or a hazard behind him, nor off the floor.
                for (int f = 0; f < BackOffFrames && !HarmAhead(right ? -1 : 1) && GroundAhead(right ? -1 : 1); ++f)
                    Step();
                fw::input::KeyUp(back);
                fw::input::KeyDown(key);
                Steps(RunUpFrames);
                jump();
                still = 0;
            } else if (still >= BlockedFrames || !GroundAhead(right ? 1 : -1)) {
                jump();
                still = 0;
            }
        }
        fw::input::KeyUp(key);
        Hold(fw::Keys::C, false);
        Hold(fw::Keys::X, false);
        StepUntil([&] { return p.OnGround || p.Climbing || LeftTheRoom(here); }, SettleFrames);
    }
    // He fires ahead as he goes, as a player clears foes and breakable blocks from his way: the weapon
    // in hand while its energy lasts, else the special weapon's shot, pressed anew every other frame.
    // Not while a bouncing foe is close: a segment his shot cuts bursts into a ring of shots.
    static void FireOnTheWay(int n) {
        const Player& p = ThePlayer();
        const bool inHand = p.CurrentWeapon && (p.Energy >= p.CurrentWeapon->EnergyCost || !p.ChargeGun);
        const bool armed = (p.CurrentWeapon || p.ChargeGun) && !BouncerClose();
        Hold(fw::Keys::C, armed && inHand && n % 2 == 0);
        Hold(fw::Keys::X, armed && !inHand && n % 2 == 0);
    }
    static bool BouncerClose() {
        if (!MainGame::CurrentLevel) return false;
        const fw::Vector2 me = ThePlayer().Position;
        const Level& level = *MainGame::CurrentLevel;
        for (size_t i = 0; i < level.Foes.size(); ++i)
            if (const auto* b = dynamic_cast<const SegmentedBouncer*>(level.Foes[i].get()); b && b->Alive)
                for (const fw::Vector2& at : b->Trail)
                    if (std::abs(at.X - me.X) < BurstReach && std::abs(at.Y - me.Y) < BurstReach) return true;
        return false;
    }
    static constexpr float BurstReach = 480.0f;  // world units within which a cut segment's burst reaches him
    static constexpr int BackOffFrames = 30;
    static constexpr float NoStep = 1.0f;  // world units a frame: less is no step (a push back undoes it)
    static constexpr int RunUpFrames = 14;

    // Walks to the lever nearest him on his floor, within a few cells, and works it with the action key.
    bool WorkTheLeverBeside(const std::string& here) {
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        const int feet = FeetRow();
        std::shared_ptr<LeverPanel> lever;
        for (const auto& object : MainGame::CurrentLevel->Objects) {
            auto l = std::dynamic_pointer_cast<LeverPanel>(object);
            if (!l) continue;
            const int column = CellOf(l->Position.X + l->Size.X / 2.0f);
            if (CellOf(l->Position.Y + l->Size.Y - 1.0f) != feet || std::abs(column - BodyColumn()) > LeverReachCells ||
                !OnOneFloor(grid, feet, BodyColumn(), column))
                continue;
            if (!lever ||
                std::abs(l->Position.X - ThePlayer().Position.X) < std::abs(lever->Position.X - ThePlayer().Position.X))
                lever = l;
        }
        if (!lever) return false;
        const float x = lever->Position.X + lever->Size.X / 2.0f - Cell / 2.0f;
        HopTowards(x, here);
        NudgeTo(x, here);
        const bool was = lever->On;
        for (int i = 0; i < WarpPresses && lever->On == was; ++i) Tap(fw::Keys::Space);
        return lever->On != was;
    }
    static constexpr int LeverReachCells = 4;
    static constexpr int WarpPresses = 10;       // presses of the action key a lever or a station may take
    static constexpr int LegFrameLimit = 600;    // frames one walk may take
    static constexpr int ClimbFrameLimit = 900;  // frames one ladder may take
    static constexpr int ClimbStillFrames = 10;  // frames without a climb's step end it
    static constexpr float OnTheLadder = 6.0f;   // world units off its column: his body clear of its sides
};

}  // namespace game::test
