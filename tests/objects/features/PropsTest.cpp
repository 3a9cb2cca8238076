// The explosive charge, the shaken prop, the shield station and the allied turret.
#include <memory>

#include "combat/RapidShot.h"
#include "combat/TumblingDebris.h"
#include "enemies/Enemy.h"
#include "names/CueNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/features/ExplosiveCharge.h"
#include "objects/features/ProjectileTurret.h"
#include "objects/features/ShieldStation.h"
#include "objects/features/TriggeredAnimProp.h"

namespace game {
namespace {

using PropTest = test::ObjectTest;

// Steps four props by hand with fixed time slices and simulated touches, checking their state and
// their effects on the shared player, level and MainGame lists. A touch or a shake starts a prop's
// cycle, and later updates carry it through its frames. The effects hang on those frames, so the
// tests count updates exactly: 81 ms or 121 ms is one frame step where it is used. The turret
// differs, since it runs off the level's foe list and needs no touch.
TEST_F(PropTest, ChargeOffersThePromptUntilLitAndIsLitOnlyOnce) {
    ExplosiveCharge charge(fw::Vector2(512.0f, 512.0f));
    charge.OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(player->TalkPrompt, 1);
    EXPECT_EQ(charge.Frame, 0) << "no press, no fuse";
    Keys({fw::Keys::Space});
    charge.OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(charge.Frame, 1);
    for (int i = 0; i < 10; ++i) charge.Update(Time(50));  // 100 ms: three steps
    const int frame = charge.Frame;
    ASSERT_GT(frame, 1);
    player->TalkPrompt = 0;
    charge.OnTouch(Player::AxisHorizontal);  // the key is still down this frame
    EXPECT_EQ(charge.Frame, frame) << "a lit charge is not lit again";
    EXPECT_EQ(player->TalkPrompt, 0) << "and offers no prompt";
}

TEST_F(PropTest, ChargeBlastsOnItsFifthFrameThrowsThePlayerAndStaysSpent) {
    ExplosiveCharge charge(fw::Vector2(512.0f, 512.0f));
    charge.Frame = 1;
    player->Position = {5000.0f, 5000.0f};  // far away: thrown all the same
    // Caps the loop below at 100 updates, so a charge that stops advancing fails the checks after
    // it instead of hanging the run.
    int steps = 0;
    while (charge.Frame < ExplosiveCharge::BlastFrame && steps++ < 100) charge.Update(Time(81));
    EXPECT_TRUE(progress->StoryFlag11);
    EXPECT_TRUE(Heard(cue::CueChargeBlast));
    EXPECT_EQ(player->Velocity, fw::Vector2(20.0f, -10.0f));
    EXPECT_EQ(MainGame::Particles.size(), 40u);
    // Has to be an ASSERT, because the next line reads index 9 and ten pieces must exist for that.
    ASSERT_EQ(MainGame::Debris.size(), 10u);
    EXPECT_EQ(MainGame::Debris[9]->Kind, 589);
    charge.Update(Time(81));
    EXPECT_EQ(MainGame::Particles.size(), 80u) << "a second burst, without debris";
    EXPECT_EQ(MainGame::Debris.size(), 10u);
    // Runs on well past the blast to show that the spent frame holds and the animation does not
    // wrap round to 0.
    for (int i = 0; i < 10; ++i) charge.Update(Time(81));
    EXPECT_EQ(charge.Frame, ExplosiveCharge::SpentFrame);
}

TEST_F(PropTest, ShakenPropAnimatesEightFramesAndABumpCreepsBack) {
    TriggeredAnimProp prop(fw::Vector2(772.0f, 0.0f));
    prop.Shake();
    EXPECT_EQ(prop.Frame, 1);
    EXPECT_GE(prop.Bump, 12.0f);
    EXPECT_LE(prop.Bump, 27.0f);
    // Three steps take frame 1 to 4. The five further down go 5, 6, 7, 8 and then 0, which makes
    // eight animated frames.
    for (int i = 0; i < 3; ++i) prop.Update(Time(81));
    prop.Shake();
    EXPECT_EQ(prop.Frame, 4) << "a shake while it animates only renews the bump";
    for (int i = 0; i < 5; ++i) prop.Update(Time(81));
    EXPECT_EQ(prop.Frame, 0);
    // Set by hand because Shake gives a value somewhere from 12 to 27, from which no exact next
    // value could be expected.
    prop.Bump = 1.0f;
    prop.Update(Time(16));
    EXPECT_FLOAT_EQ(prop.Bump, 0.8f);
}

TEST_F(PropTest, ShieldStationSetsTheShieldToThreeAndRearmsAfterFourSeconds) {
    ShieldStation station(fw::Vector2(0.0f, 0.0f));
    // Starts above zero so that the two rules differ: raising by three would give 4, setting gives
    // 3.
    player->Shield = 1;
    station.OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(station.RearmTimer, ShieldStation::RearmMs);
    EXPECT_EQ(station.Frame, 1);
    for (int i = 0; i < 2; ++i) station.Update(Time(121));
    EXPECT_EQ(station.Frame, 3);
    EXPECT_EQ(player->Shield, 3) << "set to three, not raised by three";
    // Emptied after the fill, so that a second fill on one of the later frames would show up.
    player->Shield = 0;
    for (int i = 0; i < 4; ++i) station.Update(Time(121));
    EXPECT_EQ(station.Frame, 0);
    EXPECT_EQ(player->Shield, 0) << "only frame 3 fills it";
    // Six updates of 121 ms have passed, 726 ms in all, so the animation is back at frame 0 while
    // the re-arm timer still runs.
    station.OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(station.Frame, 0) << "not yet re-armed";
    while (station.RearmTimer >= 0) station.Update(Time(100));
    station.OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(station.Frame, 1);
}

TEST_F(PropTest, TurretFiresEveryThirteenthUpdateWhileTheLevelHasFoes) {
    level->Foes.push_back(std::make_shared<Enemy>());
    ProjectileTurret turret(fw::Vector2(3000.0f, 512.0f));
    std::vector<int> shots;
    for (int i = 1; i <= 40; ++i) {
        const size_t before = MainGame::Projectiles.size();
        turret.Update(Time(16));
        if (MainGame::Projectiles.size() > before) {
            shots.push_back(i);
            EXPECT_EQ(turret.Frame, ProjectileTurret::FiringFrame);
        }
    }
    ASSERT_GE(shots.size(), 2u);
    EXPECT_EQ(shots[1] - shots[0], 13);
    auto shot = std::dynamic_pointer_cast<RapidShot>(MainGame::Projectiles[0]);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Velocity, fw::Vector2(10.0f, 0.0f));
}

TEST_F(PropTest, TurretGoesIdleForGoodOnceTheFoesAreGone) {
    level->Foes.push_back(std::make_shared<Enemy>());
    ProjectileTurret turret(fw::Vector2(3000.0f, 512.0f));
    // Places the turret partway through its cycle, so the foes vanish in mid-cycle and not at a
    // fresh start.
    turret.Frame = 2;
    turret.FrameTimer = 61.0f;
    level->Foes.clear();
    turret.Update(Time(16));
    EXPECT_TRUE(MainGame::Projectiles.empty()) << "the update that finds no foes fires nothing";
    EXPECT_EQ(turret.Enabled, 0);
    level->Foes.push_back(std::make_shared<Enemy>());
    // A hundred updates span more than seven firing cycles of 13, enough for a turret that woke up
    // again to shoot.
    for (int i = 0; i < 100; ++i) {
        turret.Update(Time(16));
        EXPECT_LE(turret.Frame, 1);
    }
    EXPECT_TRUE(MainGame::Projectiles.empty());
}

}  // namespace
}  // namespace game
