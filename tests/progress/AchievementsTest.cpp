/*
 * Runs the achievement rules against the shared state that Check reads and writes: the progress
 * record, the player and the signed-in gamer held by MainGame. The fixture builds all three anew
 * before a test, the gamer on a file in a temporary folder. A test prepares the record or player,
 * calls Check with an achievement number, then looks at two results: the flag inside Achievements
 * and the award stored with the gamer. Setup has to come before Check, because Check judges the
 * values it finds at that moment.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "fw/SignedInGamer.h"
#include "names/AcquiredItem.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"
#include "shell/MainGame.h"

namespace {

using game::Achievement;
using game::Achievements;
using game::AcquiredItem;
using game::MainGame;

// GoogleTest builds a new fixture object for each test, so the unlock flags in a_ don't carry
// over. The MainGame members are static and would, which is why SetUp replaces them.
class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so two tests of this fixture don't share an
        // awards file.
        dir_ = std::filesystem::temp_directory_path() /
               ("shell-achievements-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown can leave its folder behind; its awards would otherwise
        // be there when the next run starts.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        MainGame::Gamer = std::make_shared<fw::SignedInGamer>((dir_ / "awards.txt").string());
        MainGame::ProgressRecordInstance = std::make_shared<game::ProgressRecord>();
        MainGame::PlayerInstance = std::make_shared<game::Player>();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    game::ProgressRecord& Progress() { return *MainGame::ProgressRecordInstance; }
    // Asks the gamer, not a_, so a test notices when an unlock flag is set but the award isn't
    // passed on.
    bool Reported(int n) { return MainGame::Gamer->IsAwarded(Achievements::IdOf(n)); }
    // Comparing the total catches an extra award that a test didn't name.
    size_t ReportCount() { return MainGame::Gamer->Awarded().size(); }

    std::filesystem::path dir_;
    Achievements a_;
};

TEST_F(AchievementsTest, CountedAchievementUnlocksOnItsGoalAndStopsCounting) {
    // 99 calls leave the counter one short of the goal of 100; the single call after them reaches
    // it.
    for (int i = 0; i < 99; ++i) a_.Check(Achievement::Talked100Times);
    EXPECT_FALSE(a_.IsUnlocked(Achievement::Talked100Times));
    a_.Check(Achievement::Talked100Times);
    EXPECT_TRUE(a_.IsUnlocked(Achievement::Talked100Times));
    EXPECT_TRUE(Reported(Achievement::Talked100Times));
    // If calls still counted after the unlock, the counter would end at 110 instead of 100.
    for (int i = 0; i < 10; ++i) a_.Check(Achievement::Talked100Times);
    EXPECT_EQ(Progress().CountAchievement5, 100);
    EXPECT_EQ(ReportCount(), 1u);
}

TEST_F(AchievementsTest, SharedCounterUnlocksTheFirstThenTheSecond) {
    // Both goals share CountAchievements7And8, and the test passes the first goal's number
    // throughout. 1000 calls unlock the first, 3999 more make 4999, the next makes 5000 and
    // unlocks the second. One further call must leave the counter at 5000.
    for (int i = 0; i < 1000; ++i) a_.Check(Achievement::Destroyed1000BigCrawlers);
    EXPECT_TRUE(a_.IsUnlocked(Achievement::Destroyed1000BigCrawlers));
    EXPECT_FALSE(a_.IsUnlocked(Achievement::Destroyed5000BigCrawlers));
    for (int i = 0; i < 3999; ++i) a_.Check(Achievement::Destroyed1000BigCrawlers);
    EXPECT_FALSE(a_.IsUnlocked(Achievement::Destroyed5000BigCrawlers));
    a_.Check(Achievement::Destroyed1000BigCrawlers);
    EXPECT_TRUE(a_.IsUnlocked(Achievement::Destroyed5000BigCrawlers));
    EXPECT_TRUE(Reported(Achievement::Destroyed5000BigCrawlers));
    a_.Check(Achievement::Destroyed1000BigCrawlers);
    EXPECT_EQ(Progress().CountAchievements7And8, 5000);
}

TEST_F(AchievementsTest, NumbersWithoutAConditionOfTheirOwnDoNothing) {
    // The three named achievements are unlocked through a partner's number, as the 5000 goal is in
    // the test above. The other values lie outside the valid range of 1 to Count and must be
    // ignored, not used as an index.
    for (int n : {0, int{Achievement::Destroyed5000BigCrawlers}, int{Achievement::Destroyed5000Gunners},
                  int{Achievement::BossBeatenAtFullHealth}, Achievements::Count + 1, -3})
        a_.Check(n);
    // Looks at the whole flag list, so a flag set for the wrong achievement shows too.
    for (bool u : a_.Unlocked) EXPECT_FALSE(u);
    EXPECT_EQ(ReportCount(), 0u);
}

TEST_F(AchievementsTest, BossDefeatUnlocksFullHealthEvenWhenAlreadyUnlocked) {
    // Health 10 against 12 at the level's start means damage was taken, so the first Check unlocks
    // the defeat alone. With both at 10 the second Check adds the full-health achievement, though
    // the defeat itself was unlocked before.
    MainGame::PlayerInstance->Health = 10;
    Progress().HealthAtLevelStart = 12;
    a_.Check(Achievement::BurrowingWyrmDefeated);
    EXPECT_TRUE(a_.IsUnlocked(Achievement::BurrowingWyrmDefeated));
    EXPECT_FALSE(a_.IsUnlocked(Achievement::BossBeatenAtFullHealth));
    Progress().HealthAtLevelStart = 10;
    a_.Check(Achievement::BurrowingWyrmDefeated);
    EXPECT_TRUE(a_.IsUnlocked(Achievement::BossBeatenAtFullHealth));
    // The defeat was checked twice but counts once: one award for it and one for full health.
    EXPECT_EQ(ReportCount(), 2u);
}

TEST_F(AchievementsTest, ConditionTable) {
    struct Case {
        const char* Name;
        int Number;
        // Changes just the fields its case is about; the rest keeps the defaults of a new record
        // and player.
        std::function<void(game::ProgressRecord&, game::Player&)> Setup;
        bool Unlocks;
    } cases[] = {
        {"money below", Achievement::Collected5000Coins, [](auto& p, auto&) { p.MoneyCollected = 4999; }, false},
        {"money", Achievement::Collected5000Coins, [](auto& p, auto&) { p.MoneyCollected = 5000; }, true},
        {"songs missing one", Achievement::FoundEverySong,
         [](auto& p, auto&) {
             // The bound is exclusive and leaves out LastSong, so a single missing song must keep
             // the achievement locked. The next case includes it.
             for (int i = AcquiredItem::FirstSong; i < AcquiredItem::LastSong; ++i) p.AcquiredItems.push_back(i);
         },
         false},
        {"all songs", Achievement::FoundEverySong,
         [](auto& p, auto&) {
             for (int i = AcquiredItem::FirstSong; i <= AcquiredItem::LastSong; ++i) p.AcquiredItems.push_back(i);
         },
         true},
        {"weapons without the cluster gun", Achievement::OwnedEveryShopGun,
         [](auto& p, auto&) {
             // ClusterGun is absent and the achievement still unlocks, so that gun isn't required.
             p.AcquiredItems = {AcquiredItem::ChargeGun,       AcquiredItem::ScatterGun, AcquiredItem::BombGun,
                                AcquiredItem::AutoGun,         AcquiredItem::SpreadGun,  AcquiredItem::BeamGun,
                                AcquiredItem::GrenadeLauncher, AcquiredItem::MissileGun, AcquiredItem::TripleShotGun};
         },
         true},
        {"weapons without the triple shot", Achievement::OwnedEveryShopGun,
         [](auto& p, auto&) {
             // Again nine guns, with ClusterGun in place of TripleShotGun. A rule that merely
             // counted guns would pass this list; the expected refusal shows that particular guns
             // are needed.
             p.AcquiredItems = {AcquiredItem::ChargeGun,       AcquiredItem::ScatterGun, AcquiredItem::BombGun,
                                AcquiredItem::AutoGun,         AcquiredItem::SpreadGun,  AcquiredItem::BeamGun,
                                AcquiredItem::GrenadeLauncher, AcquiredItem::MissileGun, AcquiredItem::ClusterGun};
         },
         false},
        {"one day two hours", Achievement::FinishedWithinTwoHours,
         [](auto& p, auto&) {
             p.PlayDays = 1;
             p.PlayHours = 2;
         },
         true},
        {"three hours", Achievement::FinishedWithinTwoHours, [](auto& p, auto&) { p.PlayHours = 3; }, false},
        {"lives option on", Achievement::FinishedWithoutLosingALife, [](auto&, auto&) {}, false},
        {"lives option off", Achievement::FinishedWithoutLosingALife,
         [](auto&, auto&) { MainGame::MenuOptionFlag = false; }, true},
        {"notes 40", Achievement::Collected40Notes, [](auto& p, auto&) { p.CollectedNotes.assign(40, 1); }, true},
        {"notes 79", Achievement::Collected80Notes, [](auto& p, auto&) { p.CollectedNotes.assign(79, 1); }, false},
        {"few respawns", Achievement::FinishedWithFewRespawns, [](auto& p, auto&) { p.CountAchievement11 = 9; }, true},
        {"many respawns", Achievement::FinishedWithFewRespawns, [](auto& p, auto&) { p.CountAchievement11 = 10; },
         false},
        {"health 25", Achievement::Health25, [](auto&, auto& pl) { pl.MaxHealth = 25; }, true},
        {"energy 49", Achievement::Energy50, [](auto&, auto& pl) { pl.MaxEnergy = 49; }, false},
        {"bombs 10", Achievement::Throwables10, [](auto&, auto& pl) { pl.MaxThrowables = 10; }, true},
        {"unconditional", Achievement::FellInTheDeadlyPool, [](auto&, auto&) {}, true},
    };
    for (const Case& c : cases) {
        MainGame::ResetSharedState();  // each case starts afresh, as a test of its own would
        // The folder name is the same for every case, since it comes from the test's name; SetUp
        // empties it, so awards from the case before don't count here.
        SetUp();
        // A local object is used because a_ lives for the whole test and would keep flags from
        // earlier cases.
        Achievements a;
        c.Setup(Progress(), *MainGame::PlayerInstance);
        a.Check(c.Number);
        EXPECT_EQ(a.IsUnlocked(c.Number), c.Unlocks) << c.Name;
        EXPECT_EQ(Reported(c.Number), c.Unlocks) << c.Name;
        // GoogleTest calls TearDown once more after the test body; remove_all on a folder that is
        // already gone is not an error.
        TearDown();
    }
}

// A set drops duplicates, so two achievements with the same id would make it smaller than Count.
// Numbers start at 1, which leaves 0 without an achievement.
TEST(AchievementIdsTest, EveryAchievementHasItsOwnId) {
    std::set<std::string> ids;
    for (int n = 1; n <= Achievements::Count; ++n) ids.insert(Achievements::IdOf(n));
    EXPECT_EQ(ids.size(), static_cast<size_t>(Achievements::Count));
    EXPECT_STREQ(Achievements::IdOf(0), "");
}

}  // namespace
