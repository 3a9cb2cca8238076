// The swivel cannon's rhythm and alternating aim, and the shell lobber's cycle, lob, shell and death,
// on the fixture room.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/BeamGunBeam.h"
#include "combat/DriftingDrop.h"
#include "combat/FoeBullet.h"
#include "enemies/shooters/ShellLobber.h"
#include "enemies/shooters/SwivelCannon.h"
#include "fw/SpriteBatch.h"

namespace game::test {
namespace {

// Steps two foes through fixed updates and reads what they leave in MainGame's shared lists of
// projectiles, debris and timed effects. Both fixtures build a fresh foe at (1000, 500) on top of
// the room and player that FoeTest sets up. Timing tests call Update with Time() and note the
// update on which something changes, so their numbers rest on the 16 ms step. Hit tests hand a
// shot straight to TakeHit, and the death tests then run Update before counting what is left.
class SwivelCannonTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        cannon = std::make_shared<SwivelCannon>(fw::Vector2(1000.0f, 500.0f));
    }
    std::shared_ptr<SwivelCannon> cannon;
};

TEST_F(SwivelCannonTest, FirstShotLeavesLeftOnTheSixthStepThenEveryTenStepsTurnAbout) {
    // A step needs the clock past 100 ms: seven updates of 16 ms.
    struct Fired {
        int Update;
        fw::Vector2 At, Velocity;
    };
    std::vector<Fired> fired;
    // The bound is exactly the update of the third shot: 7 updates to a step, 6 steps to the first
    // shot and 10 more to each of the next two, so 7 * 26 = 182.
    for (int u = 1; u <= 7 * 26; ++u) {
        const size_t before = MainGame::Projectiles.size();
        cannon->Update(Time());
        if (MainGame::Projectiles.size() > before) {
            // The newest shot is read in the update that added it, so its position is still the
            // spawn point, 32 to the side of the cannon and 12 above it.
            const auto& shot = MainGame::Projectiles.back();
            fired.push_back({u, shot->Position, shot->Velocity});
            EXPECT_NE(dynamic_cast<FoeBullet*>(shot.get()), nullptr);
            EXPECT_LT(shot->Depth, cannon->Depth);
        }
    }
    const Fired expected[] = {{42, {968.0f, 488.0f}, {-12.0f, 0.0f}},
                              {112, {1032.0f, 488.0f}, {12.0f, 0.0f}},
                              {182, {968.0f, 488.0f}, {-12.0f, 0.0f}}};
    ASSERT_EQ(fired.size(), 3u);
    for (size_t i = 0; i < fired.size(); ++i) {
        EXPECT_EQ(fired[i].Update, expected[i].Update) << i;
        EXPECT_EQ(fired[i].At, expected[i].At) << i;
        EXPECT_EQ(fired[i].Velocity, expected[i].Velocity) << i;
    }
    EXPECT_FLOAT_EQ(cannon->Position.X, 1000.0f) << "it never moves";
}

// Each facing gets its own batch, so the recording holds one draw of the cannon: the gun, then the
// mount. Frame 3 of 61-unit frames starts at X 183. The mount stays 40 left of the cannon and 4
// below it whichever way the gun faces.
TEST_F(SwivelCannonTest, FacingLeftItIsDrawnMirroredAHundredUnitsLeftAndTheMountStays) {
    for (const int facing : {-1, 1}) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        cannon->Facing = facing;
        cannon->Row = SwivelCannon::FiringRow;
        cannon->Frame = 3;
        cannon->Draw(batch);
        batch.End();
        const auto& d = batch.Recorded();
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(*d[0].Source, fw::Rectangle(3 * 61, 21, 61, 21));
        EXPECT_FLOAT_EQ(d[0].Position.X, facing == -1 ? 900.0f : 1000.0f);
        EXPECT_EQ(d[0].Effects, facing == -1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None);
        EXPECT_EQ(*d[1].Source, fw::Rectangle(8, 12, 20, 9));
        EXPECT_EQ(d[1].Position, fw::Vector2(960.0f, 504.0f));
        EXPECT_GT(d[1].Depth, d[0].Depth);
    }
}

