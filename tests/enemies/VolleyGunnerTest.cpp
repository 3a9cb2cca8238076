// The volley gunner on the fixture room: the volley it starts its life with, when it fires again or
// walks on, its reach in front and behind, its patrol band and turn, the muzzle flash, hits and death.
#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/DeathBurstEffect.h"
#include "combat/SmokeTrailShot.h"
#include "enemies/shooters/VolleyGunner.h"
#include "fw/SpriteBatch.h"

namespace game::test {
namespace {

// Follows one foe through its Firing, Walking and Turning states by counting 16 ms updates. A new
// gunner begins in Firing; when the volley's steps run out, a player in reach in front brings
// another volley, and with nobody in reach it walks. While walking, the end of an animation cycle
// can send it to Firing or Turning by where the player stands, and the edge of its patrol band
// turns it too. Some tests set State by hand to start midway, and shots are noticed by growth of
// MainGame's shared projectile list.
class VolleyGunnerTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        gunner = std::make_shared<VolleyGunner>(fw::Vector2(1000.0f, 500.0f));
    }
    // Updates until the given one (counted from 1), noting on which ones a shot left.
    std::vector<int> RunNotingShots(int lastUpdate) {
        std::vector<int> shotsAt;
        // u restarts at 1 on each call, so a second call reports updates counted from where the
        // first one stopped.
        for (int u = 1; u <= lastUpdate; ++u) {
            const size_t before = MainGame::Projectiles.size();
            gunner->Update(Time());
            if (MainGame::Projectiles.size() > before) shotsAt.push_back(u);
        }
        return shotsAt;
    }
    std::shared_ptr<VolleyGunner> gunner;
};

// The sixth shot falls on step 11, update 77. ShotCount then goes on through the pause steps and
// stands at 9 after update 111; step 16, update 112, ends the volley and clears it.
TEST_F(VolleyGunnerTest, ItsFirstVolleyGoesRightThenItWalksOnWhenNobodyIsInReach) {
    // 100 ms steps (every seventh update): shot, frame 2, shot, ... six shots, four pause steps.
    EXPECT_EQ(RunNotingShots(111), (std::vector<int>{7, 21, 35, 49, 63, 77}));
    EXPECT_EQ(gunner->State, VolleyGunner::Firing);
    EXPECT_EQ(gunner->ShotCount, 9);
    EXPECT_EQ(gunner->Frame, 1) << "a pause step holds the second frame";
    gunner->Update(Time());
    EXPECT_EQ(gunner->State, VolleyGunner::Walking);
    EXPECT_EQ(gunner->ShotCount, 0);
    for (const auto& p : MainGame::Projectiles) {
        ASSERT_EQ(typeid(*p), typeid(SmokeTrailShot));
        EXPECT_FLOAT_EQ(p->Velocity.X, 10.0f);
        EXPECT_GE(p->Velocity.Y, -1.0f);
        EXPECT_LE(p->Velocity.Y, 0.9f);
        EXPECT_EQ(p->Position, fw::Vector2(1056.0f, 500.0f));
    }
}

TEST_F(VolleyGunnerTest, APlayerInReachInFrontGetsTheNextVolleyAtOnce) {
    player->Position = {1300.0f, 480.0f};
    // The volley still ends on update 112, but the state stays Firing and the next shot comes one
    // step later, on 119.
    EXPECT_EQ(RunNotingShots(126), (std::vector<int>{7, 21, 35, 49, 63, 77, 119}));
    EXPECT_EQ(gunner->State, VolleyGunner::Firing);
}

