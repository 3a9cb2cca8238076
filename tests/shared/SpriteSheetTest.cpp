/*
 * Checks how a SpriteSheet turns a cell into a rectangle of its texture, and how DrawFrame turns a
 * sheet, a cell and a position into a draw of the batch. The parameterised suite covers the
 * arithmetic of cells, and the plain tests cover sheets derived from another sheet, sheets that
 * stand for a whole texture, and the ready-made descriptions in the game namespace. The drawing
 * tests record what reaches the batch and compare it, in order, with draws written out by hand, so
 * a wrong rectangle, origin or default shows up there too.
 */
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "ExpectedDraws.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "shared/SpriteSheet.h"

namespace {

using game::DrawFrame;
using game::SheetCell;
using game::SpriteSheet;

// A sheet and a cell, and the rectangle of the texture that cell is.
struct FrameCase {
    // GoogleTest finds this by argument-dependent lookup and prints the name when a case fails;
    // without it the failure would show the struct's raw bytes.
    friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.Name; }
    const char* Name;
    SpriteSheet Sheet;
    // Written either as one number, which is a column in row 0, or as {column, row}.
    SheetCell Cell;
    // X, Y, width and height, in pixels of the texture.
    fw::Rectangle Expected;
};

class SpriteSheetFrameTest : public ::testing::TestWithParam<FrameCase> {};

// Frame gives the bare rectangle and Source the same one as an optional, whose empty state is kept
// for sheets that draw the whole texture; none of these cases is such a sheet.
TEST_P(SpriteSheetFrameTest, FindsTheCellOnTheTexture) {
    const FrameCase& c = GetParam();
    EXPECT_EQ(c.Sheet.Frame(c.Cell), c.Expected);
    EXPECT_EQ(c.Sheet.Source(c.Cell), std::optional<fw::Rectangle>(c.Expected));
}

// With no Pitch given, cells stand one frame size apart: in Wide, cell {2, 5} starts at 2 * 40 =
// 80 and 5 * 18 = 90.
constexpr SpriteSheet Square{.FrameWidth = 32, .FrameHeight = 32};
constexpr SpriteSheet Wide{.FrameWidth = 40, .FrameHeight = 18};
// First is added after the cell's own offset: cell {2, 1} starts at 48 + 2 * 46 = 140 across and 0
// + 23 = 23 down.
constexpr SpriteSheet Inset{.FrameWidth = 46, .FrameHeight = 23, .First = {48, 0}};
// Columns makes a column number past the row's end wrap, and the full rows add to the row asked
// for: {19, 1} is 19 = 2 * 8 + 3, so column 3 of row 1 + 2 = 3, at (48, 48). The sheets without
// Columns are only asked for cells by their plain column.
constexpr SpriteSheet Icons{.FrameWidth = 16, .FrameHeight = 16, .Columns = 8};
// Wrapping comes before the shift by First: cell 10 is column 2 of row 1, at x 32 and y 32 + 16 =
// 48.
constexpr SpriteSheet IconsBelow{.FrameWidth = 16, .FrameHeight = 16, .First = {0, 32}, .Columns = 8};
// Pitch spaces the cells while the frame size only sets how much is cut: {2, 1} starts at (2 * 16,
// 1 * 12) and is still 10 by 8.
constexpr SpriteSheet CutCells{.FrameWidth = 10, .FrameHeight = 8, .Pitch = {16, 12}};

// No name generator is passed, so GoogleTest numbers the tests; the names hold spaces, which test
// names may not, and appear only through PrintTo.
INSTANTIATE_TEST_SUITE_P(Cells, SpriteSheetFrameTest,
                         ::testing::Values(FrameCase{"first frame", Square, {0, 0}, {0, 0, 32, 32}},
                                           FrameCase{"column only", Wide, 3, {120, 0, 40, 18}},
                                           FrameCase{"column and row", Wide, {2, 5}, {80, 90, 40, 18}},
                                           FrameCase{"frames after a first corner", Inset, {2, 1}, {140, 23, 46, 23}},
                                           // Rows of eight: the ninth frame is the first of the second row.
                                           FrameCase{"last of a row", Icons, 7, {112, 0, 16, 16}},
                                           FrameCase{"wraps into the next row", Icons, 8, {0, 16, 16, 16}},
                                           FrameCase{"wraps from a later row", Icons, {19, 1}, {48, 48, 16, 16}},
                                           FrameCase{"wraps below a first corner", IconsBelow, 10, {32, 48, 16, 16}},
                                           // Frames cut smaller than their cells stand at the cells' corners.
                                           FrameCase{"cells larger than frames", CutCells, {2, 1}, {32, 12, 10, 8}}));

