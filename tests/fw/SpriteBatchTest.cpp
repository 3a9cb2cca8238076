#include <functional>
#include <stdexcept>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "GlTestEnvironment.h"
#include "fw/Effect.h"
#include "fw/FillMeter.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"

namespace {

using fw::BlendState;
using fw::Color;
using fw::DrawRecord;
using fw::Matrix;
using fw::Rectangle;
using fw::SpriteBatch;
using fw::SpriteEffects;
using fw::SpriteSortMode;
using fw::Vector2;

struct OverloadCase {
    const char* Name;
    std::function<void(SpriteBatch&, const std::shared_ptr<fw::Texture2D>&)> Call;
    std::optional<Rectangle> Source;
    Vector2 Position;
    std::optional<Rectangle> Destination;
    float Rotation;
    Vector2 Origin;
    Vector2 Scale;
    SpriteEffects Effects;
    float Depth;
};

TEST(SpriteBatchRecording, EachOverloadFillsTheMatchingFields) {
    auto tex = fw::Texture2D::FromPixels("sheet", 4, 4, std::vector<Color>(16, Color::White()));
    const Color tint(10, 20, 30, 40);
    const OverloadCase cases[] = {
        {"position",
         [&](SpriteBatch& b, auto& t) { b.Draw(t, Vector2(3, 4), tint); },
         std::nullopt,
         {3, 4},
         std::nullopt,
         0.0f,
         {},
         {1, 1},
         SpriteEffects::None,
         0.0f},
        {"destination",
         [&](SpriteBatch& b, auto& t) { b.Draw(t, Rectangle(5, 6, 7, 8), tint); },
         std::nullopt,
         {5, 6},
         Rectangle(5, 6, 7, 8),
         0.0f,
         {},
         {1, 1},
         SpriteEffects::None,
         0.0f},
        {"position+source",
         [&](SpriteBatch& b, auto& t) { b.Draw(t, Vector2(1, 2), Rectangle(0, 1, 2, 3), tint); },
         Rectangle(0, 1, 2, 3),
         {1, 2},
         std::nullopt,
         0.0f,
         {},
         {1, 1},
         SpriteEffects::None,
         0.0f},
        {"destination+source",
         [&](SpriteBatch& b, auto& t) { b.Draw(t, Rectangle(9, 8, 7, 6), Rectangle(1, 1, 2, 2), tint); },
         Rectangle(1, 1, 2, 2),
         {9, 8},
         Rectangle(9, 8, 7, 6),
         0.0f,
         {},
         {1, 1},
         SpriteEffects::None,
         0.0f},
        {"full, uniform scale",
         [&](SpriteBatch& b, auto& t) {
             b.Draw(t, Vector2(1, 1), Rectangle(0, 0, 2, 2), tint, 0.5f, Vector2(1, 2), 3.0f,
                    SpriteEffects::FlipHorizontally, 0.25f);
         },
         Rectangle(0, 0, 2, 2),
         {1, 1},
         std::nullopt,
         0.5f,
         {1, 2},
         {3, 3},
         SpriteEffects::FlipHorizontally,
         0.25f},
        {"full, vector scale",
         [&](SpriteBatch& b, auto& t) {
             b.Draw(t.get(), Vector2(2, 2), std::nullopt, tint, 1.0f, Vector2(0, 1), Vector2(2, 5),
                    SpriteEffects::FlipVertically, 100.11f);
         },
         std::nullopt,
         {2, 2},
         std::nullopt,
         1.0f,
         {0, 1},
         {2, 5},
         SpriteEffects::FlipVertically,
         100.11f},
        {"full, destination",
         [&](SpriteBatch& b, auto& t) {
             b.Draw(t, Rectangle(4, 5, 6, 7), Rectangle(0, 0, 3, 3), tint, 2.0f, Vector2(1, 1), SpriteEffects::FlipBoth,
                    9.0f);
         },
         Rectangle(0, 0, 3, 3),
         {4, 5},
         Rectangle(4, 5, 6, 7),
         2.0f,
         {1, 1},
         {1, 1},
         SpriteEffects::FlipBoth,
         9.0f},
    };
    for (const OverloadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        c.Call(batch, tex);
        batch.End();
        ASSERT_EQ(batch.Recorded().size(), 1u);
        const DrawRecord& r = batch.Recorded()[0];
        EXPECT_EQ(r.Texture, "sheet");
        EXPECT_EQ(r.Source, c.Source);
        EXPECT_EQ(r.Position, c.Position);
        EXPECT_EQ(r.Destination, c.Destination);
        EXPECT_EQ(r.Color, tint);
        EXPECT_FLOAT_EQ(r.Rotation, c.Rotation);
        EXPECT_EQ(r.Origin, c.Origin);
        EXPECT_EQ(r.Scale, c.Scale);
        EXPECT_EQ(r.Effects, c.Effects);
        EXPECT_FLOAT_EQ(r.Depth, c.Depth);
    }
}

TEST(SpriteBatchRecording, DrawsThatShowNothingAreNotRecorded) {
    auto tex = fw::Texture2D::FromPixels("t", 2, 2, std::vector<Color>(4, Color::White()));
    const std::function<void(SpriteBatch&)> calls[] = {
        [&](SpriteBatch& b) { b.Draw(static_cast<const fw::Texture2D*>(nullptr), Vector2(0, 0), Color::White()); },
        [&](SpriteBatch& b) { b.Draw(std::shared_ptr<fw::Texture2D>(), Rectangle(0, 0, 4, 4), Color::White()); },
        [&](SpriteBatch& b) { b.Draw(tex, Vector2(0, 0), Rectangle(0, 0, 0, 5), Color::White()); },
        [&](SpriteBatch& b) { b.Draw(tex, Vector2(0, 0), Rectangle(0, 0, 5, -1), Color::White()); },
        [&](SpriteBatch& b) { b.Draw(tex, Rectangle(0, 0, 4, 4), Rectangle(0, 0, -2, 2), Color::White()); },
        [&](SpriteBatch& b) {
            b.Draw(tex, Vector2(0, 0), std::nullopt, Color::White(), 0, Vector2(), -1.0f, SpriteEffects::None, 0);
        },
        [&](SpriteBatch& b) {
            b.Draw(tex, Vector2(0, 0), std::nullopt, Color::White(), 0, Vector2(), Vector2(2, -0.5f),
                   SpriteEffects::None, 0);
        },
        [&](SpriteBatch& b) { b.Draw(tex, Rectangle(0, 0, -4, 4), Color::White()); },
        [&](SpriteBatch& b) { b.Draw(tex, Rectangle(0, 0, 4, -4), std::nullopt, Color::White()); },
    };
    SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    for (const auto& call : calls) call(batch);
    batch.End();
    EXPECT_TRUE(batch.Recorded().empty());
    EXPECT_EQ(batch.SpriteCount(), 0);
}

TEST(SpriteBatchRecording, NothingIsRecordedUntilAskedFor) {
    auto tex = std::make_shared<fw::Texture2D>("t", 4, 4);
    SpriteBatch batch(nullptr);
    batch.Begin();
    batch.Draw(tex, Vector2(0, 0), Color::White());
    EXPECT_TRUE(batch.Recorded().empty());
    batch.SetRecording(true);
    batch.Draw(tex, Vector2(0, 0), Color::White());
    batch.End();
    EXPECT_EQ(batch.Recorded().size(), 1u);
}

TEST(SpriteBatchRecording, BeginAndEndMustPair) {
    SpriteBatch batch(nullptr);
    auto tex = fwtest::WhitePixel();
    EXPECT_THROW(batch.End(), std::logic_error);
    EXPECT_THROW(batch.Draw(tex, Vector2(0, 0), Color::White()), std::logic_error);
    batch.Begin();
    EXPECT_THROW(batch.Begin(), std::logic_error);
    batch.End();
    EXPECT_THROW(batch.End(), std::logic_error);
}

TEST(SpriteBatchRecording, RecordsKeepTheirBatchStateUntilCleared) {
    auto tex = fwtest::WhitePixel();
    SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    Matrix shift = Matrix::CreateTranslation(10, 20);
    batch.Begin(SpriteSortMode::Immediate, BlendState::Additive, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr, shift);
    batch.Draw(tex, Vector2(1, 1), Color::White());
    batch.End();
    batch.Begin();
    batch.Draw(tex, Vector2(2, 2), Color::White());
    batch.End();
    ASSERT_EQ(batch.Recorded().size(), 2u);
    EXPECT_EQ(batch.Recorded()[0].BeginIndex, 0);
    EXPECT_EQ(batch.Recorded()[0].Blend, BlendState::Additive);
    EXPECT_EQ(batch.Recorded()[0].Transform, shift);
    EXPECT_EQ(batch.Recorded()[1].BeginIndex, 1);
    EXPECT_EQ(batch.Recorded()[1].Blend, BlendState::AlphaBlend);
    EXPECT_EQ(batch.Recorded()[1].Transform, Matrix::Identity());

    // Record-only batches keep their list across "frames" until told.
    batch.Begin();
    batch.End();
    EXPECT_EQ(batch.Recorded().size(), 2u);
    batch.ClearRecorded();
    EXPECT_TRUE(batch.Recorded().empty());
    batch.Begin();
    batch.Draw(tex, Vector2(0, 0), Color::White());
    batch.End();
    EXPECT_EQ(batch.Recorded()[0].BeginIndex, 0);
}

TEST(SpriteBatchRecording, DrawStringRecordsOneEntryWithTheFontName) {
    auto font = fw::SpriteFont::FromTtf("Fonts/Test", fw::SpriteFont::FontDirectory() + "/DejaVuSans.ttf", 12);
    ASSERT_TRUE(font);
    SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    batch.DrawString(font, "Hi\nthere", Vector2(5, 6), Color::Yellow(), 0.0f, Vector2(1, 1), 2.0f, SpriteEffects::None,
                     0.5f);
    batch.End();
    ASSERT_EQ(batch.Recorded().size(), 1u);
    const DrawRecord& r = batch.Recorded()[0];
    EXPECT_EQ(r.Texture, "Fonts/Test");
    EXPECT_EQ(r.Text, "Hi\nthere");
    EXPECT_EQ(r.Position, Vector2(5, 6));
    EXPECT_EQ(r.Scale, Vector2(2, 2));
    EXPECT_EQ(r.Color, Color::Yellow());
    EXPECT_FLOAT_EQ(r.Depth, 0.5f);
    // One sprite per visible glyph: "Hithere" has seven.
    EXPECT_EQ(batch.SpriteCount(), 7);
}

// ---- With a device ----

class SpriteBatchGl : public ::testing::Test {
protected:
    void SetUp() override {
        device = &fwtest::Gl::Device();
        target = std::make_shared<fw::RenderTarget2D>(*device, 16, 16, "test target");
        device->SetRenderTarget(target);
        device->Clear(Color::Black());
    }
    void TearDown() override { device->SetRenderTarget(nullptr); }
    Color Pixel(int x, int y) { return fwtest::PixelAt(target->GetData(), 16, x, y); }

