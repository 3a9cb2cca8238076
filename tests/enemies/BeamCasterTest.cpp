// The beam hoverer and the beam walker on the fixture room (camera focus (960, 640)): the hoverer's
// kick cadence, its warning and beam timings and the shots that glance off it; the walker's patrol,
// its barrage on the camera's focus, its beam counts and the barrage cue.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/AimedRay.h"
#include "combat/BeamGunBeam.h"
#include "enemies/shooters/BeamHoverer.h"
#include "enemies/shooters/BeamWalker.h"
#include "fw/Cue.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"

namespace game::test {
namespace {

class BeamHovererTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        hover = std::make_shared<BeamHoverer>(fw::Vector2(960.0f, 400.0f));
        player->Position = {100.0f, 100.0f};  // far from below it
    }
    // Updates with the foe held where it is: which of them kicked it upward.
    std::vector<int> KicksWhilePinned(fw::Vector2 at, int updates) {
        std::vector<int> kicks;
        for (int n = 1; n <= updates; ++n) {
            hover->Position = at;
            hover->Velocity = {0.0f, 0.0f};
            hover->Update(Time());
            if (hover->Velocity.Y < 0.0f) kicks.push_back(n);
        }
        return kicks;
    }
    std::shared_ptr<BeamHoverer> hover;
};

TEST_F(BeamHovererTest, ItKicksEveryFewStepsOnlyOnceBelowItsSpawnAndAtEveryStepWellBelow) {
    // Just below its spawn point: frames 1 to 6 at 208 ms each, a kick at every frame 1.
    EXPECT_EQ(KicksWhilePinned({960.0f, 432.0f}, 180), (std::vector<int>{13, 91, 169}));
    // More than 64 below: the frame is reset every update, so every step is a kick.
    hover = std::make_shared<BeamHoverer>(fw::Vector2(960.0f, 400.0f));
    EXPECT_EQ(KicksWhilePinned({960.0f, 465.0f}, 40), (std::vector<int>{13, 26, 39}));
}

TEST_F(BeamHovererTest, AtOrAboveItsSpawnHeightTheFrameWrapsWithoutAKick) {
    hover->Frame = BeamHoverer::LastKickFrame;
    hover->Position.Y = 200.0f;  // 200 above its spawn: it sinks, but not that far in 40 updates
    for (int n = 0; n < 40; ++n) {
        hover->Update(Time());
        EXPECT_GE(hover->Velocity.Y, 0.0f) << n;
    }
    EXPECT_EQ(hover->Frame, BeamHoverer::LastKickFrame);
    EXPECT_LT(hover->Position.Y, 400.0f);
}

TEST_F(BeamHovererTest, NearAFloorOrThePlayfieldsBottomItKicksAtEveryUpdate) {
    Cell(8, 15, collision::Solid);  // two rows under the foe's cell (row 6)
    EXPECT_EQ(KicksWhilePinned({992.0f, 432.0f}, 5),
              (std::vector<int>{2, 3, 4, 5}));  // mid-column: a kick keeps it over the cell
    level->Collision = CollisionGrid(Rows, Columns);
    hover = std::make_shared<BeamHoverer>(fw::Vector2(960.0f, 1100.0f));
    // At 1280 - 128 or lower even after its kick has lifted it.
    EXPECT_EQ(KicksWhilePinned({960.0f, 1160.0f}, 3), (std::vector<int>{2, 3}));
    hover = std::make_shared<BeamHoverer>(fw::Vector2(960.0f, 1100.0f));
    EXPECT_EQ(KicksWhilePinned({960.0f, 1151.0f}, 3), (std::vector<int>{}));
}

TEST_F(BeamHovererTest, KicksOutsideItsRangeTurnItBackTowardItsSpawn) {
    const struct {
        float X;
        int Sign;
    } cases[] = {{960.0f + 300.0f, -1}, {960.0f - 300.0f, 1}};
    for (const auto& k : cases) {
        for (int trial = 0; trial < 10; ++trial) {
            hover = std::make_shared<BeamHoverer>(fw::Vector2(960.0f, 400.0f));
            hover->Position = {k.X, 432.0f};
            for (int n = 0; n < 13; ++n) hover->Update(Time());
            ASSERT_LT(hover->Velocity.Y, 0.0f);
            EXPECT_LE(hover->Velocity.X * static_cast<float>(-k.Sign), 0.0f) << k.X;
        }
    }
}

