#include <gtest/gtest.h>

#include "GlTestEnvironment.h"
#include "fw/GraphicsDevice.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"

namespace {

using fw::Color;
using fw::Point;
using fw::Rectangle;

TEST(GraphicsDevice, LetterboxKeepsTheAspectAndMapsWindowPositionsBack) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    device.ResizeBackBuffer(1280, 720);
    struct Case {
        Point Window;
        Rectangle Expected;
    } cases[] = {
        {{1280, 720}, {0, 0, 1280, 720}},   {{1920, 1080}, {0, 0, 1920, 1080}},
        {{1024, 768}, {0, 96, 1024, 576}},   // bars above and below
        {{2000, 720}, {360, 0, 1280, 720}},  // bars left and right
        {{640, 360}, {0, 0, 640, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Window.X) + "x" + std::to_string(c.Window.Y));
        Rectangle r = device.PresentRectangle(c.Window);
        EXPECT_EQ(r, c.Expected);
        EXPECT_EQ(device.WindowToBackBuffer({r.X, r.Y}, c.Window), Point(0, 0));
        EXPECT_EQ(device.WindowToBackBuffer({r.X + r.Width / 2, r.Y + r.Height / 2}, c.Window), Point(640, 360));
    }
    // On a bar: outside the back buffer.
    EXPECT_LT(device.WindowToBackBuffer({10, 10}, {1024, 768}).Y, 0);
    device.Present({1024, 768});
    EXPECT_EQ(device.WindowToBackBuffer({512, 96}), Point(640, 0));
    device.ResizeBackBuffer(64, 64);
}

TEST(GraphicsDevice, ClearAndDrawingStayInsideTheViewport) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    auto target = std::make_shared<fw::RenderTarget2D>(device, 16, 16);
    device.SetRenderTarget(target);
    device.Clear(Color::Black());
    device.SetViewport({8, 4, 8, 8});
    device.Clear(Color::Blue());
    fw::SpriteBatch batch(&device);
    batch.Begin();
    // (0, 0) is the viewport's corner; the sprite is clipped to the viewport.
    batch.Draw(fwtest::WhitePixel(), Rectangle(0, 0, 2, 20), Color::Red());
    batch.End();
    std::vector<Color> px = target->GetData();
    EXPECT_EQ(fwtest::PixelAt(px, 16, 1, 1), Color::Black());
    EXPECT_EQ(fwtest::PixelAt(px, 16, 8, 4), Color::Red());
    EXPECT_EQ(fwtest::PixelAt(px, 16, 9, 11), Color::Red());
    EXPECT_EQ(fwtest::PixelAt(px, 16, 9, 13), Color::Black());
    EXPECT_EQ(fwtest::PixelAt(px, 16, 12, 8), Color::Blue());
    // Selecting a target resets the viewport to its size.
    device.SetRenderTarget(target);
    EXPECT_EQ(device.GetViewport(), fw::Viewport(0, 0, 16, 16));
    device.SetRenderTarget(nullptr);
    EXPECT_EQ(device.GetViewport(), fw::Viewport(0, 0, device.BackBufferWidth(), device.BackBufferHeight()));
}

TEST(GraphicsDevice, BackBufferReadsBackAndSavesAsPng) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    device.SetRenderTarget(nullptr);
    device.Clear(Color::Black());
    fw::SpriteBatch batch(&device);
    batch.Begin();
    batch.Draw(fwtest::WhitePixel(), Rectangle(0, 0, 10, 5), Color::Orange());
    batch.End();
    fw::PixelData data = device.ReadBackBufferPixels();
    ASSERT_EQ(data.Width, device.BackBufferWidth());
    ASSERT_EQ(data.Height, device.BackBufferHeight());
    EXPECT_EQ(data.At(9, 4), Color::Orange());
    EXPECT_EQ(data.At(10, 4), Color::Black());
    EXPECT_EQ(data.At(9, 5), Color::Black());

    fwtest::TempDir dir;
    std::string path = (dir.Path() / "shot.png").string();
    ASSERT_TRUE(device.SaveBackBufferPng(path));
    auto shot = fw::Texture2D::FromFile("shot", path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), device.BackBufferWidth());
    EXPECT_EQ(fwtest::PixelAt(shot->GetData(), shot->Width(), 2, 2), Color::Orange());

    fwtest::LogCapture log;
    EXPECT_FALSE(device.SaveBackBufferPng((dir.Path() / "no-such-dir" / "x.png").string()));
    EXPECT_EQ(log.Lines().size(), 1u);
}