    // One wall colour twice: as a texture the batch knows to be opaque, and as a render target's,
    // whose texels it cannot know and so sends whatever lies under it: the two pictures must match.
    struct Walls {
        std::shared_ptr<fw::Texture2D> Known;
        std::shared_ptr<fw::RenderTarget2D> SentWhole;
    };
    Walls OpaqueWalls(Color colour, const std::string& name) const {
        Walls walls{fw::Texture2D::FromPixels(name, 1, 1, {colour}),
                    std::make_shared<fw::RenderTarget2D>(*device, 1, 1, name + " reference")};
        walls.SentWhole->SetData({colour});
        return walls;
    }
    // The batch ended, counting the pixels its sprites shade.
    static GLuint64 ShadedByEnd(SpriteBatch& batch, GLuint query) {
        GLuint64 shaded = 0;
        glBeginQuery(GL_SAMPLES_PASSED, query);
        batch.End();
        glEndQuery(GL_SAMPLES_PASSED);
        glGetQueryObjectui64v(query, GL_QUERY_RESULT, &shaded);
        return shaded;
    }

    fw::GraphicsDevice* device = nullptr;
    std::shared_ptr<fw::RenderTarget2D> target;
    std::shared_ptr<fw::Texture2D> white = fwtest::WhitePixel();
};

TEST_F(SpriteBatchGl, SortModesDecideWhichSpriteEndsOnTop) {
    // Red is drawn first at depth 0.8, green second at depth 0.2; both cover pixel (5, 5).
    struct Case {
        SpriteSortMode Mode;
        Color OnTop;
    } cases[] = {
        {SpriteSortMode::Deferred, Color::Lime()},     // call order
        {SpriteSortMode::Immediate, Color::Lime()},    // call order
        {SpriteSortMode::BackToFront, Color::Lime()},  // larger depth first, so red goes under
        {SpriteSortMode::FrontToBack, Color::Red()},   // smaller depth first, so red comes last
    };
    SpriteBatch batch(device);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Mode));
        device->Clear(Color::Black());
        batch.Begin(c.Mode, BlendState::AlphaBlend, fw::SamplerState::PointClamp);
        batch.Draw(white, Vector2(2, 2), std::nullopt, Color::Red(), 0, Vector2(), 8.0f, SpriteEffects::None, 0.8f);
        batch.Draw(white, Vector2(4, 4), std::nullopt, Color::Lime(), 0, Vector2(), 8.0f, SpriteEffects::None, 0.2f);
        batch.End();
        EXPECT_TRUE(fwtest::Near(Pixel(5, 5), c.OnTop));
        EXPECT_TRUE(fwtest::Near(Pixel(2, 2), Color::Red()));
    }
}

TEST_F(SpriteBatchGl, FrontToBackKeepsCallOrderForEqualDepths) {
    SpriteBatch batch(device);
    batch.Begin(SpriteSortMode::FrontToBack);
    for (int i = 0; i < 20; ++i) {
        Color c = i % 2 == 0 ? Color::Red() : Color::Blue();
        batch.Draw(white, Rectangle(0, 0, 16, 16), std::nullopt, c, 0, Vector2(), SpriteEffects::None, 100.5f);
    }
    batch.End();
    EXPECT_TRUE(fwtest::Near(Pixel(8, 8), Color::Blue()));
}

TEST_F(SpriteBatchGl, EachBlendStateCombinesAsSpecified) {
    struct Case {
        BlendState Blend;
        Color Target;
        Color Sprite;
        Color Expected;
    } cases[] = {
        // Premultiplied: src + dst * (1 - src alpha).
        {BlendState::AlphaBlend, Color(0, 0, 255, 255), Color(128, 0, 0, 128), Color(128, 0, 127, 255)},
        // src * src alpha + dst.
        {BlendState::Additive, Color(0, 0, 100, 255), Color(255, 0, 0, 128), Color(128, 0, 100, 255)},
        // src * src alpha + dst * (1 - src alpha).
        {BlendState::NonPremultiplied, Color(0, 0, 255, 255), Color(255, 0, 0, 128), Color(128, 0, 127, 191)},
        {BlendState::Opaque, Color(0, 0, 255, 255), Color(255, 0, 0, 128), Color(255, 0, 0, 128)},
        // src + dst in colour, saturating; the destination's alpha kept.
        {BlendState::AddColour, Color(200, 0, 100, 255), Color(100, 30, 0, 40), Color(255, 30, 100, 255)},
        {BlendState::AddColour, Color(10, 20, 30, 90), Color(5, 5, 5, 255), Color(15, 25, 35, 90)},
        // src * src alpha + dst in colour; the destination's alpha kept.
        {BlendState::AddLight, Color(0, 0, 100, 90), Color(255, 0, 0, 128), Color(128, 0, 100, 90)},
    };
    SpriteBatch batch(device);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Blend));
        device->Clear(c.Target);
        batch.Begin(SpriteSortMode::Deferred, c.Blend);
        batch.Draw(white, Rectangle(0, 0, 16, 16), c.Sprite);
        batch.End();
        EXPECT_TRUE(fwtest::Near(Pixel(7, 7), c.Expected));
    }
}

