/*
 * Checks how VirtualResolution fits a 1280 by 720 virtual picture into a back buffer of another
 * size and maps screen points back into it. The tests set the real size and flags first and then
 * call Apply, which settles the scale and viewport that the later mapping and matrix checks rely
 * on. The count of matrix rebuilds is static and so shared by all objects, which is why it is only
 * compared with a value read earlier in the same test.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "shared/VirtualResolution.h"

namespace {

using game::VirtualResolution;

struct ScreenCase {
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.RealWidth << "x" << c.RealHeight; }
    int RealWidth, RealHeight;
    double Scale;
    fw::Viewport Expected;
};

class VirtualResolutionTest : public ::testing::TestWithParam<ScreenCase> {};

// The scale is the smaller of width / 1280 and height / 720: for 1280 by 600 that is 600 / 720,
// the picture is 1066 whole pixels wide, and (1280 - 1066) / 2 = 107 is left on each side. Spare
// height stays below the picture, so 1024 by 768 keeps y at 0.
TEST_P(VirtualResolutionTest, UniformScaleAndViewportCentredAtTheTop) {
    const ScreenCase& c = GetParam();
    VirtualResolution r(nullptr);
    r.RealWidth = c.RealWidth;
    r.RealHeight = c.RealHeight;
    r.Apply();
    EXPECT_NEAR(r.Scale, c.Scale, 1e-9);
    EXPECT_EQ(r.Viewport, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(BackBuffers, VirtualResolutionTest,
                         ::testing::Values(ScreenCase{1024, 768, 0.8, {0, 0, 1024, 576}},
                                           ScreenCase{1136, 640, 0.8875, {0, 0, 1136, 639}},
                                           ScreenCase{1280, 600, 600.0 / 720.0, {107, 0, 1066, 600}},
                                           ScreenCase{1280, 720, 1.0, {0, 0, 1280, 720}}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores, so a size can stand in the list only once.
                             return std::to_string(info.param.RealWidth) + "x" + std::to_string(info.param.RealHeight);
                         });

// A desktop window of any shape: the largest 16:9 picture, centred with bars on the two short sides
// (the phone keeps it at the top, where the band below holds the pad).
TEST(VirtualResolutionDesktopTest, PictureIsCentredBothWays) {
    // Spare height is now split: 800 by 600 holds a picture 450 high, leaving (600 - 450) / 2 = 75
    // above it.
    const struct {
        int Width, Height;
        fw::Viewport Expected;
    } cases[] = {
        {800, 600, {0, 75, 800, 450}},    {1024, 768, {0, 96, 1024, 576}}, {1920, 1080, {0, 0, 1920, 1080}},
        {1280, 600, {107, 0, 1066, 600}}, {1536, 864, {0, 0, 1536, 864}},
    };
    for (const auto& c : cases) {
        VirtualResolution r(nullptr);
        r.CentreVertically = true;
        r.RealWidth = c.Width;
        r.RealHeight = c.Height;
        r.Apply();
        EXPECT_EQ(r.Viewport, c.Expected) << c.Width << "x" << c.Height;
        // A touch on the picture's top-left corner is the virtual origin.
        const fw::Vector2 corner =
            r.ScreenToVirtual(static_cast<float>(c.Expected.X), static_cast<float>(c.Expected.Y));
        EXPECT_NEAR(corner.X, 0.0f, 1e-3f);
        EXPECT_NEAR(corner.Y, 0.0f, 1e-3f);
    }
}

TEST(VirtualResolutionMappingTest, ScreenCornersMapToTheVirtualCorners) {
    VirtualResolution r(nullptr);
    // No size is set, so this runs on the object's defaults, which give a scale of 0.8: 1024 / 0.8
    // = 1280 and 576 / 0.8 = 720.
    r.Apply();
    EXPECT_EQ(r.ScreenToVirtual(0.0f, 0.0f), fw::Vector2(0.0f, 0.0f));
    const fw::Vector2 far = r.ScreenToVirtual(1024.0f, 576.0f);
    EXPECT_NEAR(far.X, 1280.0f, 1e-3f);
    EXPECT_NEAR(far.Y, 720.0f, 1e-3f);
    // The latest mapped point is kept on the object, exactly as it was returned.
    EXPECT_EQ(r.LastVirtualPoint, far);

    // A wide buffer's viewport starts at X 107: that point is the virtual left edge.
    r.RealWidth = 1280;
    r.RealHeight = 600;
    r.Apply();
    // The mapping has to subtract the viewport's whole-number X of 107; the unrounded margin of
    // about 106.67 would give 0.4 here and fail.
    EXPECT_NEAR(r.ScreenToVirtual(107.0f, 300.0f).X, 0.0f, 1e-3f);
}

TEST(VirtualResolutionMappingTest, MatrixIsRebuiltOncePerApply) {
    VirtualResolution r(nullptr);
    r.Apply();
    // Read after Apply, so that only rebuilds caused by the calls below are counted.
    const int before = VirtualResolution::RebuildCount;
    const fw::Matrix m = r.GetTransform();
    // Nothing has changed since the last call, so this one must reuse the matrix and leave the
    // count alone.
    r.GetTransform();
    EXPECT_EQ(VirtualResolution::RebuildCount, before + 1);
    EXPECT_FLOAT_EQ(m.M[0][0], 0.8f);
    EXPECT_FLOAT_EQ(m.M[1][1], 0.8f);
    EXPECT_FLOAT_EQ(m.M[2][2], 1.0f);
    // Changing the viewport makes the kept matrix stale, so one more rebuild is due by the end of
    // the next GetTransform.
    r.SetFullViewport();
    r.GetTransform();
    EXPECT_EQ(VirtualResolution::RebuildCount, before + 2);
}

}  // namespace