// A clear of the whole back buffer waits for the first draw: clears that a later one replaces cost
// nothing, and one whose picture covers a rectangle touches only what lies around it.
TEST(GraphicsDevice, BackBufferClearsWaitAndTouchOnlyWhatIsNotCovered) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    device.ResizeBackBuffer(64, 48);
    device.SetRenderTarget(nullptr);
    fw::SpriteBatch batch(&device);
    const uint64_t start = device.ClearedPixels();
    device.Clear(Color::Red());
    device.Clear(Color::Blue());
    device.Clear(Color::Black());
    batch.Begin();
    batch.Draw(fwtest::WhitePixel(), Rectangle(0, 0, 4, 4), Color::Orange());
    batch.End();
    EXPECT_EQ(device.ClearedPixels() - start, 64u * 48u);
    fw::PixelData data = device.ReadBackBufferPixels();
    EXPECT_EQ(data.At(2, 2), Color::Orange());
    EXPECT_EQ(data.At(40, 40), Color::Black());

    // The picture covers (8, 6, 48, 36): only the bands around it are cleared.
    const uint64_t before = device.ClearedPixels();
    device.Clear(Color::Blue());
    device.CoverBackBuffer(Rectangle(8, 6, 48, 36));
    batch.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::Opaque);
    batch.Draw(fwtest::WhitePixel(), Rectangle(8, 6, 48, 36), Color::Lime());
    batch.End();
    EXPECT_EQ(device.ClearedPixels() - before, 64u * 48u - 48u * 36u);
    data = device.ReadBackBufferPixels();
    for (Point p : {Point(0, 0), Point(7, 20), Point(56, 20), Point(30, 5), Point(30, 42), Point(63, 47)})
        EXPECT_EQ(data.At(p.X, p.Y), Color::Blue()) << p.X << "," << p.Y;
    for (Point p : {Point(8, 6), Point(55, 41), Point(30, 20)})
        EXPECT_EQ(data.At(p.X, p.Y), Color::Lime()) << p.X << "," << p.Y;

    // A clear nothing draws over still shows when the back buffer is read.
    device.Clear(Color::Red());
    EXPECT_EQ(device.ReadBackBufferPixels().At(30, 20), Color::Red());
    device.ResizeBackBuffer(64, 64);
}

