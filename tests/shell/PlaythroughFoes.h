// The playthrough fixture's foes on the way (PlaythroughRun.h): the foe ahead shot at as he goes, the
// foe close by stopped for and fought down by the plain fight (FightFrame, which also fights a boss
// with no plan of its own), and the shots about him dodged by the fights' foresight
// (PlaythroughHarmAhead.h).
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "PlaythroughBasics.h"
#include "PlaythroughHarmAhead.h"
#include "enemies/Enemy.h"
#include "fw/Keyboard.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "player/Weapon.h"
#include "ui/Hud.h"

namespace game::test {

class PlaythroughFoes : public PlaythroughBasics {
public:
    using PlaythroughBasics::PlaythroughBasics;

    // He fires at the nearest foe ahead of him within range and about his height, with the special
    // weapon's free shot where he has it, so that the gun's energy is kept for the fights.
    static void AimAtTheFoeAhead(float dir, int n) {
        const Player& p = ThePlayer();
        const float gunX = p.Position.X + PlayerHalfWidth;
        const float gunY = p.Position.Y + PlayerHalfHeight;
        bool aimed = false;
        const Level& level = *MainGame::CurrentLevel;
        for (size_t i = 0; i < level.Foes.size() && !aimed; ++i) {
            const Enemy* foe = level.Foes[i].get();
            if (!Hittable(foe)) continue;
            const float dx = (foe->Position.X - gunX) * dir;
            aimed = dx >= 0.0f && dx < FoeRange && std::abs(foe->Position.Y - gunY) <= foe->Size.Y / 2.0f + FoeReachY;
        }
        const bool armed = p.CurrentWeapon || p.ChargeGun;
        Hold(p.ChargeGun ? fw::Keys::X : fw::Keys::C, armed && aimed && n % 2 == 0);
    }
    static bool Hittable(const Enemy* foe) {
        return foe && foe->Alive && foe->Health >= 1 && !foe->SkippedByMissiles() &&
               !(MainGame::HudInstance && MainGame::HudInstance->Boss.get() == foe);
    }
    // A foe close by on either side, within a jump above him or a little below: he stops and fights it
    // as he fights a boss (FightFrame), until it falls, leaves his reach, or has stood his fire for a
    // while (then he goes on past it, as a player runs past a foe he cannot beat). True when he fought.
    bool FightTheFoesNearBy(float reach = FoeEngage) {
        if (!MainGame::CurrentLevel || !MainGame::PlayerInstance || Talking()) return false;
        const Player& p = ThePlayer();
        if (p.ControlsLocked || p.DeathTimer >= 1.0f || (!p.CurrentWeapon && !p.ChargeGun)) return false;
        const std::shared_ptr<Level> level = MainGame::CurrentLevel;
        if (level.get() != foesLevel) {
            foesLevel = level.get();
            foesGivenUp.clear();
        }
        const auto near = [&](const Enemy& foe) {
            const float dx = std::abs(foe.Position.X - (p.Position.X + PlayerHalfWidth));
            const float dy = foe.Position.Y - (p.Position.Y + PlayerHalfHeight);
            return dx < reach && dy > -(JumpReach + foe.Size.Y / 2.0f) && dy < FoeBelow;
        };
        std::shared_ptr<Enemy> target;
        for (size_t i = 0; i < level->Foes.size() && !target; ++i) {
            const std::shared_ptr<Enemy>& foe = level->Foes[i];
            if (Hittable(foe.get()) && near(*foe) &&
                std::find(foesGivenUp.begin(), foesGivenUp.end(), foe.get()) == foesGivenUp.end())
                target = foe;
        }
        if (!target) return false;
        fw::input::ResetAll();
        int jumpFrames = 0;
        int n = 0;
        for (; n < FoeFightFrames && Hittable(target.get()) && near(*target) && MainGame::CurrentLevel == level &&
               !Talking() && !ThePlayer().ControlsLocked && ThePlayer().DeathTimer < 1.0f;
             ++n) {
            if (shotsWatched && shotsWatched(0)) {
                FireAtTheFoe(n);
                jumpFrames = 0;
            } else {
                FightFrame(*target, n, jumpFrames, true);
            }
            Step();
        }
        if (n >= FoeFightFrames) foesGivenUp.push_back(target.get());
        fw::input::ResetAll();
        return true;
    }
    // Where the way he means to go (way: -1 left, 1 right, 0 standing) meets a foe's shot or body
    // within a few frames, as a careful player sees a shell's droplets or a boomerang coming: this frame's keys
    // are those foreseen to keep him clear of the shots and the foes' bodies longest (out of spikes,
    // hazards and the room's bottom), with as much of his way made as they allow. False where neither
    // a shot nor a foe's body threatens him.
    bool DodgesTheHarmAhead(int way) {
        if (!MainGame::CurrentLevel || !MainGame::PlayerInstance || Talking()) return false;
        const Player& p = ThePlayer();
        if (p.ControlsLocked || p.DeathTimer >= 1.0f || p.Climbing || p.RespawnTimer > 0.0f) return false;
        const careful::Harm shots = harmahead::About(p, false);
        const careful::Harm bodies = harmahead::BodiesClose(p, [&](const Enemy& foe) { return FoeMoved(foe); });
        if (harmahead::Empty(shots) && harmahead::Empty(bodies)) return false;
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        const careful::Ground ground{&grid, {}, {}};
        const bool jumpHeld = fw::Keyboard::GetState().IsKeyDown(fw::Keys::Z);
        const careful::Body now = careful::BodyOf(p, jumpHeld);
        const careful::Keys meant{way, 0, way, -1, 0, jumpHeld && !now.OnGround};
        careful::Path path;
        std::vector<careful::Ledge> ledges;
        careful::Foresee(now, meant, ground, DodgeFrames, path, ledges);
        const auto meets = [&](const careful::Harm& harm, const careful::Path& along, int frames) {
            return !harmahead::Empty(harm) &&
                   careful::FirstHarm(harm, along, careful::MoverBoxes(harm, frames)) <= frames;
        };
        // A foe's body that comes at him by its own walk, hop or flight, as he stands to fire at it, is
        // dodged as a shot is (one he walks or jumps into is the walk's to fight or clear). A body's line is read only
        // close about him and a few frames on: a hop bends and a walker turns.
        bool threatened = meets(shots, path, DodgeFrames);
        if (!threatened && now.OnGround && !harmahead::Empty(bodies)) {
            careful::Path standing;
            careful::Foresee(now, careful::Keys{0, 0, 0, -1, 0, jumpHeld && !now.OnGround}, ground, BodyDodgeFrames,
                             standing, ledges);
            threatened = meets(bodies, standing, BodyDodgeFrames);
        }
        if (!threatened) return false;
        // Out of their way he keeps out of every foe's body and shot.
        const careful::Harm harm = harmahead::About(p, true);
        const float from = p.Position.X;
        const careful::Choice choice = careful::ChooseClearOf(
            harmahead::DeadlyAbout(p, grid), now, ground, harm,
            [&](const careful::Path& foreseen, const careful::Keys& keys) {
                const float moved = foreseen.back().At.X - from;
                double score = way == 0 ? -std::abs(moved) / Cell : static_cast<float>(way) * moved / Cell;
                if (keys.JumpAt >= 0) score -= DodgeJumpCost;
                return score;
            },
            harmahead::Horizon);
        const careful::Press press = choice.Chosen.At(0);
        Hold(fw::Keys::Left, press.Way < 0);
        Hold(fw::Keys::Right, press.Way > 0);
        Hold(fw::Keys::Z, press.Jump);
        return true;
    }
    // How far a foe moved since the frame before (nothing where it was not seen then). The positions
    // are read once a frame.
    fw::Vector2 FoeMoved(const Enemy& foe) {
        const Level* level = MainGame::CurrentLevel.get();
        if (foesSeenFrame != game.FrameNumber() || foesSeenLevel != level) {
            const bool lastFrame = foesSeenFrame + 1 == game.FrameNumber() && foesSeenLevel == level;
            foesBefore = lastFrame ? std::move(foesNow) : decltype(foesNow){};
            foesNow.clear();
            for (const auto& f : level->Foes)
                if (f) foesNow.emplace_back(f.get(), f->Position);
            foesSeenFrame = game.FrameNumber();
            foesSeenLevel = level;
        }
        for (const auto& [seen, at] : foesBefore)
            if (seen == &foe) return foe.Position - at;
        return {};
    }
    std::vector<std::pair<const Enemy*, fw::Vector2>> foesBefore;
    std::vector<std::pair<const Enemy*, fw::Vector2>> foesNow;
    int64_t foesSeenFrame = -2;
    const Level* foesSeenLevel = nullptr;
    // The chains' walks watch for shots (DodgesTheHarmAhead, set by RunChain): their binary has the
    // fights' foresight. Other runs that walk with this fixture walk as they always have.
    std::function<bool(int way)> shotsWatched;
    static constexpr int DodgeFrames = 30;        // frames ahead within which harm on his way makes him dodge
    static constexpr int BodyDodgeFrames = 20;    // ... and within which a foe's body coming at him does
    static constexpr double DodgeJumpCost = 0.5;  // cells of way a needless jump is worth
    // The free shot (or the weapon in hand where he has no other), pressed anew every other frame.
    static void FireAtTheFoe(int n) {
        const Player& p = ThePlayer();
        const bool inHand = p.CurrentWeapon && !p.ChargeGun;
        Hold(fw::Keys::C, inHand && n % 2 == 0);
        Hold(fw::Keys::X, p.ChargeGun && n % 2 == 0);
    }
    const Level* foesLevel = nullptr;
    std::vector<const Enemy*> foesGivenUp;  // foes of this level that stood his fire too long
    static void StopFiring() {
        Hold(fw::Keys::C, false);
        Hold(fw::Keys::X, false);
    }
    static constexpr float FoeRange = 520.0f;   // world units ahead within which he shoots a foe
    static constexpr float FoeReachY = 96.0f;   // world units above or below its box that his shot meets
    static constexpr float FoeEngage = 300.0f;  // world units either side within which he fights a foe
    static constexpr float LeapClearance = 640.0f;
    static constexpr int FightsBeforeALeap = 8;  // ... and before a leap
    static constexpr float FoeBelow = 128.0f;    // world units below his gun a foe he fights may be
    static constexpr int FoeFightFrames = 300;   // frames he fights one foe before he goes on past it

