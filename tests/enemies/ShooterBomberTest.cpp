// The deflecting shooter and the hanging bomber on the fixture room: the shooter's sight box, its
// volley timing, its rests and its armour; the bomber's trigger and its drop, landing, throw and
// climb on a floor, and its fall where there is none.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/BeamGunBeam.h"
#include "combat/FastWaveShot.h"
#include "enemies/shooters/DeflectingShooter.h"
#include "enemies/shooters/HangingBomber.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "player/HangingBomberBomb.h"

namespace game::test {
namespace {

// Drives a single shooter or bomber through counted 16 ms updates and reads its public state, so
// many expected values are update counts turned into pixels or frames. Each fixture runs FoeTest's
// SetUp first, because the player and the grid are used straight after it, then parks the player
// at {100, 100} until a test moves him into view; the bomber's fixture also lays a solid floor.
// Shots, debris, particles and bombs are read back from MainGame's shared lists, while hits,
// blasts and deaths are fed in by direct calls.
class DeflectorTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        player->Position = {100.0f, 100.0f};  // out of its sight
    }
};

// Pins each edge of the sight box from both sides. The player is placed relative to x 976, where
// the shooter stands after 16 updates of one pixel from 960, so 599 ahead is seen and 600 is not,
// and 99 above or below is seen and 100 is not. A player behind it gives Turning instead of
// Firing.
TEST_F(DeflectorTest, ItSeesAPlayerStrictlyWithinSixHundredAheadOrBehindAndAHundredLevel) {
    const struct {
        float Ahead;  // player x minus its x when the walk frame wraps (it has walked 16)
        float Dy;
        int State;
    } cases[] = {
        {599.0f, 0.0f, DeflectingShooter::Firing},    {600.0f, 0.0f, DeflectingShooter::Walking},
        {1.0f, 0.0f, DeflectingShooter::Firing},      {-300.0f, 0.0f, DeflectingShooter::Turning},
        {-600.0f, 0.0f, DeflectingShooter::Walking},  {300.0f, 99.0f, DeflectingShooter::Firing},
        {300.0f, 100.0f, DeflectingShooter::Walking}, {300.0f, -100.0f, DeflectingShooter::Walking},
        {300.0f, -99.0f, DeflectingShooter::Firing},
    };
    for (const auto& k : cases) {
        DeflectingShooter shooter({960.0f, 640.0f});
        player->Position = {976.0f + k.Ahead, 640.0f + k.Dy};
        // Fifteen updates are 240 ms, one short of the wrap at 256 ms. The shooter must still be
        // walking here even with the player in plain view, which proves that it looks for him at
        // the wrap alone.
        for (int n = 0; n < 15; ++n) shooter.Update(Time());
        EXPECT_EQ(shooter.Row, DeflectingShooter::Walking);
        shooter.Update(Time());  // the fourth 64-ms step wraps the walk
        EXPECT_EQ(shooter.Row, k.State) << k.Ahead << "," << k.Dy;
    }
}

// Records the update at which each shot appears and the one at which the walk resumes. A step of
// 144 ms is nine updates, so the first shot comes three steps after waking (16 + 27 = 43) and the
// others follow every 36 updates, up to 43 + 5 * 36 = 223.
TEST_F(DeflectorTest, AVolleyIsSixAlternatingWaveShots560MsApartEndingIn700MsAndAFourSecondRest) {
    DeflectingShooter shooter({960.0f, 640.0f});
    player->Position = {1300.0f, 640.0f};
    std::vector<int> shotAt;
    int endedAt = 0;
    for (int n = 1; n <= 300 && endedAt == 0; ++n) {
        const size_t before = MainGame::Projectiles.size();
        shooter.Update(Time());
        if (MainGame::Projectiles.size() > before) shotAt.push_back(n);
        // Row is also Walking before the shooter wakes at update 16, so without the lower limit on
        // n the loop would end on its first pass.
        if (n > 16 && shooter.Row == DeflectingShooter::Walking) endedAt = n;
    }
    // Awake at update 16; 144-ms steps; a shot at every fourth step.
    EXPECT_EQ(shotAt, (std::vector<int>{43, 79, 115, 151, 187, 223}));
    // 45 updates are five steps of nine, counted from the last shot.
    EXPECT_EQ(endedAt, 223 + 45);
    EXPECT_EQ(shooter.Cooldown, DeflectingShooter::VolleyRestMs);
    ASSERT_EQ(MainGame::Projectiles.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        // The cast checks the kind of shot, and the ASSERT after it guards the reads through the
        // pointer.
        auto wave = std::dynamic_pointer_cast<FastWaveShot>(MainGame::Projectiles[i]);
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->Mirrored, i % 2 == 0) << i;
        EXPECT_EQ(wave->Direction, 2);
    }
    // 976 is 960 plus the 16 walking updates before it woke; the 252 updates of the volley add
    // nothing.
    EXPECT_EQ(shooter.Position.X, 976.0f);  // it stands while it fires
}