TEST_F(BeamHovererTest, APlayerBelowSetsOffTheWarningTheOpeningAndFiveStepsOfBeam) {
    player->Position = {960.0f - 32.0f + 63.0f, 700.0f};  // centre 63 to the right: still below it
    hover->Update(Time());
    ASSERT_EQ(hover->State(), BeamHoverer::Warning);
    const fw::Vector2 held = hover->Position;
    for (int n = 0; n < 35; ++n) hover->Update(Time());  // seven steps of 80 ms
    EXPECT_EQ(hover->State(), BeamHoverer::Opening);
    for (int n = 0; n < 10; ++n) hover->Update(Time());
    EXPECT_EQ(hover->State(), BeamHoverer::Beaming);
    EXPECT_TRUE(MainGame::Projectiles.empty());
    for (int n = 0; n < 42; ++n) hover->Update(Time());
    EXPECT_EQ(hover->State(), BeamHoverer::Hovering);
    EXPECT_EQ(hover->Position, held);              // it holds still from the warning on
    ASSERT_EQ(MainGame::Projectiles.size(), 30u);  // every update of frames 2 to 6, 96 ms each
    auto ray = std::dynamic_pointer_cast<AimedRay>(MainGame::Projectiles.front());
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->Damage, 20);
    EXPECT_EQ(ray->Velocity, fw::Vector2(0.0f, 20.0f));
}

TEST_F(BeamHovererTest, APlayerBesideOrAboveIsNotNoticed) {
    for (const fw::Vector2 p : {fw::Vector2(960.0f - 32.0f + 64.0f, 700.0f), fw::Vector2(960.0f - 32.0f, 400.0f)}) {
        hover = std::make_shared<BeamHoverer>(fw::Vector2(960.0f, 400.0f));
        player->Position = p;
        hover->Update(Time());
        EXPECT_EQ(hover->State(), BeamHoverer::Hovering) << p.X << "," << p.Y;
    }
}

TEST_F(BeamHovererTest, ShotsFromBelowGlanceOffSidewaysAndTheBeamAlwaysHurts) {
    const struct {
        fw::Vector2 Offset;  // from the foe's centre
        fw::Vector2 Velocity;
        bool Hurts;
        fw::Vector2 After;  // the shot's velocity when it is not hurt
    } cases[] = {
        {{-30.0f, 0.0f}, {12.0f, 0.0f}, true, {}},              // from the side
        {{0.0f, -30.0f}, {0.0f, 12.0f}, true, {}},              // from above, falling
        {{0.0f, 15.0f}, {0.0f, -2.9f}, true, {}},               // just above the lower half, barely rising
        {{5.0f, 10.0f}, {0.0f, -3.0f}, false, {-20.0f, 0.0f}},  // rising at 3
        {{-5.0f, 16.0f}, {3.0f, 4.0f}, false, {20.0f, 0.0f}},   // striking the lower half
        {{-5.0f, 30.0f}, {12.0f, 0.0f}, false, {12.0f, 0.0f}},  // level and low: passes unchanged
    };
    for (const auto& k : cases) {
        hover = std::make_shared<BeamHoverer>(fw::Vector2(960.0f, 400.0f));
        auto shot = AddShot(hover->Position + k.Offset, 5);
        shot->Velocity = k.Velocity;
        hover->TakeHit(*shot);
        EXPECT_EQ(hover->Health, k.Hurts ? 15 : 20) << k.Offset.X << "," << k.Offset.Y;
        EXPECT_EQ(shot->Alive, !k.Hurts);
        if (!k.Hurts) {
            EXPECT_EQ(shot->Velocity, k.After);
        }
    }
    hover = std::make_shared<BeamHoverer>(fw::Vector2(960.0f, 400.0f));
    BeamGunBeam beam(hover->Position + fw::Vector2(0.0f, 40.0f), 0.0f);
    beam.Velocity = {0.0f, -BeamGunBeam::Speed};
    beam.Damage = 4;
    hover->TakeHit(beam);
    EXPECT_EQ(hover->Health, 16);
}

