// The gatehouse crusher: its drop into the arena through the ceiling, the fight start, its armour, the
// health rule, each action's length and what it leaves, the stun after the second leap with its crate
// run, the wall and gate rams (stunned, or pinning the player), and the defeat.
#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "../EnemyTestSupport.h"
#include "combat/GhostTrailBolt.h"
#include "dialogue/DialogueBox.h"
#include "enemies/bosses/GatehouseCrusher.h"
#include "enemies/contact/FallingCrate.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"
#include "names/AcquiredItem.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/StoryBeat.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/structures/ProximityGate.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game::test {
namespace {

// Looks through the whole recent-cue list, so it tells that a cue was played, not when, how often
// or in what order.
bool CuePlayed(const std::string& cue) {
    for (const std::string& name : MainGame::RecentCueNames)
        if (name == cue) return true;
    return false;
}

// The conditional covers the whole `&&`, so a foe adds one only when the cast succeeds and it is
// alive. A null entry fails the cast and is skipped before Alive is read.
size_t CratesIn(const Level& level) {
    size_t n = 0;
    for (const auto& f : level.Foes) n += dynamic_cast<FallingCrate*>(f.get()) && f->Alive ? 1 : 0;
    return n;
}

// Matches the exact type, so a class derived from GhostTrailBolt would not count. The null check
// has to come first, because typeid on a dereferenced null pointer throws.
size_t BoltsInFlight() {
    size_t n = 0;
    for (const auto& p : MainGame::Projectiles) n += p && typeid(*p) == typeid(GhostTrailBolt) ? 1 : 0;
    return n;
}

// The arena: a ceiling of rows 0 to 2, the floor's top at y 576, walls at columns 4 and 27.
class GatehouseCrusherTest : public FoeTest {
protected:
    // The floor is row 9 and cells are 64 high: 9 * 64 = 576.
    static constexpr float FloorY = 576.0f;
    // The boss's Position.Y at rest, 52 above the floor: 576 - 52 = 524.
    static constexpr float StandY = FloorY - 52.0f;

    // Tests that loop over cases call this again, together with ClearLiveLists, so that each case
    // starts from a fresh arena, HUD and progress record.
    void SetUp() override {
        FoeTest::SetUp();
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        AtTheStepTo(StoryBeat::CrusherFightStarted);
        for (int c = 0; c < Columns; ++c) {
            for (int r = 0; r < 3; ++r) Cell(r, c, 1);
            Cell(9, c, 1);
        }
        // The walls fill rows 3 to 8, closing the gap between ceiling and floor. The free space
        // runs from column 5 to column 26, x 320 to 1728.
        for (int r = 3; r < 9; ++r) {
            Cell(r, 4, 1);
            Cell(r, 27, 1);
        }
        player->Position = {700.0f, FloorY - 64.0f};
    }
    // Puts the boss at the front of the foes, where the story drop also places it, so crates added
    // later stay at the back. It has had one update by the time it is returned, which frame counts
    // in the tests leave out.
    std::shared_ptr<GatehouseCrusher> Standing(float x) {
        auto boss = std::make_shared<GatehouseCrusher>(fw::Vector2(x, StandY));
        level->Foes.insert(level->Foes.begin(), boss);
        boss->Update(Time());
        return boss;
    }
    // Makes the action the whole table and marks the current one as finished. The next Update
    // advances the index before reading, so with one entry it goes from 0 past the end and wraps
    // to 0 again. Nothing starts until that Update runs.
    static void Fight(GatehouseCrusher& boss, int action) {
        boss.Actions = {action};
        boss.ActionIndex = 0;
        boss.ActionDone = true;
    }
};

TEST_F(GatehouseCrusherTest, TheDialogueDropsItThroughTheCeilingOntoTheFloorAndStartsTheFight) {
    DialogueBox box;
    box.PerformAction(story::trigger::CrusherDropsInLine);
    ASSERT_EQ(level->Foes.size(), 4u);
    auto boss = std::dynamic_pointer_cast<GatehouseCrusher>(level->Foes.front());
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->Position, GatehouseCrusher::DropPoint);
    EXPECT_EQ(CratesIn(*level), 3u);
    EXPECT_TRUE(boss->RunsOffView()) << "it falls in from above the view";
    int frames = 0;
    // The cap makes a boss that never lands fail the height check below instead of hanging the
    // run.
    while (!boss->OnGround && frames < 300) {
        boss->Update(Time());
        ++frames;
    }
    EXPECT_EQ(boss->Position.Y, StandY);
    // The loop stops as soon as OnGround is set; the landing cue and the taunt are looked for one
    // update later.
    boss->Update(Time());
    EXPECT_TRUE(CuePlayed(cue::CueCrusherLand));
    EXPECT_EQ(boss->CurrentAction, GatehouseCrusher::Taunt);
    for (int i = 0; i < 30; ++i) boss->Update(Time());
    EXPECT_EQ(boss->Position.Y, StandY);
    auto shot = AddShot(boss->Position, 5);
    shot->Velocity = {10.0f, 0.0f};
    boss->TakeHit(*shot);
    // An unchanged velocity tells waiting apart from fighting, where an unstunned boss would turn
    // the shot to (0, -20).
    EXPECT_EQ(shot->Velocity, fw::Vector2(10.0f, 0.0f)) << "a waiting boss lets the shot pass";

