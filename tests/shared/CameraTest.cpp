#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "shared/Camera.h"
#include "shared/VirtualResolution.h"

namespace {

using game::Camera;

// Playfield given in cells: first column, first row, width, height.
struct ClampCase {
    friend void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.Name; }
    const char* Name;
    fw::Rectangle Cells;
    fw::Vector2 Follow;
    fw::Vector2 Expected;
};

class CameraClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(CameraClampTest, SettlesInsideThePlayfield) {
    const ClampCase& c = GetParam();
    Camera camera(nullptr);
    camera.SetView(c.Follow);
    camera.Update(c.Follow, c.Cells);
    EXPECT_EQ(camera.Position, c.Expected) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Playfields, CameraClampTest,
    ::testing::Values(
        // 19 columns: held at the horizontal centre whatever the follow point.
        ClampCase{"narrow", {0, 0, 19, 30}, {5000.0f, 1000.0f}, {608.0f, 1000.0f}},
        // 20 columns (the screen width): clamped normally, left and right.
        ClampCase{"exact width left", {0, 0, 20, 30}, {100.0f, 1000.0f}, {640.0f, 1000.0f}},
        ClampCase{"wide right", {2, 0, 40, 30}, {9000.0f, 1000.0f}, {128.0f + 2560.0f - 640.0f, 1000.0f}},
        // 11 rows: centred vertically; 12 rows: clamped.
        ClampCase{"short", {0, 1, 40, 11}, {1000.0f, 0.0f}, {1000.0f, 64.0f + 352.0f}},
        ClampCase{"twelve rows top", {0, 0, 40, 12}, {1000.0f, 0.0f}, {1000.0f, 360.0f}},
        ClampCase{"twelve rows bottom", {0, 0, 40, 12}, {1000.0f, 5000.0f}, {1000.0f, 768.0f - 360.0f}}),
    [](const ::testing::TestParamInfo<ClampCase>& info) {
        std::string n = info.param.Name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(CameraTest, WithoutALevelNothingIsClampedButThePositionIsTruncated) {
    Camera camera(nullptr);
    camera.SetView(fw::Vector2(-5000.7f, 3.9f));
    camera.Update(fw::Vector2(-5000.7f, 3.9f), std::nullopt);
    EXPECT_EQ(camera.Position, fw::Vector2(-5000.0f, 3.0f));
}

TEST(CameraTest, TargetAtOriginReadsAsNoTarget) {
    Camera camera(nullptr);
    camera.SetTarget(fw::Vector2(0.0f, 0.0f), 0.5f);
    camera.Update(fw::Vector2(1000.0f, 0.0f), std::nullopt);
    // The follow point counts, with the smoothing given for this update.
    EXPECT_EQ(camera.Position, fw::Vector2(500.0f, 0.0f));
    // Goals last one update: smoothing back to the default.
    EXPECT_FLOAT_EQ(camera.FollowSmoothing, Camera::DefaultSmoothing);
    EXPECT_EQ(camera.Target, fw::Vector2(0.0f, 0.0f));
}

TEST(CameraTest, ZoomTargetsAreClampedAndLastOneUpdate) {
    struct Case {
        float In, Target;
    } cases[] = {{0.2f, 0.5f}, {0.0f, 0.5f}, {3.0f, 1.5f}, {1.2f, 1.2f}};
    for (const Case& c : cases) {
        Camera camera(nullptr);
        camera.SetZoom(c.In, 0.0f);
        EXPECT_FLOAT_EQ(camera.ZoomTarget, c.Target) << c.In;
        EXPECT_FLOAT_EQ(camera.ZoomSmoothing, Camera::DefaultSmoothing);
        camera.Update(fw::Vector2(), std::nullopt);
        EXPECT_NEAR(camera.CurrentZoom, 1.0f + (c.Target - 1.0f) * 0.115f, 1e-6f);
        EXPECT_FLOAT_EQ(camera.ZoomTarget, 0.0f);
    }
}

TEST(CameraTest, SetViewZoomShowsAtOnceThenEasesBackToRest) {
    Camera camera(nullptr);
    camera.SetView(std::nullopt, 2.0f);
    EXPECT_FLOAT_EQ(camera.CurrentZoom, 2.0f);
    EXPECT_FLOAT_EQ(camera.Zoom, 1.0f);
    camera.Update(fw::Vector2(), std::nullopt);
    EXPECT_NEAR(camera.CurrentZoom, 2.0f - 0.115f, 1e-6f);
}

// A zoom eased back to rest settles exactly at the rest zoom, from above or below, and stays there: it is
// not left a few float steps off it (at 1.00000048 after a zoom above one), where the picture's edges
// would no longer fall on whole units.
TEST(CameraTest, AZoomEasesBackToExactlyTheRestZoom) {
    for (const float from : {1.3f, 1.5f, 0.7f}) {
        Camera camera(nullptr);
        camera.SetView(std::nullopt, from);
        for (int i = 0; i < 400; ++i) camera.Update(fw::Vector2(), std::nullopt);
        EXPECT_EQ(camera.CurrentZoom, 1.0f) << from;
        camera.Update(fw::Vector2(), std::nullopt);
        EXPECT_EQ(camera.CurrentZoom, 1.0f) << from;
    }
}

TEST(CameraTest, ShakeStartsOnlyWhenStrongerAndClampsItsDecay) {
    struct Step {
        float Strength, Decay;
        float ExpectStrength, ExpectDecay;
    } steps[] = {
        {5.0f, 0.2f, 5.0f, 0.5f},      // decay clamped up
        {4.0f, 0.9f, 5.0f, 0.5f},      // weaker: nothing changes, not even the decay
        {-6.0f, 1.0f, -6.0f, 0.999f},  // stronger by magnitude, decay clamped down
    };
    Camera camera(nullptr);
    for (const Step& s : steps) {
        camera.Shake(s.Strength, s.Decay);
        EXPECT_FLOAT_EQ(camera.ShakeStrength, s.ExpectStrength);
        EXPECT_FLOAT_EQ(camera.ShakeDecay, s.ExpectDecay);
    }
}

TEST(CameraTest, ShakeOffsetsWithinHalfTheStrengthAndDecays) {
    Camera camera(nullptr);
    camera.Shake(10.0f, 0.5f);
    camera.Update(fw::Vector2(), std::nullopt);
    EXPECT_LE(std::fabs(camera.ShakeOffset.X), 5.0f);
    EXPECT_LE(std::fabs(camera.ShakeOffset.Y), 5.0f);
    EXPECT_FLOAT_EQ(camera.ShakeStrength, 5.0f);
    camera.ShakeStrength = 0.01f;
    const fw::Vector2 kept = camera.ShakeOffset;
    camera.Update(fw::Vector2(), std::nullopt);
    EXPECT_FLOAT_EQ(camera.ShakeStrength, 0.0f);
    EXPECT_EQ(camera.ShakeOffset, kept);
}

TEST(CameraTest, ViewCoversTheScreenWithAMargin) {
    Camera camera(nullptr);
    camera.SetView(fw::Vector2(1000.0f, 800.0f));
    camera.Update(fw::Vector2(1000.0f, 800.0f), std::nullopt);
    EXPECT_EQ(camera.View, fw::Rectangle(1000 - 768, 800 - 488, 1536, 976));
    camera.SetView(std::nullopt, 2.0f);
    camera.CurrentZoom = 2.0f;
    camera.Zoom = 2.0f;
    camera.Update(fw::Vector2(1000.0f, 800.0f), std::nullopt);
    EXPECT_EQ(camera.View, fw::Rectangle(1000 - 384, 800 - 244, 768, 488));
}

// The picture is the screen's 1280x720 around the position, by the zoom, without the view's margin:
// the corners the camera transform puts at the screen's corners.
TEST(CameraTest, PictureAreaIsWhatTheScreenShows) {
    auto resolution = std::make_shared<game::VirtualResolution>(nullptr);
    resolution->Apply();
    Camera camera(resolution);
    for (const float zoom : {1.0f, 0.5f, 1.25f}) {
        camera.SetView(fw::Vector2(1000.0f, 800.0f), zoom);
        const fw::Rectangle p = camera.PictureArea();
        const fw::Matrix m = camera.GetTransform();
        const fw::Vector2 topLeft = fw::Transform(fw::Vector2(static_cast<float>(p.X), static_cast<float>(p.Y)), m);
        const fw::Vector2 bottomRight =
            fw::Transform(fw::Vector2(static_cast<float>(p.X + p.Width), static_cast<float>(p.Y + p.Height)), m);
        const float scale = static_cast<float>(resolution->Scale);
        EXPECT_NEAR(topLeft.X, static_cast<float>(resolution->Viewport.X), scale * zoom) << zoom;
        EXPECT_NEAR(topLeft.Y, static_cast<float>(resolution->Viewport.Y), scale * zoom) << zoom;
        EXPECT_NEAR(bottomRight.X, static_cast<float>(resolution->Viewport.X) + 1280.0f * scale, scale * zoom) << zoom;
        EXPECT_NEAR(bottomRight.Y, static_cast<float>(resolution->Viewport.Y) + 720.0f * scale, scale * zoom) << zoom;
    }
    camera.SetView(fw::Vector2(1000.0f, 800.0f), 1.0f);
    EXPECT_EQ(camera.PictureArea(), fw::Rectangle(360, 440, 1280, 720));
}

// A view placed by hand (the editors place theirs after the play step) is what the frame culls by,
// at once: the tiles and objects drawn are those around it, not around the followed point.
TEST(CameraTest, SetViewPlacesTheViewAtOnce) {
    Camera camera(nullptr);
    camera.Update(fw::Vector2(1000.0f, 800.0f), std::nullopt);
    camera.SetView(fw::Vector2(5000.0f, 300.0f), 0.5f);
    EXPECT_EQ(camera.View, fw::Rectangle(5000 - 1536, 300 - 976, 3072, 1952));
}

TEST(CameraTest, TransformPutsThePositionAtTheScreenCentre) {
    auto resolution = std::make_shared<game::VirtualResolution>(nullptr);
    resolution->Apply();
    Camera camera(resolution);
    camera.Position = fw::Vector2(3000.0f, 1234.0f);
    const fw::Vector2 centre = fw::Transform(camera.Position, camera.GetTransform());
    // 640 x 360 in virtual units, times the 0.8 of the 1024x768 back buffer.
    EXPECT_NEAR(centre.X, 512.0f, 1e-3f);
    EXPECT_NEAR(centre.Y, 288.0f, 1e-3f);
    camera.CurrentZoom = 2.0f;
    const fw::Vector2 right = fw::Transform(camera.Position + fw::Vector2(10.0f, 0.0f), camera.GetTransform());
    EXPECT_NEAR(right.X, (640.0f + 20.0f) * 0.8f, 1e-3f);
}

}  // namespace