TEST_F(BeamHovererTest, ItDiesOnceWithEightFragmentsAndAnExplosionKillsIt) {
    hover->OnAreaHit();
    hover->Update(Time());
    EXPECT_FALSE(hover->Alive);
    ASSERT_EQ(MainGame::Debris.size(), 8u);
    EXPECT_EQ(MainGame::Debris.front()->Kind, 290);
    EXPECT_EQ(MainGame::Debris.back()->Kind, 297);
    hover->Die();
    EXPECT_EQ(MainGame::Debris.size(), 8u);
}

TEST_F(BeamHovererTest, ItsBeamStripShowsFromTheSecondBeamFrameOn) {
    hover->Row = BeamHoverer::Beaming;
    for (const int frame : {1, 2}) {
        hover->Frame = frame;
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        hover->Draw(batch);
        batch.End();
        bool strip = false;
        for (const auto& d : batch.Recorded()) {
            if (d.Scale == fw::Vector2(4.0f, 700.0f)) {
                strip = true;
                EXPECT_EQ(d.Position, fw::Vector2(960.0f, 456.0f));
            }
        }
        EXPECT_EQ(strip, frame == 2);
    }
}

class BeamWalkerTest : public FoeTest {
protected:
    void TearDown() override {
        MainGame::LevelLoopCue.reset();
        FoeTest::TearDown();
    }
    static void StartLoop() {
        MainGame::LevelLoopCue =
            std::make_shared<fw::Cue>(fw::Cue::Definition{"beam loop", nullptr, nullptr, true, 1.0f});
        MainGame::LevelLoopCue->Play();
    }
    // Updates until it first streams rays; how many that took.
    static int UpdatesToFirstRays(BeamWalker& walker) {
        for (int n = 1; n <= 200; ++n) {
            walker.Update(Time());
            if (!MainGame::Projectiles.empty()) return n;
        }
        return -1;
    }
};

TEST_F(BeamWalkerTest, FarFromTheCameraItPacesToItsBoundExactlyAndTurns) {
    BeamWalker walker({3000.0f, 640.0f});
    for (int n = 0; n < 224; ++n) walker.Update(Time());
    EXPECT_FLOAT_EQ(walker.Position.X, 3224.0f);
    EXPECT_EQ(walker.Row, BeamWalker::Walking);
    walker.Update(Time());
    EXPECT_FLOAT_EQ(walker.Position.X, 3224.0f);
    EXPECT_EQ(walker.Row, BeamWalker::Turning);
    for (int n = 0; n < 12; ++n) walker.Update(Time());  // two 96-ms steps
    EXPECT_EQ(walker.Row, BeamWalker::Walking);
    EXPECT_EQ(walker.Facing, -1);
    EXPECT_EQ(walker.Flip, fw::SpriteEffects::FlipHorizontally);
    walker.Update(Time());
    EXPECT_FLOAT_EQ(walker.Position.X, 3223.0f);
    EXPECT_TRUE(MainGame::Projectiles.empty());
}

TEST_F(BeamWalkerTest, ItWakesOnlyStrictlyWithinTheCameraFocusBox) {
    const struct {
        fw::Vector2 At;
        bool Wakes;
    } cases[] = {{{960.0f + 619.0f - 8.0f, 640.0f}, true},  // it walks 8 units right before the wrap
                 {{960.0f + 620.0f - 8.0f, 640.0f}, false},
                 {{960.0f, 640.0f + 339.0f}, true},
                 {{960.0f, 640.0f - 340.0f}, false}};
    for (const auto& k : cases) {
        BeamWalker walker(k.At);
        for (int n = 0; n < 8; ++n) walker.Update(Time());  // two 64-ms steps: the frame wraps
        EXPECT_EQ(walker.Row == BeamWalker::Firing, k.Wakes) << k.At.X << "," << k.At.Y;
    }
}

