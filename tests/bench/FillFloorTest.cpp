// The bench's fill floor, from made-up frames: each frame's shaded screens priced as plain passes
// and its cleared screens priced as clears, and each frame set against its own floor.
#include <gtest/gtest.h>

#include "FillFloor.h"

namespace {

// Frames that shade one screen and clear two, a pass of 1 ms and a clear of a quarter of that: the
// floor is 1.5 ms, never the 3 ms a clear priced as a pass would make it.
TEST(FillFloorTest, ClearsArePricedAsClearsAndFragmentsAsPasses) {
    bench::FrameRecord r;
    r.Frames = {3.0, 3.0, 3.0};
    r.Passes = {1.0, 1.0, 1.0};
    r.Clears = {0.25, 0.25, 0.25};
    r.Shaded = {1.0, 1.0, 1.0};
    r.Cleared = {2.0, 2.0, 2.0};
    const bench::FloorFigures f = bench::PriceFrames(r);
    EXPECT_DOUBLE_EQ(f.PassMs, 1.0);
    EXPECT_DOUBLE_EQ(f.ClearMs, 0.25);
    EXPECT_DOUBLE_EQ(f.FloorMs, 1.5);
    EXPECT_DOUBLE_EQ(f.FrameOverFloor, 2.0);
    EXPECT_DOUBLE_EQ(f.FullScreenPasses, 3.0);
}

// A fight of a heavy phase and a light one, each frame at its own floor: every frame is at 1.0 of its
// floor, while the median frame over the median floor would read otherwise.
TEST(FillFloorTest, EachFrameIsSetAgainstItsOwnFloor) {
    bench::FrameRecord r;
    r.Frames = {8.0, 8.0, 8.0, 4.0, 4.0};
    r.Passes = {2.0, 2.0, 2.0, 2.0, 2.0};
    r.Clears = {1.0, 1.0, 1.0, 1.0, 1.0};
    r.Shaded = {3.5, 3.5, 3.5, 1.5, 1.5};
    r.Cleared = {1.0, 1.0, 1.0, 1.0, 1.0};
    const bench::FloorFigures f = bench::PriceFrames(r);
    EXPECT_DOUBLE_EQ(f.FrameOverFloor, 1.0);
    EXPECT_DOUBLE_EQ(f.FloorMs, 8.0);
    EXPECT_DOUBLE_EQ(f.MedianMs, 8.0);
}

// A frame that shades and clears nothing has no floor to be set against; it leaves the ratio alone.
TEST(FillFloorTest, AFrameWithoutAFloorIsLeftOutOfTheRatio) {
    bench::FrameRecord r;
    r.Frames = {5.0, 2.0, 2.0};
    r.Passes = {1.0, 1.0, 1.0};
    r.Clears = {1.0, 1.0, 1.0};
    r.Shaded = {0.0, 1.0, 1.0};
    r.Cleared = {0.0, 1.0, 1.0};
    EXPECT_DOUBLE_EQ(bench::PriceFrames(r).FrameOverFloor, 1.0);
    EXPECT_DOUBLE_EQ(bench::PriceFrames(bench::FrameRecord{}).FloorMs, 0.0);
}

}  // namespace