TEST(SpriteSheetTest, AWholeTextureSheetGivesNoSourceRectangle) {
    // The sheet has no frame size, so the flag alone must decide the answer, whichever cell is
    // asked for.
    constexpr SpriteSheet Whole{.WholeTexture = true, .Origin = {5.0f, 5.0f}};
    EXPECT_EQ(Whole.Source(0), std::nullopt);
    EXPECT_EQ(Whole.Source({3, 2}), std::nullopt);
    // A frame cut to nothing stays a frame (which the batch leaves out), not the whole texture.
    EXPECT_EQ(Square.WithFrameSize(0, 0).Source(1), std::optional<fw::Rectangle>(fw::Rectangle(32, 0, 0, 0)));
}

// Each variant is a new sheet and Body is constexpr, so every check can compare against the
// unchanged original.
TEST(SpriteSheetTest, VariantsChangeOnlyWhatTheyName) {
    constexpr SpriteSheet Body{.FrameWidth = 24, .FrameHeight = 20, .Origin = {12.0f, 10.0f}, .Box = {48.0f, 40.0f}};
    // A single number scales both axes alike; the vector overload below sets them apart.
    const SpriteSheet scaled = Body.WithScale(6.0f);
    EXPECT_EQ(scaled.Scale, fw::Vector2(6.0f, 6.0f));
    EXPECT_EQ(Body.WithScale(fw::Vector2(2.0f, 4.0f)).Scale, fw::Vector2(2.0f, 4.0f));
    EXPECT_EQ(scaled.Origin, Body.Origin);
    EXPECT_EQ(scaled.Frame({1, 1}), Body.Frame({1, 1}));
    EXPECT_EQ(scaled.Box, Body.Box);
    const SpriteSheet moved = Body.WithOrigin({0.0f, 20.0f});
    EXPECT_EQ(moved.Origin, fw::Vector2(0.0f, 20.0f));
    // Body names no scale, so this also pins the default of a sheet to PixelScale on both axes.
    EXPECT_EQ(moved.Scale, fw::Vector2(game::PixelScale, game::PixelScale));
    // First moves the whole grid: x is 2 * 24 = 48 and y is 60 + 20 = 80.
    EXPECT_EQ(Body.WithFirst({0, 60}).Frame({2, 1}), fw::Rectangle(48, 80, 24, 20));
    // A cut frame keeps its place: the cells stay where the uncut frames stood.
    const SpriteSheet cut = Body.WithFrameSize(20, 7);
    EXPECT_EQ(cut.Frame(0), fw::Rectangle(0, 0, 20, 7));
    // The place still comes from the 24 by 20 cells, 2 * 24 = 48 and 3 * 20 = 60; stepping by the
    // cut size would give (40, 21).
    EXPECT_EQ(cut.Frame({2, 3}), fw::Rectangle(48, 60, 20, 7));
    // Cutting a second time must keep the first spacing as well: (24, 20), not the (20, 7) of the
    // frame already cut.
    EXPECT_EQ(cut.WithFrameSize(10, 5).Frame({1, 1}), fw::Rectangle(24, 20, 10, 5));
    EXPECT_EQ(cut.Origin, Body.Origin);
    EXPECT_EQ(Body.MovedDown(60).Frame({1, 1}), fw::Rectangle(24, 80, 24, 20));
    // MovedDown adds to the First already set, 12 + 3 = 15, and leaves x at 8.
    EXPECT_EQ(Body.WithFirst({8, 12}).MovedDown(3).Frame(0), fw::Rectangle(8, 15, 24, 20));
}

TEST(SpriteSheetTest, APlainBoxIsTheTexturesCornerAtTheWorldsScale) {
    constexpr SpriteSheet Box = game::PlainBox(64, 24, {8.0f, 8.0f});
    EXPECT_EQ(Box.Frame(0), fw::Rectangle(0, 0, 64, 24));
    EXPECT_EQ(Box.Scale, fw::Vector2(1.0f, 1.0f));
    EXPECT_EQ(Box.Origin, fw::Vector2(8.0f, 8.0f));
    // An empty box still gives a rectangle, so it can't be mistaken for a request to draw the
    // whole texture.
    EXPECT_EQ(game::PlainBox(0, 0).Source(0), std::optional<fw::Rectangle>(fw::Rectangle(0, 0, 0, 0)));
}