// Offsets run between the two Position values, with nothing added to reach the player's centre.
// The limits exclude their own value, so 99 and 599 are in reach while 100 and 600 are not. At
// offset 0 he counts as neither in front nor behind.
TEST_F(VolleyGunnerTest, ReachIsStrictAHundredAboveOrBelowAndSixHundredAhead) {
    const struct {
        int Facing;
        fw::Vector2 Offset;  // of the player's position from the gunner's centre
        bool Front, Behind;
    } cases[] = {
        {1, {300.0f, 99.0f}, true, false},    {1, {300.0f, 100.0f}, false, false}, {1, {300.0f, -99.0f}, true, false},
        {1, {300.0f, -100.0f}, false, false}, {1, {599.0f, 0.0f}, true, false},    {1, {600.0f, 0.0f}, false, false},
        {1, {0.0f, 0.0f}, false, false},      {1, {-599.0f, 0.0f}, false, true},   {-1, {-599.0f, 0.0f}, true, false},
        {-1, {-600.0f, 0.0f}, false, false},  {-1, {200.0f, 50.0f}, false, true},
    };
    for (const auto& k : cases) {
        gunner->Facing = k.Facing;
        player->Position = gunner->Position + k.Offset;
        EXPECT_EQ(gunner->PlayerInReach(false), k.Front) << k.Facing << " " << k.Offset.X << "," << k.Offset.Y;
        EXPECT_EQ(gunner->PlayerInReach(true), k.Behind) << k.Facing << " " << k.Offset.X << "," << k.Offset.Y;
    }
}

// Four updates (64 ms) pass one 60 ms frame, so two frames take eight. It walks one unit an
// update, hence 1007 after seven. The player at 700 is behind but within reach and makes it turn;
// at 2000 he is too far away and it walks on.
TEST_F(VolleyGunnerTest, AWalkingGunnerChecksThePlayerAtTheEndOfEachTwoFrameCycle) {
    const struct {
        float PlayerX;
        VolleyGunner::VolleyGunnerState After;
    } cases[] = {{1400.0f, VolleyGunner::Firing}, {700.0f, VolleyGunner::Turning}, {2000.0f, VolleyGunner::Walking}};
    for (const auto& k : cases) {
        gunner = std::make_shared<VolleyGunner>(fw::Vector2(1000.0f, 500.0f));
        gunner->State = VolleyGunner::Walking;
        player->Position = {k.PlayerX, 500.0f};
        // 60 ms frames: the cycle ends on the eighth update.
        for (int u = 1; u <= 7; ++u) gunner->Update(Time());
        EXPECT_EQ(gunner->State, VolleyGunner::Walking) << k.PlayerX;
        EXPECT_FLOAT_EQ(gunner->Position.X, 1007.0f);
        gunner->Update(Time());
        EXPECT_EQ(gunner->State, k.After) << k.PlayerX;
    }
}

TEST_F(VolleyGunnerTest, AtTheBandsEndItIsPutBackOnTheEdgeTurnsForTwoFramesAndWalksBack) {
    gunner->State = VolleyGunner::Walking;
    // The band ends at 1000 + 224 = 1224. Four updates reach that edge exactly and it still walks;
    // the fifth would give 1225, which puts it back and starts the turn.
    gunner->Position.X = 1220.0f;
    for (int u = 1; u <= 4; ++u) gunner->Update(Time());
    EXPECT_EQ(gunner->State, VolleyGunner::Walking);
    gunner->Update(Time());
    EXPECT_FLOAT_EQ(gunner->Position.X, 1224.0f);
    EXPECT_EQ(gunner->State, VolleyGunner::Turning);
    // Two 80 ms frames: the twelfth update (96 ms each six) ends the turn.
    for (int u = 1; u <= 11; ++u) gunner->Update(Time());
    EXPECT_EQ(gunner->State, VolleyGunner::Turning);
    EXPECT_EQ(gunner->Facing, 1);
    gunner->Update(Time());
    EXPECT_EQ(gunner->State, VolleyGunner::Walking);
    EXPECT_EQ(gunner->Facing, -1);
    EXPECT_EQ(gunner->Flip, fw::SpriteEffects::FlipHorizontally);
    gunner->Update(Time());
    EXPECT_FLOAT_EQ(gunner->Position.X, 1223.0f);
}

