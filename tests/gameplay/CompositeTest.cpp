// The composite's bloom runs only on the tiles near a glow sprite: elsewhere its halo is black.
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/GameplayScreen.h"

namespace {

using game::GameplayScreen;

TEST(CompositeBloomTest, BloomRunsCoverTheTilesNearEachGlowAndNoOthers) {
    const fw::Point area(1028, 580);
    EXPECT_TRUE(GameplayScreen::BloomRuns({}, area).empty());

    // A small glow: the tiles within reach of it, one run a row.
    const std::vector<fw::Rectangle> one = GameplayScreen::BloomRuns({fw::Rectangle(100, 100, 10, 10)}, area);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0], fw::Rectangle(64, 64, 64, 32));
    EXPECT_EQ(one[1], fw::Rectangle(64, 96, 64, 32));
    for (const fw::Rectangle& run : one) {
        EXPECT_LE(run.X, 100 - GameplayScreen::BloomGlowReach);
        EXPECT_GE(run.X + run.Width, 110 + GameplayScreen::BloomGlowReach);
    }

    // Glows reaching past the area's edges: runs start at 0 and are cut to the area; two glows whose
    // tiles meet share one run.
    const std::vector<fw::Rectangle> edges = GameplayScreen::BloomRuns(
        {fw::Rectangle(-50, -40, 60, 50), fw::Rectangle(1000, 560, 200, 200), fw::Rectangle(930, 560, 10, 10)}, area);
    ASSERT_FALSE(edges.empty());
    EXPECT_EQ(edges.front(), fw::Rectangle(0, 0, 32, 32));
    EXPECT_EQ(edges.back(), fw::Rectangle(896, 576, 132, 4));
    for (const fw::Rectangle& run : edges) {
        EXPECT_GE(run.X, 0);
        EXPECT_LE(run.X + run.Width, area.X);
        EXPECT_LE(run.Y + run.Height, area.Y);
    }
}

}  // namespace