// DrawFrame hands the batch exactly what a hand-written draw of the same frame would.
TEST(SpriteSheetTest, DrawFrameMakesTheDrawItDescribes) {
    const auto texture = std::make_shared<fw::Texture2D>("sheet", 128, 64);
    constexpr SpriteSheet Body{.FrameWidth = 32, .FrameHeight = 16, .Origin = {16.0f, 8.0f}};
    const fw::Color half = fw::Color::White() * 0.5f;
    // The calls below are made in the order of the expected list, which has one entry fewer than
    // there are calls.
    const auto got = game::test::RecordDraws([&](fw::SpriteBatch& batch) {
        // The texture is passed here as a shared pointer and in the next call as a raw one, so
        // both ways of calling are covered. Cell {2, 1} must arrive as the source (64, 16, 32,
        // 16), and the colour left out as white.
        DrawFrame(batch, texture, Body, {100.0f, 50.0f}, {2, 1},
                  {.Effects = fw::SpriteEffects::FlipHorizontally, .Depth = 65.5f});
        DrawFrame(batch, texture.get(), Body.WithScale(3.0f), {10.0f, 20.0f}, 1,
                  {.Colour = half, .Rotation = 0.25f, .Depth = 2.0f});
        DrawFrame(batch, texture, SpriteSheet{.WholeTexture = true, .Origin = {4.0f, 4.0f}}, {7.0f, 9.0f}, 0);
        // A frame of height 0 must leave no draw behind, which is why the list below ends with the
        // whole-texture draw.
        DrawFrame(batch, texture, Body.WithFrameSize(32, 0), {7.0f, 9.0f}, 0);  // nothing to draw
    });
    game::test::ExpectDraws(got, {{.Texture = "sheet",
                                   .Position = {100.0f, 50.0f},
                                   .Source = fw::Rectangle(64, 16, 32, 16),
                                   .Color = fw::Color::White(),
                                   .Origin = {16.0f, 8.0f},
                                   .Effects = fw::SpriteEffects::FlipHorizontally,
                                   .Depth = 65.5f},
                                  {.Texture = "sheet",
                                   .Position = {10.0f, 20.0f},
                                   .Source = fw::Rectangle(32, 0, 32, 16),
                                   .Color = half,
                                   .Rotation = 0.25f,
                                   .Origin = {16.0f, 8.0f},
                                   .Scale = {3.0f, 3.0f},
                                   .Depth = 2.0f},
                                  {.Texture = "sheet",
                                   .Position = {7.0f, 9.0f},
                                   .Source = std::nullopt,
                                   .Color = fw::Color::White(),
                                   .Origin = {4.0f, 4.0f},
                                   .Depth = 0.0f}});
}

// The shared descriptions: a picture drawn whole from its corner at the pixel scale, and the button
// icons' 16-pixel cells on their sheet.
TEST(SpriteSheetTest, TheSharedDescriptionsDrawWhatTheySay) {
    const auto texture = std::make_shared<fw::Texture2D>("picture", 64, 48);
    const auto got = game::test::RecordDraws([&](fw::SpriteBatch& batch) {
        DrawFrame(batch, texture, game::WholePicture, {12.0f, 34.0f}, 0, {.Depth = 40.0f});
        // The axes are scaled apart, so a swap would show; the expected {4, 90} also ties
        // PixelScale to 4.
        DrawFrame(batch, texture, game::WholePicture.WithScale({game::PixelScale, 90.0f}), {1.0f, 2.0f}, 0,
                  {.Rotation = -0.5f, .Depth = 1.0f});
    });
    game::test::ExpectDraws(got, {{.Texture = "picture",
                                   .Position = {12.0f, 34.0f},
                                   .Source = std::nullopt,
                                   .Color = fw::Color::White(),
                                   .Origin = {0.0f, 0.0f},
                                   .Depth = 40.0f},
                                  {.Texture = "picture",
                                   .Position = {1.0f, 2.0f},
                                   .Source = std::nullopt,
                                   .Color = fw::Color::White(),
                                   .Rotation = -0.5f,
                                   .Origin = {0.0f, 0.0f},
                                   .Scale = {4.0f, 90.0f}}});
    // The cell is 3 * 16 = 48 across and 2 * 16 = 32 down.
    EXPECT_EQ(game::ButtonIcons.Frame({3, 2}), fw::Rectangle(48, 32, 16, 16));
    EXPECT_EQ(game::ButtonIcons.Origin, fw::Vector2(0.0f, 0.0f));
    // A taller icon cut where its cell stands, running into the cell below.
    EXPECT_EQ(game::ButtonIcons.WithFrameSize(16, 18).Frame({3, 2}), fw::Rectangle(48, 32, 16, 18));
}

}  // namespace
