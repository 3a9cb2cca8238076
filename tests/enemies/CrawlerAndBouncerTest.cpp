// The wall crawler and the diagonal bouncer on fixture grids: the crawler round a lone block, into
// inner corners, over cell kinds that block but do not count as open, and at the grid's edge; the
// bouncer off cells, corners and barriers; and both kinds' quiet deaths.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "enemies/contact/DiagonalBouncer.h"
#include "enemies/contact/WallCrawler.h"
#include "level/CollisionValues.h"
#include "objects/structures/ExtendingBarrier.h"

namespace game::test {
namespace {

using CrawlerTest = FoeTest;

TEST_F(CrawlerTest, CirclesALoneBlockWithFourOuterCornerTurnsPerLap) {
    Cell(10, 15, collision::Solid);
    WallCrawler crawler({992.0f, 608.0f});  // on top of the block
    ASSERT_EQ(crawler.CrawlDirection, WallCrawler::FloorSide);
    EXPECT_EQ(crawler.Velocity, fw::Vector2(2.0f, 0.0f));
    std::vector<int> sides;
    std::vector<int> turnedAt;
    for (int i = 1; i <= 400 && sides.size() < 5; ++i) {
        const int before = crawler.CrawlDirection;
        crawler.Update(Time());
        if (crawler.CrawlDirection != before) {
            sides.push_back(crawler.CrawlDirection);
            turnedAt.push_back(i);
            EXPECT_EQ(crawler.TurnCooldown, WallCrawler::CornerRestFrames);
        }
    }
    const std::vector<int> lap = {WallCrawler::LeftSide, WallCrawler::CeilingSide, WallCrawler::RightSide,
                                  WallCrawler::FloorSide, WallCrawler::LeftSide};
    EXPECT_EQ(sides, lap);
    ASSERT_EQ(turnedAt.size(), 5u);
    EXPECT_EQ(turnedAt[0], 32);  // its trailing edge clears the block's right end at x 1056
    // Each face from corner to corner is the block's side plus the crawler's body, 128 units: 64
    // frames going down, one more going left or up, where the probe's cell changes a step later and
    // leaves the crawler 2 units off the face, which the top face then makes up.
    const std::vector<int> faces = {64, 65, 65, 65};
    for (size_t k = 1; k < turnedAt.size(); ++k)
        EXPECT_EQ(turnedAt[k] - turnedAt[k - 1], faces[k - 1]) << k << " at " << turnedAt[k];
}

TEST_F(CrawlerTest, InnerCornersTurnItUpOrDownTheWall) {
    const struct {
        fw::Vector2 Start;
        fw::Vector2 Velocity;  // set after the attachment
        int Side;
        fw::Vector2 TurnedVelocity;
        float WallX;
    } cases[] = {
        // along the floor to the right into a wall: climbs it
        {{1216.0f, 736.0f}, {2.0f, 0.0f}, WallCrawler::RightSide, {0.0f, -2.0f}, 1248.0f},
        // along the ceiling to the left into a wall: goes down it
        {{1056.0f, 352.0f}, {-2.0f, 0.0f}, WallCrawler::LeftSide, {0.0f, 2.0f}, 864.0f},
    };
    for (int c = 10; c < 26; ++c) {
        Cell(12, c, collision::Solid);  // floor
        Cell(4, c, collision::Solid);   // ceiling
    }
    for (int r = 5; r < 12; ++r) {
        Cell(r, 20, collision::Solid);
        Cell(r, 12, collision::Solid);
    }
    for (const auto& k : cases) {
        WallCrawler crawler(k.Start);
        crawler.Velocity = k.Velocity;
        for (int i = 0; i < 200 && crawler.CrawlDirection != k.Side; ++i) crawler.Update(Time());
        EXPECT_EQ(crawler.CrawlDirection, k.Side);
        EXPECT_EQ(crawler.Velocity, k.TurnedVelocity);
        EXPECT_FLOAT_EQ(crawler.Position.X, k.WallX);
    }
}

TEST_F(CrawlerTest, OnlyAnEmptyCellBeyondTheEdgeIsAnOuterCorner) {
    const struct {
        int Beyond;
        bool Wraps;
    } cases[] = {{collision::Empty, true},
                 {collision::OneWay, false},
                 {collision::FoeWall, false},
                 {collision::RegularFoeWall, false},
                 {collision::Ladder, false}};
    for (const auto& k : cases) {
        level->Collision = CollisionGrid(Rows, Columns);
        Cell(10, 15, collision::Solid);
        Cell(10, 16, k.Beyond);
        WallCrawler crawler({992.0f, 608.0f});
        for (int i = 0; i < 32; ++i) crawler.Update(Time());
        EXPECT_EQ(crawler.CrawlDirection == WallCrawler::LeftSide, k.Wraps) << k.Beyond;
    }
}

TEST_F(CrawlerTest, ReadFromAFileWithoutVelocityItNeverMovesButPlacedAtTheGridEdgeItCrawlsOff) {
    Cell(10, 15, collision::Solid);
    WallCrawler still({0.0f, 0.0f});  // how the catalogue builds it; the reader then moves it
    still.Position = still.SpawnPosition = {992.0f, 608.0f};
    for (int i = 0; i < 100; ++i) still.Update(Time());
    EXPECT_EQ(still.Position, fw::Vector2(992.0f, 608.0f));
    EXPECT_EQ(still.CrawlDirection, WallCrawler::Unattached);

    // Under a block in the top row: the cell above the grid reads open, so it wraps up past the
    // block's end and climbs out of the grid without reading outside it.
    level->Collision = CollisionGrid(Rows, Columns);
    Cell(0, 15, collision::Solid);
    WallCrawler crawler({992.0f, 96.0f});
    ASSERT_EQ(crawler.CrawlDirection, WallCrawler::CeilingSide);
    for (int i = 0; i < 32; ++i) crawler.Update(Time());
    EXPECT_EQ(crawler.CrawlDirection, WallCrawler::LeftSide);
    EXPECT_EQ(crawler.Velocity, fw::Vector2(0.0f, -2.0f));
    for (int i = 0; i < 300; ++i) crawler.Update(Time());
    EXPECT_TRUE(crawler.Alive);
}

using BouncerTest = FoeTest;

TEST_F(BouncerTest, FliesDiagonallyAndReversesTheAxisItStrikes) {
    const struct {
        fw::Vector2 Start;
        std::vector<std::pair<int, int>> Cells;
        fw::Vector2 After;
        fw::Vector2 Velocity;
    } cases[] = {
        {{1000.0f, 500.0f}, {}, {1002.0f, 498.0f}, {2.0f, -2.0f}},
        {{1000.0f, 481.0f}, {{6, 15}}, {1002.0f, 480.0f}, {2.0f, 2.0f}},          // ceiling
        {{991.0f, 520.0f}, {{8, 16}}, {992.0f, 518.0f}, {-2.0f, -2.0f}},          // wall
        {{991.0f, 481.0f}, {{6, 15}, {7, 16}}, {992.0f, 480.0f}, {-2.0f, 2.0f}},  // corner: both
    };
    for (const auto& k : cases) {
        level->Collision = CollisionGrid(Rows, Columns);
        for (const auto& [r, c] : k.Cells) Cell(r, c, collision::Solid);
        DiagonalBouncer bouncer(k.Start);
        bouncer.Update(Time());
        EXPECT_EQ(bouncer.Position, k.After) << k.Start.X << "," << k.Start.Y;
        EXPECT_EQ(bouncer.Velocity, k.Velocity) << k.Start.X << "," << k.Start.Y;
    }
}

TEST_F(BouncerTest, BouncesOffBarriersAndInPlaceBetweenTwoWalls) {
    auto barrier = std::make_shared<ExtendingBarrier>(fw::Vector2(1040.0f, 400.0f), 0, 0);
    barrier->Size = {32.0f, 192.0f};
    level->Objects.push_back(barrier);
    DiagonalBouncer bouncer({1007.0f, 500.0f});
    bouncer.Update(Time());
    EXPECT_EQ(bouncer.Position, fw::Vector2(1008.0f, 498.0f));
    EXPECT_EQ(bouncer.Velocity, fw::Vector2(-2.0f, -2.0f));

    level->Objects.clear();
    Cell(7, 14, collision::Solid);
    Cell(7, 16, collision::Solid);
    DiagonalBouncer stuck({992.0f, 480.0f});
    stuck.Velocity.Y = 0.0f;
    for (int i = 0; i < 6; ++i) {
        const float before = stuck.Velocity.X;
        stuck.Update(Time());
        EXPECT_FLOAT_EQ(stuck.Position.X, 992.0f);
        EXPECT_FLOAT_EQ(stuck.Velocity.X, -before);
    }
}

TEST_F(BouncerTest, BothKindsDieOnceWithoutLootOrFragments) {
    WallCrawler crawler({992.0f, 608.0f});
    DiagonalBouncer bouncer({1000.0f, 500.0f});
    for (Enemy* foe : {static_cast<Enemy*>(&crawler), static_cast<Enemy*>(&bouncer)}) {
        auto shot = AddShot(foe->Position, 30);
        foe->TakeHit(*shot);
        EXPECT_FALSE(shot->Alive);
        EXPECT_EQ(foe->Health, 0);
        foe->Update(Time());
        EXPECT_FALSE(foe->Alive);
        foe->Die();
    }
    EXPECT_EQ(MainGame::TimedEffects.size(), 2u);
    EXPECT_TRUE(MainGame::Debris.empty());
    EXPECT_TRUE(MainGame::Pickups.empty());
}

}  // namespace
}  // namespace game::test
