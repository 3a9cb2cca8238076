// The shield walker on the fixture room: its patrol and turning pause, the walk animation that runs
// only while the player is level with it, the shield that turns frontal shots up, and its death.
#include <memory>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/BeamGunBeam.h"
#include "enemies/contact/ShieldWalker.h"

namespace game::test {
namespace {

// Puts a walker at x 1000 facing right and steps it in updates of 16 ms, or hands shots straight
// to TakeHit without any collision pass. Movement, pause and animation advance in Update, while
// TakeHit settles a shot at once from the walker's Facing and the shot's horizontal velocity. The
// two meet at death: TakeHit only drains health, and the next Update carries the death out. Tests
// with several cases build a new walker for each, so health, facing and timers start afresh.
class ShieldWalkerTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        walker = std::make_shared<ShieldWalker>(fw::Vector2(1000.0f, 500.0f));
        player->Position = {600.0f, 460.0f};  // level with the walker
    }
    std::shared_ptr<ShieldWalker> walker;
};

// Reaching the bound, turning and walking off happen in separate updates. The 45th clamps 1225 to
// 1224 and starts the pause, the 52nd flips the facing without a step, and the 53rd takes the
// first step back, to 1219.
TEST_F(ShieldWalkerTest, PatrolsToItsBoundPausesJustOverATenthOfASecondAndTurns) {
    // 45 steps of 5 units pass the right bound (1224) and clamp to it.
    for (int i = 0; i < 44; ++i) walker->Update(Time());
    EXPECT_FLOAT_EQ(walker->Position.X, 1220.0f);
    EXPECT_NE(walker->Frame, ShieldWalker::TurningFrame);
    walker->Update(Time());
    EXPECT_FLOAT_EQ(walker->Position.X, 1224.0f);
    EXPECT_EQ(walker->Frame, ShieldWalker::TurningFrame);
    // The pause: six updates (96 ms) hold it still and facing right, the seventh (112 ms) turns it.
    for (int i = 0; i < 6; ++i) walker->Update(Time());
    EXPECT_FLOAT_EQ(walker->Position.X, 1224.0f);
    EXPECT_EQ(walker->Facing, 1);
    walker->Update(Time());
    EXPECT_EQ(walker->Frame, 0);
    EXPECT_EQ(walker->Facing, -1);
    EXPECT_EQ(walker->Flip, fw::SpriteEffects::FlipHorizontally);
    EXPECT_FLOAT_EQ(walker->Position.X, 1224.0f);  // the turning update does not move it
    walker->Update(Time());
    EXPECT_FLOAT_EQ(walker->Position.X, 1219.0f);
}

TEST_F(ShieldWalkerTest, WalkAnimatesOnlyWhileThePlayerIsLevelWithIt) {
    const struct {
        float PlayerY;
        // The window for the player's y is open at both ends, 336 to 600. Its middle is 468, 32
        // above the walker's own 500, with 132 to either side.
        bool Animates;
    } cases[] = {{460.0f, true}, {337.0f, true}, {336.0f, false}, {599.0f, true}, {600.0f, false}, {60.0f, false}};
    for (const auto& k : cases) {
        walker = std::make_shared<ShieldWalker>(fw::Vector2(1000.0f, 500.0f));
        player->Position.Y = k.PlayerY;
        int changes = 0;
        int last = walker->Frame;
        // In 21 updates it covers 105 units and stays short of its bound at 1224, so no turning
        // frame can add to the changes counted.
        for (int i = 0; i < 21; ++i) {  // 336 ms: frames 0, 1, 0, 1 every 112 ms
            walker->Update(Time());
            if (walker->Frame != last) ++changes;
            last = walker->Frame;
        }
        EXPECT_EQ(changes, k.Animates ? 3 : 0) << k.PlayerY;
        EXPECT_FLOAT_EQ(walker->Position.X, 1105.0f) << "the patrol goes on either way";
    }
}

