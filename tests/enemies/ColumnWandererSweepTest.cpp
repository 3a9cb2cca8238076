// The cell column, the wanderer and the rail hammer on a fixture grid.
#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/FoeBullet.h"
#include "enemies/contact/SwayingColumn.h"
#include "enemies/contact/SweepHazard.h"
#include "enemies/contact/WanderingDrone.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"

namespace game::test {
namespace {

// Checks a column of stacked cells, a drifting drone and a hammer on a rail by updating or
// shooting them and reading back their fields and the shared MainGame lists. The counter here
// tells the bullets thrown by bursting cells from other projectiles by their exact type, and the
// column tests rely on it. Those tests build their column through a helper that fixes which cell
// is the core, then aim shots by height to pick the cell that is struck. The drone and hammer
// tests mostly set timers and speeds by hand, so that one behaviour can be seen without the
// others.
size_t BurstShots() {
    size_t n = 0;
    for (const auto& s : MainGame::Projectiles)
        if (typeid(*s) == typeid(FoeBullet)) ++n;
    return n;
}

class ColumnTest : public FoeTest {
protected:
    // A column of five plain cells centred at (640, 500): cells from y 360 down, 56 each.
    std::shared_ptr<SwayingColumn> Column(int core = -1) {
        // Five cells of 56 make 280, so the column reaches 140 either way from its centre, from y
        // 360 to y 640.
        auto c = std::make_shared<SwayingColumn>(fw::Vector2(640.0f, 500.0f));
        // Core marks are wiped first so that the column has exactly the core the test asked for,
        // or none with the default of -1.
        for (auto& cell : c->Cells) cell.IsCore = false;
        if (core >= 0) c->Cells[static_cast<size_t>(core)].IsCore = true;
        level->Foes.push_back(c);
        return c;
    }
    // Kills the cell at the given slot with shots of 20 damage.
    static void Shoot(SwayingColumn& column, float y) {
        // A plain cell has 20 health, so one such shot finishes it. The x always matches the
        // column, which leaves y alone to decide the cell.
        auto shot = AddShot({column.Position.X, y}, 20);
        column.TakeHit(*shot);
        EXPECT_FALSE(shot->Alive);
    }
};

// With the column's own speed at 0, the half unit gained in x comes from the sway alone. The top
// cell moves one unit a step, from 1 after the first to 8 after seven more, where its direction
// turns.
TEST_F(ColumnTest, SwayStepsOffsetsAndCreepsTowardTheTopCellsSide) {
    auto column = Column();
    column->Velocity = {0.0f, 0.0f};
    const float x = column->Position.X;
    column->Update(Time(141));  // one sway step; no ground here, so it also falls
    const int expected[] = {1, 7, -1, -7, 1};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(column->Cells[i].Offset, expected[i]) << i;
    EXPECT_FLOAT_EQ(column->Position.X, x + 0.5f);
    for (int s = 0; s < 7; ++s) column->Update(Time(141));
    EXPECT_EQ(column->Cells[0].Offset, 8);
    EXPECT_EQ(column->Cells[0].Direction, -1);
}

// The shot at y 594 falls in the fifth cell, which starts at 584. Four cells of 56 remain, so the
// height becomes 224, and the core still being at index 0 shows that the order was kept.
TEST_F(ColumnTest, ShotDamagesTheCellItStrikesAndAnOrdinaryCellBurstsAlone) {
    auto column = Column(0);
    Shoot(*column, 360.0f + 4 * 56 + 10);  // the bottom cell
    ASSERT_EQ(column->Cells.size(), 4u);
    EXPECT_FLOAT_EQ(column->Size.Y, 224.0f);
    EXPECT_TRUE(column->Cells[0].IsCore);  // the others keep their order
    EXPECT_EQ(BurstShots(), 2u);
    EXPECT_EQ(MainGame::Debris.size(), 10u);
    EXPECT_TRUE(column->Alive);
    for (const auto& s : MainGame::Projectiles)
        if (typeid(*s) == typeid(FoeBullet)) {
            EXPECT_EQ(s->Damage, 10);
        }

    // A hit that leaves the cell standing shows its hit frame until the next sway step.
    Shoot(*column, 500.0f - 112.0f + 1.0f);
    EXPECT_EQ(column->Cells[0].Frame, 2);
}

// The column ends at y 640 and the shot arrives at 641. It is still used up, but no cell may lose
// health.
TEST_F(ColumnTest, ShotBelowTheLastCellEndsButHurtsNothing) {
    auto column = Column();
    Shoot(*column, 500.0f + 141.0f);
    EXPECT_EQ(column->Cells.size(), 5u);
    for (const auto& cell : column->Cells) EXPECT_EQ(cell.Health, 20);
}

// Destroying the core sets off two bullets for each cell still present, so a full column gives 10
// and one that has lost two cells gives 6.
TEST_F(ColumnTest, CoreBurstsEveryRemainingSlotAndEndsTheColumn) {
    const struct {
        int Core;
        int ShotsBefore;  // ordinary cells removed first, from the bottom
        size_t Slots;
    } cases[] = {{0, 0, 5}, {0, 2, 3}};
    for (const auto& k : cases) {
        ClearLiveLists();
        auto column = Column(k.Core);
        for (int i = 0; i < k.ShotsBefore; ++i) {
            // The bottom edge is worked out again for each shot because the column gets shorter
            // with every cell lost.
            const float bottom = column->Position.Y + column->Size.Y / 2.0f;
            Shoot(*column, bottom - 10.0f);
        }
        // Drops the bullets from the cells shot beforehand, leaving only those of the final burst
        // to be counted.
        MainGame::Projectiles.clear();
        const float top = column->Position.Y - column->Size.Y / 2.0f;
        Shoot(*column, top + 10.0f);
        EXPECT_FALSE(column->Alive);
        EXPECT_EQ(BurstShots(), 2 * k.Slots);
        EXPECT_TRUE(MainGame::Pickups.empty());
    }
}

TEST_F(ColumnTest, PreviewDrawsFiveCellsStepsApartInDepth) {
    auto column = Column();
    column->Depth = 70.5f;
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    column->DrawPreview(batch, {300.0f, 300.0f});
    batch.End();
    ASSERT_EQ(batch.Recorded().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(batch.Recorded()[i].Depth, 70.5f - 0.1f * static_cast<float>(i), 1e-4f);
        // The stack is centred on the given point, so the first cell is drawn 140 above it, at y
        // 160.
        EXPECT_FLOAT_EQ(batch.Recorded()[i].Position.Y, 300.0f + 56.0f * static_cast<float>(i) - 140.0f);
    }
}

// The stack's top is at y 640, and a column 140 deep below its centre comes to rest at 500. The
// cells underneath are one-way as well and must not become a lower resting place.
TEST_F(ColumnTest, LandsOnlyOnTheTopOfAOneWayStack) {
    for (int r = 10; r < 13; ++r) Cell(r, 10, collision::OneWay);
    auto column = Column();
    column->Velocity.X = 0.0f;
    column->Position = {672.0f, 300.0f};
    // The spawn point moves along with the column, so anything measured from it fits the new
    // place.
    column->SpawnPosition = column->Position;
    for (int u = 0; u < 120; ++u) column->Update(Time());
    EXPECT_NEAR(column->Position.Y, 640.0f - 140.0f, 0.5f);
}

using WandererTest = FoeTest;

TEST_F(WandererTest, OneHitKillsAndAHitOnTheDeadLetsTheShotFlyOn) {
    WanderingDrone drone({960.0f, 640.0f});
    auto shot = AddShot(drone.Position, 1);
    drone.TakeHit(*shot);
    EXPECT_EQ(drone.Health, 0);
    EXPECT_FALSE(shot->Alive);
    auto second = AddShot(drone.Position, 1);
    drone.TakeHit(*second);
    EXPECT_TRUE(second->Alive);
    drone.Update(Time());
    EXPECT_FALSE(drone.Alive);
    EXPECT_EQ(MainGame::Debris.size(), 7u);
    EXPECT_TRUE(MainGame::Pickups.empty());
}

// Speed grows by 0.05 per axis and update, so the limit of 2 takes about 40 updates and the 81
// made here go well beyond it.
TEST_F(WandererTest, SteersGentlyAndNeverPassesTwoUnitsPerUpdate) {
    WanderingDrone drone({960.0f, 640.0f});
    drone.Velocity = {0.0f, 0.0f};
    // At no more than 2 units an update the drone covers at most 162 units on an axis, so it
    // cannot arrive and pick another target. The timer of 100 likewise outlasts the test.
    drone.Target = drone.Position + fw::Vector2(1000.0f, -1000.0f);
    drone.MoveTimer = 100;
    drone.Update(Time());
    EXPECT_FLOAT_EQ(drone.Velocity.X, 0.05f);
    EXPECT_FLOAT_EQ(drone.Velocity.Y, -0.05f);
    for (int u = 0; u < 80; ++u) drone.Update(Time());
    EXPECT_FLOAT_EQ(drone.Velocity.X, 2.0f);
    EXPECT_FLOAT_EQ(drone.Velocity.Y, -2.0f);
}

// The drone must end 32 units from the wall's face at 1024, its speed reversed to the full 2
// whatever it was before. The old target lay beyond the wall, so a new one has to be chosen.
TEST_F(WandererTest, BumpingAWallToItsRightSendsItBackAtTwo) {
    for (int r = 0; r < Rows; ++r) Cell(r, 16, collision::Solid);
    WanderingDrone drone({1024.0f - 31.0f, 640.0f});
    drone.Velocity = {1.5f, 0.0f};
    drone.Target = drone.Position + fw::Vector2(500.0f, 0.0f);
    drone.MoveTimer = 10;
    drone.Update(Time());
    EXPECT_FLOAT_EQ(drone.Velocity.X, -2.0f);
    EXPECT_FLOAT_EQ(drone.Position.X, 1024.0f - 32.0f);
    EXPECT_NE(drone.Target.X, 1024.0f - 31.0f + 500.0f);  // a new target
}

TEST_F(WandererTest, NoticesThePlayerOnlyBetweenRunsAndThenStaysPut) {
    WanderingDrone drone({960.0f, 640.0f});
    drone.MoveTimer = 2;
    // Just inside the limits in both directions. The calm drone further down has its player at
    // exactly 500, which already counts as outside.
    player->Position = {960.0f + 499.0f, 640.0f - 99.0f};
    drone.Update(Time());
    EXPECT_FALSE(drone.Alerted);  // a run was under way
    drone.Update(Time());
    drone.Update(Time());
    EXPECT_TRUE(drone.Alerted);
    const fw::Vector2 at = drone.Position;
    // The player moves far away, yet an alerted drone must neither calm down nor move.
    player->Position = {0.0f, 0.0f};
    for (int u = 0; u < 300; ++u) drone.Update(Time());
    EXPECT_EQ(drone.Position, at);

    // Out of the box it starts another run instead.
    WanderingDrone calm({960.0f, 640.0f});
    calm.MoveTimer = 0;
    player->Position = {960.0f + 500.0f, 640.0f};
    calm.Update(Time());
    EXPECT_FALSE(calm.Alerted);
    // The timer started at 0, so a value of 30 or more can only come from a new run.
    EXPECT_GE(calm.MoveTimer, 30);
}

using SweepTest = FoeTest;

// A phase is noted only when it differs from the last one, so the list shows the order without the
// durations. Seventeen steps of ten reach 170, and both the lowering and the raising phase are
// seen on 18 updates, one more than that.
TEST_F(SweepTest, CycleSlidesLowersPulsesRaisesAndSlidesAgain) {
    SweepHazard hammer({1000.0f, 400.0f});
    std::vector<int> phases;
    int lowering = 0, raising = 0, maxExtension = 0;
    for (int u = 0; u < 200; ++u) {
        hammer.Update(Time(17));
        if (phases.empty() || phases.back() != hammer.Phase) phases.push_back(hammer.Phase);
        if (hammer.Phase == SweepHazard::Lowering) ++lowering;
        if (hammer.Phase == SweepHazard::Raising) ++raising;
        maxExtension = std::max(maxExtension, hammer.Extension);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(maxExtension, 170);  // the first step of ten that reaches 168
    EXPECT_EQ(lowering, 18);
    EXPECT_EQ(raising, 18);
}

TEST_F(SweepTest, CarriageTurnsPastEitherEndOfItsRail) {
    SweepHazard hammer({1000.0f, 400.0f});
    // A long pause count keeps the carriage sliding for all 300 updates instead of lowering the
    // hammer.
    hammer.PauseFrames = 1000;
    float most = 0.0f;
    for (int u = 0; u < 300; ++u) {
        hammer.Update(Time());
        most = std::max(most, hammer.Position.X);
    }
    // The rail ends 196 units from the start. The check comes after the move, so at one unit per
    // update the carriage is seen at 1197 before it turns.
    EXPECT_FLOAT_EQ(most, 1197.0f);  // turns once past 1196
    // The start is also the rail's left end, so a single step to the left must turn the carriage
    // back.
    hammer.Position.X = 1000.0f;
    hammer.Velocity = {-1.0f, 0.0f};
    hammer.Update(Time());
    EXPECT_FLOAT_EQ(hammer.Velocity.X, 1.0f);

    // A carriage without speed must not be set moving by the turning rule, even though it rests on
    // the rail's end.
    SweepHazard still({1000.0f, 400.0f});
    still.Velocity = {0.0f, 0.0f};
    for (int u = 0; u < 200; ++u) still.Update(Time());
    EXPECT_FLOAT_EQ(still.Position.X, 1000.0f);
}

TEST_F(SweepTest, OnlyTheHammersCornerPlacedBoxHurts) {
    const struct {
        fw::Vector2 PlayerAt;
        bool Hurts;
    } cases[] = {
        {{1000.0f, 400.0f}, true},            // under the box at rest
        {{1000.0f - 66.0f, 400.0f}, false},   // left of the carriage's x: clear of the box
        {{1000.0f, 400.0f - 200.0f}, false},  // on the rail's body
    };
    for (const auto& k : cases) {
        // A new player for each case, so the health comparison owes nothing to earlier hits.
        auto p = std::make_shared<Player>();
        p->Position = k.PlayerAt;
        MainGame::PlayerInstance = p;
        const int before = p->Health;
        SweepHazard hammer({1000.0f, 400.0f});
        hammer.Velocity = {0.0f, 0.0f};
        hammer.Update(Time());
        EXPECT_EQ(p->Health < before, k.Hurts) << k.PlayerAt.X << "," << k.PlayerAt.Y;
    }
    SweepHazard hammer({1000.0f, 400.0f});
    auto shot = AddShot(hammer.Position, 5);
    // The hammer cannot be shot, and the shot is not used up by trying.
    hammer.TakeHit(*shot);
    EXPECT_TRUE(shot->Alive);
}

TEST_F(SweepTest, PreviewLaysNineRailLinks) {
    SweepHazard hammer({0.0f, 0.0f});
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    hammer.DrawPreview(batch, {1000.0f, 500.0f});
    batch.End();
    std::vector<float> links;
    for (const auto& d : batch.Recorded())
        if (d.Source && d.Source->Width == 9) links.push_back(d.Position.X);
    ASSERT_EQ(links.size(), 9u);
    EXPECT_FLOAT_EQ(links.front(), 952.0f);
    // From 952 to 1240 is 288, so the nine links lie 36 apart.
    EXPECT_FLOAT_EQ(links.back(), 1240.0f);
}

}  // namespace
}  // namespace game::test