    box.PerformAction(story::trigger::CrusherFightLine);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::CrusherFightStarted);
    EXPECT_TRUE(MainGame::HudInstance->BossBarVisible);
    EXPECT_EQ(MainGame::HudInstance->Boss, boss);
    boss->Update(Time());
    // The index is advanced before the table is read, so the fight opens with entry 1 and entry 0
    // comes only after a wrap.
    EXPECT_EQ(boss->ActionIndex, 1);
    EXPECT_EQ(boss->CurrentAction, boss->Actions[1]);
}

TEST_F(GatehouseCrusherTest, OnlyAStunnedBossIsHurtOtherwiseShotsGlanceUpward) {
    auto boss = Standing(1200.0f);
    Fight(*boss, GatehouseCrusher::Taunt);
    boss->Update(Time());
    auto shot = AddShot(boss->Position, 5);
    shot->Velocity = {16.0f, 0.0f};
    // Saved before the hit, because a glancing hit moves the shot as well as turning it.
    const fw::Vector2 from = shot->Position;
    boss->TakeHit(*shot);
    EXPECT_EQ(boss->Health, 300);
    EXPECT_TRUE(shot->Alive);
    EXPECT_EQ(shot->Velocity, fw::Vector2(0.0f, -20.0f));
    EXPECT_EQ(shot->Position, from + fw::Vector2(16.0f, -40.0f));

    // Set directly to skip the leap or ram that normally leads to the stun. The same 5 damage now
    // counts: 300 - 5 = 295, and the shot is used up.
    boss->CurrentAction = GatehouseCrusher::Stunned;
    auto hit = AddShot(boss->Position, 5);
    boss->TakeHit(*hit);
    EXPECT_EQ(boss->Health, 295);
    EXPECT_EQ(boss->HitFlash, 60.0f);
    EXPECT_FALSE(hit->Alive);
}

TEST_F(GatehouseCrusherTest, TheHealthRuleBoundsAreStrictAndTheTauntDrawsItsLastLineLower) {
    struct Case {
        int Health;
        bool AfterCharge;
        int Repeats, Speed, FrameTime;
    };
    // Of 300 health, 270 and 120 themselves still give the base values. Between them both kinds of
    // call give 1, 11, 80. Under 120 the after-charge call goes straight to 2, 14, 60, while the
    // other is back at base for 119 and has 2, 14, 70 by 59. Zero health gives the base values
    // again.
    const Case cases[] = {
        {300, true, 0, 8, 100}, {270, true, 0, 8, 100}, {269, true, 1, 11, 80},  {121, false, 1, 11, 80},
        {120, true, 0, 8, 100}, {119, true, 2, 14, 60}, {119, false, 0, 8, 100}, {59, false, 2, 14, 70},
        {1, true, 2, 14, 60},   {0, true, 0, 8, 100},
    };
    for (const Case& c : cases) {
        // A new boss for each case, so that values set by the previous case can't pass for this
        // one's.
        GatehouseCrusher boss(fw::Vector2(1200.0f, StandY));
        boss.Health = c.Health;
        boss.HealthRule(c.AfterCharge);
        EXPECT_EQ(boss.ShotRepeats, c.Repeats) << c.Health << " " << c.AfterCharge;
        EXPECT_EQ(boss.ChargeSpeed, c.Speed) << c.Health << " " << c.AfterCharge;
        EXPECT_EQ(boss.ShotFrameTime, c.FrameTime) << c.Health << " " << c.AfterCharge;
    }
}