TEST_F(ShieldWalkerTest, ShotsFromBehindHurtShotsIntoTheShieldGlanceStraightUp) {
    const struct {
        int Facing;
        fw::Vector2 ShotVelocity;
        // A shot hurts when its horizontal velocity has the same sign as Facing, meaning it comes
        // from behind. A vertical shot has no such sign and glances off whichever way the walker
        // faces.
        bool Hurts;
    } cases[] = {
        {1, {12.0f, 0.0f}, true},   {1, {-12.0f, 0.0f}, false}, {-1, {-12.0f, 0.0f}, true},
        {-1, {12.0f, 0.0f}, false}, {1, {0.0f, 12.0f}, false},  {-1, {0.0f, -12.0f}, false},
    };
    for (const auto& k : cases) {
        walker = std::make_shared<ShieldWalker>(fw::Vector2(1000.0f, 500.0f));
        walker->Facing = k.Facing;
        auto shot = AddShot({1000.0f, 500.0f}, 3);
        shot->Velocity = k.ShotVelocity;
        walker->TakeHit(*shot);
        if (k.Hurts) {
            EXPECT_EQ(walker->Health, 7);
            EXPECT_FALSE(shot->Alive);
            EXPECT_GT(walker->HitFlash, 0.0f);
        } else {
            EXPECT_EQ(walker->Health, 10);
            EXPECT_TRUE(shot->Alive);
            // The old velocity is replaced, not mirrored, and the shot is lifted 40 units from 500
            // to 460.
            EXPECT_EQ(shot->Velocity, fw::Vector2(0.0f, -20.0f));
            EXPECT_EQ(shot->Position, fw::Vector2(1000.0f, 460.0f));
        }
    }
}

TEST_F(ShieldWalkerTest, TheBeamHurtsFromBehindAndIsIgnoredByTheShield) {
    for (const int facing : {1, -1}) {
        walker = std::make_shared<ShieldWalker>(fw::Vector2(1000.0f, 500.0f));
        walker->Facing = facing;
        BeamGunBeam beam({1000.0f, 500.0f}, 1.5707964f);  // to the right
        beam.Velocity = {BeamGunBeam::Speed, 0.0f};
        beam.Damage = 4;
        const fw::Vector2 before = beam.Position;
        walker->TakeHit(beam);
        // The same beam comes from behind when the walker faces right, taking 10 - 4 = 6, and
        // meets the shield when it faces left. Unlike an ordinary shot, a shielded beam keeps its
        // course and place.
        if (facing == 1) {
            EXPECT_EQ(walker->Health, 6);
        } else {
            EXPECT_EQ(walker->Health, 10);
            EXPECT_EQ(beam.Velocity, fw::Vector2(BeamGunBeam::Speed, 0.0f));
            EXPECT_EQ(beam.Position, before);
        }
    }
}

TEST_F(ShieldWalkerTest, AShotDuringThePauseIsJudgedByTheFacingBeforeTheTurn) {
    for (int i = 0; i < 45; ++i) walker->Update(Time());
    ASSERT_EQ(walker->Frame, ShieldWalker::TurningFrame);
    auto shot = AddShot({1224.0f, 500.0f}, 3);
    // Facing is still 1 during the pause, so this shot counts as frontal. Judged by the coming
    // facing of -1 it would hit from behind and leave 7 health.
    shot->Velocity = {-12.0f, 0.0f};  // from the right: still its front
    walker->TakeHit(*shot);
    EXPECT_EQ(walker->Health, 10);
    EXPECT_EQ(shot->Velocity, fw::Vector2(0.0f, -20.0f));
}

TEST_F(ShieldWalkerTest, DiesOnceWithLootBurstAndFiveFragments) {
    auto shot = AddShot({1000.0f, 500.0f}, 10);
    shot->Velocity = {12.0f, 0.0f};
    walker->TakeHit(*shot);
    // Health is already 0 here, but the walker stays alive until its next update.
    EXPECT_TRUE(walker->Alive);
    auto late = AddShot({1000.0f, 500.0f}, 10);
    late->Velocity = {12.0f, 0.0f};
    walker->TakeHit(*late);  // no health left: the shot flies on
    EXPECT_TRUE(late->Alive);
    walker->Update(Time());
    EXPECT_FALSE(walker->Alive);
    EXPECT_EQ(MainGame::Debris.size(), 5u);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
    // Neither a direct call nor another update may repeat the death, so both counts must stay as
    // they were.
    walker->Die();
    walker->Update(Time());
    EXPECT_EQ(MainGame::Debris.size(), 5u);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
}

}  // namespace
}  // namespace game::test