TEST_F(VolleyGunnerTest, TheMuzzleFlashRunsThreeHundredSixtyMillisecondsAfterEachShot) {
    RunNotingShots(7);
    EXPECT_EQ(gunner->MuzzleTimer, 0.0f);
    RunNotingShots(14);  // the next shot comes 224 ms later: the flash never lapses in a volley
    EXPECT_EQ(gunner->MuzzleTimer, 0.0f);
    // With no shot after it (the volley cut short), the flash goes out once past 360 ms.
    gunner->ShotCount = 6;
    for (int u = 0; u < 22; ++u) gunner->Update(Time());
    EXPECT_EQ(gunner->MuzzleTimer, 352.0f);
    gunner->Update(Time());
    EXPECT_EQ(gunner->MuzzleTimer, -1.0f);
}

TEST_F(VolleyGunnerTest, DrawShowsTheFlashAtTheBarrelOnTheFacingSide) {
    for (const int facing : {1, -1}) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        gunner->Facing = facing;
        gunner->Position = {1000.7f, 500.2f};
        gunner->State = VolleyGunner::Firing;
        gunner->Frame = 1;
        gunner->MuzzleTimer = 100.0f;
        gunner->Draw(batch);
        // A timer of -1 means no flash, so this draw adds one sprite where the first added two,
        // with the flash at index 1.
        gunner->MuzzleTimer = -1.0f;
        gunner->Draw(batch);
        batch.End();
        const auto& d = batch.Recorded();
        ASSERT_EQ(d.size(), 3u);
        EXPECT_EQ(*d[0].Source, fw::Rectangle(48, 100, 48, 50));
        // The position is cut to whole units before drawing, and the flash sits 56 to the side of
        // that. At 90 ms a frame, 100 ms falls in its second.
        EXPECT_EQ(d[0].Position, fw::Vector2(1000.0f, 500.0f));
        EXPECT_EQ(d[1].Position, fw::Vector2(1000.0f + 56.0f * static_cast<float>(facing), 500.0f));
        EXPECT_EQ(d[1].Source->X, 16);  // the second of four frames over 360 ms
    }
}

TEST_F(VolleyGunnerTest, ShotsHurtItUntilItDiesOnceWithItsTenFragments) {
    auto shot = AddShot(gunner->Position, 25);
    gunner->TakeHit(*shot);
    EXPECT_EQ(gunner->Health, 35);
    EXPECT_EQ(gunner->HitFlash, 60.0f);
    EXPECT_FALSE(shot->Alive);
    gunner->TakeHit(*AddShot(gunner->Position, 40));
    auto late = AddShot(gunner->Position, 1);
    gunner->TakeHit(*late);
    EXPECT_TRUE(late->Alive);
    // Taken after the hits are set up, so a larger count later could come only from the gunner
    // firing once dead.
    const size_t shots = MainGame::Projectiles.size();
    gunner->Update(Time());
    EXPECT_FALSE(gunner->Alive);
    gunner->Die();
    gunner->Update(Time());
    EXPECT_EQ(MainGame::Projectiles.size(), shots);
    ASSERT_EQ(MainGame::TimedEffects.size(), 1u);
    EXPECT_NE(dynamic_cast<DeathBurstEffect*>(MainGame::TimedEffects[0].get()), nullptr);
    ASSERT_EQ(MainGame::Debris.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const TumblingDebris& d = *MainGame::Debris[i];
        EXPECT_EQ(d.Kind, 320 + static_cast<int>(i));
        EXPECT_LE(std::abs(d.Position.X - 1000.0f), 64.0f);
        EXPECT_GE(d.Velocity.Y, -8.0f);
        EXPECT_LT(d.Velocity.Y, -2.95f);
    }
    VolleyGunner other({0.0f, 0.0f});
    other.OnAreaHit();
    EXPECT_EQ(other.Health, 0);
}

TEST_F(VolleyGunnerTest, ContactHurtsByTwo) {
    player->Position = {960.0f, 470.0f};
    const int before = player->Health;
    gunner->TouchPlayer();
    EXPECT_EQ(before - player->Health, 2);
}

}  // namespace
}  // namespace game::test
