// The crawler hive and hatch on a fixture room: their wave timings, budgets, the foe-count caps and the
// camera window; and the leaping splasher's cycle, flight and contact.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "enemies/contact/BigCrawler.h"
#include "enemies/contact/LeapingSplasher.h"
#include "enemies/spawners/CrawlerHatch.h"
#include "enemies/spawners/CrawlerHive.h"
#include "names/CueNames.h"

namespace game::test {
namespace {

// Steps a spawner or splasher by hand, one Update per 16 ms of game time, and reads what it did
// from its public fields and the shared lists: foes in the level, particles and debris in
// MainGame. Timers are usually preloaded just short of firing, so a wave or leap starts in the
// first update and later events can be counted from there. The helpers here control how many foes
// the level holds, since that number alone can end a wave.
class CrawlerSpawnerTest : public FoeTest {
protected:
    // The updates (counted from 1) in which the spawner added a foe, over the given run; the level's
    // list is emptied after each so the caps never bite unless a test fills it.
    template <class Spawner>
    std::vector<int> ReleaseUpdates(Spawner& spawner, int updates, bool keepList = false) {
        std::vector<int> at;
        for (int i = 1; i <= updates; ++i) {
            const size_t before = level->Foes.size();
            spawner.Update(Time());
            // The update number goes in once per foe added, so two foes released in one update
            // would show as a repeated entry.
            for (size_t k = before; k < level->Foes.size(); ++k) at.push_back(i);
            if (!keepList) level->Foes.clear();
        }
        return at;
    }
    // Replaces the whole list with plain enemies, so crawlers released earlier are gone and the
    // count is exactly the one asked for.
    void FillFoes(size_t count) {
        level->Foes.clear();
        for (size_t i = 0; i < count; ++i) level->Foes.push_back(std::make_shared<Enemy>());
    }
};

// --- the hive ---

TEST_F(CrawlerSpawnerTest, AHiveWaveDropsItsCrawlersThirtyUpdatesApartAlreadyFalling) {
    CrawlerHive hive({1000.0f, 800.0f});
    // With the timer already at 6000, update 1 starts the wave and update 2 drops the first
    // crawler.
    hive.IntervalTimer = 6000.0f;
    // The list is kept here because the released crawlers are examined below.
    EXPECT_EQ(ReleaseUpdates(hive, 40, true), (std::vector<int>{2, 32}));
    EXPECT_FALSE(hive.Releasing);  // the wave ended in update 33
    // The timer counts again from update 34, so the 40 updates leave 7 steps of 16 ms, or 112 ms,
    // on it.
    EXPECT_FLOAT_EQ(hive.IntervalTimer, 16.0f * 7.0f);
    ASSERT_EQ(level->Foes.size(), 2u);
    // The list owns this crawler; the pointer must not be used after the later ReleaseUpdates
    // call, which clears the list.
    auto* crawler = dynamic_cast<BigCrawler*>(level->Foes[0].get());
    ASSERT_NE(crawler, nullptr);
    EXPECT_EQ(crawler->Position, fw::Vector2(1000.0f, 736.0f));
    EXPECT_EQ(crawler->Facing, -1);
    EXPECT_EQ(crawler->Velocity, fw::Vector2(1.5f, 0.0f));
    EXPECT_TRUE(crawler->Dropping);
    EXPECT_EQ(crawler->HangFrames, 0);
    EXPECT_EQ(crawler->Row, BigCrawler::AttackState);
    EXPECT_EQ(crawler->Frame, 1);
    EXPECT_LE(crawler->Depth, hive.Depth);
    EXPECT_GT(crawler->Depth, hive.Depth - 5.0f);
    EXPECT_EQ(hive.ReleasesLeft, 498);
    // The next wave starts 6000 ms after this one ended: 375 updates of 16 ms, then one more.
    const auto next = ReleaseUpdates(hive, 400);
    ASSERT_FALSE(next.empty());
    // Seven updates are already on the timer, so 368 more bring it to 6000; the 369th starts the
    // wave and the 370th drops the crawler.
    EXPECT_EQ(next[0], 375 - 7 + 2);
}

TEST_F(CrawlerSpawnerTest, AHiveWithOneCrawlerAWaveReleasesItOneUpdateAfterTheStart) {
    CrawlerHive hive({1000.0f, 800.0f});
    hive.ReleasesPerWave = 1;
    hive.IntervalTimer = 6000.0f;
    EXPECT_EQ(ReleaseUpdates(hive, 10), (std::vector<int>{2}));
}

TEST_F(CrawlerSpawnerTest, AHiveReleasesNothingWhileTheLevelHoldsMoreThanTwoHundredFoes) {
    for (size_t crowd : {size_t{200}, size_t{201}}) {
        CrawlerHive hive({1000.0f, 800.0f});
        hive.IntervalTimer = 6000.0f;
        FillFoes(crowd);
        hive.Update(Time());  // the wave starts
        hive.Update(Time());
        // Both cases end at 201 foes: 200 takes one more, 201 takes none. Only the two checks
        // below tell them apart.
        EXPECT_EQ(level->Foes.size(), 201u) << crowd;
        EXPECT_EQ(hive.Releasing, crowd == 200) << crowd;  // a crowded level ends the wave at once
        EXPECT_EQ(hive.ReleasesLeft, crowd == 200 ? 499 : 500) << crowd;
    }
}

TEST_F(CrawlerSpawnerTest, SpawnersFreezeOutsideTheCameraWindowAndResumeWhereTheyStopped) {
    const fw::Vector2 camera = MainGame::CameraInstance->Position;  // (960, 640)
    const struct {
        fw::Vector2 At;
        bool Works;
    } cases[] = {
        {camera + fw::Vector2(899.0f, 0.0f), true},   {camera + fw::Vector2(900.0f, 0.0f), false},
        {camera + fw::Vector2(-900.0f, 0.0f), false}, {camera + fw::Vector2(0.0f, 499.0f), true},
        {camera + fw::Vector2(0.0f, -500.0f), false}, {camera + fw::Vector2(0.0f, 500.0f), false},
    };
    // The limits themselves lie outside: a spawner works at 899 units across or 499 down from the
    // camera's centre, but not at 900 or 500.
    for (const auto& k : cases) {
        CrawlerHive hive(k.At);
        CrawlerHatch hatch(k.At);
        // Cleared per case, so that the count below is only this hatch's spark.
        MainGame::Particles.clear();
        hive.Update(Time());
        hatch.Update(Time());
        EXPECT_FLOAT_EQ(hive.IntervalTimer, k.Works ? 16.0f : 0.0f) << k.At.X << "," << k.At.Y;
        EXPECT_FLOAT_EQ(hatch.IntervalTimer, k.Works ? 16.0f : 0.0f) << k.At.X << "," << k.At.Y;
        EXPECT_FLOAT_EQ(hatch.FrameTimer, k.Works ? 16.0f : 0.0f);
        EXPECT_EQ(MainGame::Particles.size(), k.Works ? 1u : 0u);  // the hatch's spark
    }
    CrawlerHive hive(camera + fw::Vector2(1000.0f, 0.0f));
    hive.IntervalTimer = 3000.0f;
    for (int i = 0; i < 100; ++i) hive.Update(Time());
    EXPECT_FLOAT_EQ(hive.IntervalTimer, 3000.0f);
    // Moving the hive into the window adds one step to the 3000 it held, which shows that time
    // outside neither counts nor resets the timer.
    hive.Position = camera;
    hive.Update(Time());
    EXPECT_FLOAT_EQ(hive.IntervalTimer, 3016.0f);
}

TEST_F(CrawlerSpawnerTest, BudgetsRunOut) {
    CrawlerHive hive({1000.0f, 800.0f});
    hive.ReleaseInterval = 0;
    // Waves of two take about 33 updates each, so 500 crawlers need some 8250 of the 20000. The
    // list must be emptied as it goes, or the cap of 200 would stop the hive long before its
    // budget did.
    EXPECT_EQ(ReleaseUpdates(hive, 20000).size(), 500u);
    EXPECT_EQ(hive.ReleasesLeft, 0);
    CrawlerHatch hatch({1000.0f, 800.0f});
    hatch.ReleaseInterval = 0;
    const auto releases = ReleaseUpdates(hatch, 5000);
    EXPECT_EQ(releases.size(), 15u);  // five waves of three
    EXPECT_EQ(hatch.ReleasesLeft, 0);
    // No crawler is left half risen once the budget is spent.
    EXPECT_EQ(hatch.ReleaseCountdown, 0);
}

TEST_F(CrawlerSpawnerTest, SpawnersLetShotsThroughAndHurtNobody) {
    CrawlerHive hive({1000.0f, 800.0f});
    CrawlerHatch hatch({1000.0f, 800.0f});
    player->Health = 15;
    for (Enemy* spawner : std::initializer_list<Enemy*>{&hive, &hatch}) {
        auto shot = AddShot(spawner->Position, 5);
        spawner->TakeHit(*shot);
        EXPECT_TRUE(shot->Alive);
        EXPECT_EQ(spawner->Health, 10);
        spawner->TouchPlayer();
        EXPECT_EQ(player->Health, 15);
        EXPECT_TRUE(spawner->SkippedByMissiles());
    }
}

// --- the hatch ---

TEST_F(CrawlerSpawnerTest, AHatchWaveLetsEachCrawlerRiseSixtyFourUpdatesOneAfterAnother) {
    CrawlerHatch hatch({1000.0f, 800.0f});
    hatch.IntervalTimer = 6000.0f;
    int cues = 0;
    std::vector<int> at;
    for (int i = 1; i <= 220; ++i) {
        // Emptied before each update so that a cue still listed from an earlier one is not counted
        // twice.
        MainGame::RecentCueNames.clear();
        MainGame::RecentCueFrames.clear();
        const size_t before = level->Foes.size();
        hatch.Update(Time());
        for (const auto& c : MainGame::RecentCueNames) cues += c == cue::CueCrawlerRise ? 1 : 0;
        if (level->Foes.size() > before) {
            at.push_back(i);
            auto* crawler = dynamic_cast<BigCrawler*>(level->Foes.back().get());
            ASSERT_NE(crawler, nullptr);
            EXPECT_FLOAT_EQ(crawler->Position.Y, 768.0f);  // 32 above the strip's line
            // The strip reaches 96 to either side of its centre, and crawlers keep 32 clear of
            // both ends: x runs from 936 up to, but not including, 1064.
            EXPECT_GE(crawler->Position.X, 1000.0f - 96.0f + 32.0f);
            EXPECT_LT(crawler->Position.X, 1000.0f - 96.0f + 160.0f);
            EXPECT_EQ(crawler->Velocity, fw::Vector2(1.5f * static_cast<float>(crawler->Facing), 0.0f));
            EXPECT_EQ(crawler->Row, BigCrawler::CrawlState);
            EXPECT_FALSE(crawler->Dropping);
            EXPECT_EQ(hatch.ReleaseCountdown, 0);
        }
    }
    // The wave starts in update 1; each crawler is announced, rises 63 updates and comes out.
    EXPECT_EQ(at, (std::vector<int>{65, 130, 195}));
    // One cue per crawler, although each rise lasts many updates.
    EXPECT_EQ(cues, 3);
    EXPECT_FALSE(hatch.Releasing);
    EXPECT_EQ(hatch.ReleasesLeft, 12);
}

TEST_F(CrawlerSpawnerTest, ACrowdedLevelEndsAHatchWaveAfterTheCrawlerAlreadyRising) {
    // Over 300 foes the wave ends; 300 itself is no crowd, so a level of 299 takes two more.
    for (size_t crowd : {size_t{299}, size_t{301}}) {
        level->Foes.clear();
        CrawlerHatch hatch({1000.0f, 800.0f});
        hatch.IntervalTimer = 6000.0f;
        // The first update starts the wave and the second begins a rise, so the crowd arrives with
        // one crawler already on its way.
        hatch.Update(Time());
        hatch.Update(Time());
        ASSERT_EQ(hatch.ReleaseCountdown, 1);
        FillFoes(crowd);
        const auto at = ReleaseUpdates(hatch, 300, true);
        // From 299 the first crawler makes 300, which still allows a second; that makes 301 and
        // ends the wave. From 301 only the one already rising comes out.
        ASSERT_EQ(at.size(), crowd == 299 ? 2u : 1u) << crowd;
        // Update 65 of the wave, less the two run before counting began.
        EXPECT_EQ(at[0], 63);
        EXPECT_FALSE(hatch.Releasing);
    }
}

TEST_F(CrawlerSpawnerTest, AHatchGlowsWithOneGreenSparkAnUpdateAndStepsItsStrip) {
    CrawlerHatch hatch({1000.0f, 800.0f});
    for (int i = 0; i < 30; ++i) hatch.Update(Time());
    ASSERT_EQ(MainGame::Particles.size(), 30u);
    for (const auto& spark : MainGame::Particles) {
        EXPECT_GE(spark->Position.X, 904.0f);
        EXPECT_LT(spark->Position.X, 1096.0f);
        // Still at the birth height, 4 above the hatch's line, because nothing here updates the
        // particles themselves.
        EXPECT_FLOAT_EQ(spark->Position.Y, 796.0f);
        EXPECT_EQ(spark->Tint.G, 255);
        EXPECT_EQ(spark->Tint.R, 0);
        // The small margin lets a speed of exactly -0.5 pass the strict comparison.
        EXPECT_LT(spark->Velocity.Y, -0.5f + 0.0001f);
        EXPECT_GT(spark->Velocity.Y, -1.5f);
    }
    // 30 updates of 16 ms: a step every seven updates (112 ms), four steps, back to frame 0.
    EXPECT_EQ(hatch.Frame, 0);
}

// --- the leaping splasher ---

class SplasherTest : public FoeTest {};

TEST_F(SplasherTest, LeapsOncePerElevenTicksAtItsLeapTickOrNever) {
    const struct {
        int LeapTick;
        int Leaps;
    } cases[] = {{0, 0}, {1, 2}, {2, 2}, {11, 2}, {12, 0}};
    // Leaps can fall on ticks 1 to 11, so 0 and 12 match none. With leap tick 11 the second leap
    // begins in update 704, the very last of the loop, so a shorter run would miss it.
    for (const auto& k : cases) {
        LeapingSplasher splasher({600.0f, 900.0f});
        splasher.LeapTick = k.LeapTick;
        int leaps = 0;
        // Two cycles: 22 ticks of 32 updates (512 ms) each.
        for (int i = 0; i < 22 * 32; ++i) {
            const int before = splasher.Frame;
            splasher.Update(Time());
            // A leap is counted where the frame goes from hidden (-1) to 1; the later frames of
            // the same leap do not count again.
            if (before < 0 && splasher.Frame == 1) ++leaps;
        }
        EXPECT_EQ(leaps, k.Leaps) << k.LeapTick;
    }
}

TEST_F(SplasherTest, ALeapClimbsAboutTwoHundredFortyAndEndsBackHiddenWithTwoSplashes) {
    LeapingSplasher splasher({600.0f, 900.0f});
    // One more step of 16 ms completes the tick, and the count of 1 makes it tick 2.
    splasher.TickTimer = 500.0f;
    splasher.TickCount = 1;
    splasher.Update(Time());  // tick 2: the leap
    ASSERT_EQ(splasher.Frame, 1);
    EXPECT_EQ(MainGame::Debris.size(), 12u);
    // Y grows downwards, so the highest point of the leap is the smallest value seen.
    float top = splasher.Position.Y;
    int updates = 0;
    // The bound of 200 ends the loop even if the splasher failed to come down; the range checks on
    // updates would then fail.
    while (splasher.Frame >= 0 && updates < 200) {
        splasher.Update(Time());
        top = std::min(top, splasher.Position.Y);
        ++updates;
        if (splasher.Frame >= 0) {
            EXPECT_GE(splasher.Frame, 1);
            EXPECT_LE(splasher.Frame, LeapingSplasher::LastFrame);
        }
    }
    EXPECT_GE(900.0f - top, 230.0f);
    EXPECT_LE(900.0f - top, 250.0f);
    EXPECT_GE(updates, 75);
    EXPECT_LE(updates, 85);
    // It ends exactly on its starting line and at rest, not wherever the last step of the fall
    // would have left it.
    EXPECT_FLOAT_EQ(splasher.Position.Y, 900.0f);
    EXPECT_FLOAT_EQ(splasher.Velocity.Y, 0.0f);
    // Twelve pieces on leaving and twelve more on falling back.
    EXPECT_EQ(MainGame::Debris.size(), 24u);
}

TEST_F(SplasherTest, HurtsOnContactEvenHiddenAndCannotBeHit) {
    LeapingSplasher splasher({600.0f, 900.0f});
    ASSERT_EQ(splasher.Frame, -1);
    player->Health = 15;
    splasher.TouchPlayer();
    // Contact costs 2 health even though frame -1 means it is hidden.
    EXPECT_EQ(player->Health, 13);
    auto shot = AddShot(splasher.Position, 5);
    splasher.TakeHit(*shot);
    // The shot survives and health stays at 10, so shots pass through it.
    EXPECT_TRUE(shot->Alive);
    EXPECT_EQ(splasher.Health, 10);
    EXPECT_TRUE(splasher.RunsOffView());
}

}  // namespace
}  // namespace game::test
