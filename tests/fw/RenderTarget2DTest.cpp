/*
 * Draws into off-screen targets on a GL device shared by the tests and reads the pixels back. A
 * target is made current, cleared and drawn to with a sprite batch, and the batch is ended before
 * the target changes. Because the device is shared, each test has to leave the back buffer current
 * again.
 */
#include <gtest/gtest.h>

#include "GlTestEnvironment.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"

namespace {

using fw::Color;

TEST(RenderTarget2D, DrawThenReadBackKeepsRowsTopDown) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    auto target = std::make_shared<fw::RenderTarget2D>(device, 8, 4, "rt");
    EXPECT_EQ(target->Width(), 8);
    EXPECT_EQ(target->Height(), 4);
    EXPECT_EQ(target->GetData(), std::vector<Color>(32, Color::Transparent()));  // starts transparent

    device.SetRenderTarget(target);
    // Making a target current also sets the viewport to its full size.
    EXPECT_EQ(device.GetViewport(), fw::Viewport(0, 0, 8, 4));
    device.Clear(Color::Black());
    fw::SpriteBatch batch(&device);
    batch.Begin();
    batch.Draw(fwtest::WhitePixel(), fw::Rectangle(0, 0, 8, 1), Color::Red());   // top row
    batch.Draw(fwtest::WhitePixel(), fw::Rectangle(7, 3, 1, 1), Color::Lime());  // bottom-right corner
    batch.End();
    device.SetRenderTarget(nullptr);

    std::vector<Color> px = target->GetData();
    // GL counts rows from the bottom, so an unflipped read would put the red row at y = 3 instead
    // of 0.
    EXPECT_EQ(fwtest::PixelAt(px, 8, 3, 0), Color::Red());
    EXPECT_EQ(fwtest::PixelAt(px, 8, 3, 1), Color::Black());
    EXPECT_EQ(fwtest::PixelAt(px, 8, 7, 3), Color::Lime());
    EXPECT_EQ(fwtest::PixelAt(px, 8, 6, 3), Color::Black());
}

TEST(RenderTarget2D, DrawnAsATextureLikeAnyOther) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    auto inner = std::make_shared<fw::RenderTarget2D>(device, 4, 4);
    auto outer = std::make_shared<fw::RenderTarget2D>(device, 8, 8);
    device.SetRenderTarget(inner);
    device.Clear(Color::Blue());
    fw::SpriteBatch batch(&device);
    batch.Begin();
    batch.Draw(fwtest::WhitePixel(), fw::Rectangle(0, 0, 2, 2), Color::Yellow());
    batch.End();
    device.SetRenderTarget(outer);
    device.Clear(Color::Black());
    // Point sampling keeps neighbouring texels from mixing, so the colours can be compared
    // exactly.
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp);
    batch.Draw(inner, fw::Vector2(4, 4), Color::White());
    batch.End();
    device.SetRenderTarget(nullptr);
    std::vector<Color> px = outer->GetData();
    // The inner target covers 4 to 7 on both axes: its yellow pixel (0, 0) lands on (4, 4) and its
    // blue (3, 3) on (7, 7).
    EXPECT_EQ(fwtest::PixelAt(px, 8, 4, 4), Color::Yellow());
    EXPECT_EQ(fwtest::PixelAt(px, 8, 7, 7), Color::Blue());
    EXPECT_EQ(fwtest::PixelAt(px, 8, 3, 3), Color::Black());
}

TEST(RenderTarget2D, DestroyingTheCurrentTargetFallsBackToTheBackBuffer) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    {
        // The target dies at the end of this block while still current; without the fallback the
        // device would keep a pointer to a freed object.
        auto target = std::make_unique<fw::RenderTarget2D>(device, 4, 4);
        device.SetRenderTarget(target.get());
        EXPECT_EQ(device.GetRenderTarget(), target.get());
    }
    EXPECT_EQ(device.GetRenderTarget(), nullptr);
    EXPECT_EQ(device.GetViewport(), fw::Viewport(0, 0, device.BackBufferWidth(), device.BackBufferHeight()));
}

}  // namespace