TEST_F(DeflectorTest, AfterTurningAtItsBoundItIgnoresThePlayerForASecond) {
    DeflectingShooter shooter({3000.0f, 640.0f});
    // The walk covers one pixel an update, so 224 of these 225 updates take it from 3000 to 3224
    // and one is spent on the turn. The player is still parked out of sight, so nothing else can
    // stop the walk.
    for (int n = 0; n < 225; ++n) shooter.Update(Time());
    ASSERT_EQ(shooter.Row, DeflectingShooter::Turning);
    EXPECT_FLOAT_EQ(shooter.Position.X, 3224.0f);
    EXPECT_EQ(shooter.Cooldown, DeflectingShooter::TurnRestMs);
    player->Position = {3000.0f, 640.0f};  // ahead once it has turned
    int firedAt = -1;
    int restEndedAt = -1;
    for (int n = 1; n <= 120 && firedAt < 0; ++n) {
        shooter.Update(Time());
        // While the rest is running the shooter may walk or turn but must not fire, though the
        // player now stands within its sight range.
        if (shooter.Cooldown > 0) {
            EXPECT_NE(shooter.Row, DeflectingShooter::Firing) << n;
        }
        // Noted before the firing check, so a shooter that fires in the very update its rest ends
        // gives a difference of 0 instead of reading an unset value.
        if (shooter.Cooldown <= 0 && restEndedAt < 0) restEndedAt = n;
        if (shooter.Row == DeflectingShooter::Firing) firedAt = n;
    }
    ASSERT_GT(firedAt, 0);
    EXPECT_LE(firedAt - restEndedAt, 16);  // at the next wrap of its walk
    EXPECT_EQ(shooter.Facing, -1);
}

// Four shots from different directions check that the way out does not depend on the way in. The
// shot's damage of 50 exceeds the 30 health, so a hit that counted would show at once.
TEST_F(DeflectorTest, EveryShotButTheBeamLeavesStraightUpAndTheBeamHurtsByTwenty) {
    for (const fw::Vector2 v :
         {fw::Vector2(12.0f, 0.0f), fw::Vector2(-12.0f, 0.0f), fw::Vector2(0.0f, 10.0f), fw::Vector2(3.0f, -8.0f)}) {
        DeflectingShooter shooter({960.0f, 640.0f});
        auto shot = AddShot({960.0f, 600.0f}, 50);
        shot->Velocity = v;
        shooter.TakeHit(*shot);
        EXPECT_EQ(shooter.Health, 30);
        EXPECT_TRUE(shot->Alive);
        EXPECT_EQ(shot->Velocity, fw::Vector2(0.0f, -20.0f));
        // The shot is moved on by its old velocity and then 40 up: with {12, 0} it goes from {960,
        // 600} to {972, 560}.
        EXPECT_EQ(shot->Position, fw::Vector2(960.0f, 600.0f) + v + fw::Vector2(0.0f, -40.0f));
    }
    DeflectingShooter shooter({960.0f, 640.0f});
    BeamGunBeam beam({960.0f, 640.0f}, 1.5707964f);
    beam.Velocity = {BeamGunBeam::Speed, 0.0f};
    beam.Damage = 3;
    shooter.TakeHit(beam);
    // The loss is 20 whatever the beam carries: its Damage is set to 3, yet health goes from 30 to
    // 10. The beam keeps its course and the shooter shows no flash.
    EXPECT_EQ(shooter.Health, 10);
    EXPECT_EQ(beam.Velocity, fw::Vector2(BeamGunBeam::Speed, 0.0f));
    EXPECT_FLOAT_EQ(shooter.HitFlash, 0.0f);
}

