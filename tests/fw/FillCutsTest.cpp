#include <gtest/gtest.h>

#include "fw/FillCuts.h"

namespace {

using fw::HiddenTexels;
using fw::Point;
using fw::Vector2;

struct Box {
    float Left, Top, Right, Bottom;
};

// A sprite's box and texels against the opaque boxes marked after it, in a 96x96 viewport, and the
// whole texels it may leave out along each edge.
struct HiddenCase {
    const char* Name;
    Box Sprite;
    Point Texels;
    std::vector<Box> Covers;
    HiddenTexels Expected;
};

TEST(FillCuts, WholeTexelsUnderLaterCoversAndBeyondTheViewportAreFound) {
    constexpr int View = 96;
    const HiddenCase cases[] = {
        // Texel columns over x = 32 to 64 written over: the 8 texels (4 pixels each) there go.
        {"covered on the right", {0, 0, 64, 64}, {16, 16}, {{32, 0, 96, 96}}, {.Right = 8}},
        {"covered on the left", {32, 0, 96, 64}, {16, 16}, {{0, 0, 64, 96}}, {.Left = 8}},
        // A cover a pixel short of a texel's edge leaves that texel to the sprite.
        {"cover a pixel short of a texel", {0, 0, 64, 64}, {16, 16}, {{33, 0, 96, 96}}, {.Right = 7}},
        {"cover starting between texel edges", {0, 0, 64, 64}, {16, 16}, {{8, 0, 96, 96}}, {.Right = 14}},
        {"cover ending between texel edges", {0, 0, 64, 64}, {16, 16}, {{0, 0, 56, 96}}, {.Left = 14}},
        {"covered below", {0, 0, 64, 64}, {16, 16}, {{0, 48, 96, 96}}, {.Bottom = 4}},
        {"covered above", {0, 0, 64, 64}, {16, 16}, {{0, 0, 96, 16}}, {.Top = 4}},
        // Rows are looked at only over the columns the sides kept.
        {"covered right and below",
         {0, 0, 64, 64},
         {16, 16},
         {{32, 0, 96, 96}, {0, 48, 32, 96}},
         {.Right = 8, .Bottom = 4}},
        // A tile off any 16-pixel grid, under a wall as tall as itself.
        {"a wall as tall as the sprite", {1, 14, 65, 78}, {16, 16}, {{0, 14, 49, 96}}, {.Left = 12}},
        // Shifted by a quarter pixel, a texel reaches into the pixels on both sides of its edges.
        {"a quarter pixel off", {1.25f, 14, 65.25f, 78}, {16, 16}, {{0, 14, 49, 96}}, {.Left = 11}},
        // Beyond the viewport nothing is drawn: those texels go too.
        {"past the left edge", {-32, 0, 32, 64}, {16, 16}, {}, {.Left = 8}},
        {"past the bottom edge", {0, 64, 64, 128}, {16, 16}, {}, {.Bottom = 8}},
        // A texel reaching one pixel past the cover stays.
        {"texels of fifteen pixels", {0, 0, 60, 60}, {4, 4}, {{16, 0, 96, 96}}, {.Right = 2}},
        // Texels of 2.5 pixels, or a corner on pixel centres: what stays could read other texels once
        // its corners moved, so nothing is cut.
        {"texels of two and a half pixels", {0, 0, 40, 40}, {16, 16}, {{16, 0, 96, 96}}, {}},
        {"corner on a pixel centre", {0.5f, 0, 64.5f, 64}, {16, 16}, {{32, 0, 96, 96}}, {}},
        {"hidden whole", {16, 16, 48, 48}, {8, 8}, {{0, 0, 96, 96}}, {.Hidden = true}},
        // Hidden whole is found whatever the texels' size.
        {"hidden whole, texels of two and a half pixels",
         {16, 16, 56, 56},
         {16, 16},
         {{0, 0, 96, 96}},
         {.Hidden = true}},
        {"hidden by two covers", {0, 0, 64, 64}, {16, 16}, {{0, 0, 32, 96}, {32, 0, 96, 96}}, {.Hidden = true}},
        {"hidden by two covers meeting inside a texel",
         {0, 0, 64, 64},
         {16, 16},
         {{0, 0, 42, 96}, {42, 0, 96, 96}},
         {.Hidden = true}},
        {"nothing covered", {0, 0, 64, 64}, {16, 16}, {}, {}},
    };
    for (const HiddenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        fw::PixelCover written(View, View);
        for (const Box& cover : c.Covers) written.Mark(cover.Left, cover.Top, cover.Right, cover.Bottom);
        const HiddenTexels found = fw::FindHiddenTexels(Vector2(c.Sprite.Left, c.Sprite.Top),
                                                        Vector2(c.Sprite.Right, c.Sprite.Bottom), c.Texels, written);
        EXPECT_EQ(found.Hidden, c.Expected.Hidden);
        if (c.Expected.Hidden) continue;
        EXPECT_EQ(found.Left, c.Expected.Left);
        EXPECT_EQ(found.Right, c.Expected.Right);
        EXPECT_EQ(found.Top, c.Expected.Top);
        EXPECT_EQ(found.Bottom, c.Expected.Bottom);
    }
}

// Boxes together write every pixel of a viewport only when each pixel lies wholly inside one of them;
// the viewport's width crosses the 64-pixel words of a row.
TEST(FillCuts, PixelCoverIsFullOnlyWhenBoxesHoldEveryPixel) {
    struct Case {
        const char* Name;
        std::vector<Box> Boxes;
        bool Full;
    } cases[] = {
        {"one box", {{0, 0, 100, 20}}, true},
        {"past every edge", {{-7.5f, -3, 130, 40}}, true},
        {"tiles meeting", {{0, 0, 64, 10}, {64, 0, 100, 10}, {0, 10, 100, 20}}, true},
        {"tiles overlapping", {{0, 0, 70, 20}, {40, 0, 100, 20}}, true},
        {"a column left", {{0, 0, 63, 20}, {64, 0, 100, 20}}, false},
        {"the last column left", {{0, 0, 99, 20}}, false},
        {"the last row left", {{0, 0, 100, 19}}, false},
        {"a half-pixel edge", {{0, 0, 50.5f, 20}, {50.5f, 0, 100, 20}}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fw::PixelCover cover(100, 20);
        for (const Box& box : c.Boxes) cover.Mark(box.Left, box.Top, box.Right, box.Bottom);
        EXPECT_EQ(cover.Full(), c.Full);
    }
}

// A box is held once every pixel it reaches into, however little, is marked; pixels beyond the
// viewport count as marked. The marks here: the pixels of columns 5 to 44 and rows 5 to 14 (of a
// 100x20 viewport, across a 64-pixel word).
TEST(FillCuts, PixelCoverHoldsABoxOnlyWhenEveryPixelItReachesIsMarked) {
    struct Case {
        const char* Name;
        Box Drawn;
        bool Held;
    } cases[] = {
        {"the marked pixels exactly", {5, 5, 45, 15}, true},
        {"inside them by parts of a pixel", {5.25f, 5.5f, 44.75f, 14.5f}, true},
        {"a hair past the left edge", {4.9f, 5, 45, 15}, false},
        {"a hair past the right edge", {5, 5, 45.1f, 15}, false},
        {"a hair past the bottom edge", {5, 5, 45, 15.01f}, false},
        {"one pixel", {30, 8, 31, 9}, true},
        {"beside them", {45, 5, 46, 15}, false},
        {"beyond the viewport", {120, 30, 140, 40}, true},
        {"partly beyond the viewport, the rest unmarked", {90, 10, 140, 40}, false},
    };
    fw::PixelCover cover(100, 20);
    cover.Mark(5, 5, 45, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(cover.Holds(c.Drawn.Left, c.Drawn.Top, c.Drawn.Right, c.Drawn.Bottom), c.Held);
    }
    fw::PixelCover across(100, 20);
    across.Mark(60, 0, 70, 20);
    EXPECT_TRUE(across.Holds(60, 2, 70, 3));  // bits 60 to 63 of one word and 0 to 5 of the next
    EXPECT_FALSE(across.Holds(59.5f, 2, 70, 3));
}

TEST(FillCuts, ABoxHoldsTheViewportOnlyToEveryEdge) {
    struct Case {
        const char* Name;
        Vector2 A, B;
        bool Holds;
    } cases[] = {
        {"exactly", {0, 0}, {16, 16}, true},
        {"corners either way round", {16, 16}, {0, 0}, true},
        {"past every edge", {-3, -3}, {20, 20}, true},
        {"one pixel short on the left", {1, 0}, {16, 16}, false},
        {"a hair short on the left", {0.01f, 0}, {16, 16}, false},
        {"one pixel short at the top", {0, 1}, {16, 16}, false},
        {"one pixel short on the right", {0, 0}, {15, 16}, false},
        {"one pixel short at the bottom", {0, 0}, {16, 15}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(fw::HoldsViewport(c.A, c.B, 16, 16), c.Holds);
    }
}

}  // namespace
