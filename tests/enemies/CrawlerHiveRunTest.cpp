// The game itself, headless and in this process: a new game from the title, then the crawler hive
// behind the hive deep. The crawler under the hanging rock drops on the player passing below and
// crawls on from where it lands, the hive drops a fresh crawler, the hatch lets one rise, the
// splasher leaps out of its pit, and the player's shots break a crawler up. Screenshots go to the
// test's folder for a look.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "combat/RapidShot.h"
#include "enemies/contact/BigCrawler.h"
#include "enemies/contact/LeapingSplasher.h"
#include "enemies/spawners/CrawlerHatch.h"
#include "enemies/spawners/CrawlerHive.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "shell/MainGame.h"

namespace game {
namespace {

constexpr int DoorToTheHive = 85;
constexpr float Cell = 64.0f;
constexpr float FloorRowTop = 12 * Cell;  // the player's top on the floor under the hanging rock
// Cells of the hive's map (tools/rooms/crawler_hive.py) where the player stands to watch.
constexpr int TrenchEdgeColumn = 31;     // on the floor at the hatch's trench
constexpr int ShortOfThePitColumn = 15;  // on the floor past the crawler's rock, short of the pit
constexpr int FloorRow = 12;

template <class T>
std::shared_ptr<T> FirstOf(const Level& level, bool (*pick)(const T&) = nullptr) {
    for (const auto& foe : level.Foes)
        if (auto t = std::dynamic_pointer_cast<T>(foe))
            if (!pick || pick(*t)) return t;
    return nullptr;
}

class CrawlerHiveRunTest : public test::InProcessRun {
protected:
    CrawlerHiveRunTest() : InProcessRun("enemies-crawler-hive") {}

    void StandAt(float x, float top = FloorRowTop) {
        Player& player = *MainGame::PlayerInstance;
        player.Position = {x, top};
        player.Velocity = {0.0f, 0.0f};
    }
    void StandOn(int column, int row) { StandAt(static_cast<float>(column) * Cell, static_cast<float>(row) * Cell); }
};

TEST_F(CrawlerHiveRunTest, CrawlersDropRiseAndBreakUpAndTheSplasherLeaps) {
    ASSERT_TRUE(StartNewGame(5, true));
    ASSERT_TRUE(EnterLevel("crawler_hive.tmx", DoorToTheHive));
    Player& player = *MainGame::PlayerInstance;
    Level& level = *MainGame::CurrentLevel;
    player.Invulnerable = 100000;  // he watches; the crawlers' shots and drops must not throw him about
    Steps(20);
    EXPECT_GT(DrawsOf(asset::AssetBigCrawlerSheet), 0);
    Screenshot("arrival");

    // Under the hanging rock: the crawler clinging there lets go, hangs, falls and lands.
    auto roof = FirstOf<BigCrawler>(level, [](const BigCrawler& c) { return c.SurfaceAngle != 0.0f; });
    ASSERT_TRUE(roof);
    StandAt(roof->Position.X - 40.0f);
    ASSERT_TRUE(StepUntil([&] { return roof->Dropping; }, 90));
    Steps(BigCrawler::HangUpdates + 8);
    EXPECT_GT(DrawsOf(asset::AssetBigCrawlerDropSheet), 0);
    Screenshot("falling");
    ASSERT_TRUE(StepUntil([&] { return !roof->Dropping; }, 200));
    EXPECT_FLOAT_EQ(roof->Position.Y, 13 * 64.0f - 32.0f);
    EXPECT_EQ(roof->Row, BigCrawler::CrawlState);

    // By the hive, its next wave due: a crawler falls from its mouth.
    auto hive = FirstOf<CrawlerHive>(level);
    ASSERT_TRUE(hive);
    StandAt(hive->Position.X - 300.0f);
    Steps(40);
    hive->IntervalTimer = static_cast<float>(hive->ReleaseInterval);
    const size_t before = level.Foes.size();
    ASSERT_TRUE(StepUntil([&] { return level.Foes.size() > before; }, 10));
    Steps(8);
    EXPECT_GT(DrawsOf(asset::AssetCrawlerHive), 0);
    Screenshot("hive");

    // By the hatch: a crawler rises through it and crawls off.
    auto hatch = FirstOf<CrawlerHatch>(level);
    ASSERT_TRUE(hatch);
    StandOn(TrenchEdgeColumn, FloorRow);
    Steps(40);
    hatch->IntervalTimer = static_cast<float>(hatch->ReleaseInterval);
    ASSERT_TRUE(StepUntil([&] { return hatch->ReleaseCountdown > 40; }, 60));
    EXPECT_GT(DrawsOf(asset::AssetCrawlerRising), 0);
    EXPECT_GT(DrawsOf(asset::AssetHatchMiddle), 0);
    Screenshot("hatch");
    const size_t risen = level.Foes.size();
    ASSERT_TRUE(StepUntil([&] { return level.Foes.size() > risen; }, 40));

    // The splasher leaps out of its pit on its beat.
    auto splasher = FirstOf<LeapingSplasher>(level);
    ASSERT_TRUE(splasher);
    StandOn(ShortOfThePitColumn, FloorRow);
    Steps(40);
    splasher->TickCount = splasher->LeapTick - 1;
    splasher->TickTimer = 490.0f;
    ASSERT_TRUE(StepUntil([&] { return splasher->Frame >= 1; }, 5));
    Steps(30);
    EXPECT_GT(DrawsOf(asset::AssetSplasherSheet), 0);
    Screenshot("splasher");

    // The crawler that dropped, shot until it breaks up, counts toward the kills. The others are taken
    // out first, so that no shot that misses it downs one of them.
    std::erase_if(level.Foes, [&](const std::shared_ptr<Enemy>& f) { return f != roof; });
    const int kills = MainGame::ProgressRecordInstance->CountAchievements7And8;
    StandAt(roof->Position.X - 300.0f);
    Steps(30);
    for (int shot = 0; shot < 40 && roof->Alive; ++shot) {
        MainGame::Projectiles.push_back(std::make_shared<RapidShot>(
            fw::Vector2(roof->Position.X - 80.0f, roof->Position.Y), fw::Vector2(16.0f, 0.0f), 0));
        Steps(8);
        if (roof->Health < 1 && roof->Frame == 4) Screenshot("breakup");
    }
    ASSERT_TRUE(StepUntil([&] { return !roof->Alive; }, 120));
    EXPECT_EQ(MainGame::ProgressRecordInstance->CountAchievements7And8, kills + 1);
    Screenshot("broken");
}

}  // namespace
}  // namespace game
