/*
 * Steps a queue of timed camera moves by hand with fixed frame times and checks the goals each
 * leaves on the camera. Targets, zooms, smoothings and durations sit in parallel lists that shrink
 * together as moves end.
 */
#include <gtest/gtest.h>

#include "shared/Camera.h"
#include "shared/CameraScript.h"

namespace {

fw::GameTime FrameOfMs(int ms) {
    fw::GameTime t;
    t.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(ms);
    return t;
}

TEST(CameraScriptTest, MovesRunInTurnAndActInTheFrameTheyEnd) {
    game::Camera camera(nullptr);
    game::CameraScript script;
    script.Enqueue(fw::Vector2(100.0f, 200.0f), 1.2f, 0.3f, 20.0f);
    script.Enqueue(fw::Vector2(500.0f, 600.0f), 0.8f, 0.0f, 0.0f);

    script.Update(FrameOfMs(16), camera);
    EXPECT_EQ(camera.Target, fw::Vector2(100.0f, 200.0f));
    EXPECT_FLOAT_EQ(camera.ZoomTarget, 1.2f);
    EXPECT_FLOAT_EQ(camera.FollowSmoothing, 0.3f);
    ASSERT_EQ(script.Durations.size(), 2u);
    // 20 ms less one 16 ms frame.
    EXPECT_FLOAT_EQ(script.Durations[0], 4.0f);

    script.Update(FrameOfMs(16), camera);  // first move runs out, still acts this frame
    EXPECT_EQ(camera.Target, fw::Vector2(100.0f, 200.0f));
    // The frame overran the first move by 12 ms, yet the second has not acted: it waits for the
    // next update.
    EXPECT_EQ(script.Targets.size(), 1u);

    script.Update(FrameOfMs(16), camera);  // a move of 0 ms acts once, with the default smoothing
    EXPECT_EQ(camera.Target, fw::Vector2(500.0f, 600.0f));
    EXPECT_FLOAT_EQ(camera.ZoomSmoothing, game::Camera::DefaultSmoothing);
    EXPECT_TRUE(script.Durations.empty());
    EXPECT_TRUE(script.Zooms.empty());
    EXPECT_TRUE(script.Smoothings.empty());

    // A camera update resets the goals, so the zeros below show that the idle script wrote none;
    // without it the last move's would remain.
    camera.Update(fw::Vector2(), std::nullopt);
    script.Update(FrameOfMs(16), camera);  // idle: sets nothing
    EXPECT_EQ(camera.Target, fw::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(camera.ZoomTarget, 0.0f);
}

TEST(CameraScriptTest, ZeroZoomStillHoldsTheSmallestZoom) {
    game::Camera camera(nullptr);
    game::CameraScript script;
    script.Enqueue(fw::Vector2(1.0f, 1.0f), 0.0f, 0.1f, 100.0f);
    script.Update(FrameOfMs(16), camera);
    // 0 is raised to the lower limit, so it differs from the 0 left after a camera update.
    EXPECT_FLOAT_EQ(camera.ZoomTarget, 0.5f);
}

}  // namespace