TEST_F(SpriteBatchGl, GeometryFollowsPositionOriginScaleRotationAndTransform) {
    SpriteBatch batch(device);
    batch.Begin(SpriteSortMode::Deferred, BlendState::Opaque, fw::SamplerState::PointClamp);
    // 2x2 at (1,1), origin (1,1) at scale 2: covers 0..3 on both axes.
    batch.Draw(white, Vector2(2, 2), std::nullopt, Color::Red(), 0, Vector2(0.5f, 0.5f), 2.0f, SpriteEffects::None, 0);
    // Rotated a quarter turn about its top-left corner: a 4x1 strip from (12,8) going down.
    batch.Draw(white, Vector2(12, 8), std::nullopt, Color::Lime(), fw::PiOver2, Vector2(), Vector2(4, 1),
               SpriteEffects::None, 0);
    batch.End();
    batch.Begin(SpriteSortMode::Deferred, BlendState::Opaque, fw::SamplerState::PointClamp, fw::DepthStencilState::None,
                fw::RasterizerState::CullCounterClockwise, nullptr, Matrix::CreateTranslation(5, 10));
    batch.Draw(white, Rectangle(0, 0, 2, 2), Color::Blue());
    batch.End();
    EXPECT_TRUE(fwtest::Near(Pixel(1, 1), Color::Red()));
    EXPECT_TRUE(fwtest::Near(Pixel(2, 2), Color::Red()));
    EXPECT_TRUE(fwtest::Near(Pixel(3, 3), Color::Black()));
    EXPECT_TRUE(fwtest::Near(Pixel(11, 9), Color::Lime()));
    EXPECT_TRUE(fwtest::Near(Pixel(11, 11), Color::Lime()));
    EXPECT_TRUE(fwtest::Near(Pixel(12, 9), Color::Black()));
    EXPECT_TRUE(fwtest::Near(Pixel(5, 10), Color::Blue()));
    EXPECT_TRUE(fwtest::Near(Pixel(6, 11), Color::Blue()));
    EXPECT_TRUE(fwtest::Near(Pixel(7, 12), Color::Black()));
}

// The fill meter counts each sprite's box on the 16x16 target, cut to it, through the transform, and
// only while on.
TEST_F(SpriteBatchGl, FillMeterCountsTheBoxesCutToTheTarget) {
    SpriteBatch batch(device);
    const uint64_t before = fw::fillmeter::Pixels();
    fw::fillmeter::SetOn(true);
    batch.Begin(SpriteSortMode::Deferred, BlendState::Opaque, fw::SamplerState::PointClamp, fw::DepthStencilState::None,
                fw::RasterizerState::CullCounterClockwise, nullptr, Matrix::CreateTranslation(2, 0));
    batch.Draw(white, Rectangle(0, 0, 4, 3), Color::Red());    // 4x3 at (2,0): inside
    batch.Draw(white, Rectangle(12, 14, 8, 8), Color::Red());  // at (14,14): 2x2 inside
    batch.Draw(white, Rectangle(-40, 0, 8, 8), Color::Red());  // wholly outside
    batch.End();
    fw::fillmeter::SetOn(false);
    batch.Begin();
    batch.Draw(white, Rectangle(0, 0, 16, 16), Color::Red());  // not counted
    batch.End();
    EXPECT_EQ(fw::fillmeter::Pixels() - before, 12u + 4u);
}

TEST_F(SpriteBatchGl, SourceRectangleAndFlipsPickTheRightTexels) {
    // 2x1 texture: left red, right green.
    auto pair = fw::Texture2D::FromPixels("pair", 2, 1, {Color::Red(), Color::Lime()});
    SpriteBatch batch(device);
    batch.Begin(SpriteSortMode::Deferred, BlendState::Opaque, fw::SamplerState::PointClamp);
    batch.Draw(pair, Rectangle(0, 0, 4, 4), Rectangle(1, 0, 1, 1), Color::White());
    batch.Draw(pair, Vector2(0, 8), std::nullopt, Color::White(), 0, Vector2(), 4.0f, SpriteEffects::FlipHorizontally,
               0);
    batch.End();
    EXPECT_TRUE(fwtest::Near(Pixel(2, 2), Color::Lime()));
    EXPECT_TRUE(fwtest::Near(Pixel(1, 9), Color::Lime()));
    EXPECT_TRUE(fwtest::Near(Pixel(6, 9), Color::Red()));
}

// Tiles of a sheet whose size is no power of two, drawn at 2.5 (a 16-texel tile over 40 pixels, as
// at a 0.625 picture scale) with an edge right on a pixel centre: every pixel shows the tile's own
// texels, never a row of the neighbouring tile (the dark seams between tiles below 1280x720).
TEST_F(SpriteBatchGl, NearestReadsStayInsideTheSourceAtAnyScale) {
    constexpr int SheetRows = 960;
    constexpr int Tile = 16;
    std::vector<Color> sheet(static_cast<size_t>(SheetRows), Color::Red());
    const auto sheetTexture = [&](int tile) {
        std::vector<Color> pixels = sheet;
        for (int r = 0; r < Tile; ++r) pixels[static_cast<size_t>(tile * Tile + r)] = Color::Lime();
        return fw::Texture2D::FromPixels("sheet", 1, SheetRows, pixels);
    };
    auto tall = std::make_shared<fw::RenderTarget2D>(*device, 4, 64, "tall target");
    SpriteBatch batch(device);
    int red = 0;
    for (int tile = 1; tile < SheetRows / Tile - 1; ++tile) {
        const std::shared_ptr<fw::Texture2D> texture = sheetTexture(tile);
        for (const float top : {0.5f, 1.5f, 3.5f, 7.5f}) {
            device->SetRenderTarget(tall);
            device->Clear(Color::Black());
            batch.Begin(SpriteSortMode::Deferred, BlendState::Opaque, fw::SamplerState::PointClamp);
            batch.Draw(texture, Vector2(0.0f, top), Rectangle(0, tile * Tile, 1, Tile), Color::White(), 0.0f, Vector2(),
                       Vector2(4.0f, 2.5f), SpriteEffects::None, 0.0f);
            batch.End();
            const std::vector<Color> pixels = tall->GetData();
            for (const Color& c : pixels) red += fwtest::Near(c, Color::Red()) ? 1 : 0;
        }
    }
    device->SetRenderTarget(target);
    EXPECT_EQ(red, 0) << "pixels read from the neighbouring tiles";
}

// A sprite whose edges keep clear of pixel centres is sent without the clamp of its reads (and, drawn
// in white, without its colour): its pixel centres still read only its own texels, at every scale up
// to 8 pixels a texel and at edges a hair off a centre, in white and tinted.
TEST_F(SpriteBatchGl, ReadsOfSpritesClearOfPixelCentresStayInsideTheirSource) {
    constexpr int SheetRows = 960;
    constexpr int Tile = 16;
    auto tall = std::make_shared<fw::RenderTarget2D>(*device, 4, 160, "tall target");
    SpriteBatch batch(device);
    int foreign = 0;
    int drawn = 0;
    for (const int tile : {1, 20, 41, 58}) {
        std::vector<Color> pixels(static_cast<size_t>(SheetRows), Color::Red());
        for (int r = 0; r < Tile; ++r) pixels[static_cast<size_t>(tile * Tile + r)] = Color::Lime();
        const std::shared_ptr<fw::Texture2D> texture = fw::Texture2D::FromPixels("sheet", 1, SheetRows, pixels);
        for (const float top : {0.0f, 1.0f / 32.0f, 0.25f, 0.5f - 1.0f / 32.0f, 0.5f + 1.0f / 32.0f, 0.75f, 3.96875f})
            for (const float scale : {0.625f, 1.0f, 2.5f, 4.0f, 7.75f, 8.0f})
                for (const Color tint : {Color::White(), Color(200, 220, 240, 255)}) {
                    device->SetRenderTarget(tall);
                    device->Clear(Color::Black());
                    batch.Begin(SpriteSortMode::Deferred, BlendState::Opaque, fw::SamplerState::PointClamp);
                    batch.Draw(texture, Vector2(0.0f, top), Rectangle(0, tile * Tile, 1, Tile), tint, 0.0f, Vector2(),
                               Vector2(4.0f, scale), SpriteEffects::None, 0.0f);
                    batch.End();
                    for (const Color& c : tall->GetData()) {
                        foreign += c.R > 0 ? 1 : 0;
                        drawn += c.G > 0 ? 1 : 0;
                    }
                }
    }
    device->SetRenderTarget(target);
    EXPECT_EQ(foreign, 0) << "pixels read from the neighbouring tiles";
    EXPECT_GT(drawn, 0);
}

