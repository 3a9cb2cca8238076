// The flyer and its nest, the bobbing turret, the cannon and the shielded walker on a fixture grid:
// when they turn, when they fire, what they fire and how they take hits.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/DeathBurstEffect.h"
#include "combat/FoeBullet.h"
#include "combat/HeavyShot.h"
#include "combat/LobbedBall.h"
#include "combat/PairedBolt.h"
#include "combat/TripleShotSide.h"
#include "enemies/contact/Flyer.h"
#include "enemies/shooters/BigCannon.h"
#include "enemies/shooters/BobbingTurret.h"
#include "enemies/shooters/HoppingGunner.h"
#include "enemies/shooters/ShieldedWalker.h"
#include "enemies/spawners/FlyerNest.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "player/FlyerBomb.h"
#include "player/Player.h"

namespace game::test {
namespace {

// Counts by exact dynamic type: typeid on a dereferenced Projectile sees the real class, so a shot
// of a class derived from T is left out, where a dynamic_cast would count it. Each pointer is
// dereferenced, so the list must hold no null.
template <class T>
size_t ShotsIn(const std::vector<std::shared_ptr<Projectile>>& shots) {
    size_t n = 0;
    for (const auto& s : shots)
        if (typeid(*s) == typeid(T)) ++n;
    return n;
}

using FlyerTest = FoeTest;

// Facing right, the flyer starts at 894 and ends at 1114; facing left, it starts at 1102 and ends
// at 882. Both cover 220 units, and the sign of Facing gives the direction.
TEST_F(FlyerTest, NestReleasesFromTheEndItFacesAndFlyersCrossItsWidth) {
    const struct {
        int Facing;
        float StartX;
    } cases[] = {{1, 1000.0f - 106.0f}, {-1, 1000.0f - 106.0f + 208.0f}};
    for (const auto& k : cases) {
        // Both cases share one level, so the nest and flyer of the first must go before the list
        // sizes are checked again.
        level->Foes.clear();
        auto nest = std::make_shared<FlyerNest>(fw::Vector2(1000.0f, 500.0f));
        nest->Facing = k.Facing;
        // The timer is set far enough on for the first update to start a wave instead of waiting
        // out the interval.
        nest->IntervalTimer = 2000.0f;
        level->Foes.push_back(nest);
        nest->Update(Time());  // the wave starts
        EXPECT_EQ(level->Foes.size(), 1u);
        nest->Update(Time());  // the first release
        ASSERT_EQ(level->Foes.size(), 2u);
        auto flyer = std::dynamic_pointer_cast<Flyer>(level->Foes[1]);
        ASSERT_TRUE(flyer);
        EXPECT_EQ(flyer->Position, fw::Vector2(k.StartX, 504.0f)) << k.Facing;
        EXPECT_EQ(flyer->Facing, k.Facing);
        EXPECT_FLOAT_EQ(flyer->RangeLeft, 220.0f);
        EXPECT_LT(flyer->Depth, nest->Depth - 5.0f);
        nest->Update(Time());
        EXPECT_FALSE(nest->Releasing);  // one release per wave by default
        EXPECT_EQ(level->Foes.size(), 2u);
        // 55 updates of 4 units, then it leaves quietly.
        for (int i = 0; i < 54; ++i) flyer->Update(Time());
        // After 54 updates the flyer has gone 216 of its 220 units, so it must still live; the
        // next 4 units use up the range.
        EXPECT_TRUE(flyer->Alive);
        flyer->Update(Time());
        EXPECT_FALSE(flyer->Alive);
        EXPECT_FLOAT_EQ(flyer->Position.X, k.StartX + 220.0f * static_cast<float>(k.Facing));
        // No effect and no fragment is what tells leaving at the end of the range from being shot
        // down.
        EXPECT_TRUE(MainGame::TimedEffects.empty());
        EXPECT_TRUE(MainGame::Debris.empty());
    }
}

// The limit is tested against the whole list, nest included. With a crowd of 198 there are 199
// listed; two releases bring that to 201 and the third is refused. With 200 in the crowd the list
// already stands at 201, so nothing comes out.
TEST_F(FlyerTest, WaveReleasesEveryThirtyUpdatesUnlessTheLevelIsCrowded) {
    const struct {
        size_t Crowd;  // foes already listed besides the nest
        size_t Released;
    } cases[] = {{0, 3}, {198, 2}, {199, 1}, {200, 0}};  // a release step with 201 listed ends the wave
    for (const auto& k : cases) {
        auto nest = std::make_shared<FlyerNest>(fw::Vector2(1000.0f, 500.0f));
        nest->ReleasesPerWave = 3;
        nest->IntervalTimer = 2000.0f;
        // The assignment also throws out the foes of the case before, which would otherwise count
        // towards the crowd.
        level->Foes.assign(1, nest);
        for (size_t i = 0; i < k.Crowd; ++i) level->Foes.push_back(std::make_shared<Enemy>());
        const size_t before = level->Foes.size();
        std::vector<int> at;
        for (int u = 0; u < 100; ++u) {
            const size_t n = level->Foes.size();
            // Only the nest is updated, so released flyers neither move nor leave and go on
            // counting towards the limit.
            nest->Update(Time());
            if (level->Foes.size() > n) at.push_back(u);
        }
        EXPECT_EQ(level->Foes.size() - before, k.Released) << k.Crowd;
        if (k.Released == 3) {
            // Update 0 just starts the wave, so the first release falls on update 1 and the others
            // follow at steps of 30.
            EXPECT_EQ(at, (std::vector<int>{1, 31, 61}));
        }
        EXPECT_FALSE(nest->Releasing);
    }
}

// The range is set so long that the flyer cannot run out of it during the 102 updates, which
// leaves the dive and its cooldown as the things under test.
TEST_F(FlyerTest, DiveDropsOneBombOnAPlayerBelowAndWaitsOutItsCooldown) {
    Flyer flyer({1000.0f, 300.0f});
    flyer.Facing = 1;
    flyer.RangeLeft = 10000.0f;
    player->Position = {1000.0f + 4.0f + 150.0f, 600.0f};  // within 156 after its first step
    std::vector<int> bombsAt;
    for (int u = 0; u < 32; ++u) {
        const size_t n = MainGame::ThrownObjects.size();
        flyer.Update(Time());
        if (MainGame::ThrownObjects.size() > n) bombsAt.push_back(u);
        if (u == 0) {
            EXPECT_EQ(flyer.Frame, Flyer::Diving);
        }
    }
    // Comparing the whole vector checks the number of bombs as well as the moment: one bomb, on
    // the fifth update, four updates after the dive began.
    EXPECT_EQ(bombsAt, (std::vector<int>{4}));
    ASSERT_TRUE(std::dynamic_pointer_cast<FlyerBomb>(MainGame::ThrownObjects[0]));
    EXPECT_FLOAT_EQ(MainGame::ThrownObjects[0]->Velocity.X, 5.0f);
    // Recovering, then cruising, but no second dive until the cooldown has run down.
    EXPECT_EQ(flyer.Frame, Flyer::Cruising);
    for (int u = 0; u < 70; ++u) flyer.Update(Time());
    EXPECT_EQ(flyer.Frame, Flyer::Cruising);
    EXPECT_EQ(MainGame::ThrownObjects.size(), 1u);

    // A new flyer carries no cooldown from the first, so what holds it back here is height alone:
    // the player's Y of 299 is one unit above the flyer's 300, though he is close enough sideways.
    Flyer high({1000.0f, 300.0f});
    high.RangeLeft = 100.0f;
    high.Facing = 1;
    player->Position = {1000.0f, 299.0f};  // not below its centre
    high.Update(Time());
    EXPECT_EQ(high.Frame, Flyer::Cruising);
}

// TakeHit lowers the health but does not kill; the death is found in the next Update, after the
// move. That is why the flyer is still alive at 0 and bursts at 996, one step of 4 from 1000.
TEST_F(FlyerTest, ShotDownFlyerMovesOnceMoreThenBurstsWithoutLoot) {
    Flyer flyer({1000.0f, 300.0f});
    flyer.Facing = -1;
    flyer.RangeLeft = 100.0f;
    flyer.TakeHit(*AddShot(flyer.Position, 5));
    EXPECT_EQ(flyer.Health, 0);
    EXPECT_TRUE(flyer.Alive);
    flyer.Update(Time());
    EXPECT_FLOAT_EQ(flyer.Position.X, 996.0f);
    EXPECT_FALSE(flyer.Alive);
    ASSERT_EQ(MainGame::Debris.size(), 8u);
    EXPECT_EQ(MainGame::Debris[5]->Height, 12);
    EXPECT_TRUE(MainGame::Pickups.empty());
}

// A flyer makes two draw records, so 0 and 1 belong to the one facing right and 2 and 3 to the one
// facing left. Taking record 0 from record 2 therefore compares the same part in both facings, and
// their shared X of 500.7 cancels out.
TEST_F(FlyerTest, FlyerFacingLeftDrawsMirroredWithItsRotorFurtherRight) {
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    for (int facing : {1, -1}) {
        Flyer flyer({500.7f, 300.0f});
        flyer.Facing = facing;
        flyer.Draw(batch);
    }
    batch.End();
    const auto& d = batch.Recorded();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_FLOAT_EQ(d[2].Position.X - d[0].Position.X, 12.0f);
    EXPECT_EQ(d[0].Effects, fw::SpriteEffects::None);
    EXPECT_EQ(d[2].Effects, fw::SpriteEffects::FlipHorizontally);
    EXPECT_EQ(d[3].Effects, fw::SpriteEffects::FlipHorizontally);
    EXPECT_FLOAT_EQ(d[1].Depth, d[0].Depth + 0.5f);
}

using TurretTest = FoeTest;

// With updates of 16 ms a step of more than 70 ms takes five of them, since four give 64 and five
// give 80. Two steps end on the tenth update, which is index 9.
TEST_F(TurretTest, FiresOneBallForwardWithRecoilThenSpringsBackToItsColumn) {
    BobbingTurret turret({960.0f, 640.0f});
    // The starting velocity is cleared so that the X velocity read after the shot comes from the
    // recoil and the spring alone.
    turret.Velocity = {0.0f, 0.0f};
    turret.ShotCooldown = 1;
    player->Position = {1400.0f, 640.0f};  // to its right
    int firedAt = -1;
    for (int u = 0; u < 12 && firedAt < 0; ++u) {
        turret.Update(Time());
        if (!MainGame::Projectiles.empty()) firedAt = u;
    }
    // The sequence starts when the countdown ends; frame 2 comes after two steps of more than 70 ms.
    EXPECT_EQ(firedAt, 9);
    ASSERT_EQ(MainGame::Projectiles.size(), 1u);
    const Projectile& ball = *MainGame::Projectiles[0];
    EXPECT_EQ(typeid(ball), typeid(LobbedBall));
    EXPECT_EQ(turret.Facing, 1);
    EXPECT_FLOAT_EQ(ball.Velocity.Y, -1.0f);
    // The ball's forward speed is checked as a range, with 6 allowed and 8 not, while its upward
    // speed is exact.
    EXPECT_TRUE(ball.Velocity.X >= 6.0f && ball.Velocity.X < 8.0f);
    EXPECT_FLOAT_EQ(turret.Velocity.X, -1.8f);  // the recoil, then one pull of the spring
    // Tracks the furthest left the recoil carries the turret: more than 10 units from its column
    // at 960, yet it must be back at exactly 960 within the 40 updates.
    float least = turret.Position.X;
    for (int u = 0; u < 40; ++u) {
        turret.Update(Time());
        least = std::min(least, turret.Position.X);
    }
    EXPECT_LT(least, 950.0f);
    EXPECT_FLOAT_EQ(turret.Position.X, 960.0f);  // snapped back to its column
}

// The player's centre lies 32 to the right of his Position, so 928 puts it at 960, level with the
// turret. A tie leaves the facing as it was, and one unit more turns the turret right.
TEST_F(TurretTest, FacesThePlayersCentreAndBobsWithinItsSquare) {
    BobbingTurret turret({960.0f, 640.0f});
    turret.ShotCooldown = 1000;
    player->Position = {960.0f - 32.0f, 100.0f};  // centre exactly above it: facing stays
    turret.Update(Time());
    EXPECT_EQ(turret.Facing, -1);
    player->Position.X += 1.0f;
    turret.Update(Time());
    EXPECT_EQ(turret.Facing, 1);
    EXPECT_EQ(turret.Flip, fw::SpriteEffects::None);
    // Y grows downwards, so the lowest point is the largest Y. The starting values lie outside the
    // expected span of 416 to 864, so the first update replaces them both.
    float lowest = 0.0f, highest = 10000.0f;
    for (int u = 0; u < 400; ++u) {
        turret.Update(Time());
        lowest = std::max(lowest, turret.Position.Y);
        highest = std::min(highest, turret.Position.Y);
    }
    EXPECT_FLOAT_EQ(lowest, 640.0f + 224.0f);
    EXPECT_FLOAT_EQ(highest, 640.0f - 224.0f);
}

TEST_F(TurretTest, HitFlashDrawsTheWhiteRowsAndDeathDropsLootAndTenFragments) {
    BobbingTurret turret({960.0f, 640.0f});
    turret.State = BobbingTurret::BobbingTurretState::Firing;
    turret.TakeHit(*AddShot(turret.Position, 5));
    // Entry 0 is the shot that AddShot listed; the turret has not fired, and the hit uses the shot
    // up.
    EXPECT_FALSE(MainGame::Projectiles[0]->Alive);
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    // The drawing has to follow the hit at once, before any Update counts the flash down.
    turret.Draw(batch);
    batch.End();
    ASSERT_EQ(batch.Recorded().size(), 2u);
    EXPECT_EQ(batch.Recorded()[0].Source->Y, 3 * BobbingTurret::BodySheet.FrameHeight);

    // Setting the health directly skips the hit; the next Update finds it at zero and runs the
    // death.
    turret.Health = 0;
    turret.Update(Time());
    EXPECT_FALSE(turret.Alive);
    ASSERT_EQ(MainGame::Debris.size(), 10u);
    EXPECT_EQ(MainGame::Debris.front()->Kind, 570);
    EXPECT_EQ(MainGame::Debris.back()->Kind, 579);
}

// Cells are 64 wide, so column 10 begins at 640, and Y 352 is the middle of row 5. A centre
// exactly on the left edge counts as left of the cell: the turret is pushed one cell back to 576
// and its speed is reversed.
TEST_F(TurretTest, UnusedTileStepPushesStrictlyByTheCellsLeftEdge) {
    Cell(5, 10, collision::Solid);
    BobbingTurret turret({640.0f, 352.0f});  // x exactly at the cell's left edge
    turret.Velocity = {3.0f, 0.0f};
    turret.HitTiles(Player::AxisHorizontal);
    EXPECT_FLOAT_EQ(turret.Position.X, 640.0f - 64.0f);
    EXPECT_FLOAT_EQ(turret.Velocity.X, -3.0f);
}

using CannonTest = FoeTest;

// Index 35 is the 36th update, or six steps of six, because the near player saves the first of the
// seven. The loop ends on the first update that leaves a projectile, so finding three there shows
// that the volley leaves in a single update.
TEST_F(CannonTest, OpensInSevenStepsThenFiresThreeShotVolleys) {
    BigCannon cannon({960.0f, 640.0f});
    cannon.ShotCooldown = 0;
    player->Position = {1200.0f, 600.0f};
    int armedAt = -1, volleyAt = -1;
    for (int u = 0; u < 120 && volleyAt < 0; ++u) {
        cannon.Update(Time(17));
        if (armedAt < 0 && cannon.Stage == 1) armedAt = u;
        if (!MainGame::Projectiles.empty()) volleyAt = u;
    }
    EXPECT_EQ(armedAt, 35);  // seven steps of six 17 ms frames, the first skipped by the near player
    EXPECT_EQ(volleyAt, armedAt + 12);
    ASSERT_EQ(MainGame::Projectiles.size(), 3u);
    EXPECT_EQ(ShotsIn<FoeBullet>(MainGame::Projectiles), 3u);
    // The volley fans out around the shot at 584, which flies level; the one 16 above it climbs at
    // 2.5 and the one 16 below it sinks at 2.5.
    const float ys[] = {-56.0f, -72.0f, -40.0f}, vys[] = {0.0f, -2.5f, 2.5f};
    for (size_t i = 0; i < 3; ++i) {
        const Projectile& s = *MainGame::Projectiles[i];
        EXPECT_EQ(s.Damage, 5);
        EXPECT_FLOAT_EQ(s.Position.Y, 640.0f + ys[i]);
        EXPECT_FLOAT_EQ(s.Velocity.Y, vys[i]);
        EXPECT_FLOAT_EQ(s.Velocity.X, 10.0f);
    }
}

// The shot takes the health from 3 to -2, and the first update finds the cannon dead before it has
// opened. The dead cannon stays in the list, so the gunner is appended behind it at index 1.
TEST_F(CannonTest, KilledWhileOpeningStillLetsItsGunnerOut) {
    auto cannon = std::make_shared<BigCannon>(fw::Vector2(960.0f, 640.0f));
    level->Foes.push_back(cannon);
    cannon->Health = 3;
    cannon->TakeHit(*AddShot(cannon->Position, 5));
    cannon->Update(Time());
    EXPECT_FALSE(cannon->Alive);
    ASSERT_EQ(level->Foes.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<HoppingGunner>(level->Foes[1]));
    ASSERT_EQ(MainGame::Debris.size(), 14u);
    // Its own fragments: three large ones, then eleven small, kinds 260 to 273 in order.
    for (size_t i = 0; i < MainGame::Debris.size(); ++i)
        EXPECT_EQ(MainGame::Debris[i]->Kind, 260 + static_cast<int>(i));
    EXPECT_EQ(MainGame::Debris[2]->Width, 48);
    // The three large fragments may fly to either side, so the sideways speed is compared without
    // its sign.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_GE(std::abs(MainGame::Debris[i]->Velocity.X), 6.0f);
        EXPECT_EQ(MainGame::Debris[i]->TrailFrames, 30);
    }
    EXPECT_TRUE(MainGame::TimedEffects.empty());  // no death burst
}

class WalkerTest : public FoeTest {
protected:
    // The base set-up has to run first, because it creates the level whose grid Cell writes to.
    void SetUp() override {
        FoeTest::SetUp();
        for (int c = 0; c < Columns; ++c) Cell(12, c, collision::Solid);  // the floor's top at 768
    }
    // A walker standing on the floor.
    std::shared_ptr<ShieldedWalker> Walker(float x) {
        // The walker's centre stands 38 above the floor's top, at 730. Walkers stay in the list,
        // so a test that asks for several gathers them there.
        auto w = std::make_shared<ShieldedWalker>(fw::Vector2(x, 768.0f - 38.0f));
        level->Foes.push_back(w);
        return w;
    }
};

// The walker faces right, so a shot flying left meets its front. A heavy shot with no sideways
// speed counts as neither front nor back and is deflected like the plain one.
TEST_F(WalkerTest, OnlyAHeavyShotOnItsFrontHurtsIt) {
    const struct {
        const char* Name;
        bool Heavy;
        float ShotVx;
        bool Hurts;
    } cases[] = {
        {"heavy on the front", true, -12.0f, true},
        {"heavy on the back", true, 12.0f, false},
        {"heavy from above", true, 0.0f, false},
        {"plain shot on the front", false, -12.0f, false},
    };
    for (const auto& k : cases) {
        auto walker = Walker(960.0f);  // facing right
        std::shared_ptr<Projectile> shot;
        if (k.Heavy)
            shot = std::make_shared<HeavyShot>(walker->Position, fw::Vector2(k.ShotVx, 0.0f));
        else
            shot = std::make_shared<TripleShotSide>(walker->Position, fw::Vector2(k.ShotVx, 0.0f));
        // The position is copied before the hit, because a deflection also lifts the shot by 40.
        const fw::Vector2 at = shot->Position;
        walker->TakeHit(*shot);
        EXPECT_EQ(walker->Health < 40, k.Hurts) << k.Name;
        EXPECT_EQ(walker->State == ShieldedWalker::ShieldedWalkerState::Hurt, k.Hurts) << k.Name;
        if (!k.Hurts) {
            EXPECT_EQ(shot->Velocity, fw::Vector2(0.0f, -20.0f)) << k.Name;
            EXPECT_FLOAT_EQ(shot->Position.Y, at.Y - 40.0f) << k.Name;
        }
    }
    // A second heavy shot during the hurt animation glances off.
    auto walker = Walker(960.0f);
    HeavyShot first(walker->Position, {-12.0f, 0.0f}), second(walker->Position, {-12.0f, 0.0f});
    walker->TakeHit(first);
    // The health is read after the first hit, so an equal value later proves that the second shot
    // did nothing, though it matches the first in every respect.
    const int health = walker->Health;
    walker->TakeHit(second);
    EXPECT_EQ(walker->Health, health);
    EXPECT_EQ(second.Velocity, fw::Vector2(0.0f, -20.0f));
}

// The rows sit on both sides of each limit: less than 500 to either side, less than 64 up and less
// than 32 down. A player exactly on a limit starts no volley.
TEST_F(WalkerTest, VolleyStartsOnlyForAPlayerStrictlyLevelAndNear) {
    const struct {
        fw::Vector2 Offset;  // player position from the walker's centre
        bool Fires;
    } cases[] = {
        {{300.0f, 0.0f}, true},  {{-499.0f, 0.0f}, true}, {{500.0f, 0.0f}, false}, {{-500.0f, 0.0f}, false},
        {{0.0f, -64.0f}, false}, {{0.0f, -63.0f}, true},  {{0.0f, 32.0f}, false},  {{0.0f, 31.0f}, true},
    };
    for (const auto& k : cases) {
        auto walker = Walker(960.0f);
        player->Position = walker->Position + k.Offset;
        walker->Update(Time());
        EXPECT_EQ(walker->State == ShieldedWalker::ShieldedWalkerState::Firing, k.Fires)
            << k.Offset.X << "," << k.Offset.Y;
    }
}

TEST_F(WalkerTest, FacingLeftTheTwoBoltsLeaveLeftThenRightOfItsCentre) {
    auto walker = Walker(960.0f);
    player->Position = walker->Position + fw::Vector2(-300.0f, 0.0f);
    for (int u = 0; u < 80 && MainGame::Projectiles.size() < 2; ++u) walker->Update(Time());
    ASSERT_EQ(MainGame::Projectiles.size(), 2u);
    EXPECT_EQ(ShotsIn<PairedBolt>(MainGame::Projectiles), 2u);
    // Nothing updates the projectiles here, so both bolts still lie where they were created and
    // can be measured from the walker's X.
    const float x = walker->Position.X;
    EXPECT_FLOAT_EQ(MainGame::Projectiles[0]->Position.X, x - 64.0f);
    EXPECT_FLOAT_EQ(MainGame::Projectiles[1]->Position.X, x + 32.0f);
    EXPECT_FLOAT_EQ(MainGame::Projectiles[0]->Velocity.X, -12.0f);
    EXPECT_FLOAT_EQ(MainGame::Projectiles[1]->Velocity.X, -12.0f);
}

// The wall's left edge is at 1024 and the walker is 38 wide on each side, so it stops with its
// centre at 986. It keeps facing the wall instead of turning round. The player is over 800 units
// away, so no volley interrupts the walk.
TEST_F(WalkerTest, WallStopsItAndLadderTopsHoldItOnlyFromWellAbove) {
    auto walker = Walker(960.0f);
    player->Position = {100.0f, 100.0f};
    Cell(11, 16, collision::FoeWall);  // a wall just right of it
    for (int u = 0; u < 60; ++u) walker->Update(Time());
    EXPECT_FLOAT_EQ(walker->Velocity.X, 0.0f);
    EXPECT_FLOAT_EQ(walker->Position.X, 1024.0f - 38.0f);
    EXPECT_EQ(walker->Facing, 1);

    // Falling onto a ladder cell from high above lands on it; from less than 16 above falls through.
    level->Foes.clear();
    // Row 6 has its top at 384. The first walker starts with its centre 84 above that and comes to
    // rest at 346; the second starts 10 above it, its feet already past the top at 412, and drops
    // to the floor at 730.
    for (int c = 0; c < Columns; ++c) Cell(6, c, collision::Ladder);
    ShieldedWalker high({400.0f, 300.0f});
    for (int u = 0; u < 30; ++u) high.Update(Time());
    // Settled on a surface it sinks half a unit and is set back every other update.
    EXPECT_NEAR(high.Position.Y, 384.0f - 38.0f, 0.5f);
    ShieldedWalker low({400.0f, 384.0f - 10.0f});
    for (int u = 0; u < 60; ++u) low.Update(Time());
    EXPECT_NEAR(low.Position.Y, 768.0f - 38.0f, 0.5f);
}

}  // namespace
}  // namespace game::test
