// The flying warden over a small arena (floor at row 9, five floor strips): its waiting state, the
// fight start, the roam that opens the fight, the volley's two missiles, the sweep's arc, the strip
// arming with its bounded search, the armoured stages' repairs and the narrow contact column.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "../EnemyTestSupport.h"
#include "combat/DroppedShot.h"
#include "combat/HomingOrbMissile.h"
#include "combat/TripleShotSide.h"
#include "dialogue/DialogueBox.h"
#include "enemies/bosses/ForgeWarden.h"
#include "level/CollisionValues.h"
#include "names/AcquiredItem.h"
#include "names/StoryBeat.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/features/StripHazard.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game::test {
namespace {

// Drives one boss by hand, a 16 ms frame at a time, and reads its public state between steps.
// SetUp builds the arena, the player and five strips in lanes 192 apart; a test then starts the
// fight through the dialogue or writes the action table and index itself. StartWith leaves
// ActionDone true so that the next Update takes up an entry, and RunEntry carries that entry to
// its end. The strips are held both by the level and by the fixture, so a test can empty the level
// and still read them.
class ForgeWardenTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        for (int c = 0; c < Columns; ++c) Cell(9, c, collision::Solid);
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        AtTheStepTo(StoryBeat::ForgeFightStarted);
        boss = std::make_shared<ForgeWarden>(fw::Vector2(1580.0f, 376.0f));
        level->Foes = {boss};
        player->Position = {1000.0f, 512.0f};
        const float xs[] = {768.0f, 960.0f, 1152.0f, 1344.0f, 1536.0f};
        for (int lane = 0; lane < 5; ++lane) {
            auto strip = std::make_shared<StripHazard>(fw::Vector2(xs[lane], 120.0f));
            strip->Group = lane;
            strips.push_back(strip);
            level->Objects.push_back(strip);
        }
    }
    // Runs until the running entry raises ActionDone (or the cap).
    int RunEntry(int cap = 4000) {
        // The update comes before the check, so an ActionDone still true from StartWith does not
        // end the run at once. The cap keeps an entry that never finishes from hanging the test.
        int frames = 0;
        do {
            boss->Update(Time());
            ++frames;
        } while (!boss->ActionDone && frames < cap && boss->Alive);
        return frames;
    }
    // With ActionDone true the next Update steps on from index 0, and in a one-entry table that
    // step wraps back to the same entry. RoamTimer is zeroed because the opening roam would
    // otherwise use up the entry without performing it.
    void StartWith(std::vector<int> table) {
        boss->Actions = std::move(table);
        boss->ActionIndex = 0;
        boss->ActionDone = true;
        boss->RoamTimer = 0.0f;
    }
    std::shared_ptr<ForgeWarden> boss;
    std::vector<std::shared_ptr<StripHazard>> strips;
};

TEST_F(ForgeWardenTest, WaitsImmuneAndStillThenRoamsTwoSecondsAfterTheStart) {
    boss->HitFlash = 50.0f;
    // These 60 frames are 960 ms, yet they take nothing off the opening roam: if they did, only 65
    // of the 125 frames expected below would be left.
    for (int i = 0; i < 60; ++i) boss->Update(Time());
    EXPECT_EQ(boss->Position, fw::Vector2(1580.0f, 376.0f));
    EXPECT_EQ(boss->HitFlash, 50.0f) << "no base update before the fight";
    auto shot = AddShot(boss->Position, 5);
    boss->TakeHit(*shot);
    EXPECT_EQ(boss->Health, 450);
    EXPECT_TRUE(shot->Alive);

    MainGame::Projectiles.clear();
    // With a volley in every entry, an entry that was really performed would leave missiles
    // behind, so the empty list at the end shows that the roam replaced it.
    boss->Actions = std::vector<int>(9, ForgeWarden::Volley);
    DialogueBox box;
    box.PerformAction(story::trigger::ForgeFightLine);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::ForgeFightStarted);
    EXPECT_EQ(boss->ActionIndex, 1);
    EXPECT_TRUE(boss->ActionDone);
    // Entry 2 only roams until the 2000 ms from construction run out (125 frames of 16 ms).
    EXPECT_EQ(RunEntry(), 125);
    EXPECT_EQ(boss->ActionIndex, 2);
    EXPECT_TRUE(MainGame::Projectiles.empty());
}