// A clear of the back buffer, whole or of a viewport, waits for the next draw; a draw whose opaque
// sprites write every pixel of its viewport leaves it undone there, the clear still done outside the
// viewport and wherever one pixel is left.
TEST(GraphicsDevice, AWaitingClearIsLeftUndoneUnderADrawThatCoversItsViewport) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    device.ResizeBackBuffer(64, 48);
    device.SetRenderTarget(nullptr);
    auto opaque = fw::Texture2D::FromPixels("covering tiles", 2, 2, std::vector<Color>(4, Color::Lime()));
    struct Case {
        const char* Name;
        fw::Viewport View;
        std::vector<Rectangle> Tiles;  // in the viewport's pixels
        fw::BlendState Blend;
        uint64_t Cleared;
        Point StillCleared;  // a back-buffer pixel that shows the clear (-1: none)
    } cases[] = {
        {"two halves", {0, 0, 64, 48}, {{0, 0, 32, 48}, {32, 0, 32, 48}}, fw::BlendState::AlphaBlend, 0, {-1, -1}},
        {"past the edges", {0, 0, 64, 48}, {{-5, -5, 80, 60}}, fw::BlendState::AlphaBlend, 0, {-1, -1}},
        {"a pixel left between two",
         {0, 0, 64, 48},
         {{0, 0, 31, 48}, {32, 0, 32, 48}},
         fw::BlendState::AlphaBlend,
         64u * 48u,
         {31, 20}},
        {"opaque blend", {0, 0, 64, 48}, {{0, 0, 64, 48}}, fw::BlendState::Opaque, 0, {-1, -1}},
        {"see-through blend", {0, 0, 64, 48}, {{0, 0, 64, 48}}, fw::BlendState::Additive, 64u * 48u, {-1, -1}},
        {"a viewport's part", {8, 6, 48, 36}, {{0, 0, 48, 36}}, fw::BlendState::AlphaBlend, 0, {-1, -1}},
        {"a viewport's part, a row short",
         {8, 6, 48, 36},
         {{0, 0, 48, 35}},
         fw::BlendState::AlphaBlend,
         48u * 36u,
         {30, 41}},
    };
    fw::SpriteBatch batch(&device);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        device.SetViewport(fw::Viewport(0, 0, 64, 48));
        device.Clear(Color::Red());
        device.ReadBackBufferPixels();
        device.SetViewport(c.View);
        const uint64_t before = device.ClearedPixels();
        device.Clear(Color::Blue());
        EXPECT_EQ(device.ClearedPixels(), before) << "the clear waits";
        batch.Begin(fw::SpriteSortMode::Deferred, c.Blend, fw::SamplerState::PointClamp);
        for (const Rectangle& tile : c.Tiles) batch.Draw(opaque, tile, Color::White());
        batch.End();
        EXPECT_EQ(device.ClearedPixels() - before, c.Cleared);
        const fw::PixelData data = device.ReadBackBufferPixels();
        if (c.StillCleared.X >= 0) {
            EXPECT_EQ(data.At(c.StillCleared.X, c.StillCleared.Y), Color::Blue());
        }
        EXPECT_EQ(data.At(c.View.X + 2, c.View.Y + 2),
                  c.Blend == fw::BlendState::Additive ? Color::Cyan() : Color::Lime());
        if (c.View.X > 0) {
            EXPECT_EQ(data.At(0, 0), Color::Red()) << "outside the viewport nothing was cleared";
        }
    }
    device.SetViewport(fw::Viewport(0, 0, 64, 48));
    device.ResizeBackBuffer(64, 64);
}

// A frame drawn without pixels writes none, in a target or the back buffer, clears included; nor are
// its clears counted (the count is of the fill done), and the next frame with pixels draws as before.
TEST(GraphicsDevice, AFrameWithoutPixelsClearsNothing) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    auto target = std::make_shared<fw::RenderTarget2D>(device, 8, 8);
    device.SetRenderTarget(target);
    device.Clear(Color::Blue());
    device.SetRenderTarget(nullptr);
    device.Clear(Color::Blue());
    device.CoverBackBuffer(Rectangle(0, 0, 1, 1));
    const uint64_t before = device.ClearedPixels();

    device.SetRasterizing(false);
    device.SetRenderTarget(target);
    device.Clear(Color::Red());
    device.SetRenderTarget(nullptr);
    device.Clear(Color::Red());
    fw::SpriteBatch batch(&device);
    batch.Begin();
    batch.Draw(fwtest::WhitePixel(), Rectangle(0, 0, 4, 4), Color::Orange());
    batch.End();
    device.SetRasterizing(true);
    EXPECT_EQ(device.ClearedPixels() - before, 0u);
    EXPECT_EQ(fwtest::PixelAt(target->GetData(), 8, 3, 3), Color::Blue());
    EXPECT_EQ(device.ReadBackBufferPixels().At(2, 2), Color::Blue());

    device.Clear(Color::Red());
    EXPECT_EQ(device.ReadBackBufferPixels().At(2, 2), Color::Red());
}

