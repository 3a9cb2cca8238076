// The shared boss pattern on a fixture boss: the action table's stepping (first action, wrap, hand
// over, a number without code), the hit and contact rules, Die and the dying phase, the defeat.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../EnemyTestSupport.h"
#include "combat/BlastEffect.h"
#include "combat/DeathBurstEffect.h"
#include "combat/DroppedShot.h"
#include "combat/ImpactEffect.h"
#include "combat/TripleShotSide.h"
#include "enemies/bosses/BossFrame.h"
#include "fw/Log.h"
#include "names/AcquiredItem.h"
#include "names/StoryBeat.h"
#include "objects/features/FlyingItemPickup.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game::test {
namespace {

// Drives the shared boss code through a small fixture whose four action numbers cover the ways an
// action can go: ending after several frames, ending at once, handing over to another action, or
// having no code. Act writes every number it is given to Ran, so a test compares the whole
// sequence with the table it passed in. Order matters throughout: a boss waits until Start, takes
// hits only after it, and leaves a killing blow to the next Update, which begins the dying phase.
// SetUp supplies the global HUD, progress record and achievements for these tests.
constexpr int ActionSlow = 3;      // finishes on its third frame
constexpr int ActionQuick = 7;     // finishes on its first frame
constexpr int ActionChain = 8;     // hands over to ActionQuick without touching the table
constexpr int ActionMissing = 99;  // no code

class FixtureBoss : public BossFrame {
public:
    // The closing 5 of the setup is the number CurrentAction holds while the boss still waits; no
    // action in this fixture uses it.
    FixtureBoss(fw::Vector2 at, std::vector<int> table)
        : BossFrame(at, Setup{"FixtureBoss", {96.0f, 104.0f}, 750, std::move(table), 5}) {}

    std::vector<int> Ran;  // the action run by each fighting frame
    int Started = 0;       // start effects seen

protected:
    // The result tells the base whether the number has code. False makes the table move on, so an
    // unknown number costs one frame and cannot hold the boss.
    bool Act(int action, const fw::GameTime&) override {
        Ran.push_back(action);
        switch (action) {
            case ActionSlow:
                // Nothing here resets RepeatCount. The slow action relies on the base clearing it
                // when a table entry begins, or a second run would end on its first frame.
                if (++RepeatCount >= 3) ActionDone = true;
                return true;
            case ActionQuick:
                ActionDone = true;
                return true;
            case ActionChain:
                // ActionDone stays false, so the next frame runs ActionQuick while ActionIndex
                // still points at the chain's own entry.
                CurrentAction = ActionQuick;
                return true;
            default:
                return false;
        }
    }
    void OnActionStart(int) override { ++Started; }
    int AchievementId() const override { return Achievement::GateBossDefeated; }
    int DefeatStory() const override { return StoryBeat::GateBossDefeated; }
    void LeaveReward() override { ThrowRewardGiver(24, 1280.0f); }
    // The last value of a piece decides its smoke: the defeat test finds 40 trail frames on a
    // piece with true and 0 on the one with false.
    std::vector<DebrisPiece> Wreck() const override {
        return {{110, 48, 48, true}, {111, 48, 48, true}, {114, 32, 52, false}};
    }
};

class BossFrameTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        AtTheStepTo(StoryBeat::GateBossDefeated);
        MainGame::AchievementsInstance = std::make_shared<Achievements>();
    }
    // A raised ActionDone makes the next Update step the index before it acts. Starting from 0,
    // the first action run is therefore entry 1, or entry 0 again in a table of one.
    static void Start(BossFrame& boss) {
        boss.ActionIndex = 0;
        boss.ActionDone = true;
    }
    // Stops at the boss's removal, so a generous frame count is only an upper limit.
    static void Run(BossFrame& boss, int frames) {
        for (int i = 0; i < frames && boss.Alive; ++i) boss.Update(Time());
    }
};

TEST_F(BossFrameTest, WaitsUntilStartedThenTakesEntryOneFirstAndWraps) {
    FixtureBoss boss({640.0f, 320.0f}, {ActionQuick, ActionSlow, ActionQuick});
    Run(boss, 5);
    EXPECT_TRUE(boss.Ran.empty());
    EXPECT_EQ(boss.CurrentAction, 5);
    Start(boss);
    Run(boss, 6);
    // Entry 1 (slow, three frames), entry 2 (quick), then the wrap to entry 0 and on to entry 1.
    const std::vector<int> expected{ActionSlow, ActionSlow, ActionSlow, ActionQuick, ActionQuick, ActionSlow};
    EXPECT_EQ(boss.Ran, expected);
    EXPECT_EQ(boss.ActionIndex, 1);
    EXPECT_EQ(boss.RepeatCount, 1);
    // Six frames ran but only four entries began: slow, quick, quick, slow. The start effect
    // belongs to the entry, not to the frame.
    EXPECT_EQ(boss.Started, 4);
}