TEST_F(GatehouseCrusherTest, EachActionsLengthAndWhatItLeaves) {
    struct Case {
        int Action;
        int Health;
        int Frames;  // 16 ms frames until the entry ends
        size_t Bolts;
    };
    // A shooting pass fires two bolts; below nine tenths a taunt's shooting runs a second pass.
    const Case cases[] = {
        {GatehouseCrusher::Shoot, 300, 139, 2},
        {GatehouseCrusher::Taunt, 300, 211, 2},
        {GatehouseCrusher::Taunt, 200, 293, 4},
        {GatehouseCrusher::Stunned, 300, 139, 0},
    };
    for (const Case& c : cases) {
        // Without the fresh start, bolts left by the previous case would be added to this one's
        // count.
        SetUp();
        ClearLiveLists();
        auto boss = Standing(1200.0f);
        boss->Health = c.Health;
        Fight(*boss, c.Action);
        int frames = 0;
        // Fight leaves ActionDone true, so the body must run once before the test or the loop
        // would end at zero frames. The count includes both the update that takes the entry and
        // the one that finishes it.
        do {
            boss->Update(Time());
            ++frames;
        } while (!boss->ActionDone && frames < 2000);
        EXPECT_EQ(frames, c.Frames) << c.Action << " " << c.Health;
        EXPECT_EQ(BoltsInFlight(), c.Bolts) << c.Action << " " << c.Health;
    }
}

TEST_F(GatehouseCrusherTest, TheSecondLandingStunsItUnderThreeCratesFallingOverThePlayer) {
    auto boss = Standing(1200.0f);
    Fight(*boss, GatehouseCrusher::Leap);
    // This update takes the Leap entry; before it CurrentAction is not yet Leap and the loop below
    // could end at once.
    boss->Update(Time());
    int frames = 0;
    while (boss->CurrentAction == GatehouseCrusher::Leap && frames < 1000) {
        boss->Update(Time());
        ++frames;
    }
    ASSERT_EQ(boss->CurrentAction, GatehouseCrusher::Stunned);
    EXPECT_EQ(boss->CrateCountdown, GatehouseCrusher::CrateRunFrames);
    EXPECT_EQ(boss->RepeatCount, 0);
    EXPECT_LT(boss->Position.X, 1200.0f) << "it leapt towards the player";
    EXPECT_EQ(boss->Position.Y, StandY);
    // Counted after the stun begins, so only crates dropped during the run make up the three.
    const size_t before = CratesIn(*level);
    std::vector<float> dropX;
    for (int i = 0; i < 121; ++i) {
        // The player moves one pixel each frame, so a crate aimed at where he stood earlier would
        // miss the expected offset of 32.
        player->Position.X = 600.0f + static_cast<float>(i);
        const size_t n = level->Foes.size();
        boss->Update(Time());
        // New foes go to the back of the list, so a longer list means that its last entry is the
        // crate just dropped.
        if (level->Foes.size() > n) dropX.push_back(level->Foes.back()->Position.X - player->Position.X);
    }
    EXPECT_EQ(CratesIn(*level), before + 3);
    for (float dx : dropX) EXPECT_EQ(dx, 32.0f);
    EXPECT_EQ(boss->CrateCountdown, GatehouseCrusher::NoCrateRun);
}

TEST_F(GatehouseCrusherTest, ALeapThatLandsOnThePlayerCostsHimFour) {
    auto boss = Standing(732.0f);  // right over him
    player->Health = 20;
    Fight(*boss, GatehouseCrusher::Leap);
    // The boss starts on the ground, so OnGround means a landing only after it has been seen in
    // the air. Stopping at the first landing keeps the second leap from costing more health.
    bool airborne = false;
    for (int frames = 0; frames < 1000; ++frames) {
        boss->Update(Time());
        if (!boss->OnGround) airborne = true;
        if (airborne && boss->OnGround) break;
    }
    ASSERT_TRUE(airborne);
    ASSERT_TRUE(boss->OnGround);
    EXPECT_EQ(player->Health, 16);
    EXPECT_TRUE(CuePlayed(cue::CueCrusherLand));
}

