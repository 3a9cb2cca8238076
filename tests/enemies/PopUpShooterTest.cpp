// The pop-up shooter on the fixture room: when it triggers, the timing of its opening, lock-on,
// stream and closing, the locked aim, its bounce off solid cells and its death.
#include <cmath>
#include <memory>
#include <typeinfo>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/AimedRay.h"
#include "enemies/shooters/PopUpShooter.h"
#include "level/CollisionValues.h"
#include "objects/features/OneShotEffect.h"

namespace game::test {
namespace {

class PopUpShooterTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        shooter = std::make_shared<PopUpShooter>(fw::Vector2(1000.0f, 500.0f));
        shooter->Velocity.Y = 0.0f;  // no bob: the aim below is level
        player->Position = {1400.0f, 468.0f};
    }
    size_t Rays() const {
        size_t n = 0;
        for (const auto& s : MainGame::Projectiles)
            if (typeid(*s) == typeid(AimedRay)) ++n;
        return n;
    }
    std::shared_ptr<PopUpShooter> shooter;
};

TEST_F(PopUpShooterTest, TriggersOnlyWithThePlayerWellAheadAndTheShooterInView) {
    const struct {
        float PlayerX;
        int ViewX;  // left edge of the camera view
        bool Triggers;
    } cases[] = {
        {1151.0f, 0, true},     {1150.0f, 0, false}, {1020.0f, 0, false},  // not far enough ahead
        {400.0f, 0, false},                                                // behind it, however close
        {1400.0f, 1000, false},                                            // the shooter on the view's edge
        {1400.0f, 999, true},
    };
    for (const auto& k : cases) {
        shooter = std::make_shared<PopUpShooter>(fw::Vector2(1000.0f, 500.0f));
        shooter->Cooldown = 1;
        player->Position.X = k.PlayerX;
        MainGame::CameraInstance->View = fw::Rectangle(k.ViewX, 0, 1920, 1280);
        shooter->Update(Time());
        EXPECT_EQ(shooter->State == PopUpShooterState::Attacking, k.Triggers) << k.PlayerX << " " << k.ViewX;
        if (k.Triggers) {
            EXPECT_GE(shooter->Cooldown, 250);
            EXPECT_LT(shooter->Cooldown, 350);
        }
    }
}

TEST_F(PopUpShooterTest, OpensLocksOnStreamsSeventyNineRaysAndCloses) {
    shooter->Cooldown = 1;
    int update = 0;
    auto run = [&](int until) {
        while (update < until) {
            shooter->Update(Time());
            ++update;
        }
    };
    run(1);
    ASSERT_EQ(shooter->State, PopUpShooterState::Attacking);
    run(7);
    EXPECT_EQ(shooter->Frame, 0);
    EXPECT_FLOAT_EQ(shooter->Position.X, 1010.5f);  // still drifting while closed
    run(8);
    EXPECT_EQ(shooter->Frame, 1);
    EXPECT_FLOAT_EQ(shooter->Position.X, 1010.5f);  // opened: it hangs still
    run(39);
    EXPECT_EQ(shooter->Frame, 4);
    EXPECT_EQ(shooter->ShotTimer, 0);
    EXPECT_TRUE(level->Objects.empty());
    run(40);  // the lock-on
    EXPECT_EQ(shooter->Frame, PopUpShooter::OpenFrame);
    ASSERT_EQ(level->Objects.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<OneShotEffect>(level->Objects[0]));
    EXPECT_EQ(level->Objects[0]->Position, fw::Vector2(1432.0f, 500.0f));
    EXPECT_NEAR(shooter->AimAngle, 1.5707964f, 1e-5f);  // level: straight to the right
    player->Position = {1200.0f, 100.0f};               // moving away does not change the aim
    run(68);
    EXPECT_EQ(Rays(), 0u);
    run(69);
    ASSERT_EQ(Rays(), 1u);
    const auto& first = MainGame::Projectiles.back();
    EXPECT_NEAR(first->Velocity.X, 24.0f, 1e-4f);
    EXPECT_NEAR(first->Velocity.Y, 0.0f, 1e-4f);
    EXPECT_EQ(first->Position, fw::Vector2(1010.5f + 192.0f, 496.0f));
    MainGame::Projectiles.clear();  // the rays run by themselves in play; here they only count
    run(157);
    EXPECT_EQ(Rays(), 78u);
    EXPECT_EQ(shooter->State, PopUpShooterState::Attacking);
    run(158);
    EXPECT_EQ(shooter->State, PopUpShooterState::Closing);
    EXPECT_EQ(shooter->ShotTimer, 0);
    EXPECT_TRUE(shooter->RunsOffView());
    run(197);
    EXPECT_EQ(shooter->Frame, 1);
    run(198);
    EXPECT_EQ(shooter->State, PopUpShooterState::Closed);
    EXPECT_EQ(shooter->Frame, 0);
    EXPECT_FALSE(shooter->RunsOffView());
    EXPECT_FLOAT_EQ(shooter->Position.X, 1012.0f);  // closed again, it drifts in the same update
}

TEST_F(PopUpShooterTest, SolidCellsInItsBoxPushItOutAndReverseTheAxisOncePerCell) {
    const struct {
        bool Horizontal;
        int CellCount;  // solid cells stacked across the box's side
        fw::Vector2 Expected;
        float ExpectedVelocity;
    } cases[] = {
        {true, 1, {960.0f, 500.0f}, 1.5f},
        {true, 2, {960.0f, 500.0f}, -1.5f},  // two cells reverse twice
        {false, 1, {1000.0f, 448.0f}, -1.0f},
    };
    for (const auto& k : cases) {
        level->Collision = CollisionGrid(Rows, Columns);
        shooter = std::make_shared<PopUpShooter>(fw::Vector2(1000.0f, 500.0f));
        if (k.Horizontal) {
            Cell(7, 16, collision::Solid);
            if (k.CellCount == 2) Cell(8, 16, collision::Solid);
        } else {
            Cell(8, 15, collision::Solid);
            Cell(8, 14, collision::OneWay);  // only solid cells count
        }
        shooter->BounceOffTiles(k.Horizontal);
        EXPECT_EQ(shooter->Position, k.Expected);
        EXPECT_FLOAT_EQ(k.Horizontal ? shooter->Velocity.X : shooter->Velocity.Y, k.ExpectedVelocity);
    }
}

TEST_F(PopUpShooterTest, ShotsHurtItInEveryStateAndItDiesOnceWithSevenFragments) {
    shooter->State = PopUpShooterState::Closing;
    auto shot = AddShot({1000.0f, 500.0f}, 25);
    shooter->TakeHit(*shot);
    EXPECT_EQ(shooter->Health, 5);
    EXPECT_FALSE(shot->Alive);
    shooter->Health = 0;
    shooter->Update(Time());
    EXPECT_FALSE(shooter->Alive);
    EXPECT_EQ(MainGame::Debris.size(), 7u);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
    shooter->Die();
    EXPECT_EQ(MainGame::Debris.size(), 7u);
}

}  // namespace
}  // namespace game::test