TEST_F(ForgeWardenTest, VolleySettlesOpensAndLaunchesTwoMissiles) {
    StartWith({ForgeWarden::Volley});
    boss->Update(Time());
    RunEntry();
    size_t missiles = 0;
    for (const auto& p : MainGame::Projectiles) missiles += dynamic_cast<HomingOrbMissile*>(p.get()) ? 1 : 0;
    EXPECT_EQ(missiles, 2u);
    EXPECT_GT(boss->Position.Y, 340.0f) << "a volley first settles low";
}

TEST_F(ForgeWardenTest, SweepRunsToItsFarEndAndTheArcHurtsOnlyItsSide) {
    player->Position = {1700.0f, 512.0f};  // right of the boss: the sweep starts at the left point
    // The table asks for a left sweep, but the player's side decides: the boss turns it into a
    // right sweep and heads for the left point first.
    StartWith({ForgeWarden::SweepLeft});
    boss->Update(Time());
    EXPECT_EQ(boss->CurrentAction, ForgeWarden::SweepRight);
    EXPECT_EQ(boss->Target, fw::Vector2(924.0f, 280.0f));
    RunEntry();
    EXPECT_NEAR(boss->Position.X, 1616.0f, 2.0f);
    EXPECT_FALSE(boss->Sweeping);
    // The player at x 1700 stands beyond the sweep's end at 1616, so the hit has to reach further
    // right than the boss's own centre.
    EXPECT_LT(player->Health, 15) << "the sweep passed over the player";
}

TEST_F(ForgeWardenTest, ASweepHoldsItsSidewaysCourseForItsFirstHalfSecond) {
    player->Position = {1700.0f, 512.0f};
    StartWith({ForgeWarden::SweepLeft});
    boss->Update(Time());
    ASSERT_EQ(boss->CurrentAction, ForgeWarden::SweepRight);
    // It first flies to the sweep's start; there the arc begins.
    for (int i = 0; i < 2000 && !boss->Sweeping; ++i) boss->Update(Time());
    ASSERT_TRUE(boss->Sweeping);
    const float startX = boss->Position.X;
    int still = 0;  // updates of 16 ms before it first moves sideways
    // The exact comparison works because X is not touched at all during the hold. The count
    // includes the frame that moves.
    while (boss->Position.X == startX && still < 200) {
        boss->Update(Time());
        ++still;
    }
    // The two bounds leave 32 or 33 updates: 32 * 16 = 512 and 33 * 16 = 528 pass, while 31 gives
    // 496 and 34 gives 544.
    EXPECT_GE(still * 16, 500) << still;
    EXPECT_LT(still * 16, 500 + 2 * 16) << still;
}

TEST_F(ForgeWardenTest, StripArmingTakesThePlayersLaneThenIdleOnesAndGivesUpWhenAllAreBusy) {
    player->Position = {1000.0f, 512.0f};  // lane 1
    // The countdown falls by one an update, not by milliseconds, so this update brings it to 505.
    boss->StripCountdown = 506;            // the next frame arms two
    boss->ActionIndex = 0;
    boss->Actions = {ForgeWarden::Strips};
    boss->RoamTimer = 0.0f;
    boss->Update(Time());
    // The test never updates the strips themselves, so a strip armed by the boss still shows its
    // full time.
    EXPECT_EQ(strips[1]->ArmedLeftMs, StripHazard::ArmedMs);
    int armed = 0;
    for (const auto& s : strips) armed += s->ArmedLeftMs > 0.0f ? 1 : 0;
    EXPECT_EQ(armed, 2);

    // Any time above zero makes a strip busy. A search that insisted on an idle lane would never
    // return here, so a broken bound shows as a hang, not as a failed check.
    for (const auto& s : strips) s->ArmedLeftMs = 500.0f;  // all busy
    boss->StripCountdown = 301;                            // arms one at 300
    boss->Update(Time());
    for (const auto& s : strips) EXPECT_EQ(s->ArmedLeftMs, 500.0f);

    level->Objects.clear();  // no strips at all: the search ends too
    boss->StripCountdown = 251;
    boss->Update(Time());
    EXPECT_EQ(boss->StripCountdown, 250);
}

