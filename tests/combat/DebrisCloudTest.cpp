#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "combat/DebrisCloud.h"
#include "fw/GlTestEnvironment.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"

namespace game {
namespace {
namespace debris_cloud_test {

using fw::Color;
using fw::Rectangle;
using fw::Vector2;

constexpr float QuarterTurn = 1.5707963f;  // radians
constexpr float PieceScale = 4.0f;         // world units (here pixels) a texel, as the debris draws

// A frame of `side` texels a side, every texel opaque but those `holes` names (by x, y).
std::vector<Color> Frame(int side, const std::vector<fw::Point>& holes = {}) {
    std::vector<Color> pixels(static_cast<size_t>(side * side), Color::White());
    for (const fw::Point h : holes) pixels[static_cast<size_t>(h.Y * side + h.X)] = Color::Transparent();
    return pixels;
}

TexelMask MaskOfWhole(const std::vector<Color>& pixels, int side) {
    return DebrisCloud::MaskOf(pixels, side, {0, 0, side, side});
}

TEST(DebrisCloud, TheFrameMasksKnowWhatShowsWhatIsOpaqueAndWhatBleedsIn) {
    // A sheet of two 4x4 frames side by side: the left one's right column is clear; the right one has
    // a half-transparent texel, a transparent texel that is not black, and shows on its left edge.
    std::vector<Color> sheet(8 * 4, Color::Transparent());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) sheet[static_cast<size_t>(y * 8 + x)] = Color::White();
    for (int y = 0; y < 4; ++y) sheet[static_cast<size_t>(y * 8 + 4)] = Color(200, 10, 10, 255);
    sheet[5] = Color(80, 80, 80, 128);
    sheet[6] = Color(0, 40, 0, 0);

    const TexelMask left = DebrisCloud::MaskOf(sheet, 8, {0, 0, 4, 4});
    EXPECT_EQ(left.Width, 4);
    EXPECT_EQ(left.Shows[0], 0b0111u);
    EXPECT_TRUE(left.EdgesBleed) << "the right frame's left column shows beside its right edge";
    EXPECT_FALSE(left.ShownOpaque) << "what bleeds in need not be opaque";

    const TexelMask right = DebrisCloud::MaskOf(sheet, 8, {4, 0, 4, 4});
    EXPECT_EQ(right.Shows[0], 0b0111u) << "the coloured clear texel still changes a pixel";
    EXPECT_EQ(right.Opaque[0], 0b0001u);
    EXPECT_FALSE(right.ShownOpaque);
    EXPECT_FALSE(right.EdgesBleed) << "the left frame's clear right column lies beside its left edge";

    const TexelMask alone = MaskOfWhole(Frame(4), 4);
    EXPECT_TRUE(alone.ShownOpaque);
    EXPECT_FALSE(alone.EdgesBleed) << "a whole sheet has nothing beside it";

