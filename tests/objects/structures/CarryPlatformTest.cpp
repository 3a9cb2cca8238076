// The carry bridge, frame by frame on a small room: how it retracts and clicks, whom it carries and what
// stops him, a shot that extends it, and its catalogue defaults.
#include <memory>

#include "OneWayPlatformTestSupport.h"
#include "combat/Projectile.h"
#include "level/CollisionValues.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/structures/CarryPlatform.h"
#include "world/LevelObjectCatalog.h"

namespace game::platformtest {
namespace {

TEST_F(OneWayPlatformTest, CarryBridgeRetractsOneStepPerFortyOddMillisecondsUntilSixteenWide) {
    const struct {
        float Step;  // Parameter.X
        float Width;
        int Frames;  // of 16 ms
        float WidthAfter;
        float XAfter;
        int TriggerFrame;
    } cases[] = {
        {5.0f, 100.0f, 2, 100.0f, 640.0f, 0},   // 32 ms: no step yet
        {5.0f, 100.0f, 3, 95.0f, 640.0f, 1},    // 48 ms: the first step; the right end moves
        {5.0f, 100.0f, 9, 85.0f, 640.0f, 3},    // a step every third frame
        {-5.0f, 100.0f, 9, 85.0f, 655.0f, 3},   // the left end moves
        {5.0f, 17.0f, 30, 12.0f, 640.0f, 4},    // one step below 16, then idle
        {0.5f, 100.0f, 30, 100.0f, 640.0f, 4},  // a step under one unit never retracts it
        {-2.7f, 100.0f, 6, 96.0f, 644.0f, 2},   // the step is truncated to 2
        {5.0f, 100.0f, 18, 70.0f, 640.0f, 0},   // the trigger wraps after frame 5
    };
    for (const auto& c : cases) {
        auto bridge = Place<CarryPlatform>(PlatformAt);
        bridge->Parameter.X = c.Step;
        bridge->Size.X = c.Width;
        for (int i = 0; i < c.Frames; ++i) UpdatePass();
        EXPECT_FLOAT_EQ(bridge->Size.X, c.WidthAfter) << c.Step << " " << c.Frames;
        EXPECT_FLOAT_EQ(bridge->Position.X, c.XAfter) << c.Step << " " << c.Frames;
        EXPECT_EQ(bridge->Trigger.Frame, c.TriggerFrame) << c.Step << " " << c.Frames;
        level->Objects.clear();
    }
}

TEST_F(OneWayPlatformTest, CarryReelClicksEveryFifthStepWhileAtLeastThirtyTwoWide) {
    const struct {
        float Step;
        float Width;
        int Clicks;  // within 30 steps
    } cases[] = {
        {0.5f, 100.0f, 6},  // no retraction: it clicks for ever
        {1.0f, 40.0f, 1},   // below 32 after 9 steps: one click at step 5, then still
        {1.0f, 31.0f, 0},
    };
    for (const auto& c : cases) {
        auto bridge = Place<CarryPlatform>(PlatformAt);
        bridge->Parameter.X = c.Step;
        bridge->Size.X = c.Width;
        int clicks = 0;
        for (int step = 1; step <= 30; ++step) {
            ClearCues();
            UpdatePass(41);
            clicks += Heard(cue::CuePlatformClick) ? 1 : 0;
            if (c.Width == 100.0f && step <= 5) {
                EXPECT_EQ(bridge->Frame, step < 5 ? 4 : 3) << step;
            }
        }
        EXPECT_EQ(clicks, c.Clicks) << c.Step << " " << c.Width;
        if (c.Width < 32.0f) {
            EXPECT_EQ(bridge->Frame, 0);
        }
        level->Objects.clear();
    }
}

TEST_F(OneWayPlatformTest, CarryBridgeCarriesAPlayerWhoLandedWithinTwoFrames) {
    for (float step : {3.0f, -3.0f}) {
        auto bridge = Place<CarryPlatform>(PlatformAt);
        bridge->Parameter.X = step;
        bridge->Size.X = 200.0f;
        StandOn(*bridge);
        const float x0 = player->Position.X;
        bridge->OnTouch(Player::AxisVertical);
        // He lands every frame: every step (each third frame) carries him toward the anchored end.
        for (int i = 0; i < 9; ++i) {
            UpdatePass();
            StandOn(*bridge, player->Position.X - bridge->Position.X);
            bridge->OnTouch(Player::AxisVertical);
            EXPECT_EQ(bridge->StandTimer, CarryPlatform::StandFrames);
        }
        EXPECT_FLOAT_EQ(player->Position.X, x0 + (step > 0 ? -9.0f : 9.0f)) << step;
        // Off it for two frames: the next step leaves him where he is.
        const float off = player->Position.X;
        for (int i = 0; i < 3; ++i) UpdatePass();
        EXPECT_FLOAT_EQ(player->Position.X, off);
        level->Objects.clear();
    }
}

TEST_F(OneWayPlatformTest, ACarriedPlayerIsStoppedFlushOnlyBySolidCells) {
    const struct {
        int Cell;
        bool Pushed;
    } cases[] = {{collision::Solid, true},
                 {collision::OneWay, false},
                 {collision::Ladder, false},
                 {collision::Hazard, false},
                 {collision::Spikes, false}};
    for (const auto& c : cases) {
        level->Collision = CollisionGrid(20, 40);
        level->Collision.Set(11, 9, c.Cell);  // the cell left of him: x 576..640, his row
        auto bridge = Place<CarryPlatform>(fw::Vector2(640.0f, 768.0f));
        bridge->Parameter.X = 8.0f;  // right end moves: he is carried left, into the cell
        bridge->Size.X = 200.0f;
        bridge->StandTimer = 2;
        player->Position = {636.0f, 704.0f};  // his box from x 644
        player->Velocity = {5.0f, 4.0f};
        bridge->Trigger.FrameTimer = 40.0f;
        UpdatePass();
        EXPECT_FLOAT_EQ(player->Position.X, c.Pushed ? 632.0f : 628.0f) << c.Cell;
        EXPECT_FLOAT_EQ(player->Velocity.X, c.Pushed ? 0.0f : 5.0f) << c.Cell;
        if (c.Pushed) {
            EXPECT_EQ(player->Bounds().X, 640) << "his box's left edge on the cell's right face";
        }
        level->Objects.clear();
    }
}

TEST_F(OneWayPlatformTest, AShotExtendsTheBridgeUpToItsWidestWithItsRider) {
    const struct {
        float Step;
        float Width;
        float WidthAfter;
        float XAfter;
        float RiderMoved;
    } cases[] = {
        {1.0f, 240.0f, 256.0f, 640.0f, 16.0f},    // left anchored: he moves 16, not 32
        {1.0f, 100.0f, 132.0f, 640.0f, 32.0f},    //
        {-1.0f, 240.0f, 256.0f, 624.0f, -16.0f},  // right anchored: the left end and he move left
        {-1.0f, 100.0f, 132.0f, 608.0f, -32.0f},
    };
    for (const auto& c : cases) {
        CarryPlatform bridge(PlatformAt);
        bridge.TriggerPoint = {400.0f, 400.0f};
        bridge.Parameter.X = c.Step;
        bridge.Size.X = c.Width;
        bridge.StandTimer = 1;
        bridge.Trigger.FrameTimer = 30.0f;
        player->Position = {700.0f, 704.0f};
        Projectile shot;
        shot.Position = {420.0f, 420.0f};
        const fw::Rectangle box(412, 412, 16, 16);
        bridge.ReactToShot(shot, box);
        EXPECT_FALSE(shot.Alive);
        EXPECT_FLOAT_EQ(bridge.Size.X, c.WidthAfter);
        EXPECT_FLOAT_EQ(bridge.Position.X, c.XAfter);
        EXPECT_FLOAT_EQ(player->Position.X, 700.0f + c.RiderMoved);
        EXPECT_EQ(bridge.Frame, 5);
        EXPECT_EQ(bridge.Trigger.Frame, 6);
        EXPECT_FLOAT_EQ(bridge.Trigger.FrameTimer, 0.0f);
    }
    // A shot beside the trigger's 56-unit box passes it by.
    CarryPlatform bridge(PlatformAt);
    bridge.TriggerPoint = {400.0f, 400.0f};
    Projectile shot;
    bridge.ReactToShot(shot, fw::Rectangle(428, 380, 16, 16));
    EXPECT_TRUE(shot.Alive);
    EXPECT_FLOAT_EQ(bridge.Size.X, 16.0f);
}

TEST_F(OneWayPlatformTest, ACarryPlatformFromTheCatalogueHasItsTriggerAtMinusOneHundred) {
    auto bridge = std::dynamic_pointer_cast<CarryPlatform>(LevelObjectCatalog::Create(kind::KindCarryPlatform));
    ASSERT_TRUE(bridge);
    EXPECT_EQ(bridge->TriggerPoint, fw::Vector2(-100.0f, -100.0f));
    EXPECT_EQ(bridge->Size, fw::Vector2(16.0f, 16.0f));
    EXPECT_EQ(bridge->Parameter, fw::Vector2(1.0f, 0.0f));
}

}  // namespace
}  // namespace game::platformtest