TEST_F(BossFrameTest, OneEntryTableAndHandOverResumeTheTable) {
    FixtureBoss single({640.0f, 320.0f}, {ActionQuick});
    Start(single);
    Run(single, 3);
    EXPECT_EQ(single.Ran, (std::vector<int>{ActionQuick, ActionQuick, ActionQuick}));
    EXPECT_EQ(single.ActionIndex, 0);

    FixtureBoss chained({640.0f, 320.0f}, {ActionSlow, ActionChain, ActionSlow});
    Start(chained);
    Run(chained, 3);
    // The chain runs its hand-over, then the table resumes after the entry that began it.
    EXPECT_EQ(chained.Ran, (std::vector<int>{ActionChain, ActionQuick, ActionSlow}));
    EXPECT_EQ(chained.ActionIndex, 2);
}

TEST_F(BossFrameTest, ActionWithoutCodeAdvancesWithOneLogLine) {
    std::vector<std::string> lines;
    // The sink keeps a reference to the local vector, so it must be taken out again before the
    // test returns.
    fw::Log::SetSink([&lines](const std::string& line) { lines.push_back(line); });
    FixtureBoss boss({640.0f, 320.0f}, {ActionQuick, ActionMissing, ActionQuick});
    Start(boss);
    Run(boss, 3);
    fw::Log::SetSink(nullptr);
    EXPECT_EQ(boss.Ran, (std::vector<int>{ActionMissing, ActionQuick, ActionQuick}));
    size_t about = 0;
    for (const auto& line : lines)
        if (line.find("FixtureBoss 99") != std::string::npos) ++about;
    EXPECT_EQ(about, 1u);
}

// With no entries there is nothing to step to or wrap by; the index must stay 0 while the boss
// lives on.
TEST_F(BossFrameTest, EmptyTableNeverReadsOutside) {
    FixtureBoss boss({640.0f, 320.0f}, {});
    Start(boss);
    Run(boss, 3);
    EXPECT_EQ(boss.ActionIndex, 0);
    EXPECT_TRUE(boss.Alive);
}

TEST_F(BossFrameTest, HealthOverridesApplyOnlyWithAnEntryForTheKind) {
    EXPECT_EQ(FixtureBoss({0.0f, 0.0f}, {1}).MaxHealth, 750);
    // The override is read as the boss is built, so it has to be in place before the constructor
    // runs.
    MainGame::BossHealthOverrides["FixtureBoss"] = 40;
    FixtureBoss listed({0.0f, 0.0f}, {1});
    EXPECT_EQ(listed.Health, 40);
    EXPECT_EQ(listed.MaxHealth, 40);
    MainGame::BossHealthOverrides.clear();
    MainGame::BossHealthOverrides["SomeOtherBoss"] = 40;
    EXPECT_EQ(FixtureBoss({0.0f, 0.0f}, {1}).Health, 750);
}

TEST_F(BossFrameTest, HitsCountOnlyWhileFightingAndTheShotKindsTakeTheirShare) {
    FixtureBoss boss({640.0f, 320.0f}, {ActionQuick});
    // Fired before Start: the boss ignores the shot and does not use it up, so it flies on.
    auto early = AddShot(boss.Position, 5);
    boss.TakeHit(*early);
    EXPECT_EQ(boss.Health, 750);
    EXPECT_TRUE(early->Alive);

    Start(boss);
    auto plain = AddShot(boss.Position, 5);
    boss.TakeHit(*plain);
    EXPECT_EQ(boss.Health, 745);
    EXPECT_FLOAT_EQ(boss.HitFlash, BossFrame::FrameHitFlashMs);
    EXPECT_FALSE(plain->Alive);

    // Its own Damage of 1 does not count: this kind takes a flat 25, from 745 to 720.
    auto heavy = std::make_shared<TripleShotSide>(boss.Position, fw::Vector2(8.0f, 0.0f));
    heavy->Damage = 1;
    MainGame::TimedEffects.clear();
    boss.TakeHit(*heavy);
    EXPECT_EQ(boss.Health, 720);
    EXPECT_FALSE(heavy->Alive);
    ASSERT_FALSE(MainGame::TimedEffects.empty());
    EXPECT_NE(dynamic_cast<ImpactEffect*>(MainGame::TimedEffects.front().get()), nullptr);

    // A dropped shot is held down instead: with a Damage of 40 it takes only 3, from 720 to 717.
    auto dropped = std::make_shared<DroppedShot>(boss.Position, fw::Vector2(0.0f, 4.0f));
    dropped->Damage = 40;
    boss.TakeHit(*dropped);
    EXPECT_EQ(boss.Health, 717);

    boss.Health = 0;
    auto late = AddShot(boss.Position, 5);
    boss.TakeHit(*late);
    EXPECT_EQ(boss.Health, 0);
    EXPECT_TRUE(late->Alive);
}

