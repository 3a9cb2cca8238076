/*
 * Exercises the search for tiles that later layers cover completely, so that drawing them would
 * change nothing. Each test describes the layers as cell ranges with a shift, passes Find a
 * callback that says which cells are opaque, and then asks Hidden about single cells. Find must
 * run before the queries, and its results stand until the next Find replaces them.
 */
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "level/HiddenTiles.h"

namespace game {
namespace {

constexpr int Cell = 64;

using CellAt = std::tuple<size_t, int, int>;  // layer, row, column

// Covers the grid from row 0 and column 0. The ends are exclusive: two rows and two columns make
// four cells. A positive shift moves the layer left and up, so column c starts at c x 64 -
// shift.X.
DrawnLayer Area(fw::Point shift, int rows, int columns) { return {shift, 0, rows, 0, columns}; }

TEST(HiddenTiles, ATileIsHiddenOnlyWhereLaterOpaqueTilesCoverEveryPixel) {
    const fw::Point none{0, 0};
    // Each row asks about one probe cell, and only the cells listed in opaque can cover anything.
    // With a shift of (10, 10), upper column 0 spans -10 to 54 and column 1 spans 54 to 118. The
    // tile spanning 0 to 64 therefore needs two columns and, likewise, two rows. With a shift of
    // -32 the upper layer starts at 32, which leaves the tile's left half bare.
    struct Case {
        const char* name;
        std::vector<DrawnLayer> layers;
        std::set<CellAt> opaque;
        CellAt probe;
        bool hidden;
    } cases[] = {
        {"same grid, opaque above", {Area(none, 2, 2), Area(none, 2, 2)}, {{1, 0, 0}}, {0, 0, 0}, true},
        {"same grid, the cell beside", {Area(none, 2, 2), Area(none, 2, 2)}, {{1, 0, 0}}, {0, 0, 1}, false},
        {"opaque below never hides what is drawn later",
         {Area(none, 2, 2), Area(none, 2, 2)},
         {{0, 0, 0}},
         {1, 0, 0},
         false},
        {"the last layer is never hidden",
         {Area(none, 2, 2), Area(none, 2, 2)},
         {{0, 0, 0}, {1, 0, 0}},
         {1, 0, 0},
         false},
        // The upper layer is drawn 32 units left: the lower tile at column 0 lies over its cells 0 and 1.
        {"shifted half a cell, both cells opaque",
         {Area(none, 1, 3), Area({32, 0}, 1, 3)},
         {{1, 0, 0}, {1, 0, 1}},
         {0, 0, 0},
         true},
        {"shifted half a cell, one cell opaque",
         {Area(none, 1, 3), Area({32, 0}, 1, 3)},
         {{1, 0, 0}},
         {0, 0, 0},
         false},
        {"shifted a whole cell", {Area(none, 1, 3), Area({64, 0}, 1, 3)}, {{1, 0, 1}}, {0, 0, 0}, true},
        {"shifted down and right, four cells",
         {Area(none, 3, 3), Area({10, 10}, 3, 3)},
         {{1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}},
         {0, 0, 0},
         true},
        {"shifted, the fourth cell missing",
         {Area(none, 3, 3), Area({10, 10}, 3, 3)},
         {{1, 0, 0}, {1, 0, 1}, {1, 1, 0}},
         {0, 0, 0},
         false},
        {"shifted past the upper layer's edge",
         {Area(none, 1, 2), Area({-32, 0}, 1, 2)},
         {{1, 0, 0}, {1, 0, 1}},
         {0, 0, 0},
         false},
        // Two later layers of one shift together cover the shifted tile.
        {"covered by two later layers together",
         {Area({32, 0}, 1, 3), Area(none, 1, 3), Area(none, 1, 3)},
         {{1, 0, 0}, {2, 0, 1}},
         {0, 0, 1},
         true},
        // The middle tile is hidden itself, yet what lies under it stays covered.
        {"a hidden opaque tile still covers",
         {Area(none, 1, 1), Area(none, 1, 1), Area(none, 1, 1)},
         {{1, 0, 0}, {2, 0, 0}},
         {0, 0, 0},
         true},
        {"outside the cells drawn", {Area(none, 1, 1), Area(none, 1, 1)}, {{1, 0, 0}}, {0, 5, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HiddenTiles hidden;
        hidden.Find(c.layers, Cell, [&](size_t k, int r, int col) { return c.opaque.count({k, r, col}) > 0; });
        const auto [layer, row, column] = c.probe;
        EXPECT_EQ(hidden.Hidden(layer, row, column), c.hidden);
    }
}

TEST(HiddenTiles, EachFindStartsAfresh) {
    const std::vector<DrawnLayer> layers{Area({0, 0}, 2, 2), Area({0, 0}, 2, 2)};
    HiddenTiles hidden;
    // Only layer 1 is opaque, so the four tiles of layer 0 are hidden without being opaque
    // themselves. Layer 1 has nothing above it and adds none to the count.
    hidden.Find(layers, Cell, [](size_t k, int, int) { return k == 1; });
    EXPECT_TRUE(hidden.Hidden(0, 1, 1));
    EXPECT_EQ(hidden.HiddenCount(), 4);
    hidden.Find(layers, Cell, [](size_t, int, int) { return false; });
    EXPECT_FALSE(hidden.Hidden(0, 1, 1));
    EXPECT_EQ(hidden.HiddenCount(), 0);
    // No cell size, an empty area and a layer index past the frame's find nothing and never fail.
    hidden.Find(layers, 0, [](size_t, int, int) { return true; });
    EXPECT_FALSE(hidden.Hidden(0, 0, 0));
    hidden.Find({Area({0, 0}, 0, 0), Area({0, 0}, 2, 2)}, Cell, [](size_t, int, int) { return true; });
    EXPECT_FALSE(hidden.Hidden(0, 0, 0));
    EXPECT_FALSE(hidden.Hidden(7, 0, 0));
}

}  // namespace
}  // namespace game
