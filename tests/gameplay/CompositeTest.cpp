// The composite's bloom runs only on the tiles near a glow sprite: elsewhere its halo is black. The
// glow layer is added onto the level image only on the tiles a glow touches, each pixel once.
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/GameplayBloom.h"

namespace {

TEST(CompositeBloomTest, BloomRunsCoverTheTilesNearEachGlowAndNoOthers) {
    const fw::Point area(1028, 580);
    EXPECT_TRUE(game::bloom::BloomRuns({}, area).empty());

    // A small glow: the tiles within reach of it (8 pixels a side), the rows of one span in one run.
    static_assert(game::bloom::BloomTile == 8 && game::bloom::BloomGlowReach == 16);
    const std::vector<fw::Rectangle> one = game::bloom::BloomRuns({fw::Rectangle(100, 100, 10, 10)}, area);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], fw::Rectangle(80, 80, 48, 48));
    for (const fw::Rectangle& run : one) {
        EXPECT_LE(run.X, 100 - game::bloom::BloomGlowReach);
        EXPECT_GE(run.X + run.Width, 110 + game::bloom::BloomGlowReach);
    }

    // Glows reaching past the area's edges: runs start at 0 and are cut to the area; two glows whose
    // tiles meet share one run, and a run grows down while the rows below keep its span.
    const std::vector<fw::Rectangle> edges = game::bloom::BloomRuns(
        {fw::Rectangle(-50, -40, 60, 50), fw::Rectangle(1000, 560, 200, 200), fw::Rectangle(930, 560, 10, 10)}, area);
    const std::vector<fw::Rectangle> expected = {fw::Rectangle(0, 0, 32, 32), fw::Rectangle(912, 544, 48, 36),
                                                 fw::Rectangle(984, 544, 44, 36)};
    EXPECT_EQ(edges, expected);
    for (const fw::Rectangle& run : edges) {
        EXPECT_GE(run.X, 0);
        EXPECT_LE(run.X + run.Width, area.X);
        EXPECT_LE(run.Y + run.Height, area.Y);
    }
}

TEST(CompositeGlowTest, GlowTilesCoverEveryGlowPixelOnceAndNothingFarFromOne) {
    const fw::Point area(100, 70);
    constexpr int Tile = 16;
    const std::vector<fw::Rectangle> glows = {fw::Rectangle(5, 5, 20, 10),   fw::Rectangle(20, 8, 10, 30),
                                              fw::Rectangle(-8, 60, 30, 30), fw::Rectangle(90, -3, 40, 5),
                                              fw::Rectangle(50, 50, 0, 9),   fw::Rectangle(64, 32, 16, 16)};
    const std::vector<fw::Rectangle> runs = game::bloom::TileRuns(glows, area, Tile, 0);
    std::vector<int> times(static_cast<size_t>(area.X * area.Y), 0);
    for (const fw::Rectangle& run : runs) {
        EXPECT_GE(run.X, 0);
        EXPECT_GE(run.Y, 0);
        EXPECT_LE(run.X + run.Width, area.X);
        EXPECT_LE(run.Y + run.Height, area.Y);
        for (int y = run.Y; y < run.Y + run.Height; ++y)
            for (int x = run.X; x < run.X + run.Width; ++x) ++times[static_cast<size_t>(y * area.X + x)];
    }
    for (int y = 0; y < area.Y; ++y) {
        for (int x = 0; x < area.X; ++x) {
            const int n = times[static_cast<size_t>(y * area.X + x)];
            EXPECT_LE(n, 1) << x << "," << y;
            bool glowing = false;
            bool nearGlow = false;
            for (const fw::Rectangle& g : glows) {
                if (g.Width <= 0 || g.Height <= 0) continue;
                glowing = glowing || g.Contains(fw::Point(x, y));
                // Within the same tile row and column span as a glow, a tile's width either side.
                nearGlow = nearGlow || (x >= g.X - Tile && x < g.X + g.Width + Tile && y >= g.Y - Tile &&
                                        y < g.Y + g.Height + Tile);
            }
            if (glowing) {
                EXPECT_EQ(n, 1) << x << "," << y;
            }
            if (!nearGlow) {
                EXPECT_EQ(n, 0) << x << "," << y;
            }
        }
    }
}

// The lit pass's additions are laid only on its runs: every pixel of the picture whose filtered read
// of the reduced bloom can reach a texel the bloom pass drew (its runs over the layer, which reach
// past the picture) lies in exactly one run. The dark composite draws the lit runs through the
// effect and the other runs plainly: together they cover the picture once.
TEST(CompositeGlowTest, LitRunsCoverEveryPixelThatReadsTheBloomOnce) {
    const fw::Point area(150, 100);
    const fw::Point layer(area.X + game::bloom::BloomReach, area.Y + game::bloom::BloomReach);
    const std::vector<fw::Rectangle> glows = {fw::Rectangle(40, 40, 6, 6), fw::Rectangle(152, 20, 4, 4),
                                              fw::Rectangle(-30, -30, 12, 12), fw::Rectangle(100, 99, 3, 8)};
    const std::vector<fw::Rectangle> bloom = game::bloom::BloomRuns(glows, layer);
    const std::vector<fw::Rectangle> runs = game::bloom::LitRuns(glows, area);
    std::vector<int> times(static_cast<size_t>(area.X * area.Y), 0);
    std::vector<int> unlitTimes(times.size(), 0);
    const auto count = [&area](const std::vector<fw::Rectangle>& runs, std::vector<int>& into) {
        for (const fw::Rectangle& run : runs) {
            ASSERT_TRUE(run.X >= 0 && run.Y >= 0 && run.X + run.Width <= area.X && run.Y + run.Height <= area.Y);
            for (int y = run.Y; y < run.Y + run.Height; ++y)
                for (int x = run.X; x < run.X + run.Width; ++x) ++into[static_cast<size_t>(y * area.X + x)];
        }
    };
    count(runs, times);
    count(game::bloom::LitRuns(glows, area, false), unlitTimes);
    for (size_t i = 0; i < times.size(); ++i) ASSERT_EQ(times[i] + unlitTimes[i], 1) << i % area.X << "," << i / area.X;
    constexpr int Read = game::bloom::BloomScaleDown;  // a filtered read's reach, in picture pixels
    for (int y = 0; y < area.Y; ++y)
        for (int x = 0; x < area.X; ++x) {
            const int n = times[static_cast<size_t>(y * area.X + x)];
            EXPECT_LE(n, 1) << x << "," << y;
            bool reads = false;
            for (const fw::Rectangle& b : bloom)
                reads = reads ||
                        (x >= b.X - Read && x < b.X + b.Width + Read && y >= b.Y - Read && y < b.Y + b.Height + Read);
            if (reads) {
                EXPECT_EQ(n, 1) << x << "," << y;
            }
        }
    EXPECT_TRUE(game::bloom::LitRuns({}, area).empty());
    EXPECT_EQ(game::bloom::LitRuns({}, area, false), std::vector<fw::Rectangle>{fw::Rectangle(0, 0, area.X, area.Y)})
        << "with nothing glowing, one run over the whole area";
}

}  // namespace