TEST_F(BossFrameTest, ContactHurtsThePlayerByTwo) {
    FixtureBoss boss({640.0f, 320.0f}, {ActionQuick});
    const int before = player->Health;
    boss.TouchPlayer();
    EXPECT_EQ(player->Health, before - 2);
}

TEST_F(BossFrameTest, DieRunsInTheNextUpdateAndTheDyingPhaseEndsInOneDefeat) {
    MainGame::HudInstance->BossBarVisible = true;
    FixtureBoss boss({640.0f, 320.0f}, {ActionQuick});
    Start(boss);
    boss.Health = 1;
    auto killer = AddShot(boss.Position, 5);
    boss.TakeHit(*killer);
    EXPECT_EQ(boss.Dying, 0);  // never inside the hit
    auto stray = AddShot({100.0f, 100.0f}, 1);
    boss.Update(Time());
    EXPECT_EQ(boss.Dying, 1);
    EXPECT_EQ(boss.DeathPoint, fw::Vector2(640.0f, 320.0f));
    EXPECT_TRUE(player->ControlsLocked);
    EXPECT_FALSE(stray->Alive);

    // A shot fired during the dying phase is cleared at frame 30.
    boss.Update(Time());  // dying 2
    auto between = AddShot({100.0f, 100.0f}, 1);
    // Dying goes up by one each frame: 2 plus 27 gives 29, the last frame before the second
    // clearing of shots.
    Run(boss, 27);
    EXPECT_TRUE(between->Alive);
    boss.Update(Time());  // dying 30
    EXPECT_FALSE(between->Alive);
    EXPECT_TRUE(boss.Alive);
    EXPECT_NEAR(boss.Position.X, 640.0f, 4.0f);
    EXPECT_LE(boss.Position.Y, 319.0f);
    EXPECT_GE(boss.Position.Y, 316.0f);

    Run(boss, 200);
    EXPECT_FALSE(boss.Alive);
    // The counter stops with the removal, so 151 is the frame of the defeat even though up to 200
    // more were allowed.
    EXPECT_EQ(boss.Dying, 151);
    EXPECT_FALSE(player->ControlsLocked);
    EXPECT_FALSE(MainGame::HudInstance->BossBarVisible);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::GateBossDefeated);
    EXPECT_GE(MainGame::TintCounter2, 50);
    EXPECT_LT(MainGame::TintCounter2, 80);
    EXPECT_EQ(MainGame::Debris.size(), 3u);
    EXPECT_EQ(MainGame::Debris[0]->TrailFrames, 40);
    EXPECT_EQ(MainGame::Debris[2]->TrailFrames, 0);
    size_t blasts = 0;
    size_t bursts = 0;
    for (const auto& effect : MainGame::TimedEffects) {
        if (dynamic_cast<BlastEffect*>(effect.get())) ++blasts;
        if (dynamic_cast<DeathBurstEffect*>(effect.get())) ++bursts;
    }
    EXPECT_EQ(blasts, 5u);
    EXPECT_EQ(bursts, 1u);
    // A second call after the removal does not run the defeat again.
    boss.Update(Time());
    EXPECT_EQ(MainGame::Debris.size(), 3u);
}

TEST_F(BossFrameTest, RewardIsThrownTowardTheArenaMiddle) {
    struct Case {
        float X;
        float ThrowX;
    };
    // The two positions sit on either side of the comparison with 1280: just below it the reward
    // flies right, at exactly 1280 it already flies left.
    for (const Case c : {Case{1279.0f, 3.0f}, Case{1280.0f, -3.0f}}) {
        level->Objects.clear();
        FixtureBoss boss({c.X, 320.0f}, {ActionQuick});
        // Called directly, without the dying phase, so the boss is still exactly at the position
        // under test.
        boss.DefeatSequence();
        ASSERT_EQ(level->Objects.size(), 1u);
        auto* giver = dynamic_cast<FlyingItemPickup*>(level->Objects[0].get());
        ASSERT_NE(giver, nullptr);
        EXPECT_EQ(giver->ItemId, AcquiredItem::LiftKey);
        EXPECT_EQ(giver->Parameter, fw::Vector2(c.ThrowX, -2.0f));
    }
}

}  // namespace
}  // namespace game::test