TEST_F(SwivelCannonTest, ShotsWearItDownAndItDiesOnceIntoTenFragmentsWithoutLoot) {
    // 15 damage leaves 5, so the cannon starts with 20 Health and the area hit, not the shot, is
    // what kills it.
    auto shot = AddShot(cannon->Position, 15);
    cannon->TakeHit(*shot);
    EXPECT_EQ(cannon->Health, 5);
    EXPECT_FLOAT_EQ(cannon->HitFlash, 100.0f);
    EXPECT_FALSE(shot->Alive);
    cannon->OnAreaHit();  // an explosion finishes it
    cannon->Update(Time());
    EXPECT_FALSE(cannon->Alive);
    // A second death must add nothing, or the counts below would show more than ten fragments and
    // one effect.
    cannon->Die();
    ASSERT_EQ(MainGame::Debris.size(), 10u);
    EXPECT_EQ(MainGame::Debris.front()->Kind, 110);
    EXPECT_EQ(MainGame::Debris.back()->Kind, 119);
    EXPECT_EQ(MainGame::Debris[5]->Width, 64);
    EXPECT_EQ(MainGame::Debris[9]->Height, 12);
    EXPECT_TRUE(MainGame::Pickups.empty());
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
}

class ShellLobberTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        lobber = std::make_shared<ShellLobber>(fw::Vector2(1000.0f, 500.0f));
        player->Position = {1400.0f, 460.0f};
    }
    std::shared_ptr<ShellLobber> lobber;
};

TEST_F(ShellLobberTest, WaitsItsCountdownThenOpensLobsOnFrameFiveAndClosesOverFourSteps) {
    EXPECT_GE(lobber->OpenCountdown, 60);
    EXPECT_LT(lobber->OpenCountdown, 200);
    // The countdown it is built with may lie anywhere from 60 to 199, so it is fixed here to make
    // the update numbers below exact.
    lobber->OpenCountdown = 3;
    // The frame seen after each update; steps of 70 ms need five updates of 16 ms.
    std::vector<int> frames;
    int lobbedAt = 0;
    for (int u = 1; u <= 45; ++u) {
        lobber->Update(Time());
        frames.push_back(lobber->Frame);
        if (!MainGame::Projectiles.empty() && lobbedAt == 0) lobbedAt = u;
    }
    // Closed frames alternate while it counts 3 down; the fourth update opens it.
    EXPECT_EQ(frames[2], 0);
    // frames[i] holds the frame after update i + 1. From the opening on, a change takes five
    // updates (80 ms, as four give only 64), which puts frame 5 and the lob at index 18, update
    // 19.
    EXPECT_EQ(frames[3], 2);
    EXPECT_EQ(frames[8], 3);
    EXPECT_EQ(frames[13], 4);
    EXPECT_EQ(frames[18], 5);
    EXPECT_EQ(lobbedAt, 19);
    EXPECT_EQ(frames[23], 5) << "frame 6 shows for one step and turns into the close";
    EXPECT_FALSE(lobber->ShellOpen);
    EXPECT_GE(lobber->OpenCountdown, 120);
    EXPECT_EQ(frames[28], 4);
    EXPECT_EQ(frames[33], 3);
    EXPECT_EQ(frames[38], 2);
    EXPECT_EQ(frames[43], 1);
    ASSERT_EQ(MainGame::Projectiles.size(), 1u);
    const auto& lob = MainGame::Projectiles.front();
    EXPECT_NE(dynamic_cast<DriftingDrop*>(lob.get()), nullptr);
    EXPECT_EQ(lob->Position, lobber->Position);
    EXPECT_EQ(lob->Velocity, fw::Vector2(9.0f, 0.5f)) << "a player 400 units right";
    EXPECT_GT(lob->Depth, lobber->Depth);
}

// The comparison uses the player's X plus 32: 969 gives 1001, right of the lobber at 1000, while
// 968 gives exactly 1000, and that tie counts as left.
TEST_F(ShellLobberTest, FacesThePlayerByHisCentreLeftWhenExactlyThirtyTwoShort) {
    const struct {
        float PlayerX;
        int Facing;
    } cases[] = {{969.0f, 1}, {968.0f, -1}, {400.0f, -1}, {1400.0f, 1}};
    for (const auto& k : cases) {
        player->Position.X = k.PlayerX;
        lobber->Update(Time());
        EXPECT_EQ(lobber->Facing, k.Facing) << k.PlayerX;
        EXPECT_EQ(lobber->Flip, k.Facing == 1 ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally);
    }
}