// The batch sends sprites by cut-down programs where it can (no clamp of the reads for a sprite clear
// of pixel centres, no colour for a white one, a white see-through one's alpha given to the blend);
// an effect's batch sends them by the plain program and blend. Over a ground of every level, a
// texture of every level gives the same picture both ways, in every blend and colour tried (but
// AddColourTwice, which an effect adds once), and white in every alpha in the blends that take the
// alpha as their constant: a product the blend rounds where the program rounded it would differ.
TEST_F(SpriteBatchGl, CutDownProgramsAndBlendsGiveThePlainPrograms) {
    constexpr int Levels = 256;
    // Rows enough for a sprite of the texture to be large enough to give its colour to the blend.
    constexpr int Rows = 64;
    std::vector<Color> ground(Levels * Rows), texels(Levels * Rows);
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Levels; ++x) {
            const auto v = static_cast<uint8_t>(x);
            ground[static_cast<size_t>(y * Levels + x)] =
                Color(v, static_cast<uint8_t>(255 - x), static_cast<uint8_t>(x * 7 + y), 255);
            texels[static_cast<size_t>(y * Levels + x)] =
                Color(static_cast<uint8_t>(255 - x), static_cast<uint8_t>(x * 3 + y * 64), v, 255);
        }
    auto texture = fw::Texture2D::FromPixels("every level", Levels, Rows, texels);
    auto canvas = std::make_shared<fw::RenderTarget2D>(*device, Levels, Rows, "every level canvas");
    const std::shared_ptr<fw::Effect> plain = fw::Effect::Plain("plain sprites", 1);
    const auto draw = [&](BlendState blend, Color colour, Vector2 at, fw::Effect* effect) {
        canvas->SetData(ground);
        device->SetRenderTarget(canvas);
        SpriteBatch batch(device);
        batch.Begin(SpriteSortMode::Deferred, blend, fw::SamplerState::PointClamp, fw::DepthStencilState::None,
                    fw::RasterizerState::CullCounterClockwise, effect);
        batch.Draw(texture, at, colour);
        batch.End();
        return canvas->GetData();
    };
    for (const BlendState blend : {BlendState::AlphaBlend, BlendState::AddLight, BlendState::Additive,
                                   BlendState::NonPremultiplied, BlendState::AddColour})
        for (const Color colour :
             {Color::White(), Color(255, 255, 255, 1), Color(255, 255, 255, 29), Color(255, 255, 255, 128),
              Color(255, 255, 255, 254), Color(77, 150, 200, 255), Color(29, 29, 29, 29), Color(100, 40, 160, 200)})
            for (const Vector2 at : {Vector2(0.0f, 0.0f), Vector2(0.25f, 0.0f)}) {
                SCOPED_TRACE(::testing::Message()
                             << static_cast<int>(blend) << " colour " << int(colour.R) << "," << int(colour.G) << ","
                             << int(colour.B) << "," << int(colour.A) << " at " << at.X);
                EXPECT_TRUE(draw(blend, colour, at, nullptr) == draw(blend, colour, at, plain.get()));
            }
    // Every alpha at once, a sprite of the whole texture each, on a grid of Cells by Cells.
    constexpr int Cells = 16;
    static_assert(Cells * Cells == Levels);
    std::vector<Color> grounds(static_cast<size_t>(Levels * Rows * Levels));
    const int width = Levels * Cells;
    for (int y = 0; y < Rows * Cells; ++y)
        for (int x = 0; x < width; ++x)
            grounds[static_cast<size_t>(y * width + x)] = ground[static_cast<size_t>((y % Rows) * Levels + x % Levels)];
    auto grid = std::make_shared<fw::RenderTarget2D>(*device, width, Rows * Cells, "every alpha canvas");
    const auto drawGrid = [&](BlendState blend, fw::Effect* effect) {
        grid->SetData(grounds);
        device->SetRenderTarget(grid);
        SpriteBatch batch(device);
        batch.Begin(SpriteSortMode::Deferred, blend, fw::SamplerState::PointClamp, fw::DepthStencilState::None,
                    fw::RasterizerState::CullCounterClockwise, effect);
        for (int alpha = 0; alpha < Levels; ++alpha)
            batch.Draw(texture,
                       Vector2(static_cast<float>(alpha % Cells * Levels), static_cast<float>(alpha / Cells * Rows)),
                       Color(255, 255, 255, static_cast<uint8_t>(alpha)));
        batch.End();
        return grid->GetData();
    };
    for (const BlendState blend : {BlendState::AlphaBlend, BlendState::AddLight})
        EXPECT_TRUE(drawGrid(blend, nullptr) == drawGrid(blend, plain.get())) << static_cast<int>(blend);
    device->SetRenderTarget(target);
}

// A sprite whose colour goes to the blend is sent in a draw of its own colour; a small one spares
// fewer pixels than that draw costs, so it keeps its colour and shares its run. Three overlapping
// sprites of one opaque texture in three alphas: three draws from 128x128 pixels (after the
// transform) up, one below.
TEST_F(SpriteBatchGl, OnlyLargeSpritesGiveTheirColourToTheBlend) {
    const auto texture = fw::Texture2D::FromPixels("ember", 1, 1, {Color(90, 40, 0, 255)});
    struct Case {
        Rectangle Destination;
        float Scale;
        int Draws;
    } cases[] = {
        {{0, 0, 128, 128}, 1.0f, 3},
        {{0, 0, 128, 127}, 1.0f, 1},
        {{0, 0, 64, 64}, 2.0f, 3},
        {{0, 0, 64, 63}, 2.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Destination.Width << "x" << c.Destination.Height << " at " << c.Scale);
        SpriteBatch batch(device);
        batch.Begin(SpriteSortMode::Deferred, BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                    fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise, nullptr,
                    fw::Matrix::CreateScale(c.Scale));
        for (const uint8_t alpha : {100, 150, 200}) batch.Draw(texture, c.Destination, Color(255, 255, 255, alpha));
        batch.End();
        EXPECT_EQ(batch.DrawCount(), c.Draws);
    }
}

TEST_F(SpriteBatchGl, RecordsAndCountersStartOverWithEachDeviceFrame) {
    SpriteBatch batch(device);
    batch.SetRecording(true);
    batch.Begin();
    batch.Draw(white, Vector2(0, 0), Color::White());
    batch.Draw(white, Vector2(1, 0), Color::White());
    batch.End();
    EXPECT_EQ(batch.Recorded().size(), 2u);
    EXPECT_EQ(batch.SpriteCount(), 2);
    EXPECT_EQ(batch.DrawCount(), 1);  // one texture: one draw call
    batch.Begin();
    batch.End();
    EXPECT_EQ(batch.Recorded().size(), 2u);  // same frame
    device->BeginFrame();
    batch.Begin();
    batch.Draw(white, Vector2(0, 0), Color::White());
    batch.End();
    ASSERT_EQ(batch.Recorded().size(), 1u);
    EXPECT_EQ(batch.Recorded()[0].BeginIndex, 0);
    EXPECT_EQ(batch.SpriteCount(), 1);
}

// A batch that draws records only when a test asks it to: the game's frames keep no copy of
// every draw.
TEST_F(SpriteBatchGl, DrawingBatchRecordsOnlyWhenAsked) {
    SpriteBatch batch(device);
    EXPECT_FALSE(batch.Recording());
    batch.Begin();
    batch.Draw(white, Vector2(0, 0), Color::White());
    batch.End();
    EXPECT_TRUE(batch.Recorded().empty());
    EXPECT_EQ(batch.SpriteCount(), 1);
}

// Each flush writes its vertices after the last flush's, into the same store: hundreds of small
// flushes in a frame never make the driver allocate (and clear) a new store each time, and every
// sprite still lands where it was drawn.
TEST_F(SpriteBatchGl, SmallFlushesShareOneVertexStore) {
    SpriteBatch batch(device);
    batch.Begin(SpriteSortMode::Immediate);
    batch.Draw(white, Rectangle(0, 0, 16, 16), Color::Blue());
    batch.End();
    const int stores = batch.VertexStoresMade();
    EXPECT_EQ(stores, 1);
    for (int i = 0; i < 256; ++i) {
        batch.Begin();
        batch.Draw(white, Rectangle(i % 16, (i / 16) % 16, 1, 1), (i % 2 == 0) ? Color::Red() : Color::Lime());
        batch.End();
    }
    EXPECT_EQ(batch.VertexStoresMade(), stores);
    EXPECT_EQ(Pixel(0, 0), Color::Red());
    EXPECT_EQ(Pixel(1, 0), Color::Lime());
    EXPECT_EQ(Pixel(15, 15), Color::Lime());

    // A full store is traded for a new one: 20,000 sprites in one batch need two.
    device->Clear(Color::Black());
    batch.Begin();
    for (int i = 0; i < 20000; ++i) batch.Draw(white, Rectangle(i % 16, 3, 1, 1), Color::Red());
    batch.Draw(white, Rectangle(5, 9, 1, 1), Color::Lime());
    batch.End();
    EXPECT_GT(batch.VertexStoresMade(), stores);
    EXPECT_EQ(Pixel(7, 3), Color::Red());
    EXPECT_EQ(Pixel(5, 9), Color::Lime());
    EXPECT_EQ(Pixel(5, 10), Color::Black());
}

