// The playthrough fixture's boss fights (PlaythroughRun.h): the current level's boss fought down by the
// plan chosen for its kind (BossFightPlans.h), try after try, each lost life waited out and the fight
// brought back; each try's frames and the fight's tries, lives, damage and frames printed and kept for
// the chain's lives check (PlaythroughBasics.h).
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "BossFightPlans.h"
#include "PlaythroughRoutes.h"
#include "enemies/Enemy.h"
#include "enemies/bosses/BossFrame.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "ui/Hud.h"

namespace game::test {

class PlaythroughFights : public PlaythroughRoutes {
public:
    using PlaythroughRoutes::PlaythroughRoutes;

    // ---- Boss fights --------------------------------------------------------------------------
    // The current level's boss fought down with the bound keys through the game's own update, as a
    // player would, by the plan chosen for its kind (BossFightPlans.h). A fight has tries: a life lost in
    // it sends him back to his checkpoint as in play, he waits out his arrival, the fight comes back
    // (`again` brings it, or play goes on with every line read until a boss stands on the bar again) and
    // he fights anew. A careful plan's fight fails once it has cost more lives than the budget. Each
    // try's frames are printed, and the fight's tries, lives lost, damage taken and frames, which are
    // kept for the chain's lives check.
    ::testing::AssertionResult FightTheBossDown(const char* who,
                                                const std::function<::testing::AssertionResult()>& again = {}) {
        if (!BossStands()) return ::testing::AssertionFailure() << "no boss fight in " << MainGame::CurrentLevelName();
        const Player& p = ThePlayer();
        if (!p.CurrentWeapon && !p.ChargeGun) return ::testing::AssertionFailure() << "the player has no weapon";
        const Unseen unseen(game);
        fightUnderWay = FightRecord{who};
        auto fought = FightInTries(again);
        if (fought) StandClearOfTheLastShots();
        const FightRecord f = *fightUnderWay;
        fightUnderWay.reset();
        fights.push_back(f);
        std::printf("[ fight    ] %s: %s in %d tries, %d lives lost, damage taken %d (maximum health %d), %d frames\n",
                    who, f.Beaten ? "beaten" : "standing", f.Tries, f.LivesLost, f.Damage, p.MaxHealth, f.Frames);
        std::fflush(stdout);
        return fought;
    }
    ::testing::AssertionResult FightInTries(const std::function<::testing::AssertionResult()>& again) {
        FightRecord& f = *fightUnderWay;
        for (;;) {
            ++f.Tries;
            const std::shared_ptr<Enemy> boss = MainGame::HudInstance->Boss;
            const std::shared_ptr<Level> level = MainGame::CurrentLevel;
            const BossFightPlan<PlaythroughFights> plan = BossFightPlanFor<PlaythroughFights>(*boss);
            const bool thrownAway = f.Tries == 1 && FirstTriesThrownAway();
            f.ThrownAway = f.ThrownAway || thrownAway;
            const int n = PlayTheTry(*boss, plan, thrownAway);
            f.Frames += n;
            std::printf("[ try      ] %s, try %d: %d frames, boss health %d of %d%s%s\n", f.Who.c_str(), f.Tries, n,
                        std::max(0, boss->Health), MaxHealthOf(*boss), Harmed() ? ", a life lost" : "",
                        thrownAway ? " (thrown away)" : "");
            std::fflush(stdout);
            if (Beaten(*boss)) {
                Step();
                f.Beaten = true;
                return BeatenOnTheRightTry(f);
            }
            const Player& p = ThePlayer();
            if (!Harmed() && MainGame::CurrentLevel == level && thrownAway)
                return ::testing::AssertionFailure()
                       << "he stands " << n << " frames in " << f.Who << "'s way and keeps his life (at "
                       << p.Position.X << "," << p.Position.Y << ")";
            if (!Harmed() && MainGame::CurrentLevel == level)
                return ::testing::AssertionFailure()
                       << f.Who << " survives " << n << " frames of the player's fire (health " << boss->Health
                       << ", at " << boss->Position.X << "," << boss->Position.Y << " size " << boss->Size.X << "x"
                       << boss->Size.Y << "; player at " << p.Position.X << "," << p.Position.Y << ")";
            if (!Harmed())
                return ::testing::AssertionFailure()
                       << "he leaves the fight with " << f.Who << " for " << MainGame::CurrentLevelName() << " at "
                       << p.Position.X << "," << p.Position.Y;
            if (auto back = BackAfterALostLife(); !back) return back;
            // His last shots may fell the boss while the lost life plays out: that fight is won.
            if (Beaten(*boss)) {
                f.Beaten = true;
                return BeatenOnTheRightTry(f);
            }
            if (f.Careful && f.LivesLost > FightLivesBudget)
                return ::testing::AssertionFailure() << f.Who << " takes " << f.LivesLost << " lives";
            if (f.Tries >= MostTries)
                return ::testing::AssertionFailure() << f.Who << " stands after " << f.Tries << " tries";
            if (auto on = again ? again() : TheFightComesBack(); !on) return on;
        }
    }
    // One try, until the boss falls, he is harmed or he leaves: the frames it took. Each frame's keys
    // are the plan's (made anew for the try), after the try's start held back; a thrown-away try's are
    // ThrowTheTryAway's.
    int PlayTheTry(const Enemy& boss, const BossFightPlan<PlaythroughFights>& plan, bool thrownAway) {
        fightUnderWay->Careful = plan.Careful;
        const std::shared_ptr<Level> level = MainGame::CurrentLevel;
        const int delay = FightDelayFrames();
        const int limit = thrownAway ? ThrownAwayFrameLimit : BossFightFrameLimit;
        int n = 0;
        int stood = 0;
        for (; n < limit && !Beaten(boss) && MainGame::CurrentLevel == level && !Harmed(); ++n) {
            if (Talking()) {  // a boss that speaks mid-fight: its line is closed as a player would
                fw::input::ResetAll();
                Tap(fw::Keys::Space);
                continue;
            }
            if (stood < delay) {
                ++stood;
                fw::input::ResetAll();
            } else if (thrownAway) {
                ThrowTheTryAway(boss, n - stood);
            } else {
                plan.Frame(*this, boss, n - stood);
            }
            Step();
        }
        fw::input::ResetAll();
        return n;
    }
    // Test-only (EMBER_PLAYTHROUGH_LOSE_FIRST_TRY): a try thrown away by the keys alone, so that the way
    // back into the fight is played. He fires nothing and runs at the boss, jumping now and then, into
    // its body and whatever it fires.
    static void ThrowTheTryAway(const Enemy& boss, int n) {
        const float dx = boss.Position.X - (ThePlayer().Position.X + PlayerHalfWidth);
        Hold(fw::Keys::Right, dx > UnderBossReach);
        Hold(fw::Keys::Left, dx < -UnderBossReach);
        Hold(fw::Keys::Z, n % JumpEvery < JumpHoldFrames);
    }
    // With the first tries thrown away, the fight must fall to its second: the first plays the way back,
    // the second the plan from there.
    static ::testing::AssertionResult BeatenOnTheRightTry(const FightRecord& f) {
        if (!f.ThrownAway || f.Tries == 2) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << f.Who << " falls on try " << f.Tries << ", not on the one after the try thrown away";
    }
    // The boss down, its last shots and bombs may still be in the air: he keeps clear of them by the
    // walks' foresight (DodgesTheHarmAhead), as a player waits for the room to settle, until none is
    // left about him. (The frames count to the fight, and so does a life they take.)
    void StandClearOfTheLastShots() {
        if (!shotsWatched) return;
        for (int n = 0; n < SettleAfterTheFightFrames && MainGame::PlayerInstance && MainGame::CurrentLevel; ++n) {
            if (harmahead::Empty(harmahead::About(ThePlayer(), false))) break;
            if (!shotsWatched(0)) fw::input::ResetAll();
            Step();
        }
        fw::input::ResetAll();
    }
    static constexpr int SettleAfterTheFightFrames = 600;
    // A boss stands on the bar.
    static bool BossStands() {
        const auto boss = MainGame::HudInstance->Boss;
        return boss && MainGame::HudInstance->BossBarVisible && !Beaten(*boss);
    }
    static int MaxHealthOf(const Enemy& boss) {
        const auto* frame = dynamic_cast<const BossFrame*>(&boss);
        return frame ? frame->MaxHealth : boss.Health;
    }
    // After a lost life: the death or the hold plays out and he comes back at his checkpoint.
    ::testing::AssertionResult BackAfterALostLife() {
        StepUntil([] { return !Harmed(); }, StartAgainFrames);
        if (StepUntil([&] { return Playing() && !Harmed() && ThePlayer().RespawnTimer <= 0.0f; }, StartAgainFrames))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "he does not come back after a lost life (in " << MainGame::CurrentLevelName() << ")";
    }
    // The fight set up again as the room does it after a lost life: play goes on, every line read as
    // it shows (at the pace ReadAllLines reads them), until a boss stands on the bar and he may move.
    ::testing::AssertionResult TheFightComesBack() {
        for (int n = 0; n < FightBackFrames; ++n) {
            if (Talking()) {
                if (auto read = ReadAllLines(); !read) return read;
                continue;
            }
            if (BossStands() && Playing() && !ThePlayer().ControlsLocked) return ::testing::AssertionSuccess();
            Step();
        }
        return ::testing::AssertionFailure()
               << "the fight does not come back after a lost life (in " << MainGame::CurrentLevelName() << ", story "
               << Record().StoryProgress << ")";
    }
    // The fight again where the room sets it up for a player on its floor (the forge's, the gate boss's):
    // he comes back on his checkpoint, a ledge above the floor where the boss's scene does not start,
    // and steps off it first (both rooms have their floor to its right); then play goes on until the
    // fight stands again.
    ::testing::AssertionResult OffTheCheckpointIntoTheFight() {
        const Player& p = ThePlayer();
        const int under = CellOf(p.Position.Y + 2.0f * PlayerHalfWidth);
        if (MainGame::CurrentLevel->Collision(under, BodyColumn()) != collision::Solid)
            WalkTo(p.Position.X + OffTheLedge);
        return TheFightComesBack();
    }
    static constexpr float OffTheLedge = 96.0f;   // world units: clear of a checkpoint's ledge
    static constexpr int MostTries = 15;          // tries a fight gets, whatever its plan
    static constexpr int FightBackFrames = 3600;  // frames the room may take to set its fight up again
    static bool Beaten(const Enemy& boss) { return boss.Health < 1 || !boss.Alive; }

    static constexpr int BossFightFrameLimit = 20 * 60 * 60;  // twenty minutes of play
    static constexpr int ThrownAwayFrameLimit = 2 * 60 * 60;  // two minutes in a boss's way
};

}  // namespace game::test