// With the shell closed (frames 0 to 2) a shot is turned away when its sideways speed is at least
// its vertical speed; the (10, -10) case shows that a tie still bounces. Steeper shots kill even a
// closed lobber.
TEST_F(ShellLobberTest, TheShellSendsLevelShotsUpAndSteepShotsOrAnOpenShellKillIt) {
    const struct {
        int Frame;
        fw::Vector2 Velocity;
        bool Kills;
    } cases[] = {
        {0, {12.0f, 0.0f}, false}, {1, {-12.0f, 3.0f}, false}, {2, {10.0f, -10.0f}, false}, {0, {3.0f, 10.0f}, true},
        {1, {0.0f, -12.0f}, true}, {3, {12.0f, 0.0f}, true},   {5, {-12.0f, 0.0f}, true},   {6, {12.0f, 0.0f}, true},
    };
    for (const auto& k : cases) {
        lobber = std::make_shared<ShellLobber>(fw::Vector2(1000.0f, 500.0f));
        lobber->Frame = k.Frame;
        auto shot = AddShot({990.0f, 500.0f}, 1);
        shot->Velocity = k.Velocity;
        lobber->TakeHit(*shot);
        if (k.Kills) {
            EXPECT_EQ(lobber->Health, 0) << k.Frame;
            EXPECT_FALSE(shot->Alive);
            EXPECT_FLOAT_EQ(lobber->HitFlash, 60.0f);
        } else {
            EXPECT_EQ(lobber->Health, ShellLobber::StartHealth) << k.Frame;
            EXPECT_TRUE(shot->Alive);
            // The deflected shot moves within TakeHit itself: at velocity (12, 0) it goes from
            // (990, 500) to (1002, 500), then 20 up to (1002, 480).
            EXPECT_EQ(shot->Velocity, fw::Vector2(0.0f, -20.0f));
            // One step onward with its own velocity, then one step up.
            EXPECT_EQ(shot->Position, fw::Vector2(990.0f, 480.0f) + k.Velocity);
        }
    }
}

// An ordinary shot flying level would bounce off frame 1, so the unchanged position and velocity
// show that TakeHit treats the beam as a case of its own.
TEST_F(ShellLobberTest, TheBeamPassesTheClosedShellAndKillsTheOpenOne) {
    for (const int frame : {1, 4}) {
        lobber = std::make_shared<ShellLobber>(fw::Vector2(1000.0f, 500.0f));
        lobber->Frame = frame;
        BeamGunBeam beam({990.0f, 500.0f}, BeamGunBeam::AngleRight);
        beam.Velocity = {BeamGunBeam::Speed, 0.0f};
        const fw::Vector2 before = beam.Position;
        lobber->TakeHit(beam);
        if (frame == 1) {
            EXPECT_EQ(lobber->Health, ShellLobber::StartHealth);
            EXPECT_EQ(beam.Position, before);
            EXPECT_EQ(beam.Velocity, fw::Vector2(BeamGunBeam::Speed, 0.0f));
        } else {
            EXPECT_EQ(lobber->Health, 0);
        }
    }
}

TEST_F(ShellLobberTest, DiesOnceWithLootAndSixFragmentsTheFourthFlyingInWholeUnits) {
    lobber->Frame = 4;
    auto shot = AddShot(lobber->Position, 1);
    shot->Velocity = {12.0f, 0.0f};
    lobber->TakeHit(*shot);
    // It flies the same level course into the same open frame, so what spares it is the lobber's
    // lost Health, not its angle.
    auto late = AddShot(lobber->Position, 1);
    late->Velocity = {12.0f, 0.0f};
    lobber->TakeHit(*late);  // already spent: the shot flies on
    EXPECT_TRUE(late->Alive);
    lobber->Update(Time());
    EXPECT_FALSE(lobber->Alive);
    lobber->Update(Time());
    lobber->Die();
    ASSERT_EQ(MainGame::Debris.size(), 6u);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(MainGame::Debris[i]->Kind, 120 + static_cast<int>(i));
    EXPECT_FLOAT_EQ(MainGame::Debris[3]->Velocity.Y, -4.0f);
    EXPECT_EQ(MainGame::Debris[3]->Width, 52);
}

}  // namespace
}  // namespace game::test