// The boxes of the sprites as they land, after the batch's transform.
TEST_F(SpriteBatchGl, CollectsWhereSpritesLand) {
    SpriteBatch batch(device);
    std::vector<Rectangle> boxes;
    batch.CollectBounds(&boxes);
    batch.Begin(SpriteSortMode::Deferred, BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullNone, nullptr,
                Matrix::CreateScale(2.0f, 2.0f, 1.0f) * Matrix::CreateTranslation(3.0f, 1.0f, 0.0f));
    batch.Draw(white, Rectangle(1, 2, 3, 4), Color::White());
    batch.Draw(white, Vector2(0.0f, 0.0f), std::nullopt, Color::White(), 0.0f, Vector2(0.5f, 0.5f), 1.0f,
               fw::SpriteEffects::None, 0.0f);
    batch.End();
    batch.CollectBounds(nullptr);
    batch.Begin();
    batch.Draw(white, Rectangle(0, 0, 1, 1), Color::White());
    batch.End();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], Rectangle(5, 5, 6, 8));
    EXPECT_EQ(boxes[1], Rectangle(2, 0, 2, 2));
}

TEST_F(SpriteBatchGl, ImmediateSpritesAreSentBeforeTheTargetChanges) {
    auto other = std::make_shared<fw::RenderTarget2D>(*device, 4, 4);
    SpriteBatch batch(device);
    batch.Begin(SpriteSortMode::Immediate);
    batch.Draw(white, Rectangle(0, 0, 16, 16), Color::Red());
    device->SetRenderTarget(other);  // the red sprite belongs to the first target
    device->Clear(Color::Blue());
    batch.End();
    device->SetRenderTarget(target);
    EXPECT_TRUE(fwtest::Near(Pixel(3, 3), Color::Red()));
    EXPECT_TRUE(fwtest::Near(fwtest::PixelAt(other->GetData(), 4, 1, 1), Color::Blue()));
}

TEST_F(SpriteBatchGl, TextDrawsInkInsideItsMeasuredBox) {
    auto font = fw::SpriteFont::FromTtf("Fonts/Ink", fw::SpriteFont::FontDirectory() + "/DejaVuSans-Bold.ttf", 14);
    ASSERT_TRUE(font);
    SpriteBatch batch(device);
    batch.Begin();
    batch.DrawString(*font, "#", Vector2(0, 0), Color::White());
    batch.End();
    Vector2 box = font->MeasureString("#");
    std::vector<Color> pixels = target->GetData();
    int lit = 0, outside = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (fwtest::PixelAt(pixels, 16, x, y).R > 128) {
                ++lit;
                if (x >= box.X || y >= box.Y) ++outside;
            }
    EXPECT_GT(lit, 10);
    EXPECT_EQ(outside, 0);
}

// A texture whose colour fills only part of it: only that part is drawn, and the picture is the
// one the whole quad gives. The reference is the same pixels in a render target, whose texels the
// batch cannot see and so draws whole. Turned quads may differ in a few pixels of their outline,
// whose centres lie within the rasteriser's rounding of a texel's edge.
TEST_F(SpriteBatchGl, TransparentMarginsAreLeftOutWithoutChangingThePicture) {
    constexpr int Side = 8, View = 64;
    std::vector<Color> pixels(Side * Side, Color::Transparent());
    const Color ink[] = {Color::Red(),           Color::Lime(),  Color::Blue(),
                         Color(128, 64, 0, 128), Color::White(), Color(0, 0, 0, 255)};
    for (int i = 0; i < 6; ++i) pixels[static_cast<size_t>((3 + i / 3) * Side + 2 + i % 3)] = ink[i];
    auto plain = fw::Texture2D::FromPixels("margins", Side, Side, pixels);
    auto reference = std::make_shared<fw::RenderTarget2D>(*device, Side, Side, "margins reference");
    reference->SetData(pixels);
    auto canvas = std::make_shared<fw::RenderTarget2D>(*device, View, View, "margins canvas");
    struct Case {
        BlendState Blend;
        fw::SamplerState Sampler;
        SpriteEffects Effects;
        float Rotation;
        int MostDiffering;
    } cases[] = {
        {BlendState::AlphaBlend, fw::SamplerState::PointClamp, SpriteEffects::None, 0.0f, 0},
        {BlendState::AlphaBlend, fw::SamplerState::PointClamp, SpriteEffects::FlipHorizontally, 0.0f, 0},
        {BlendState::Additive, fw::SamplerState::PointClamp, SpriteEffects::FlipVertically, 0.0f, 0},
        {BlendState::NonPremultiplied, fw::SamplerState::PointClamp, SpriteEffects::FlipBoth, 0.0f, 0},
        {BlendState::AlphaBlend, fw::SamplerState::LinearClamp, SpriteEffects::None, 0.0f, 0},
        {BlendState::AlphaBlend, fw::SamplerState::LinearClamp, SpriteEffects::FlipHorizontally, 0.5f, 8},
        {BlendState::AlphaBlend, fw::SamplerState::PointClamp, SpriteEffects::FlipVertically, 1.25f, 8},
    };
    SpriteBatch batch(device);
    std::vector<Rectangle> boxes;
    const auto draw = [&](const Case& c, const std::shared_ptr<fw::Texture2D>& texture) {
        device->SetRenderTarget(canvas);
        device->Clear(Color(20, 40, 60, 255));
        batch.Begin(SpriteSortMode::Deferred, c.Blend, c.Sampler);
        batch.Draw(texture, Vector2(30.0f, 29.0f), std::nullopt, Color::White(), c.Rotation, Vector2(4.0f, 4.0f), 5.0f,
                   c.Effects, 0.0f);
        batch.Draw(texture, Rectangle(2, 40, 24, 15), Rectangle(1, 2, 6, 5), Color(255, 255, 255, 200), 0.0f,
                   Vector2(1.0f, 1.0f), c.Effects, 0.0f);
        batch.End();
        return canvas->GetData();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        const std::vector<Color> whole = draw(c, reference);
        batch.CollectBounds(&boxes);
        const std::vector<Color> trimmed = draw(c, plain);
        batch.CollectBounds(nullptr);
        int differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) differing += fwtest::Near(whole[i], trimmed[i], 1) ? 0 : 1;
        EXPECT_LE(differing, c.MostDiffering);
        // The first sprite's quad: 3x2 texels of 8x8 (a texel more each side when filtered), 5 pixels each.
        ASSERT_EQ(boxes.size(), 2u);
        if (c.Rotation == 0.0f) {
            EXPECT_LE(boxes[0].Width, c.Sampler == fw::SamplerState::PointClamp ? 16 : 26);
        }
        boxes.clear();
    }
    device->SetRenderTarget(target);
}