TEST_F(ForgeWardenTest, ArmouredStagesRepairOtherStagesHurtEveryShotItsOwnDamage) {
    // Index 0 puts the boss into its fight without the dialogue; while it waits, a shot changes
    // nothing.
    boss->ActionIndex = 0;
    boss->Health = 400;
    boss->CurrentStage = ForgeWarden::Launching;
    EXPECT_TRUE(boss->HealthBarAlternate());
    auto shot = AddShot(boss->Position, 7);
    boss->TakeHit(*shot);
    // An armoured stage adds half the damage, rounded down: 7 / 2 = 3, so 400 becomes 403.
    EXPECT_EQ(boss->Health, 403);
    auto heavy = std::make_shared<TripleShotSide>(boss->Position, fw::Vector2(8.0f, 0.0f));
    heavy->Damage = 1;
    boss->TakeHit(*heavy);
    EXPECT_EQ(boss->Health, 403) << "half of 1 heals nothing, and no bonus";
    boss->Health = 450;
    boss->TakeHit(*AddShot(boss->Position, 20));
    // The repair itself may pass the maximum: 450 + 20 / 2 = 460. Only the next Update cuts it
    // back.
    EXPECT_EQ(boss->Health, 460);
    boss->Update(Time());
    EXPECT_EQ(boss->Health, 450) << "cut back to the maximum";

    boss->CurrentStage = ForgeWarden::Hover;
    EXPECT_FALSE(boss->HealthBarAlternate());
    auto dropped = std::make_shared<DroppedShot>(boss->Position, fw::Vector2(0.0f, 4.0f));
    dropped->Damage = 10;
    const int before = boss->Health;
    boss->TakeHit(*dropped);
    EXPECT_EQ(boss->Health, before - 10);
}

TEST_F(ForgeWardenTest, ContactOnlyInTheColumnUnderItsCentre) {
    struct Case {
        fw::Vector2 PlayerAt;
        bool Hurt;
    };
    // Subtracting 32 puts the player's centre on the boss's x. From there 40 to the left is
    // already a miss, and so is 80 higher.
    for (const Case c : {Case{{1580.0f - 32.0f, 376.0f}, true}, Case{{1580.0f - 32.0f - 40.0f, 376.0f}, false},
                         Case{{1580.0f - 32.0f, 376.0f - 80.0f}, false}}) {
        // Each case needs an unhurt player, since a hit is read as health below the starting 15.
        auto fresh = std::make_shared<Player>();
        fresh->Position = c.PlayerAt;
        MainGame::PlayerInstance = fresh;
        boss->TouchPlayer();
        EXPECT_EQ(fresh->Health < 15, c.Hurt) << c.PlayerAt.X << "," << c.PlayerAt.Y;
    }
}

TEST_F(ForgeWardenTest, DefeatLeavesTheRewardStoryAndThirteenPiecesWithoutShake) {
    boss->ActionIndex = 0;
    boss->Health = 0;
    // Die is called directly so that the lock on the controls can be checked before any frame of
    // the dying has run.
    boss->Die();
    EXPECT_TRUE(player->ControlsLocked);
    for (int i = 0; i < 200 && boss->Alive; ++i) boss->Update(Time());
    EXPECT_FALSE(boss->Alive);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::ForgeGuardianDefeated);
    EXPECT_EQ(MainGame::Debris.size(), 13u);
    EXPECT_EQ(MainGame::TintCounter2, 0) << "no white flash";
    EXPECT_FALSE(player->ControlsLocked);
    bool reward = false;
    // The cast skips the strips, which share this list; if several pickups lay here, the last one
    // would decide.
    for (const auto& o : level->Objects)
        if (auto* giver = dynamic_cast<FlyingItemPickup*>(o.get())) reward = giver->ItemId == AcquiredItem::AutoGun;
    EXPECT_TRUE(reward);
}

}  // namespace
}  // namespace game::test
