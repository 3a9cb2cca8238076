/*
 * Tests fw::Effect on two levels: splitting source text into passes, and what the passes draw
 * through SpriteBatch. Text before the first pass marker is shared by the passes, and applying a
 * pass records it as the effect's current one. The EffectGl tests draw into an 8x8 target and read
 * pixels back, so they cover when an applied pass takes hold within a batch. Sources that are
 * oversized or do not compile must still leave a drawable effect and one log line.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "GlTestEnvironment.h"
#include "fw/ContentManager.h"
#include "fw/Effect.h"
#include "fw/SpriteBatch.h"

namespace {

using fw::Color;
using fw::Rectangle;
using fw::SpriteBatch;
using fw::SpriteSortMode;

TEST(Effect, SplitsPassSectionsAfterASharedPreamble) {
    // The third marker has no space after the slashes and still has to count as a pass.
    auto effect = fw::Effect::FromSource("e", "uniform float Strength;\n// pass 0\nA\n// pass 1\nB\n//pass 2\nC\n");
    ASSERT_EQ(effect->PassCount(), 3);
    EXPECT_EQ(effect->CurrentTechnique().Passes().size(), 3u);
    EXPECT_EQ(effect->CurrentPassIndex(), 0);
    // Applying through the technique's pass list changes the index on the effect itself, just as
    // Pass(1).Apply() does below.
    effect->CurrentTechnique().Passes()[2].Apply();
    EXPECT_EQ(effect->CurrentPassIndex(), 2);
    effect->Pass(1).Apply();
    EXPECT_EQ(effect->CurrentPassIndex(), 1);

    fwtest::LogCapture log;
    auto none = fw::Effect::FromSource("nothing", "void main() {}\n");
    // Source without a marker is treated as a single pass, and the log names the effect.
    EXPECT_EQ(none->PassCount(), 1);
    EXPECT_EQ(log.Count("nothing"), 1);
}

// A small file can ask for a huge expansion: many pass lines after a long preamble.
TEST(Effect, OversizedSourcesAreRefusedBeforeThePassesAreExpanded) {
    // Copied into each of 300 passes, this 200 KiB preamble would grow to about 59 MiB.
    std::string manyPasses = std::string(200 * 1024, ' ') + "\n";
    for (int i = 0; i < 300; ++i) manyPasses += "// pass " + std::to_string(i) + "\n";
    std::string tooLong(fw::Effect::MaxSourceBytes + 1, ' ');
    tooLong += "\n// pass 0\n";
    std::string passes65;
    for (int i = 0; i < 65; ++i) passes65 += "// pass " + std::to_string(i) + "\n";
    // The first source has too many passes behind a long preamble, the second breaks the byte
    // limit with just one pass, and the third is a single pass over the limit of 64.
    for (const std::string* source : {&manyPasses, &tooLong, &passes65}) {
        fwtest::LogCapture log;
        auto effect = fw::Effect::FromSource("big", *source);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->PassCount(), 4) << "a plain effect stands in";
        EXPECT_EQ(log.Count("big"), 1);
    }
    fwtest::TempDir dir;
    const std::string path = (dir.Path() / "big.fx").string();
    std::ofstream(path) << tooLong;
    fwtest::LogCapture log;
    EXPECT_EQ(fw::Effect::FromFile("file", path)->PassCount(), 4);
    EXPECT_EQ(log.Count("too large"), 1);
    // Cutting the text at "// pass 64" leaves passes 0 to 63, exactly the limit, which must be
    // accepted.
    EXPECT_EQ(fw::Effect::FromSource("fine", passes65.substr(0, passes65.find("// pass 64")))->PassCount(), 64);
}

TEST(Effect, ParametersAreFoundByNameAndKeepTheirValues) {
    auto effect = fw::Effect::FromSource("e", "// pass 0\n");
    auto tex = fwtest::WhitePixel();
    effect->Parameters("GlowTexture").SetValue(tex);
    effect->Parameters("Strength").SetValue(0.5f);
    EXPECT_EQ(effect->Parameters("GlowTexture").GetValueTexture2D(), tex);
    EXPECT_FLOAT_EQ(effect->Parameters("Strength").GetValueSingle(), 0.5f);
    // Comparing addresses shows that a name maps to one parameter object, so a value set through
    // one lookup is seen by the next.
    EXPECT_EQ(&effect->Parameters("Strength"), &effect->Parameters("Strength"));
}

// Gives each test a dark red level layer, a glow layer that is green only for x below 4, and a
// black output target to draw into and sample.
class EffectGl : public ::testing::Test {
protected:
    void SetUp() override {
        device = &fwtest::Gl::Device();
        level = std::make_shared<fw::RenderTarget2D>(*device, 8, 8, "level");
        glow = std::make_shared<fw::RenderTarget2D>(*device, 8, 8, "glow");
        out = std::make_shared<fw::RenderTarget2D>(*device, 8, 8, "out");
        device->SetRenderTarget(level);
        device->Clear(Color(100, 0, 0, 255));
        device->SetRenderTarget(glow);
        device->Clear(Color(0, 0, 0, 255));
        // Glow only in the left half.
        SpriteBatch fill(device);
        fill.Begin();
        fill.Draw(fwtest::WhitePixel(), Rectangle(0, 0, 4, 8), Color(0, 60, 0, 255));
        fill.End();
        // Bound last, so whatever a test draws lands in the target that Pixel reads.
        device->SetRenderTarget(out);
        device->Clear(Color::Black());
    }
    // The targets die with the fixture while the device is shared between tests, so the device is
    // switched away from them first.
    void TearDown() override { device->SetRenderTarget(nullptr); }
    Color Pixel(int x, int y) { return fwtest::PixelAt(out->GetData(), 8, x, y); }

    fw::GraphicsDevice* device = nullptr;
    std::shared_ptr<fw::RenderTarget2D> level, glow, out;
};

TEST_F(EffectGl, CompositePassZeroAddsTheGlowLayerInAnImmediateBatch) {
    fw::ContentManager content(std::string(EMBER_SOURCE_DIR) + "/content");
    auto composite = content.LoadEffect("Effects/Composite");
    SpriteBatch batch(device);
    // As the gameplay composite does it: begin without an effect, set the texture, apply a pass, draw.
    batch.Begin(SpriteSortMode::Immediate);
    // The texture is set before the pass is applied, and both come after Begin, since this batch
    // is started without an effect of its own.
    composite->Parameters("GlowTexture").SetValue(glow);
    composite->CurrentTechnique().Passes()[0].Apply();
    batch.Draw(level, fw::Vector2(0, 0), Color::White());
    batch.End();
    // On the left the layers add up to red 100 plus green 60; at x = 6 the glow is black and the
    // level colour stays unchanged.
    EXPECT_TRUE(fwtest::Near(Pixel(1, 1), Color(100, 60, 0, 255)));
    EXPECT_TRUE(fwtest::Near(Pixel(6, 6), Color(100, 0, 0, 255)));
}

TEST_F(EffectGl, PassesAppliedInsideAnImmediateBatchOnlyAffectLaterSprites) {
    auto tint = fw::Effect::FromSource("tint",
                                       "uniform sampler2D Texture;\nin vec2 vTexCoord;\nin vec4 vColor;\nout "
                                       "vec4 FragColor;\n// pass 0\nvoid main() { FragColor = vec4(0.0, 0.0, "
                                       "1.0, 1.0); }\n");
    SpriteBatch batch(device);
    batch.Begin(SpriteSortMode::Immediate);
    batch.Draw(fwtest::WhitePixel(), Rectangle(0, 0, 4, 8), Color::Red());  // before the pass: plain
    // In immediate mode the first sprite has already been drawn, so this changes only what
    // follows. The shader ignores the sprite's colour, so blue on the right proves that the pass
    // ran.
    tint->Pass(0).Apply();
    batch.Draw(fwtest::WhitePixel(), Rectangle(4, 0, 4, 8), Color::Red());
    batch.End();
    EXPECT_EQ(Pixel(1, 1), Color::Red());
    EXPECT_EQ(Pixel(6, 1), Color::Blue());

    // A pass applied before Begin does not carry into a batch without an effect.
    batch.Begin(SpriteSortMode::Immediate);
    batch.Draw(fwtest::WhitePixel(), Rectangle(0, 0, 8, 8), Color::Lime());
    batch.End();
    EXPECT_EQ(Pixel(6, 1), Color::Lime());
}

TEST_F(EffectGl, EffectGivenToBeginUsesItsCurrentPass) {
    auto effect = fw::Effect::FromSource(
        "two",
        "uniform sampler2D Texture;\nin vec2 vTexCoord;\nin vec4 vColor;\nout vec4 FragColor;\n"
        "uniform float Level;\n// pass 0\nvoid main() { FragColor = vec4(Level, 0.0, 0.0, 1.0); }\n"
        "// pass 1\nvoid main() { FragColor = vec4(0.0, Level, 0.0, 1.0); }\n");
    effect->Parameters("Level").SetValue(1.0f);
    // Selects pass 1 before Begin. With Level at 1.0 it writes pure green, which equals Lime; pass
    // 0 would have given red.
    effect->Pass(1).Apply();
    SpriteBatch batch(device);
    // The batch receives a raw pointer and a deferred batch draws at End, so the shared_ptr has to
    // stay alive until then.
    batch.Begin(SpriteSortMode::Deferred, fw::BlendState::AlphaBlend, fw::SamplerState::LinearClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise, effect.get());
    batch.Draw(fwtest::WhitePixel(), Rectangle(0, 0, 8, 8), Color::White());
    batch.End();
    EXPECT_EQ(Pixel(3, 3), Color::Lime());
}

TEST_F(EffectGl, APassThatDoesNotCompileDrawsPlainSpritesAndLogsOnce) {
    auto broken = fw::Effect::FromSource("broken", "// pass 0\nthis is not GLSL\n");
    // The capture starts after FromSource and still sees the error, so compilation waits until the
    // pass is used.
    fwtest::LogCapture log;
    SpriteBatch batch(device);
    // The second round uses the same broken pass again, which must neither log again nor stop the
    // sprite from being drawn.
    for (int i = 0; i < 2; ++i) {
        batch.Begin(SpriteSortMode::Immediate);
        broken->Pass(0).Apply();
        batch.Draw(fwtest::WhitePixel(), Rectangle(0, 0, 8, 8), Color::Yellow());
        batch.End();
    }
    EXPECT_EQ(Pixel(2, 2), Color::Yellow());
    EXPECT_EQ(log.Count("broken"), 1);
    EXPECT_FALSE(broken->PassCompiles(0));
}

}  // namespace