TEST_F(BeamWalkerTest, TheFanTurnsByItsStepAndSpacesItsBeamsEvenlyAnOddCountHalfAStepBack) {
    const struct {
        int Count;
        std::vector<float> Degrees;  // of the first update's rays
    } cases[] = {{4, {45.3f, 135.3f, 225.3f, 315.3f}},
                 {3, {-14.7f, 105.3f, 225.3f}},
                 {1, {-134.7f}},
                 {7,
                  {45.3f - 25.0f, 45.3f + 26.0f, 45.3f + 77.0f, 45.3f + 128.0f, 45.3f + 179.0f, 45.3f + 230.0f,
                   45.3f + 281.0f}}};
    for (const auto& k : cases) {
        MainGame::Projectiles.clear();
        BeamWalker walker({960.0f, 640.0f});
        walker.BeamCount = k.Count;
        // Wake (8 updates), then six 112-ms steps to frame 6.
        EXPECT_EQ(UpdatesToFirstRays(walker), 8 + 6 * 7) << k.Count;
        ASSERT_EQ(MainGame::Projectiles.size(), k.Degrees.size());
        for (size_t i = 0; i < k.Degrees.size(); ++i) {
            const float a = k.Degrees[i] * 0.017453292f;
            const fw::Vector2 v = MainGame::Projectiles[i]->Velocity;
            EXPECT_NEAR(v.X, std::sin(a) * 24.0f, 1e-3f) << k.Count << " beam " << i;
            EXPECT_NEAR(v.Y, -std::cos(a) * 24.0f, 1e-3f) << k.Count << " beam " << i;
            EXPECT_EQ(MainGame::Projectiles[i]->Damage, 10);
            EXPECT_EQ(MainGame::Projectiles[i]->Position, fw::Vector2(960.0f + 8.0f, 640.0f - 44.0f));
        }
    }
}

TEST_F(BeamWalkerTest, ABeamCountOfZeroOrLessFiresNothing) {
    for (const int count : {0, -3}) {
        BeamWalker walker({960.0f, 640.0f});
        walker.BeamCount = count;
        EXPECT_EQ(UpdatesToFirstRays(walker), -1) << count;
        EXPECT_EQ(walker.Row, BeamWalker::Firing);  // it still goes through its barrage
    }
}

TEST_F(BeamWalkerTest, TheBarrageGoesOnNearTheFocusAndEndsAwayFromItPausingTheLoop) {
    StartLoop();
    MainGame::LevelLoopCue->Pause();
    BeamWalker walker({960.0f, 640.0f});
    for (int n = 0; n < 8 + 4 * 7; ++n) walker.Update(Time());  // frame 4 resumes the loop
    EXPECT_TRUE(MainGame::LevelLoopCue->IsPlaying());
    for (int n = 0; n < 17 * 7; ++n) walker.Update(Time());  // past frame 20: back to frame 7
    EXPECT_EQ(walker.Row, BeamWalker::Firing);
    EXPECT_EQ(walker.Frame, BeamWalker::FirstBeamDrawFrame);
    MainGame::CameraInstance->Position = {5000.0f, 640.0f};
    for (int n = 0; n < 14 * 7; ++n) walker.Update(Time());
    EXPECT_EQ(walker.Row, BeamWalker::Walking);
    EXPECT_TRUE(MainGame::LevelLoopCue->IsPaused());
    const size_t rays = MainGame::Projectiles.size();
    walker.Update(Time());
    EXPECT_EQ(MainGame::Projectiles.size(), rays);
}

TEST_F(BeamWalkerTest, ItDrawsOneBeamPerCountAndNoneForZeroOrLess) {
    const struct {
        int Count;
        size_t Draws;  // body and turret, then the beams
    } cases[] = {{4, 6u}, {3, 5u}, {0, 2u}, {-1, 2u}};
    for (const auto& k : cases) {
        BeamWalker walker({960.0f, 640.0f});
        walker.Row = BeamWalker::Firing;
        walker.Frame = 10;
        walker.BeamCount = k.Count;
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        walker.Draw(batch);
        batch.End();
        EXPECT_EQ(batch.Recorded().size(), k.Draws) << k.Count;
    }
}

TEST_F(BeamWalkerTest, ItsDeathPausesTheLoopAndLeavesTenFragments) {
    StartLoop();
    BeamWalker walker({960.0f, 640.0f});
    auto shot = AddShot(walker.Position, 30);
    walker.TakeHit(*shot);
    EXPECT_FLOAT_EQ(walker.HitFlash, 60.0f);
    walker.OnAreaHit();  // not among the kinds an explosion hurts
    walker.Update(Time());
    EXPECT_FALSE(walker.Alive);
    EXPECT_TRUE(MainGame::LevelLoopCue->IsPaused());
    ASSERT_EQ(MainGame::Debris.size(), 10u);
    EXPECT_EQ(MainGame::Debris.front()->Kind, 370);
    EXPECT_EQ(MainGame::Debris.back()->Kind, 379);
}

}  // namespace
}  // namespace game::test
