// The spawner nest and the shuttle on a fixture grid: the nest's lid cycle and its releases (when,
// how many, where its gunners go), and the shuttle's glide, its stop when shot, its warning and its
// two kinds of contact.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "enemies/contact/ShuttleHazard.h"
#include "enemies/shooters/LevelGunner.h"
#include "enemies/spawners/SpawnerNest.h"
#include "fw/SpriteBatch.h"

namespace game::test {
namespace {

using SpawnerNestTest = FoeTest;

std::shared_ptr<SpawnerNest> ListedNest(Level& level, fw::Vector2 at = {960.0f, 640.0f}) {
    auto nest = std::make_shared<SpawnerNest>(at);
    level.Foes.push_back(nest);
    return nest;
}

TEST_F(SpawnerNestTest, OneWaveOpensAfterTheIntervalReleasesAtOnceAndShutsAgain) {
    auto nest = ListedNest(*level);
    // 6000 ms shut: 375 updates of 16 ms fill the timer, the next one releases.
    for (int u = 0; u < 375; ++u) nest->Update(Time());
    EXPECT_EQ(level->Foes.size(), 1u);
    EXPECT_EQ(nest->LidOpening, 0);
    nest->Update(Time());
    EXPECT_EQ(level->Foes.size(), 3u);  // two gunners, both at once
    EXPECT_EQ(nest->LidOpening, 2);
    // The lid's phases, counted in updates after the release.
    const struct {
        int After;
        int Opening;
    } phases[] = {{63, 128}, {92, 128}, {93, 126}, {156, 0}};
    int done = 0;
    for (const auto& p : phases) {
        for (; done < p.After; ++done) nest->Update(Time());
        EXPECT_EQ(nest->LidOpening, p.Opening) << p.After;
    }
    EXPECT_EQ(nest->IntervalTimer, 0.0f);
    EXPECT_EQ(level->Foes.size(), 3u);
}

TEST_F(SpawnerNestTest, ACrowdedLevelGetsNoGunnersAndTheNestRetriesAFullIntervalLater) {
    const struct {
        size_t Others;  // foes listed besides the nest
        size_t Released;
    } cases[] = {{198, 2}, {199, 0}, {250, 0}};
    for (const auto& k : cases) {
        level->Foes.clear();
        auto nest = ListedNest(*level);
        for (size_t i = 0; i < k.Others; ++i) level->Foes.push_back(std::make_shared<Enemy>());
        nest->IntervalTimer = 6000.0f;
        nest->Update(Time());
        EXPECT_EQ(level->Foes.size(), 1 + k.Others + k.Released) << k.Others;
        EXPECT_EQ(nest->LidOpening, k.Released > 0 ? 2 : 0) << k.Others;
        EXPECT_EQ(nest->IntervalTimer, 0.0f);
    }
}

TEST_F(SpawnerNestTest, AWaveOfNoneStillLiftsTheLid) {
    auto nest = ListedNest(*level);
    nest->ReleasesPerWave = 0;
    nest->IntervalTimer = 6000.0f;
    nest->Update(Time());
    EXPECT_EQ(level->Foes.size(), 1u);
    EXPECT_EQ(nest->LidOpening, 2);
    EXPECT_TRUE(nest->LidRising);
}

TEST_F(SpawnerNestTest, GunnersEmergeInsideAndWanderWellToOneSide) {
    auto nest = ListedNest(*level);
    nest->ReleasesPerWave = 32;
    nest->IntervalTimer = 6000.0f;
    nest->Update(Time());
    ASSERT_EQ(level->Foes.size(), 33u);
    for (size_t i = 1; i < level->Foes.size(); ++i) {
        auto gunner = std::dynamic_pointer_cast<LevelGunner>(level->Foes[i]);
        ASSERT_TRUE(gunner);
        const fw::Vector2 at = gunner->Position - nest->Position;
        EXPECT_GE(at.X, -40.0f);
        EXPECT_LT(at.X, 60.0f);
        EXPECT_GE(at.Y, -60.0f);
        EXPECT_LT(at.Y, 20.0f);
        const fw::Vector2 home = gunner->SpawnPosition - nest->Position;
        EXPECT_TRUE((home.X >= 180.0f && home.X < 240.0f) || (home.X >= -240.0f && home.X < -180.0f)) << home.X;
        EXPECT_TRUE((home.Y >= 40.0f && home.Y < 100.0f) || (home.Y >= -180.0f && home.Y < -120.0f)) << home.Y;
        EXPECT_GE(gunner->Depth, nest->Depth);
        EXPECT_LT(gunner->Depth, nest->Depth + 5.0f);  // behind the lid (+5) until it is out
        EXPECT_GE(gunner->EmergeFrames, 30);
        EXPECT_LT(gunner->EmergeFrames, 100);
    }
}

TEST_F(SpawnerNestTest, ShotsPassThroughAndExplosionsLeaveIt) {
    auto nest = ListedNest(*level);
    auto shot = AddShot(nest->Position, 50);
    nest->TakeHit(*shot);
    nest->OnAreaHit();
    nest->TouchPlayer();
    EXPECT_TRUE(shot->Alive);
    EXPECT_EQ(nest->Health, 0);
    for (int u = 0; u < 10; ++u) nest->Update(Time());
    EXPECT_TRUE(nest->Alive);
}

TEST_F(SpawnerNestTest, TheInnerPartRisesOutOfTheStandAsTheLidLifts) {
    const struct {
        int Opening;
        int ShownRows;
        float InnerY, LidY;
    } cases[] = {{0, 32, 604.0f, 544.0f}, {64, 48, 540.0f, 480.0f}, {128, 64, 476.0f, 416.0f}};
    for (const auto& k : cases) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        SpawnerNest nest({640.0f, 640.0f});
        nest.LidOpening = k.Opening;
        nest.Draw(batch);
        batch.End();
        const auto& d = batch.Recorded();
        ASSERT_EQ(d.size(), 3u);
        EXPECT_EQ(*d[0].Source, fw::Rectangle(0, 0, 42, k.ShownRows)) << k.Opening;
        EXPECT_EQ(d[0].Position, fw::Vector2(556.0f, k.InnerY)) << k.Opening;
        EXPECT_EQ(d[1].Position, fw::Vector2(544.0f, k.LidY)) << k.Opening;
        EXPECT_EQ(d[2].Position, fw::Vector2(544.0f, 640.0f));
        EXPECT_FLOAT_EQ(d[1].Depth, nest.Depth + 5.0f);
        EXPECT_FLOAT_EQ(d[2].Depth, nest.Depth + 5.2f);
    }
}

using ShuttleTest = FoeTest;

// Updates until it arrives at an end (its pause starts); the count, or -1 past the limit.
int UpdatesToArrive(ShuttleHazard& shuttle, int limit = 400) {
    fw::GameTime frame;
    frame.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
    for (int u = 1; u <= limit; ++u) {
        shuttle.Update(frame);
        if (shuttle.PauseFrames == ShuttleHazard::PauseAtEnd) return u;
    }
    return -1;
}

TEST_F(ShuttleTest, GlidesAtItsLimitToTheFarPointPausesAndComesBack) {
    const struct {
        fw::Vector2 Far;
        int MaxSpeed;
        int Arrives;  // updates to the far point
    } cases[] = {
        {{1000.0f, 700.0f}, 2, 54},  // 100 down by 2 a step, slowing over the last units
        {{1200.0f, 600.0f}, 4, 54},  // 200 across by 4
        {{1000.0f, 600.0f}, 2, 1},   // on the spot: arrives at once
        {{1000.0f, 700.0f}, 0, -1},  // no speed: never moves
    };
    for (const auto& k : cases) {
        ShuttleHazard shuttle({1000.0f, 600.0f});
        shuttle.FarPoint = k.Far;
        shuttle.MaxSpeed = k.MaxSpeed;
        EXPECT_EQ(UpdatesToArrive(shuttle), k.Arrives) << k.Far.X << "," << k.Far.Y;
        if (k.Arrives < 0) {
            EXPECT_EQ(shuttle.Position, fw::Vector2(1000.0f, 600.0f));
            continue;
        }
        EXPECT_EQ(shuttle.Position, k.Far);
        EXPECT_EQ(shuttle.Facing, 1);  // now bound for its spawn point
        // Thirty updates at the end, then back the same way.
        for (int u = 0; u < 30; ++u) shuttle.Update(Time());
        EXPECT_EQ(shuttle.Position, k.Far);
        EXPECT_EQ(UpdatesToArrive(shuttle), k.Arrives);
        EXPECT_EQ(shuttle.Position, fw::Vector2(1000.0f, 600.0f));
        EXPECT_EQ(shuttle.Facing, -1);
    }
}

TEST_F(ShuttleTest, AShotStopsItUnhurtAndItResumesTowardTheSameEnd) {
    ShuttleHazard shuttle({1000.0f, 600.0f});
    for (int u = 0; u < 10; ++u) shuttle.Update(Time());
    const fw::Vector2 stoppedAt = shuttle.Position;
    auto shot = AddShot(shuttle.Position, 40);
    shuttle.TakeHit(*shot);
    EXPECT_FALSE(shot->Alive);
    EXPECT_EQ(shuttle.Health, 10);
    EXPECT_EQ(shuttle.Frame, 2);
    EXPECT_EQ(shuttle.StunTimer, 3500.0f);
    // 3500 ms: 218 updates of 16 ms leave 12 ms; the 219th ends the stop without moving.
    for (int u = 0; u < 219; ++u) shuttle.Update(Time());
    EXPECT_EQ(shuttle.Position, stoppedAt);
    EXPECT_EQ(shuttle.StunTimer, 0.0f);
    EXPECT_EQ(shuttle.Frame, 0);
    shuttle.Update(Time());
    EXPECT_FLOAT_EQ(shuttle.Position.Y, stoppedAt.Y + 2.0f);  // on down toward the far point
}

TEST_F(ShuttleTest, TheWarningBlinksTheMovingFrameInItsWindows) {
    // The stop time left after the update (ms) and the frame it then shows; from frame 3. The
    // moving frame shows strictly inside the windows.
    const struct {
        float After;
        int Frame;
    } cases[] = {{1400.0f, 3}, {1399.0f, 0}, {1200.0f, 2}, {1000.0f, 2}, {999.0f, 0},
                 {800.0f, 2},  {599.0f, 0},  {450.0f, 2},  {150.0f, 0},  {1.0f, 2}};
    for (const auto& k : cases) {
        ShuttleHazard shuttle({1000.0f, 600.0f});
        shuttle.Frame = 3;
        shuttle.StunTimer = k.After + 16.0f;
        shuttle.Update(Time());
        EXPECT_EQ(shuttle.Frame, k.Frame) << k.After;
    }
}

TEST_F(ShuttleTest, StoppedItCarriesAPlayerWhoIsNotRisingFastMovingItHurts) {
    const struct {
        bool Stopped;
        float VelocityY;
        bool Boosting;
        int DropThrough;
        bool Carried, Hurt;
    } cases[] = {
        {true, 2.0f, false, 0, true, false},   {true, -7.9f, false, 0, true, false},
        {true, -8.0f, false, 0, false, false}, {true, 2.0f, true, 0, false, false},
        {true, 2.0f, false, 3, false, false},  {false, 2.0f, false, 0, false, true},
    };
    for (const auto& k : cases) {
        player = std::make_shared<Player>();
        MainGame::PlayerInstance = player;
        ShuttleHazard shuttle({1000.0f, 600.0f});  // its top strip spans y 576..584
        if (k.Stopped) shuttle.StunTimer = 2000.0f;
        player->Position = {970.0f, 520.0f};  // feet box y 570..584
        player->Velocity = {0.0f, k.VelocityY};
        player->Boosting = k.Boosting;
        player->DropThrough = k.DropThrough;
        player->OnGround = false;
        const int health = player->Health;
        shuttle.TouchPlayer();
        EXPECT_EQ(player->OnGround, k.Carried) << k.VelocityY << " " << k.Boosting << " " << k.DropThrough;
        if (k.Carried) {
            EXPECT_FLOAT_EQ(player->Position.Y, 512.0f);
            EXPECT_FLOAT_EQ(player->Velocity.Y, 3.0f);
            EXPECT_FLOAT_EQ(player->FallTerm, 2.0f);
        }
        EXPECT_EQ(player->Health < health, k.Hurt) << k.Stopped;
    }
}

TEST_F(ShuttleTest, TheRotorHangsLowerWhileStoppedAndTheBodyTurnsFromThePlayer) {
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    ShuttleHazard shuttle({1000.6f, 600.0f});
    player->Position = {2000.0f, 600.0f};
    shuttle.Update(Time());
    shuttle.Draw(batch);
    shuttle.TakeHit(*AddShot(shuttle.Position, 1));
    player->Position = {100.0f, 600.0f};
    shuttle.Draw(batch);
    batch.End();
    const auto& d = batch.Recorded();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].Effects, fw::SpriteEffects::None);
    EXPECT_FLOAT_EQ(d[1].Position.Y, d[0].Position.Y + 24.0f);
    EXPECT_FLOAT_EQ(d[3].Position.Y, d[2].Position.Y + 28.0f);
    EXPECT_FLOAT_EQ(d[1].Depth, shuttle.Depth + 0.5f);
    // Stopped, it keeps facing as it last moved, wherever the player goes.
    EXPECT_EQ(d[2].Effects, fw::SpriteEffects::None);
}

}  // namespace
}  // namespace game::test
