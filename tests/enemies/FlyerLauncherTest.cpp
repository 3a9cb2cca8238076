// The flyer launcher and its flyers on the fixture room (view 0..1920 x 0..1280, camera x 960): the
// launch direction, one launch per visit, the flyer's own view test and its two endings.
#include <memory>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "enemies/contact/LaunchedFlyer.h"
#include "enemies/spawners/FlyerLauncher.h"

namespace game::test {
namespace {

// Steps a launcher and its flyers by direct Update calls, with no game loop running, and reads the
// results from level->Foes and MainGame's shared lists. The launcher tests find the launched flyer
// in level->Foes, while the flyer tests build theirs on the stack and step it alone. Where the
// view matters, a test either moves the camera's view rectangle or picks a position at its edge.
class FlyerLauncherTest : public FoeTest {
protected:
    std::shared_ptr<LaunchedFlyer> OnlyFlyer() const {
        // EXPECT and not ASSERT, because gtest's fatal checks cannot stand in a function that
        // returns a value. An empty list or a foe of another type comes back as null, so the
        // caller must assert before using it.
        EXPECT_EQ(level->Foes.size(), 1u);
        return level->Foes.empty() ? nullptr : std::dynamic_pointer_cast<LaunchedFlyer>(level->Foes.front());
    }
};

TEST_F(FlyerLauncherTest, ALauncherComingIntoViewSendsOneFlyerTowardTheCameraFocus) {
    // With the focus at 960, a launcher at 961 sends its flyer left, and one exactly at 960 sends
    // it right.
    const struct {
        float X;
        float Vx;
    } cases[] = {{1200.0f, -8.0f}, {961.0f, -8.0f}, {960.0f, 8.0f}, {300.0f, 8.0f}};
    for (const auto& k : cases) {
        level->Foes.clear();
        FlyerLauncher launcher({k.X, 500.0f});
        // Five updates in view must still leave one foe. Only the launcher is stepped, so the
        // flyer is still at its launch point when its position is checked.
        for (int i = 0; i < 5; ++i) launcher.Update(Time());
        const auto flyer = OnlyFlyer();
        ASSERT_TRUE(flyer) << k.X;
        EXPECT_EQ(flyer->Velocity, fw::Vector2(k.Vx, 0.0f)) << k.X;
        EXPECT_EQ(flyer->Position, fw::Vector2(k.X, 500.0f));
        EXPECT_EQ(flyer->Health, 10);
    }
}

TEST_F(FlyerLauncherTest, OnlyAnUpdateOutOfViewReadiesTheNextLaunch) {
    FlyerLauncher launcher({500.0f, 500.0f});
    launcher.Update(Time());
    launcher.Update(Time());
    EXPECT_EQ(level->Foes.size(), 1u);
    MainGame::CameraInstance->View = fw::Rectangle(2000, 0, 1920, 1280);
    launcher.Update(Time());
    EXPECT_FALSE(launcher.InView);
    EXPECT_EQ(level->Foes.size(), 1u);
    MainGame::CameraInstance->View = fw::Rectangle(0, 0, 1920, 1280);
    launcher.Update(Time());
    EXPECT_EQ(level->Foes.size(), 2u);
}

TEST_F(FlyerLauncherTest, TheFlyersViewIncludesTheLeftAndTopEdgesOnly) {
    const struct {
        fw::Vector2 At;
        bool Stays;
    } cases[] = {
        {{0.0f, 600.0f}, true},   {{-0.5f, 600.0f}, true},  // truncated toward zero: still column 0
        {{-1.0f, 600.0f}, false}, {{1919.9f, 600.0f}, true},  {{1920.0f, 600.0f}, false},
        {{600.0f, 0.0f}, true},   {{600.0f, 1280.0f}, false},
    };
    for (const auto& k : cases) {
        // No speed, so the view test sees exactly the listed point: 1919.9 is still inside and
        // 1920 is out.
        LaunchedFlyer flyer(k.At, 0.0f);
        flyer.Update(Time());
        EXPECT_EQ(flyer.Alive, k.Stays) << k.At.X << "," << k.At.Y;
    }
}

TEST_F(FlyerLauncherTest, AFlyerCrossesAtEightAndIsGoneQuietlyOnceItsCentreHasLeft) {
    LaunchedFlyer flyer({1900.0f, 600.0f}, 8.0f);
    // The third update must test 1916 before it moves on to 1924, so the flyer outlives the edge
    // at 1920 by one update; the fourth finds it outside.
    for (int i = 0; i < 3; ++i) flyer.Update(Time());
    EXPECT_TRUE(flyer.Alive);
    EXPECT_FLOAT_EQ(flyer.Position.X, 1924.0f);
    flyer.Update(Time());
    EXPECT_FALSE(flyer.Alive);
    EXPECT_TRUE(MainGame::Debris.empty());
    EXPECT_TRUE(MainGame::TimedEffects.empty());
    EXPECT_TRUE(MainGame::Pickups.empty());
}

TEST_F(FlyerLauncherTest, ARotorClockWrapsPastTwoHundredMilliseconds) {
    LaunchedFlyer flyer({600.0f, 600.0f}, 0.0f);
    // Twelve ticks of 16 ms give 192, not yet past 200. The thirteenth sets the clock to zero and
    // does not carry over the 8 in excess.
    for (int i = 0; i < 12; ++i) flyer.Update(Time());
    EXPECT_EQ(flyer.Rotor.FrameTimer, 192.0f);
    EXPECT_EQ(flyer.Rotor.Frame, 3);
    flyer.Update(Time());
    EXPECT_EQ(flyer.Rotor.FrameTimer, 0.0f);  // 208 > 200
    EXPECT_EQ(flyer.Rotor.Frame, 0);
}

TEST_F(FlyerLauncherTest, AFlyerShotForTenDiesOnceWithABurstAndTenFragments) {
    LaunchedFlyer flyer({600.0f, 600.0f}, 8.0f);
    auto shot = AddShot({600.0f, 600.0f}, 10);
    flyer.TakeHit(*shot);
    EXPECT_FALSE(shot->Alive);
    EXPECT_FLOAT_EQ(flyer.HitFlash, 60.0f);
    flyer.Update(Time());
    EXPECT_FALSE(flyer.Alive);
    ASSERT_EQ(MainGame::Debris.size(), 10u);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(MainGame::Debris[static_cast<size_t>(k)]->Kind, 360 + k);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
    // A second Die on a dead flyer must add no more fragments.
    flyer.Die();
    EXPECT_EQ(MainGame::Debris.size(), 10u);
}

TEST_F(FlyerLauncherTest, AnExplosionKillsTheFlyerAndLeavesTheLauncher) {
    LaunchedFlyer flyer({600.0f, 600.0f}, 8.0f);
    FlyerLauncher launcher({700.0f, 600.0f});
    flyer.OnAreaHit();
    launcher.OnAreaHit();
    flyer.Update(Time());
    launcher.Update(Time());
    EXPECT_FALSE(flyer.Alive);
    EXPECT_EQ(launcher.Health, 10);
}

TEST_F(FlyerLauncherTest, TheLauncherFlashesUnderFireButNeverDiesAndTouchingItIsHarmless) {
    FlyerLauncher launcher({700.0f, 600.0f});
    for (int i = 0; i < 3; ++i) {
        auto shot = AddShot({700.0f, 600.0f}, 10);
        launcher.TakeHit(*shot);
        launcher.Update(Time());
    }
    EXPECT_TRUE(launcher.Alive);
    EXPECT_FLOAT_EQ(launcher.HitFlash, 100.0f);  // its flash never counts down
    EXPECT_TRUE(MainGame::Debris.empty());
    const int health = player->Health;
    launcher.TouchPlayer();
    EXPECT_EQ(player->Health, health);
    // The same call on a flyer costs 2 health, which shows that the player could be hurt at this
    // moment.
    LaunchedFlyer flyer({700.0f, 600.0f}, 8.0f);
    flyer.TouchPlayer();
    EXPECT_EQ(player->Health, health - 2);
}

}  // namespace
}  // namespace game::test