    // One frame's keys of the fight.
    // onTheWay: a foe met on the way, fought from where he stands (he only turns to face it) with the
    // free shot where he has it, so that the energy is kept for the bosses.
    void FightFrame(const Enemy& boss, int n, int& jumpFrames, bool onTheWay = false) {
        const Player& p = ThePlayer();
        const float dx = boss.Position.X - (p.Position.X + PlayerHalfWidth);
        const float gunY = p.Position.Y + PlayerHalfHeight;
        const float top = boss.Position.Y - boss.Size.Y / 2.0f;
        const float bottom = boss.Position.Y + boss.Size.Y / 2.0f;
        const bool overhead = std::abs(dx) < boss.Size.X / 2.0f && bottom < gunY;
        const bool level = gunY >= top && gunY <= bottom;
        const bool jumpHigh = !level && bottom < gunY && gunY - JumpReach <= bottom;
        // Where he stands: under it while it is overhead or out of a jump's reach above, otherwise
        // within shooting range and out of its body.
        const bool wantsUnder = overhead || (!level && !jumpHigh && bottom < gunY);
        bool right = false;
        bool left = false;
        if (onTheWay) {
            const bool facingIt = (p.Facing == 1) == (dx > 0.0f);
            right = !facingIt && dx > 0.0f && n % TurnEvery == 0;
            left = !facingIt && dx < 0.0f && n % TurnEvery == 0;
        } else if (wantsUnder) {
            right = dx > UnderBossReach;
            left = dx < -UnderBossReach;
        } else if (std::abs(dx) > ShootingRange) {
            right = dx > 0.0f;
            left = dx < 0.0f;
        } else if (std::abs(dx) < boss.Size.X / 2.0f + PlayerHalfWidth) {  // inside its body: step out
            right = dx <= 0.0f;
            left = dx > 0.0f;
        } else if (n % TurnEvery == 0) {  // a short step towards it turns him to face it
            right = dx > 0.0f;
            left = dx < 0.0f;
        }
        // He keeps off spikes, hazards and drops he cannot see the bottom of, as a player does.
        Hold(fw::Keys::Right, right && SafeToStep(1));
        Hold(fw::Keys::Left, left && SafeToStep(-1));
        Hold(fw::Keys::Up, wantsUnder && std::abs(dx) <= UnderBossReach * 2.0f && !onTheWay);
        // A jump when it hangs a jump above the shot's line (or he is stuck under a step).
        if (jumpFrames > 0) {
            --jumpFrames;
        } else if (p.OnGround && (jumpHigh || (n % JumpEvery == 0 && !level))) {
            jumpFrames = JumpHoldFrames;
        }
        Hold(fw::Keys::Z, jumpFrames > 0);
        // The weapon in hand while its energy lasts (only pickups give energy back), else the special
        // weapon's small shot, which costs nothing; either key pressed anew every other frame.
        const bool inHand =
            p.CurrentWeapon && (p.Energy >= p.CurrentWeapon->EnergyCost || !p.ChargeGun) && !(onTheWay && p.ChargeGun);
        Hold(fw::Keys::C, inHand && n % 2 == 0);
        Hold(fw::Keys::X, !inHand && n % 2 == 0);
    }
    // Whether the ground a step ahead (this way) holds him: no spike or hazard where his body goes,
    // and a floor within a few cells below his feet that is not one.
    static bool SafeToStep(int way) {
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        const Player& p = ThePlayer();
        const float x = p.Position.X + PlayerHalfWidth + static_cast<float>(way) * (PlayerHalfWidth + StepAhead);
        const int column = static_cast<int>(std::floor(x / Cell));
        const int top = static_cast<int>(std::floor(p.Position.Y / Cell));
        const int feet = static_cast<int>(std::floor((p.Position.Y + 2.0f * PlayerHalfHeight - 1.0f) / Cell));
        const auto harmful = [](int cell) { return cell == collision::Spikes || cell == collision::Hazard; };
        for (int row = top; row <= feet; ++row)
            if (harmful(grid(row, column))) return false;
        for (int row = feet + 1; row <= feet + DropCells; ++row) {
            const int cell = grid(row, column);
            if (harmful(cell)) return false;
            if (cell == collision::Solid || cell == collision::OneWay || cell == collision::Ladder) return true;
        }
        return false;
    }

    static constexpr int DropCells = 4;  // the deepest drop he steps down

    static constexpr float ShootingRange = 420.0f;  // world units: closer than this he stops to shoot
    static constexpr float JumpReach = 180.0f;      // world units a full jump lifts his gun
    static constexpr int JumpEvery = 90;            // frames between jumps when nothing is in line
    static constexpr int TurnEvery = 12;            // frames between the steps that turn him

    static constexpr float UnderBossReach = 24.0f;  // close enough under a boss to shoot straight up
};

}  // namespace game::test