// A picture of clears, a narrowed viewport, sprites and a render target drawn onto the back buffer.
fw::PixelData DrawTestPicture(fw::GraphicsDevice& device, Point size) {
    device.SetRenderTarget(nullptr);
    device.ResizeBackBuffer(size.X, size.Y);
    fw::SpriteBatch batch(&device);
    auto target = std::make_shared<fw::RenderTarget2D>(device, 8, 4);
    device.SetRenderTarget(target);
    device.Clear(Color::Lime());
    batch.Begin();
    batch.Draw(fwtest::WhitePixel(), Rectangle(0, 0, 8, 1), Color::Orange());
    batch.End();
    device.SetRenderTarget(nullptr);
    device.Clear(Color::Blue());
    device.SetViewport({4, 2, 20, 12});
    device.Clear(Color::Red());
    batch.Begin();
    batch.Draw(fwtest::WhitePixel(), Rectangle(1, 1, 5, 3), Color::White());
    batch.End();
    device.SetViewport({0, 0, size.X, size.Y});
    batch.Begin();
    batch.Draw(target, fw::Vector2(30.0f, 20.0f), Color::White());
    batch.End();
    return device.ReadBackBufferPixels();
}

// Drawn straight into the window, the picture is the one an off-screen back buffer holds, rows the
// same way up.
TEST(GraphicsDevice, DrawnIntoTheWindowThePictureIsTheOffScreenOne) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    const Point size = fwtest::Gl::Window().DrawableSize();
    ASSERT_GE(size.X, 40);
    ASSERT_GE(size.Y, 30);
    const fw::PixelData offScreen = DrawTestPicture(device, size);
    device.DrawIntoWindow(true);
    const fw::PixelData inWindow = DrawTestPicture(device, size);
    device.Present(size);
    device.DrawIntoWindow(false);
    device.ResizeBackBuffer(64, 64);
    ASSERT_EQ(inWindow.Width, offScreen.Width);
    ASSERT_EQ(inWindow.Height, offScreen.Height);
    struct Probe {
        Point At;
        Color Expected;
    } probes[] = {
        {{0, 0}, Color::Blue()},     {{4, 2}, Color::Red()},    {{5, 3}, Color::White()},  {{9, 5}, Color::White()},
        {{10, 5}, Color::Red()},     {{23, 13}, Color::Red()},  {{24, 14}, Color::Blue()}, {{30, 20}, Color::Orange()},
        {{37, 20}, Color::Orange()}, {{30, 21}, Color::Lime()}, {{37, 23}, Color::Lime()}, {{30, 24}, Color::Blue()},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::to_string(p.At.X) + "," + std::to_string(p.At.Y));
        EXPECT_EQ(offScreen.At(p.At.X, p.At.Y), p.Expected);
        const Color shown = inWindow.At(p.At.X, p.At.Y);
        // The window may keep no alpha of its own.
        EXPECT_EQ(Color(shown.R, shown.G, shown.B), p.Expected);
    }
    int differing = 0;
    for (size_t i = 0; i < offScreen.Pixels.size(); i += 4)
        for (size_t c = 0; c < 3; ++c) differing += offScreen.Pixels[i + c] != inWindow.Pixels[i + c] ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

TEST(GraphicsDevice, PresentAndBeginFrameAdvanceTheFrame) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    uint64_t before = device.FrameIndex();
    device.Present(fwtest::Gl::Window().DrawableSize());
    fwtest::Gl::Window().SwapBuffers();
    device.BeginFrame();
    EXPECT_EQ(device.FrameIndex(), before + 2);
}

TEST(GraphicsDevice, ResizedBackBufferKeepsItsSizeWhateverTheWindow) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    device.ResizeBackBuffer(40, 30);
    const Point windowBefore = fwtest::Gl::Window().DrawableSize();
    fwtest::Gl::Window().Resize(100, 50);
    EXPECT_EQ(device.BackBufferWidth(), 40);
    EXPECT_EQ(device.BackBufferHeight(), 30);
    EXPECT_EQ(device.GetViewport(), fw::Viewport(0, 0, 40, 30));
    EXPECT_EQ(device.ReadBackBufferPixels().Pixels.size(), 40u * 30u * 4u);
    device.ResizeBackBuffer(64, 64);
    // The headless window's surface keeps its first size: its reported size goes back to match it, for
    // the tests that draw into the window.
    fwtest::Gl::Window().Resize(windowBefore.X, windowBefore.Y);
}

}  // namespace