// A glow whose soft rim is too faint to add anything: drawn additively and point-sampled only its
// bright part is sent, and the picture is the one the whole quad gives, exactly, at any strength;
// filtered, the whole quad is sent.
TEST_F(SpriteBatchGl, FaintRimsOfAdditiveSpritesAreLeftOutWithoutChangingThePicture) {
    constexpr int Side = 8, View = 64;
    std::vector<Color> pixels(Side * Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            // Premultiplied white, fading from the centre: the outer ring is just too faint to add,
            // the next one just bright enough.
            const int ring = std::min({x, y, Side - 1 - x, Side - 1 - y});
            const uint8_t v = ring == 0 ? 11 : ring == 1 ? 12 : static_cast<uint8_t>(60 + 20 * (x + y) % 190);
            pixels[static_cast<size_t>(y * Side + x)] = Color(v, v, v, v);
        }
    auto glow = fw::Texture2D::FromPixels("faint glow", Side, Side, pixels);
    auto reference = std::make_shared<fw::RenderTarget2D>(*device, Side, Side, "faint glow reference");
    reference->SetData(pixels);
    auto canvas = std::make_shared<fw::RenderTarget2D>(*device, View, View, "faint glow canvas");
    SpriteBatch batch(device);
    std::vector<Rectangle> boxes;
    const auto draw = [&](const std::shared_ptr<fw::Texture2D>& texture, fw::SamplerState sampler, uint8_t alpha) {
        device->SetRenderTarget(canvas);
        device->Clear(Color(20, 40, 60, 255));
        batch.Begin(SpriteSortMode::Immediate, BlendState::Additive, sampler);
        batch.CollectBounds(&boxes);
        for (int i = 0; i < 3; ++i)
            batch.Draw(texture, Vector2(30.0f + 3.0f * static_cast<float>(i), 29.0f), std::nullopt,
                       Color(255, 255, 255, alpha), 0.0f, Vector2(4.0f, 4.0f), 5.0f, SpriteEffects::None, 1.0f);
        batch.CollectBounds(nullptr);
        batch.End();
        return canvas->GetData();
    };
    for (const uint8_t alpha : {uint8_t{255}, uint8_t{205}, uint8_t{50}}) {
        SCOPED_TRACE(alpha);
        const std::vector<Color> whole = draw(reference, fw::SamplerState::PointClamp, alpha);
        boxes.clear();
        EXPECT_EQ(draw(glow, fw::SamplerState::PointClamp, alpha), whole);
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[0], Rectangle(15, 14, 30, 30));  // 6 of 8 texels each way, 5 pixels each
        boxes.clear();
        draw(glow, fw::SamplerState::LinearClamp, alpha);
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[0].Width, 40);
        boxes.clear();
    }
    device->SetRenderTarget(target);
}

// Sprites whose texels are all opaque, drawn unturned in an opaque colour, are sent with blending
// off: the picture is the one blending gives, whatever lies under them, in both blends that keep an
// opaque source. The reference is the same pixels in a render target, whose texels the batch cannot
// see and so always blends. The opaque and the translucent part of one texture go out as two runs.
TEST_F(SpriteBatchGl, OpaqueSpritesAreSentUnblendedWithoutChangingThePicture) {
    constexpr int Width = 8, Height = 4, View = 64;
    std::vector<Color> pixels(Width * Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const auto v = static_cast<uint8_t>(40 * x + 25 * y);
            // Left half opaque; right half premultiplied, half see-through, one texel clear.
            pixels[static_cast<size_t>(y * Width + x)] =
                x < 4 ? Color(v, static_cast<uint8_t>(255 - v), 90, 255)
                      : (x == 6 && y == 1 ? Color::Transparent() : Color(v / 2, 30, 60, 128));
        }
    auto plain = fw::Texture2D::FromPixels("opaque half", Width, Height, pixels);
    auto reference = std::make_shared<fw::RenderTarget2D>(*device, Width, Height, "opaque half reference");
    reference->SetData(pixels);
    auto canvas = std::make_shared<fw::RenderTarget2D>(*device, View, View, "opaque half canvas");
    const Rectangle opaque(0, 0, 4, 4), seeThrough(4, 0, 4, 4);
    SpriteBatch batch(device);
    const auto draw = [&](const std::shared_ptr<fw::Texture2D>& texture, BlendState blend, SpriteSortMode mode) {
        device->SetRenderTarget(canvas);
        device->Clear(Color(20, 40, 60, 255));
        batch.Begin(mode, blend, fw::SamplerState::PointClamp);
        const auto at = [&](float x, float y, const Rectangle& source, Color colour, float rotation, float depth) {
            batch.Draw(texture, Vector2(x, y), source, colour, rotation, Vector2(), 4.0f, SpriteEffects::None, depth);
        };
        // Opaque, a translucent one over it, a tinted opaque one over that, each at a lower depth.
        at(2.0f, 2.0f, opaque, Color::White(), 0.0f, 0.9f);
        at(10.0f, 10.0f, seeThrough, Color::White(), 0.0f, 0.8f);
        at(14.0f, 14.0f, opaque, Color(200, 100, 50, 255), 0.0f, 0.7f);
        // An opaque source in a see-through colour, a turned one and the whole texture stay blended.
        at(30.0f, 30.0f, opaque, Color(128, 128, 128, 128), 0.0f, 0.6f);
        at(40.0f, 44.0f, opaque, Color::White(), 0.3f, 0.5f);
        at(20.0f, 48.0f, Rectangle(0, 0, Width, Height), Color::White(), 0.0f, 0.4f);
        batch.End();
        return canvas->GetData();
    };
    for (BlendState blend : {BlendState::AlphaBlend, BlendState::NonPremultiplied})
        for (SpriteSortMode mode : {SpriteSortMode::Deferred, SpriteSortMode::FrontToBack}) {
            SCOPED_TRACE(static_cast<int>(blend) * 10 + static_cast<int>(mode));
            EXPECT_EQ(draw(plain, blend, mode), draw(reference, blend, mode));
        }

    device->BeginFrame();
    batch.Begin(SpriteSortMode::Deferred, BlendState::AlphaBlend, fw::SamplerState::PointClamp);
    batch.Draw(plain, Rectangle(0, 0, 4, 4), opaque, Color::White());
    batch.Draw(plain, Rectangle(8, 8, 4, 4), seeThrough, Color::White());
    batch.End();
    EXPECT_EQ(batch.DrawCount(), 2);
    device->SetRenderTarget(target);
}

// A sprite whose source is transparent black through and through sends nothing, but still counts as
// drawn (and is recorded) like any other; Opaque draws it, since there it writes its texels.
TEST_F(SpriteBatchGl, WhollyTransparentSpritesSendNothingUnlessOpaque) {
    auto clear = fw::Texture2D::FromPixels("clear", 4, 4, std::vector<Color>(16, Color::Transparent()));
    SpriteBatch batch(device);
    device->Clear(Color::Blue());
    batch.Begin(SpriteSortMode::Deferred, BlendState::AlphaBlend);
    batch.Draw(clear, Rectangle(0, 0, 16, 16), Color::White());
    batch.End();
    EXPECT_EQ(batch.SpriteCount(), 1);
    EXPECT_EQ(batch.DrawCount(), 0);
    batch.Begin(SpriteSortMode::Deferred, BlendState::Opaque);
    batch.Draw(clear, Rectangle(0, 0, 16, 16), Color::White());
    batch.End();
    EXPECT_EQ(batch.DrawCount(), 1);
    EXPECT_EQ(Pixel(5, 5), Color::Transparent());
}

// A sprite whose colour makes every texel leave the target as it was (a veil or a glow faded to
// nothing) sends nothing, though it counts and is recorded as drawn; in a colour that still writes
// something it is sent. The target shows the same either way.
TEST_F(SpriteBatchGl, SpritesWhoseColourWritesNothingSendNothing) {
    struct Case {
        BlendState Blend;
        Color Sprite;
        bool Sent;
    } cases[] = {
        {BlendState::NonPremultiplied, Color(0, 0, 0, 0), false},
        {BlendState::NonPremultiplied, Color(255, 255, 255, 0), false},
        {BlendState::NonPremultiplied, Color(0, 0, 0, 1), true},
        {BlendState::Additive, Color(255, 0, 0, 0), false},
        {BlendState::AddLight, Color(255, 0, 0, 0), false},
        {BlendState::AlphaBlend, Color(0, 0, 0, 0), false},
        {BlendState::AlphaBlend, Color(40, 0, 0, 0), true},  // premultiplied: adds its colour
        {BlendState::AddColour, Color(0, 0, 0, 255), false},
        {BlendState::AddColour, Color(0, 1, 0, 0), true},
        {BlendState::Opaque, Color(0, 0, 0, 0), true},  // writes its texels as they are
    };
    SpriteBatch batch(device);
    batch.SetRecording(true);
    const Color under(20, 40, 60, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Blend) * 1000 + c.Sprite.A);
        device->BeginFrame();
        device->SetRenderTarget(target);
        device->Clear(under);
        batch.Begin(SpriteSortMode::Deferred, c.Blend, fw::SamplerState::PointClamp);
        batch.Draw(white, Rectangle(0, 0, 16, 16), c.Sprite);
        batch.End();
        EXPECT_EQ(batch.SpriteCount(), 1);
        EXPECT_EQ(batch.Recorded().size(), 1u);
        EXPECT_EQ(batch.DrawCount(), c.Sent ? 1 : 0);
        if (!c.Sent) {
            EXPECT_EQ(Pixel(7, 7), under);
        }
    }
    batch.SetRecording(false);
}