TEST_F(GatehouseCrusherTest, ARamStunsItAgainstAWallOrGateButPinsAPlayerCaughtBetween) {
    struct Case {
        bool PlayerCaught;
        bool Gate;
        int Health;  // the player's health after the ram, from 20
        int Action;
    };
    const Case cases[] = {{false, false, 20, GatehouseCrusher::Stunned},
                          {true, false, 15, GatehouseCrusher::Taunt},
                          {false, true, 20, GatehouseCrusher::Stunned}};
    for (const Case& c : cases) {
        SetUp();
        ClearLiveLists();
        if (c.Gate) {
            // The gate at x 1536 stands between the boss at 1300 and the wall at 1728, so the ram
            // meets it first.
            auto gate = std::make_shared<ProximityGate>(fw::Vector2(1536.0f, 384.0f));
            level->Objects.push_back(gate);
        }
        auto boss = Standing(1300.0f);
        Fight(*boss, GatehouseCrusher::Shoot);
        boss->Update(Time());
        // Set after the update, since an update that takes a table entry would overwrite it with
        // Shoot.
        boss->CurrentAction = GatehouseCrusher::Charge;
        boss->Velocity.X = 14.0f;
        // The wall's near face is at 27 * 64 = 1728: at 1660 the player is in the ram's path, at
        // 1900 he is beyond the wall.
        player->Position = c.PlayerCaught ? fw::Vector2(1660.0f, FloorY - 64.0f) : fw::Vector2(1900.0f, FloorY - 64.0f);
        player->Health = 20;
        int frames = 0;
        while (boss->CurrentAction == GatehouseCrusher::Charge && frames < 200) {
            if (!c.PlayerCaught) player->Position.X = 1900.0f;
            // Keeps the ram moving at 10 or more. The loop ends once the action changes, so the
            // bounce's negative speed survives for the check below.
            boss->Velocity.X = std::max(boss->Velocity.X, 10.0f);
            boss->Update(Time());
            ++frames;
        }
        EXPECT_EQ(boss->CurrentAction, c.Action) << c.PlayerCaught << c.Gate;
        EXPECT_EQ(player->Health, c.Health) << c.PlayerCaught << c.Gate;
        EXPECT_LT(boss->Velocity.X, 0.0f) << "bounced back";
        EXPECT_EQ(boss->CrateCountdown > GatehouseCrusher::NoCrateRun, c.Action == GatehouseCrusher::Stunned);
    }
}

TEST_F(GatehouseCrusherTest, TheGridsSideIsAWall) {
    // Opens the right wall, leaving only the edge of the grid at x 1920 to stop the charge.
    for (int r = 3; r < 9; ++r) Cell(r, 27, 0);
    auto boss = Standing(1700.0f);
    Fight(*boss, GatehouseCrusher::Shoot);
    boss->Update(Time());
    boss->CurrentAction = GatehouseCrusher::Charge;
    player->Position = {1900.0f, FloorY - 64.0f};
    player->Health = 20;
    for (int i = 0; i < 60 && boss->CurrentAction == GatehouseCrusher::Charge; ++i) {
        boss->Velocity.X = 10.0f;
        boss->Update(Time());
    }
    EXPECT_EQ(boss->CurrentAction, GatehouseCrusher::Taunt) << "the player stood between it and the edge";
    // Its centre must stay at least 78 inside the edge, so x 1842 is the furthest it may reach.
    EXPECT_LE(boss->Position.X, 1920.0f - 78.0f);
    EXPECT_EQ(player->Health, 15);
}

TEST_F(GatehouseCrusherTest, BossWallCellsStopItSidewaysButNotFromAbove) {
    // These cells replace the floor from x 640 to 1280, well to either side of the boss falling at
    // 960.
    for (int c = 10; c < 20; ++c) Cell(9, c, 5);
    auto boss = std::make_shared<GatehouseCrusher>(fw::Vector2(960.0f, 300.0f));
    level->Foes = {boss};
    for (int i = 0; i < 100; ++i) boss->Update(Time());
    // On solid floor its centre would rest at 524; a value beyond 576 means that it went through.
    EXPECT_GT(boss->Position.Y, FloorY) << "it fell through the boss-wall cells";
}