TEST_F(DeflectorTest, AnExplosionKillsItOnceWithTenFragmentsOverItsBody) {
    DeflectingShooter shooter({960.0f, 640.0f});
    shooter.OnAreaHit();
    // Death is looked for after an update, not straight after the blast.
    shooter.Update(Time());
    EXPECT_FALSE(shooter.Alive);
    ASSERT_EQ(MainGame::Debris.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(MainGame::Debris[i]->Kind, 300 + static_cast<int>(i));
    }
    // A second Die on a dead shooter must add no fragments, so the count stays at ten.
    shooter.Die();
    EXPECT_EQ(MainGame::Debris.size(), 10u);
}

class BomberTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        player->Position = {100.0f, 100.0f};
        for (int c = 0; c < Columns; ++c) Cell(12, c, collision::Solid);  // the floor's top at 768
    }
};

// The trigger is a strict 32 pixels to either side of the bomber's x of 960, measured to the
// player's centre, and the player's y must be greater than the bomber's. So 929 and 991 drop it,
// 928 and 992 do not, and an equal y of 320 does not.
TEST_F(BomberTest, ItDropsOnlyOnAPlayerRightBelowIt) {
    const struct {
        float PlayerCentreX;
        float PlayerY;
        bool Drops;
    } cases[] = {{929.0f, 700.0f, true},  {928.0f, 700.0f, false}, {991.0f, 700.0f, true},
                 {992.0f, 700.0f, false}, {960.0f, 320.0f, false}, {960.0f, 321.0f, true}};
    for (const auto& k : cases) {
        HangingBomber bomber({960.0f, 320.0f});
        // Position.X lies 32 left of the centre that the table gives.
        player->Position = {k.PlayerCentreX - 32.0f, k.PlayerY};
        bomber.Update(Time());
        EXPECT_EQ(bomber.Velocity.Y == HangingBomber::DropSpeed, k.Drops) << k.PlayerCentreX << "," << k.PlayerY;
    }
}

TEST_F(BomberTest, ItDropsLandsStandsThrowsTowardThePlayerAndClimbsBack) {
    HangingBomber bomber({960.0f, 320.0f});
    player->Position = {928.0f, 700.0f};  // below, his x at its x minus 32: it faces left
    // The drop starts and moves within the first update at 10 pixels each, so 41 updates cover
    // 410, from 320 to 730.
    for (int n = 0; n < 41; ++n) bomber.Update(Time());
    EXPECT_FLOAT_EQ(bomber.Position.Y, 730.0f);
    bomber.Update(Time());  // 740: the cell under its feet is the floor
    // The next step reaches 740 and is then set to 744, which is 24 above the floor's top at 768.
    EXPECT_FLOAT_EQ(bomber.Position.Y, 744.0f);
    EXPECT_EQ(bomber.Velocity.Y, 0.0f);
    EXPECT_EQ(bomber.Cooldown, HangingBomber::StandMs);
    EXPECT_EQ(MainGame::Particles.size(), 80u);
    EXPECT_FLOAT_EQ(MainGame::CameraInstance->ShakeStrength, 6.0f);
    // Twelve updates are 192 ms, still inside the stand; the thirteenth, at 208 ms, begins the
    // throw.
    for (int n = 0; n < 12; ++n) bomber.Update(Time());
    EXPECT_EQ(bomber.Frame, 0);  // still standing: no second drop, no throw
    EXPECT_EQ(bomber.Velocity.Y, 0.0f);
    bomber.Update(Time());
    EXPECT_EQ(bomber.Frame, 1);
    for (int n = 0; n < 12; ++n) bomber.Update(Time());
    EXPECT_TRUE(MainGame::ThrownObjects.empty());
    bomber.Update(Time());  // 208 ms into the throw: the bomb
    ASSERT_EQ(MainGame::ThrownObjects.size(), 1u);
    auto bomb = std::dynamic_pointer_cast<HangingBomberBomb>(MainGame::ThrownObjects[0]);
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->Velocity.X, -10.0f);
    // The upward speed is checked as a range, while the sideways speed is exact.
    EXPECT_GE(bomb->Velocity.Y, -9.0f);
    EXPECT_LE(bomb->Velocity.Y, -7.0f);
    for (int n = 0; n < 39; ++n) bomber.Update(Time());  // frames 3, 4 and past 4: the climb
    EXPECT_EQ(bomber.Frame, 0);
    EXPECT_FLOAT_EQ(bomber.Velocity.Y, -5.0f);
    // Ten above the landing height of 744, which is two climbing moves of 5.
    EXPECT_FLOAT_EQ(bomber.Position.Y, 734.0f);
    // 82 moves of 5 take it from 734 to 324. One more would pass the anchor at 319, so it is set
    // to 320 and its speed cleared.
    for (int n = 0; n < 82; ++n) bomber.Update(Time());
    EXPECT_FLOAT_EQ(bomber.Position.Y, 324.0f);
    bomber.Update(Time());
    EXPECT_FLOAT_EQ(bomber.Position.Y, 320.0f);  // back at the anchor
    EXPECT_EQ(bomber.Velocity.Y, 0.0f);
    EXPECT_EQ(MainGame::ThrownObjects.size(), 1u);
    bomber.Update(Time());
    EXPECT_EQ(bomber.Velocity.Y, HangingBomber::DropSpeed);  // the player is still below: it drops again
}