// Two textures taking turns: sprites that touch nothing in between are sent with the earlier ones of
// their texture (one call per texture), those that overlap keep the order they were drawn in.
TEST_F(SpriteBatchGl, TexturesTakingTurnsShareCallsWhereNothingOverlaps) {
    auto red = fw::Texture2D::FromPixels("turns red", 1, 1, {Color::Red()});
    auto blue = fw::Texture2D::FromPixels("turns blue", 1, 1, {Color::Blue()});
    SpriteBatch batch(device);
    for (SpriteSortMode mode : {SpriteSortMode::Deferred, SpriteSortMode::FrontToBack}) {
        SCOPED_TRACE(static_cast<int>(mode));
        device->BeginFrame();
        device->Clear(Color::Black());
        batch.Begin(mode);
        for (int i = 0; i < 8; ++i) batch.Draw(i % 2 == 0 ? red : blue, Rectangle(i * 2, 0, 1, 1), Color::White());
        batch.End();
        EXPECT_EQ(batch.DrawCount(), 2);
        EXPECT_EQ(Pixel(0, 0), Color::Red());
        EXPECT_EQ(Pixel(2, 0), Color::Blue());
        EXPECT_EQ(Pixel(1, 0), Color::Black());

        // Overlapping: each one over the last, so the last drawn shows where all four meet.
        device->BeginFrame();
        batch.Begin(mode);
        for (int i = 0; i < 4; ++i) batch.Draw(i % 2 == 0 ? red : blue, Rectangle(4 + i, 4, 4, 4), Color::White());
        // Apart from them, a red one may join the first red run; a blue one next to the last blue
        // touches it and stays behind.
        batch.Draw(red, Rectangle(12, 12, 2, 2), Color::White());
        batch.End();
        EXPECT_EQ(batch.DrawCount(), 4);
        EXPECT_EQ(Pixel(7, 5), Color::Blue());
        EXPECT_EQ(Pixel(6, 5), Color::Red());
        EXPECT_EQ(Pixel(4, 5), Color::Red());
        EXPECT_EQ(Pixel(12, 12), Color::Red());
    }
}

// Doubled in one draw, the glow layer adds what two AddColour draws of it add, clamped alike.
TEST_F(SpriteBatchGl, AddColourTwiceAddsWhatTwoAdditionsAdd) {
    auto texels = fw::Texture2D::FromPixels(
        "doubled", 4, 1, {Color(0, 0, 0, 255), Color(60, 100, 127, 20), Color(128, 200, 255, 0), Color(1, 2, 3, 4)});
    SpriteBatch batch(device);
    for (const Color under :
         {Color(0, 0, 0, 255), Color(100, 30, 200, 90), Color(255, 255, 255, 255), Color(7, 130, 1, 0)}) {
        SCOPED_TRACE(static_cast<int>(under.PackedRGBA()));
        const auto draw = [&](BlendState blend, int times) {
            device->Clear(under);
            batch.Begin(SpriteSortMode::Deferred, blend, fw::SamplerState::PointClamp);
            for (int i = 0; i < times; ++i) batch.Draw(texels, Rectangle(0, 0, 16, 16), Color::White());
            batch.End();
            return target->GetData();
        };
        EXPECT_EQ(draw(BlendState::AddColourTwice, 1), draw(BlendState::AddColour, 2));
    }
}

// A texture of opaque white texels is not read: its sprites show their colour, exactly as a white
// texel of another texture gives it, under every blend.
TEST_F(SpriteBatchGl, PlainWhiteTexturesGiveThePictureOfAWhiteTexel) {
    auto plain = fw::Texture2D::FromPixels("plain white", 4, 4, std::vector<Color>(16, Color::White()));
    auto sheet = fw::Texture2D::FromPixels("white texel", 2, 1, {Color::White(), Color(90, 90, 90, 255)});
    ASSERT_TRUE(plain->IsPlainWhite());
    ASSERT_FALSE(sheet->IsPlainWhite());
    SpriteBatch batch(device);
    const auto draw = [&](const std::shared_ptr<fw::Texture2D>& texture, BlendState blend, Color colour) {
        device->Clear(Color(20, 40, 60, 255));
        batch.Begin(SpriteSortMode::Deferred, blend, fw::SamplerState::PointClamp);
        batch.Draw(texture, Rectangle(1, 2, 13, 11), Rectangle(0, 0, 1, 1), colour);
        batch.End();
        return target->GetData();
    };
    for (BlendState blend :
         {BlendState::AlphaBlend, BlendState::Additive, BlendState::NonPremultiplied, BlendState::Opaque,
          BlendState::AddColour, BlendState::AddLight, BlendState::AddColourTwice})
        for (Color colour : {Color(10, 20, 30, 40), Color(255, 128, 0, 200), Color(3, 3, 3, 3), Color::White()}) {
            SCOPED_TRACE(static_cast<int>(blend) * 1000 + colour.A);
            EXPECT_EQ(draw(plain, blend, colour), draw(sheet, blend, colour));
        }
}