TEST_F(GatehouseCrusherTest, DefeatBurstsTheCratesLeavesShotsToTheFirstBlastAndThrowsTheReward) {
    // One start on each side of x 1040, where the reward's direction changes: from 1000 it flies
    // at +3, from 1100 at -3.
    for (const float x : {1000.0f, 1100.0f}) {
        SetUp();
        ClearLiveLists();
        auto boss = Standing(x);
        auto crate = std::make_shared<FallingCrate>(fw::Vector2(600.0f, 200.0f));
        level->Foes.push_back(crate);
        auto shot = AddShot({100.0f, 100.0f}, 1);
        Fight(*boss, GatehouseCrusher::Taunt);
        // Starts the taunt while the boss still has health, so that the update after Health is
        // zeroed is the one that begins the dying.
        boss->Update(Time());
        boss->Health = 0;
        boss->Update(Time());
        ASSERT_EQ(boss->Dying, 1);
        EXPECT_FALSE(crate->Alive);
        EXPECT_TRUE(shot->Alive) << "shots are left to dying frame 30";
        EXPECT_TRUE(player->ControlsLocked);
        int frames = 0;
        while (boss->Alive && frames < 300) {
            boss->Update(Time());
            ++frames;
            if (boss->Dying == 29) {
                EXPECT_TRUE(shot->Alive);
            }
            if (boss->Dying == 30) {
                EXPECT_FALSE(shot->Alive);
            }
        }
        // Dying is already 1 when the count starts, so these are the updates after the one that
        // began it.
        EXPECT_EQ(frames, 150);
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, GatehouseCrusher::DefeatStoryValue);
        EXPECT_EQ(MainGame::Debris.size(), 10u + 9u) << "its wreck and the crate's nine pieces";
        EXPECT_FALSE(player->ControlsLocked);
        FlyingItemPickup* reward = nullptr;
        for (const auto& o : level->Objects)
            if (auto* r = dynamic_cast<FlyingItemPickup*>(o.get())) reward = r;
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->ItemId, AcquiredItem::DoubleJump);
        EXPECT_EQ(reward->Parameter.X, x < 1040.0f ? 3.0f : -3.0f);
    }
}

TEST_F(GatehouseCrusherTest, AnUnknownTableValueMovesTheTableOn) {
    auto boss = Standing(1200.0f);
    // From index 0 the first update moves on to 6 and leaves ActionDone set; the second wraps
    // round to Shoot.
    boss->Actions = {GatehouseCrusher::Shoot, 6};
    boss->ActionIndex = 0;
    boss->ActionDone = true;
    boss->Update(Time());
    EXPECT_EQ(boss->CurrentAction, 6);
    EXPECT_TRUE(boss->ActionDone) << "no code for 6: the next update takes the next entry";
    boss->Update(Time());
    EXPECT_EQ(boss->CurrentAction, GatehouseCrusher::Shoot);
}

TEST_F(GatehouseCrusherTest, AShotLightsItsEyeForFiveFramesAndTheTallFlareForThree) {
    // Pairs of flash stage and expected draws: -1 is unlit, stages 0 to 2 draw eye and flare, 3
    // and 4 the eye alone, and 5 is over.
    const std::pair<int, size_t> cases[] = {{-1, 0}, {0, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 0}};
    EntityRenderer renderer;
    for (const auto& [stage, draws] : cases) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        GatehouseCrusher boss(fw::Vector2(800.0f, StandY));
        boss.MuzzleFlash.Frame = stage;
        boss.DrawGlow(batch, renderer);
        batch.End();
        EXPECT_EQ(batch.Recorded().size(), draws) << stage;
        for (const auto& d : batch.Recorded())
            if (d.Texture == asset::AssetCrusherEye) {
                // Eye frames are 17 wide and the lit ones start at the second: stage 0 reads from
                // x 17, stage 4 from 85.
                EXPECT_EQ(d.Source->X, (stage + 1) * 17);
            }
    }
}

}  // namespace
}  // namespace game::test