    const struct {
        const char* Name;
        Rectangle Frame;
    } empty[] = {{"over the largest side", {0, 0, TexelMask::MaxSide + 1, 1}},
                 {"past the sheet's right", {6, 0, 4, 4}},
                 {"past the sheet's bottom", {0, 1, 4, 4}},
                 {"left of the sheet", {-1, 0, 4, 4}},
                 {"no texels", {0, 0, 0, 4}}};
    for (const auto& c : empty) EXPECT_EQ(DebrisCloud::MaskOf(sheet, 8, c.Frame).Width, 0) << c.Name;
}

// A piece of a 4x4 frame, 16 pixels a side, its origin at its frame's centre.
CloudPiece Piece(Vector2 at, const TexelMask* mask, float rotation = 0.0f, bool fullAlpha = true) {
    return {.Position = at,
            .Origin = {2.0f, 2.0f},
            .Scale = PieceScale,
            .Rotation = rotation,
            .FullAlpha = fullAlpha,
            .Mask = mask};
}

TEST(DebrisCloud, APieceIsHiddenOnlyWhenLaterOpaqueTexelsReplaceEveryPixelItChanges) {
    const TexelMask solid = MaskOfWhole(Frame(4), 4);
    const TexelMask holed = MaskOfWhole(Frame(4, {{1, 1}}), 4);
    const TexelMask corner = MaskOfWhole(Frame(4, {{0, 0}}), 4);  // the top left texel clear
    // A frame whose right column is clear, alone and as the left of a sheet of two whose other frame
    // shows beside that column.
    const TexelMask clearRight = MaskOfWhole(Frame(4, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}), 4);
    std::vector<Color> twoFrames(8 * 4, Color::White());
    for (int y = 0; y < 4; ++y) twoFrames[static_cast<size_t>(y * 8 + 3)] = Color::Transparent();
    const TexelMask bleeding = DebrisCloud::MaskOf(twoFrames, 8, {0, 0, 4, 4});
    const Vector2 at{32.0f, 32.0f};
    const struct {
        const char* Name;
        std::vector<CloudPiece> Pieces;  // sending order: the first is judged
        bool Hidden;
    } cases[] = {
        {"under the same quad", {Piece(at, &solid), Piece(at, &solid)}, true},
        {"under a faded piece", {Piece(at, &solid), Piece(at, &solid, 0.0f, false)}, false},
        {"under a piece with a hole", {Piece(at, &solid), Piece(at, &holed)}, false},
        // Its clear texel lies under the top's (a quarter pixel aside: the same pixel centres, not the
        // same quad): it changes no pixel there.
        {"its clear texel under the top's", {Piece({32.25f, 32.0f}, &corner), Piece(at, &corner)}, true},
        {"its clear texel under a top that shows there", {Piece({32.25f, 32.0f}, &corner), Piece(at, &holed)}, false},
        // A quarter pixel right, it covers the same pixel centres; half a pixel puts a centre on its
        // edge, which the rasterizer may or may not fill; a whole pixel reaches past the top.
        {"a quarter pixel aside", {Piece({32.25f, 32.0f}, &solid), Piece(at, &solid)}, true},
        {"half a pixel aside", {Piece({32.5f, 32.0f}, &solid), Piece(at, &solid)}, false},
        {"a pixel aside", {Piece({33.0f, 32.0f}, &solid), Piece(at, &solid)}, false},
        {"a pixel aside under two",
         {Piece({33.0f, 32.0f}, &solid), Piece(at, &solid), Piece({40.0f, 32.0f}, &solid)},
         true},
        {"turned a quarter under an unturned one", {Piece(at, &solid, QuarterTurn), Piece(at, &solid)}, true},
        {"turned an eighth under an unturned one", {Piece(at, &solid, QuarterTurn / 2.0f), Piece(at, &solid)}, false},
        {"under a larger turned one",
         {Piece(at, &solid),
          {.Position = at, .Origin = {2.0f, 2.0f}, .Scale = 8.0f, .Rotation = 0.3f, .FullAlpha = true, .Mask = &solid}},
         true},
        {"above the other", {Piece(at, &solid), Piece({80.0f, 80.0f}, &solid)}, false},
        {"wholly off the viewport", {Piece({-40.0f, 32.0f}, &solid)}, true},
        {"half off the viewport, the rest covered", {Piece({0.0f, 32.0f}, &solid), Piece({8.0f, 32.0f}, &solid)}, true},
        // Half a pixel aside, its right edge runs through pixel centres, which may read the texel
        // beyond it: a neighbour's that shows changes them, where the top does not reach.
        {"its clear right column beside a clear neighbour",
         {Piece({32.5f, 32.0f}, &clearRight), Piece({31.0f, 32.0f}, &solid)},
         true},
        {"its clear right column beside a neighbour that shows",
         {Piece({32.5f, 32.0f}, &bleeding), Piece({31.0f, 32.0f}, &solid)},
         false},
        {"without a mask", {Piece(at, nullptr), Piece(at, &solid)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<bool> hidden = DebrisCloud::Hidden(c.Pieces, fw::Matrix::Identity(), {96, 96});
        ASSERT_EQ(hidden.size(), c.Pieces.size());
        EXPECT_EQ(hidden[0], c.Hidden);
        if (c.Pieces.size() > 1) EXPECT_FALSE(hidden.back()) << "the top piece shows";
    }
    // A transform that flattens the world hides nothing; a masked piece hides nothing from an unmasked
    // one above it either.
    const std::vector<CloudPiece> pair{Piece(at, &solid), Piece(at, &solid)};
    EXPECT_EQ(DebrisCloud::Hidden(pair, fw::Matrix::CreateScale(0.0f), {96, 96}), std::vector<bool>(2, false));
    EXPECT_EQ(DebrisCloud::Hidden(pair, fw::Matrix::Identity(), {0, 0}), std::vector<bool>(2, false));
}

// A small deterministic generator for the heap.
class Draws {
public:
    uint32_t Next(uint32_t below) {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) % below;
    }

private:
    uint32_t state_ = 12345u;
};

// The sheet of the heap: three 6x6 frames, a solid one, one with clear corners and a hole, and one
// whose half-transparent texels show what lies under them; the second touches the third.
std::shared_ptr<fw::Texture2D> HeapSheet() {
    constexpr int W = 18, H = 6;
    std::vector<Color> pixels(W * H, Color::Transparent());
    const auto at = [&](int x, int y) -> Color& { return pixels[static_cast<size_t>(y * W + x)]; };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < 6; ++x) {
            at(x, y) = Color(static_cast<uint8_t>(40 * x), static_cast<uint8_t>(40 * y), 200, 255);
            const bool clearCorner = (x == 0 || x == 5) && (y == 0 || y == 5);
            if (!clearCorner && !(x == 2 && y == 3)) at(6 + x, y) = Color(220, 120, static_cast<uint8_t>(30 * y), 255);
            at(12 + x, y) = (x + y) % 2 == 0 ? Color(0, 200, 0, 255) : Color(0, 60, 0, 128);
        }
    return fw::Texture2D::FromPixels("heap", W, H, pixels);
}

TEST(DebrisCloud, LeavingOutTheHiddenPiecesOfAHeapChangesNoPixel) {
    constexpr int Width = 160, Height = 120;
    constexpr int PieceCount = 400;
    constexpr float Depth = 0.5f;
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    auto target = std::make_shared<fw::RenderTarget2D>(device, Width, Height, "heap target");
    const std::shared_ptr<fw::Texture2D> sheet = HeapSheet();
    const std::vector<Color> texels = sheet->GetData();
    std::vector<TexelMask> masks;
    for (int f = 0; f < 3; ++f) masks.push_back(DebrisCloud::MaskOf(texels, 18, {6 * f, 0, 6, 6}));

    // Heaped where they land: many on a few resting spots and turns (the same quads), the rest
    // tumbling at any turn and fraction of a pixel; some fading.
    struct Sprite {
        CloudPiece Piece;
        int Frame;
        Color Colour;
    };
    std::vector<Sprite> heap;
    Draws draws;
    for (int i = 0; i < PieceCount; ++i) {
        const bool resting = draws.Next(3) != 0;
        const Vector2 at = resting ? Vector2(40.0f + 12.0f * static_cast<float>(draws.Next(8)), 90.0f)
                                   : Vector2(static_cast<float>(draws.Next(1600)) / 10.0f,
                                             static_cast<float>(draws.Next(1200)) / 10.0f);
        const float turn =
            resting ? QuarterTurn * static_cast<float>(draws.Next(4)) : static_cast<float>(draws.Next(6283)) / 1000.0f;
        const int frame = static_cast<int>(draws.Next(3));
        const uint8_t alpha = draws.Next(5) == 0 ? static_cast<uint8_t>(60 + draws.Next(190)) : 255;
        heap.push_back({{.Position = at,
                         .Origin = {3.0f, 3.0f},
                         .Scale = PieceScale,
                         .Rotation = turn,
                         .FullAlpha = alpha == 255,
                         .Mask = &masks[static_cast<size_t>(frame)]},
                        frame,
                        Color::White() * (static_cast<float>(alpha) / 255.0f)});
    }
    std::vector<CloudPiece> pieces;
    for (const Sprite& s : heap) pieces.push_back(s.Piece);
    const std::vector<bool> hidden = DebrisCloud::Hidden(pieces, fw::Matrix::Identity(), {Width, Height});

    const auto picture = [&](bool leaveOutHidden) {
        device.SetRenderTarget(target);
        device.Clear(Color(30, 30, 60, 255));
        fw::SpriteBatch batch(&device);
        batch.Begin(fw::SpriteSortMode::FrontToBack, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp);
        EXPECT_TRUE(batch.OpaqueTexelsReplace());
        for (size_t i = 0; i < heap.size(); ++i) {
            if (leaveOutHidden && hidden[i]) continue;
            const Sprite& s = heap[i];
            batch.Draw(sheet, s.Piece.Position, Rectangle{6 * s.Frame, 0, 6, 6}, s.Colour, s.Piece.Rotation,
                       s.Piece.Origin, PieceScale, fw::SpriteEffects::None, Depth);
        }
        batch.End();
        std::vector<Color> pixels = target->GetData();
        device.SetRenderTarget(nullptr);
        return pixels;
    };
    const std::vector<Color> every = picture(false);
    const std::vector<Color> fewer = picture(true);
    int hiddenCount = 0;
    for (const bool h : hidden) hiddenCount += h ? 1 : 0;
    EXPECT_GT(hiddenCount, PieceCount / 4) << "a heap this deep hides many of its pieces";
    EXPECT_LT(hiddenCount, PieceCount);
    ASSERT_EQ(every.size(), fewer.size());
    int differing = 0;
    for (size_t i = 0; i < every.size(); ++i) differing += every[i] == fewer[i] ? 0 : 1;
    EXPECT_EQ(differing, 0);
}

}  // namespace debris_cloud_test
}  // namespace
}  // namespace game