// A sprite that replaces every pixel of the viewport (opaque texels in an opaque colour, or any
// under Opaque) hides what the batch sent before it: that is not sent, and the picture is the one
// of sending everything. A source reaching past an opaque texture's edge reads its edge texels,
// which are opaque too.
TEST_F(SpriteBatchGl, WhatAWholeViewportCoverHidesIsNotSent) {
    std::vector<Color> pixels(64);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Color(static_cast<uint8_t>(30 * (i % 8)), static_cast<uint8_t>(20 * (i / 8)), 90, 255);
    auto cover = fw::Texture2D::FromPixels("cover", 8, 8, pixels);
    auto reference = std::make_shared<fw::RenderTarget2D>(*device, 8, 8, "cover reference");
    reference->SetData(pixels);
    auto under = fw::Texture2D::FromPixels("under cover", 1, 1, {Color::Red()});
    struct Case {
        const char* Name;
        Rectangle At;
        Rectangle Source;
        Color Colour;
        BlendState Blend;
        int Draws;
        Matrix Transform = Matrix::Identity();
    } cases[] = {
        {"exactly the viewport", {0, 0, 16, 16}, {0, 0, 8, 8}, Color::White(), BlendState::AlphaBlend, 2},
        {"past the texture's edge", {-2, -2, 20, 20}, {0, 0, 10, 10}, Color::White(), BlendState::AlphaBlend, 2},
        {"one row short", {0, 0, 16, 15}, {0, 0, 8, 8}, Color::White(), BlendState::AlphaBlend, 3},
        {"one column short on the left", {1, 0, 15, 16}, {0, 0, 8, 8}, Color::White(), BlendState::AlphaBlend, 3},
        {"one row short at the top", {0, 1, 16, 15}, {0, 0, 8, 8}, Color::White(), BlendState::AlphaBlend, 3},
        {"see-through colour", {0, 0, 16, 16}, {0, 0, 8, 8}, Color(200, 200, 200, 200), BlendState::AlphaBlend, 3},
        {"opaque blend", {0, 0, 16, 16}, {0, 0, 8, 8}, Color(200, 200, 200, 200), BlendState::Opaque, 2},
        // A long thin cover turned about the viewport's centre by the batch's transform: its two far
        // corners lie beyond opposite corners of the viewport, but two corners of the viewport lie
        // outside it.
        {"turned by the batch's transform",
         {-22, 2, 60, 12},
         {0, 0, 8, 8},
         Color::White(),
         BlendState::Opaque,
         3,
         Matrix::CreateTranslation(-8.0f, -8.0f) * Matrix::CreateRotationZ(0.5f) *
             Matrix::CreateTranslation(8.0f, 8.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        int draws = 0;
        // A batch of its own for each picture, so that its stores hold only this picture's sprites.
        const auto draw = [&](const std::shared_ptr<fw::Texture2D>& texture) {
            SpriteBatch batch(device);
            device->BeginFrame();
            device->Clear(Color(20, 40, 60, 255));
            batch.Begin(SpriteSortMode::FrontToBack, c.Blend, fw::SamplerState::PointClamp, fw::DepthStencilState::None,
                        fw::RasterizerState::CullCounterClockwise, nullptr, c.Transform);
            const auto at = [&](const std::shared_ptr<fw::Texture2D>& t, const Rectangle& where,
                                const std::optional<Rectangle>& source, Color colour, float depth) {
                batch.Draw(t, where, source, colour, 0.0f, Vector2(), SpriteEffects::None, depth);
            };
            at(texture, c.At, c.Source, c.Colour, 0.5f);
            // Under all of the viewport, so that a cover short of it does not write over all of this.
            at(under, Rectangle(0, 0, 16, 16), std::nullopt, Color::White(), 0.1f);
            // Over the cover, apart from each other: still sent, in one call.
            at(under, Rectangle(6, 6, 2, 2), std::nullopt, Color::White(), 0.9f);
            at(under, Rectangle(12, 12, 2, 2), std::nullopt, Color::White(), 0.9f);
            batch.End();
            draws = batch.DrawCount();
            return target->GetData();
        };
        const std::vector<Color> sentWhole = draw(reference);
        EXPECT_EQ(draw(cover), sentWhole);
        EXPECT_EQ(draws, c.Draws);
    }
}

// Sprites drawn before opaque ones lose the texel rows and columns those (or the viewport's edges)
// hide along their edges, and a sprite wholly hidden is not sent: fewer fragments are shaded, and the
// picture is the one of sending everything, also where the view is shifted by parts of a pixel.
TEST_F(SpriteBatchGl, WhatLaterOpaqueSpritesHideAlongEdgesIsNotShaded) {
    constexpr int View = 96;
    std::vector<Color> pixels(16 * 16);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Color(static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 13), 200, i % 3 == 0 ? 128 : 255);
    auto sheet = fw::Texture2D::FromPixels("edges sheet", 16, 16, pixels);
    const Walls walls = OpaqueWalls(Color(10, 200, 30, 255), "edges wall");
    auto canvas = std::make_shared<fw::RenderTarget2D>(*device, View, View, "edges canvas");
    GLuint query = 0;
    glGenQueries(1, &query);
    for (const float shift : {0.0f, 0.25f, 0.5f, 3.0f}) {
        SCOPED_TRACE(shift);
        const auto draw = [&](const std::shared_ptr<fw::Texture2D>& walls, GLuint64& shaded) {
            device->SetRenderTarget(canvas);
            device->Clear(Color(20, 40, 60, 255));
            SpriteBatch batch(device);
            batch.Begin(SpriteSortMode::FrontToBack, BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                        fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise, nullptr,
                        Matrix::CreateTranslation(shift, shift));
            const auto at = [&](const std::shared_ptr<fw::Texture2D>& t, Vector2 where, float scale, float depth) {
                batch.Draw(t, where, std::nullopt, Color::White(), 0.0f, Vector2(), scale, SpriteEffects::None, depth);
            };
            at(sheet, Vector2(-8.0f, -8.0f), 5.0f, 0.1f);   // past the viewport's top and left
            at(sheet, Vector2(-10.0f, 64.0f), 8.0f, 0.2f);  // wholly under the bottom wall
            batch.Draw(walls, Rectangle(-4, -4, 30, 110), std::nullopt, Color::White(), 0.0f, Vector2(),
                       SpriteEffects::None, 0.5f);
            batch.Draw(walls, Rectangle(-20, 58, 140, 60), std::nullopt, Color::White(), 0.0f, Vector2(),
                       SpriteEffects::None, 0.5f);
            shaded = ShadedByEnd(batch, query);
            return canvas->GetData();
        };
        GLuint64 whole = 0, cut = 0;
        const std::vector<Color> expected = draw(walls.SentWhole, whole);
        EXPECT_EQ(draw(walls.Known, cut), expected);
        if (shift != 0.5f) {
            EXPECT_LT(cut, whole);
        } else {
            EXPECT_LE(cut, whole);  // texel edges on pixel centres: only the hidden sprite is left out
        }
    }
    glDeleteQueries(1, &query);
    device->SetRenderTarget(target);
}

// A sprite of any size or turn whose every pixel later opaque sprites write is not sent, also where
// the opaque sprites sit off the cover grid's cells and the view is shifted by parts of a pixel; one
// reaching a pixel past them still is. The picture is the one of sending everything.
TEST_F(SpriteBatchGl, WhatLaterOpaqueSpritesWriteOverIsNotShaded) {
    constexpr int View = 64;
    std::vector<Color> pixels(8 * 8);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Color(static_cast<uint8_t>(i * 29), static_cast<uint8_t>(i * 11), 90, i % 4 == 0 ? 100 : 255);
    auto sheet = fw::Texture2D::FromPixels("written over sheet", 8, 8, pixels);
    const Walls walls = OpaqueWalls(Color(200, 30, 10, 255), "written over wall");
    auto canvas = std::make_shared<fw::RenderTarget2D>(*device, View, View, "written over canvas");
    GLuint query = 0;
    glGenQueries(1, &query);
    struct Under {
        Rectangle At;
        float Turn;
    };
    // Small, turned, and across the walls' meeting edge (left to the sprite at shifts where the pixel
    // there lies wholly inside neither wall).
    const Under hidden[] = {{{9, 9, 8, 8}, 0.0f}, {{14, 14, 10, 10}, 0.6f}, {{10, 30, 30, 8}, 0.0f}};
    for (const bool pastTheWall : {false, true}) {
        for (const float shift : {0.0f, 0.25f, 0.5f}) {
            SCOPED_TRACE(testing::Message() << "shift " << shift << (pastTheWall ? ", one past the wall" : ""));
            const auto draw = [&](const std::shared_ptr<fw::Texture2D>& walls, GLuint64& shaded) {
                device->SetRenderTarget(canvas);
                device->Clear(Color(20, 40, 60, 255));
                SpriteBatch batch(device);
                batch.Begin(SpriteSortMode::FrontToBack, BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                            fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise, nullptr,
                            Matrix::CreateTranslation(shift, shift));
                for (const Under& u : hidden)
                    batch.Draw(sheet, u.At, std::nullopt, Color::White(), u.Turn, Vector2(), SpriteEffects::None, 0.1f);
                if (pastTheWall)
                    batch.Draw(sheet, Rectangle(5, 5, 41, 8), std::nullopt, Color::White(), 0.0f, Vector2(),
                               SpriteEffects::None, 0.2f);
                // Two walls off the 16-pixel cells, meeting along x = 25, that together write (5, 5) to (45, 45).
                batch.Draw(walls, Rectangle(5, 5, 20, 40), std::nullopt, Color::White(), 0.0f, Vector2(),
                           SpriteEffects::None, 0.5f);
                batch.Draw(walls, Rectangle(25, 5, 20, 40), std::nullopt, Color::White(), 0.0f, Vector2(),
                           SpriteEffects::None, 0.5f);
                shaded = ShadedByEnd(batch, query);
                return canvas->GetData();
            };
            GLuint64 whole = 0, cut = 0;
            const std::vector<Color> expected = draw(walls.SentWhole, whole);
            EXPECT_EQ(draw(walls.Known, cut), expected);
            // Unshifted, only the walls' own pixels are shaded, and the sprite reaching past them.
            constexpr GLuint64 WallPixels = 40 * 40;
            if (pastTheWall) {
                EXPECT_GT(cut, WallPixels);
            } else if (shift == 0.0f) {
                EXPECT_EQ(cut, WallPixels);
            }
            EXPECT_LT(cut, whole);
        }
    }
    glDeleteQueries(1, &query);
    device->SetRenderTarget(target);
}

// Large sprites wholly beyond the viewport are not sent at all.
TEST_F(SpriteBatchGl, LargeSpritesBeyondTheViewportSendNothing) {
    auto sheet = fw::Texture2D::FromPixels("beyond sheet", 4, 4, std::vector<Color>(16, Color(90, 20, 40, 255)));
    SpriteBatch batch(device);
    device->BeginFrame();
    device->Clear(Color::Blue());
    batch.Begin(SpriteSortMode::FrontToBack, BlendState::AlphaBlend, fw::SamplerState::PointClamp);
    batch.Draw(sheet, Rectangle(20, 0, 80, 80), Color::White());
    batch.Draw(sheet, Rectangle(-90, -90, 80, 80), Color::White());
    batch.End();
    EXPECT_EQ(batch.SpriteCount(), 2);
    EXPECT_EQ(batch.DrawCount(), 0);
    EXPECT_EQ(Pixel(15, 15), Color::Blue());
}

}  // namespace