TEST_F(BomberTest, WithNoSolidCellBelowItKeepsFalling) {
    // A fresh grid removes the floor that SetUp laid; otherwise the bomber would land at 744.
    level->Collision = CollisionGrid(Rows, Columns);
    // Column 15 spans x 960 to 1023, so this cell lies right under the bomber's path.
    Cell(12, 15, collision::OneWay);  // only a solid cell stops it
    HangingBomber bomber({960.0f, 320.0f});
    player->Position = {928.0f, 700.0f};
    for (int n = 0; n < 150; ++n) bomber.Update(Time());
    EXPECT_FLOAT_EQ(bomber.Position.Y, 320.0f + 1500.0f);
    EXPECT_TRUE(bomber.Alive);
}

// A shot of 15 leaves 5 health and is used up, and the blast then finishes the bomber. A second
// bomber does the touching, since the first is dead by then; the player's loss of 10 is measured
// from his health just before it.
TEST_F(BomberTest, ShotsHurtItAndItDiesOnceWithTenFragments) {
    HangingBomber bomber({960.0f, 320.0f});
    auto shot = AddShot(bomber.Position, 15);
    bomber.TakeHit(*shot);
    EXPECT_EQ(bomber.Health, 5);
    EXPECT_FALSE(shot->Alive);
    EXPECT_FLOAT_EQ(bomber.HitFlash, 60.0f);
    bomber.OnAreaHit();
    bomber.Update(Time());
    EXPECT_FALSE(bomber.Alive);
    ASSERT_EQ(MainGame::Debris.size(), 10u);
    EXPECT_EQ(MainGame::Debris.front()->Kind, 350);
    EXPECT_EQ(MainGame::Debris.back()->Kind, 359);
    const int health = player->Health;
    HangingBomber other({960.0f, 320.0f});
    other.TouchPlayer();
    EXPECT_EQ(player->Health, health - 10);
}

TEST_F(BomberTest, ItsThreadReachesDownToItButNeverPastTheThreadSheet) {
    const struct {
        float Y;
        int Height;
    } cases[] = {{320.0f, 1}, {744.5f, 425}, {320.0f + 1023.0f, 1024}, {320.0f + 3000.0f, 1024}};
    for (const auto& k : cases) {
        HangingBomber bomber({960.0f, 320.0f});
        bomber.Position.Y = k.Y;
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        bomber.Draw(batch);
        batch.End();
        const auto& d = batch.Recorded();
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0].Source->Height, k.Height) << k.Y;
        EXPECT_EQ(d[0].Position, fw::Vector2(960.0f, 280.0f));
    }
}

}  // namespace
}  // namespace game::test
