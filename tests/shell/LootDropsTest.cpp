/*
 * Tests what a foe's death leaves behind: a rare reward object, money and health pickups. The
 * table and position helpers are checked with plain values, while MainGame::DropLoot is run
 * thousands of times and its rates compared with the expected odds. DropLoot works on shared
 * MainGame state (level, player, counters, random generator), which the fixture fills so that a
 * reward is possible and a health drop is not. Tests then change one condition at a time, and put
 * counters back by hand where a limit would otherwise end the sampling.
 */
#include <gtest/gtest.h>

#include "combat/Pickup.h"
#include "enemies/Enemy.h"
#include "fw/Log.h"
#include "fw/Random.h"
#include "level/CollisionGrid.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/LogNames.h"
#include "objects/features/EnergyBoost.h"
#include "objects/features/PowerUpItem.h"
#include "player/Player.h"
#include "player/ScatterGun.h"
#include "shell/LootDrops.h"
#include "shell/MainGame.h"

namespace game {
namespace {

TEST(LootDropsTest, HealthRowsByMissingHealth) {
    struct Case {
        int Health, Max, Limit, Count;
        const char* Log;
    };
    // The thresholds use integer division: 10/6 is 1, so 8 of 10 is below 9 and gives one pickup.
    // The row for the most missing health wins: 4 of 10 is also below 10 - 2, yet it gets three
    // pickups, not two.
    const Case cases[] = {
        {4, 10, 235, 3, log::LogHealthDrop3},    // 4 < 10 - 5
        {5, 10, 236, 2, log::LogHealthDrop2},    // 5 < 10 - 2
        {8, 10, 237, 1, log::LogHealthDrop1A},   // 8 < 10 - 10/6
        {9, 10, 0, 0, nullptr},                  // 9 is not below 10 - 10/10
        {49, 60, 237, 1, log::LogHealthDrop1A},  // 49 < 60 - 10
        {52, 60, 238, 1, log::LogHealthDrop1B},  // 52 < 60 - 7
        {53, 60, 239, 1, log::LogHealthDrop1C},  // 53 < 60 - 6
        {54, 60, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        LootDrops::HealthRow row = LootDrops::HealthDropRow(c.Health, c.Max);
        SCOPED_TRACE(std::to_string(c.Health) + "/" + std::to_string(c.Max));
        EXPECT_EQ(row.Count, c.Count);
        if (c.Count > 0) {
            EXPECT_EQ(row.Limit, c.Limit);
            EXPECT_STREQ(row.LogLine, c.Log);
        }
    }
}

TEST(LootDropsTest, RewardIsNudgedAwayFromSolidCells) {
    CollisionGrid grid(10, 10);
    // Cell (row 3, column 3) holds the foe; the cell below and the cell to the right are solid.
    grid.Set(4, 3, collision::Solid);
    grid.Set(3, 4, collision::Solid);
    // Cells are 64 units wide, so 232 lies 40 units into cell 3. With solid cells below and to the
    // right, both coordinates come back by 32, to 200.
    EXPECT_EQ(LootDrops::NudgeFromSolid(grid, {3 * 64 + 40.0f, 3 * 64 + 40.0f}),
              fw::Vector2(3 * 64 + 8.0f, 3 * 64 + 8.0f));
    // Other cell kinds do not count, and cells outside the grid are not solid.
    CollisionGrid ladders(2, 2);
    // Row 1, column 0 is directly below the cell holding (10, 10), where a solid cell would count.
    ladders.Set(1, 0, collision::Ladder);
    EXPECT_EQ(LootDrops::NudgeFromSolid(ladders, {10.0f, 10.0f}), fw::Vector2(10.0f, 10.0f));
    // 1e30 is far beyond the range of int, so the cell lookup must cope with coordinates that no
    // index can hold.
    EXPECT_EQ(LootDrops::NudgeFromSolid(ladders, {-5000.0f, 1e30f}), fw::Vector2(-5000.0f, 1e30f));
}

// Sets up a death that may drop a reward: enough foes, a strong player at full health with a
// weapon, no boost running and no reward lying about. The log lines are collected in log_.
class DropLootTest : public ::testing::Test {
protected:
    void SetUp() override {
        level_ = std::make_shared<Level>();
        level_->Collision = CollisionGrid(20, 20);
        // Fourteen foes are enough for a reward; the quiet-room case below shows that thirteen are
        // not.
        for (int i = 0; i < 14; ++i) level_->Foes.push_back(std::make_shared<Enemy>());
        MainGame::CurrentLevel = level_;
        player_ = std::make_shared<Player>();
        player_->MaxHealth = 20;
        player_->Health = 20;
        player_->Weapons.push_back(std::make_shared<ScatterGun>());
        MainGame::PlayerInstance = player_;
        // A fixed seed makes the sampled rates the same from run to run.
        MainGame::SharedRandom.Seed(1234);
        fw::Log::SetQuiet(true);
        fw::Log::SetSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before log_ is destroyed.
        fw::Log::SetSink(nullptr);
        fw::Log::SetQuiet(false);
    }
    int Rewards() const {
        int n = 0;
        for (const auto& o : level_->Objects) {
            if (dynamic_cast<PowerUpItem*>(o.get()) || dynamic_cast<EnergyBoost*>(o.get())) ++n;
        }
        return n;
    }

    std::shared_ptr<Level> level_;
    std::shared_ptr<Player> player_;
    std::vector<std::string> log_;
};

TEST_F(DropLootTest, RewardChanceIs34In1000AndOnlyOneAtATime) {
    int dropped = 0;
    const int deaths = 20000;
    for (int i = 0; i < deaths; ++i) {
        // The first argument is the number of money rolls, so 0 keeps money out of the count.
        MainGame::DropLoot(0, {640.0f, 640.0f});
        if (Rewards() > 0) {
            ++dropped;
            EXPECT_EQ(Rewards(), 1);
            // A reward still lying in the level blocks the next one, so it is removed before the
            // sampling goes on.
            level_->Objects.clear();
        }
    }
    // 34 in 1000 rolls succeed; half of them pick each reward kind, both allowed with a weapon.
    EXPECT_NEAR(dropped / static_cast<double>(deaths), 0.034, 0.006);
}

TEST_F(DropLootTest, NoRewardInQuietRoomsOrForAWeakOrBoostedPlayer) {
    struct Case {
        const char* Name;
        // Captureless lambdas convert to this plain function pointer, so the level and player have
        // to be passed in.
        void (*Setup)(Level&, Player&);
    };
    const Case cases[] = {
        {"13 foes", [](Level& l, Player&) { l.Foes.resize(13); }},
        {"max health 15",
         [](Level&, Player& p) {
             p.MaxHealth = 15;
             p.Health = 15;
         }},
        {"riding", [](Level&, Player& p) { p.Riding = true; }},
        {"energy boost running", [](Level&, Player& p) { p.EnergyBoostTimer = 1; }},
        {"power-up running", [](Level&, Player& p) { p.PowerUpTimer = 1; }},
        {"a reward already there",
         [](Level& l, Player&) { l.Objects.push_back(std::make_shared<EnergyBoost>(fw::Vector2(0, 0))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MainGame::ResetSharedState();  // each case starts afresh, as a test of its own would
        // Builds a new level and player and seeds again, so that one case's change does not reach
        // the next.
        SetUp();
        c.Setup(*level_, *player_);
        const size_t before = level_->Objects.size();
        // At 34 in 1000, 3000 deaths would leave about 102 rewards if the condition did not block
        // them.
        for (int i = 0; i < 3000; ++i) MainGame::DropLoot(0, {640.0f, 640.0f});
        EXPECT_EQ(level_->Objects.size(), before);
    }
}

TEST_F(DropLootTest, WithoutAListWeaponOnlyTheFirstRewardKindDrops) {
    player_->Weapons.clear();
    int dropped = 0;
    for (int i = 0; i < 20000; ++i) {
        MainGame::DropLoot(0, {640.0f, 640.0f});
        if (!level_->Objects.empty()) {
            ++dropped;
            EXPECT_NE(dynamic_cast<PowerUpItem*>(level_->Objects[0].get()), nullptr);
            level_->Objects.clear();
        }
    }
    // Half of 0.034: a roll that picks the second kind gives nothing here, it does not fall back
    // to the first.
    EXPECT_NEAR(dropped / 20000.0, 0.017, 0.005);
}

TEST_F(DropLootTest, MoneyLimitIsTestedOncePerDeath) {
    // Roll until one death leaves the counter at 4, then let every roll of the next deaths count.
    int deaths = 0;
    // The limit is tested before a death's rolls, so a death that begins at 4 may still drop up to
    // five more and end at 9. The cap on deaths only keeps the loop from running forever.
    while (MainGame::LootDropCount < 5 && deaths < 100000) {
        MainGame::DropLoot(5, {100.0f, 200.0f});
        ++deaths;
    }
    ASSERT_GE(MainGame::LootDropCount, 5);
    const int count = MainGame::LootDropCount;
    // The player is at full health, so no health pickups are mixed in with the money.
    ASSERT_EQ(MainGame::Pickups.size(), static_cast<size_t>(count));
    for (const auto& p : MainGame::Pickups) {
        EXPECT_EQ(p->Velocity.Y, -3.0f);
        EXPECT_GE(p->Velocity.X, -9.0f);
        EXPECT_LE(p->Velocity.X, 8.0f);
        EXPECT_TRUE(p->SizeClass == 1 || p->SizeClass == 2);
        EXPECT_TRUE(p->Kind == 4 || p->Kind == 5);
        EXPECT_EQ(p->Position, fw::Vector2(100.0f, 200.0f));
    }
    for (int i = 0; i < 1000; ++i) MainGame::DropLoot(5, {100.0f, 200.0f});
    EXPECT_EQ(MainGame::LootDropCount, count);  // no money once the level's limit is reached

    // The chance per roll is 10 in 150.
    int hits = 0;
    const int trials = 30000;
    for (int i = 0; i < trials; ++i) {
        // Clearing the counter keeps the limit out of the way; with a single roll it then ends at
        // 0 or 1, which is added to the hits.
        MainGame::LootDropCount = 0;
        MainGame::DropLoot(1, {0.0f, 0.0f});
        hits += MainGame::LootDropCount;
    }
    EXPECT_NEAR(hits / static_cast<double>(trials), 10.0 / 150.0, 0.006);
}

TEST_F(DropLootTest, HealthDropsTwicePerLevelWithACooldown) {
    player_->MaxHealth = 10;
    player_->Health = 4;  // first row: 14 in 250, three pickups
    int deaths = 0;
    while (MainGame::PickupDropCount == 0 && deaths < 100000) {
        MainGame::DropLoot(0, {0.0f, 0.0f});
        ++deaths;
    }
    ASSERT_EQ(MainGame::PickupDropCount, 1);
    // The drop starts the cool-down. DropLoot is called directly here, with no frame update to
    // count it down.
    EXPECT_EQ(MainGame::PickupDropCooldown, 5000);
    ASSERT_EQ(MainGame::Pickups.size(), 3u);
    for (const auto& p : MainGame::Pickups) EXPECT_TRUE(p->Kind == 2 || p->Kind == 3);
    EXPECT_EQ(log_.back(), log::LogHealthDrop3);

    // Nothing while the cool-down runs.
    for (int i = 0; i < 5000; ++i) MainGame::DropLoot(0, {0.0f, 0.0f});
    EXPECT_EQ(MainGame::PickupDropCount, 1);

    MainGame::PickupDropCooldown = 0;
    while (MainGame::PickupDropCount == 1 && deaths < 200000) {
        MainGame::DropLoot(0, {0.0f, 0.0f});
        ++deaths;
        // The second drop starts the cool-down again. Clearing it here and in the next loop leaves
        // the limit of two drops as the thing that stops a third.
        MainGame::PickupDropCooldown = 0;
    }
    EXPECT_EQ(MainGame::PickupDropCount, 2);
    for (int i = 0; i < 5000; ++i) {
        MainGame::PickupDropCooldown = 0;
        MainGame::DropLoot(0, {0.0f, 0.0f});
    }
    EXPECT_EQ(MainGame::PickupDropCount, 2);
    EXPECT_EQ(MainGame::Pickups.size(), 6u);
}

TEST_F(DropLootTest, FullHealthNeitherDropsNorLogs) {
    for (int i = 0; i < 2000; ++i) MainGame::DropLoot(0, {0.0f, 0.0f});
    EXPECT_EQ(MainGame::PickupDropCount, 0);
    EXPECT_TRUE(log_.empty());
}

TEST_F(DropLootTest, HealthChanceOfTheFirstRow) {
    player_->MaxHealth = 10;
    player_->Health = 4;
    int drops = 0;
    const int trials = 30000;
    for (int i = 0; i < trials; ++i) {
        MainGame::PickupDropCount = 0;
        MainGame::PickupDropCooldown = 0;
        MainGame::DropLoot(0, {0.0f, 0.0f});
        // The counter rises by one per drop, not per pickup, so three pickups from one death add
        // 1.
        drops += MainGame::PickupDropCount;
    }
    EXPECT_NEAR(drops / static_cast<double>(trials), 14.0 / 250.0, 0.006);
}

}  // namespace
}  // namespace game
