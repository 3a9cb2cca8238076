// The graphics device: the back buffer (an off-screen one of fixed size, or the window's own
// framebuffer), render target selection, viewport, clearing, and the letterboxed copy of an
// off-screen back buffer onto the window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/GlShader.h"
#include "fw/Math.h"

namespace fw {

class RenderTarget2D;
class SpriteBatch;

// Region of the current target that drawing maps onto, top-left origin, in target pixels.
struct Viewport {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    constexpr Viewport() = default;
    constexpr Viewport(int x, int y, int w, int h) : X(x), Y(y), Width(w), Height(h) {}
    constexpr Rectangle Bounds() const { return {X, Y, Width, Height}; }
    constexpr float AspectRatio() const {
        return Height == 0 ? 0.0f : static_cast<float>(Width) / static_cast<float>(Height);
    }
    constexpr bool operator==(const Viewport&) const = default;
};

// Pixels read back from a target: rows from the top, 4 bytes (R, G, B, A) per pixel.
struct PixelData {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
    Color At(int x, int y) const {
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4;
        return {Pixels[i], Pixels[i + 1], Pixels[i + 2], Pixels[i + 3]};
    }
};

class GraphicsDevice {
public:
    // Needs the window's GL context current on this thread.
    GraphicsDevice(int backBufferWidth, int backBufferHeight);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    // Recreates the back buffer (contents are lost); selects it and resets the viewport when it was current.
    void ResizeBackBuffer(int width, int height);
    // On: the back buffer is the window's framebuffer (sized to the window's drawable by the
    // caller), so the picture is drawn once, where it is shown, and presenting copies nothing.
    // Off (the start): an off-screen back buffer, copied into the window at present.
    void DrawIntoWindow(bool on);
    bool DrawsIntoWindow() const { return intoWindow_; }
    // The current target counts its rows from the bottom (the window); every other target keeps
    // its first row at the top.
    bool TargetRowsFromBottom() const { return intoWindow_ && target_ == nullptr; }
    int BackBufferWidth() const { return backWidth_; }
    int BackBufferHeight() const { return backHeight_; }

    // Clears the current viewport of the current target to a straight (not premultiplied) colour.
    // A clear of the back buffer waits until something is drawn there, read back or presented: a
    // later clear of all it clears replaces it for free, and CoverBackBuffer narrows it, as does a
    // draw that covers its viewport with opaque pixels.
    void Clear(Color color);
    // The next draws cover this rectangle of the back buffer with opaque pixels, so a waiting clear
    // of the back buffer is carried out only where it lies outside.
    void CoverBackBuffer(Rectangle covered);
    // A clear of the current target waits for the next draw (PrepareDraw).
    bool ClearWaits() const { return backClearWaits_ && target_ == nullptr; }
    // Pixels cleared so far (all targets) while rasterizing, for measuring a frame's fill.
    uint64_t ClearedPixels() const { return clearedPixels_; }

    // With rasterizing off, sprite draws are accepted and sorted but produce no pixels (clears still
    // happen): for scripted frames whose picture nobody reads, the costly part of a software renderer.
    void SetRasterizing(bool on) { rasterizing_ = on; }
    bool Rasterizing() const { return rasterizing_; }

    // Selects a render target (null: the back buffer) and resets the viewport to its full size.
    // The shared pointer form keeps the target alive while it is selected.
    void SetRenderTarget(const std::shared_ptr<RenderTarget2D>& target);
    void SetRenderTarget(RenderTarget2D* target);
    void SetRenderTarget(std::nullptr_t) { SetRenderTarget(static_cast<RenderTarget2D*>(nullptr)); }
    RenderTarget2D* GetRenderTarget() const { return target_; }
    // Size of the current target (the back buffer when none is selected).
    Point CurrentTargetSize() const;

    Viewport GetViewport() const { return viewport_; }
    void SetViewport(const Viewport& viewport);

    // Draws an off-screen back buffer into the window's framebuffer, scaled uniformly and centred
    // with black bars (nothing to copy when drawn into the window), then starts a new frame. The
    // caller swaps the window's buffers afterwards.
    void Present(Point windowDrawableSize);
    // Starts a new frame without presenting (headless runs that never show anything).
    void BeginFrame();
    // Ends a frame no window shows, then starts the next: its drawing goes to the rasteriser now, as
    // a swap would send it, and with waitForPicture the call returns once it is drawn. Otherwise a
    // frame that reads no render target leaves its drawing queued, and the next one that does waits
    // for all of it at once.
    void EndUnshownFrame(bool waitForPicture);
    // Returns once everything sent so far is drawn (after Present, before the swap shows it).
    void WaitForPicture();
    uint64_t FrameIndex() const { return frameIndex_; }

    // Where the back buffer lands inside a window framebuffer of the given size.
    Rectangle PresentRectangle(Point windowDrawableSize) const;
    // Maps a window position to back-buffer pixels through the letterbox (may fall outside the
    // back buffer when the position is on a bar). The one-argument form uses the size of the
    // last Present (the back-buffer size before the first one).
    Point WindowToBackBuffer(Point windowPosition, Point windowDrawableSize) const;
    Point WindowToBackBuffer(Point windowPosition) const;

    PixelData ReadBackBufferPixels();
    // Writes the back buffer as an opaque PNG; false (and a log line) on failure.
    bool SaveBackBufferPng(const std::string& path);

    // Framework internals: the shared sprite program of each shading (GlShader::Shading bits), the one
    // of the vertex colour alone, and the batch that is drawing right now.
    unsigned SpriteProgram(unsigned shading = 0) const { return spritePrograms_[shading % GlShader::Shadings]; }
    unsigned ColourProgram() const { return colourProgram_; }
    void BindCurrentTarget();
    // Binds the current target for drawing into it (a waiting clear happens first, outside
    // `covered`, which the draw covers with opaque pixels).
    void PrepareDraw(Rectangle covered = {});
    void RegisterBatch(SpriteBatch* batch);
    void UnregisterBatch(SpriteBatch* batch);
    // Sends what immediate-mode batches still hold (before reading pixels back).
    void FlushPendingBatches() { FlushBatches(); }
    // A render target going away stops being the current one.
    void ForgetTarget(RenderTarget2D* target);
    // The device alive right now, if any (there is one per window).
    static GraphicsDevice* Live();

private:
    // Linked with the flat-colour sprite vertex shader, its texture on unit 0; throws when it does not
    // compile.
    static unsigned LinkSpriteProgram(const char* fragmentSource, const char* what);
    void CreateBackBuffer(int width, int height);
    void CopyBackBufferToWindow(Point windowDrawableSize);
    void FlushBatches();
    void ApplyViewport();
    // Carries out a waiting clear of the back buffer outside `except` (empty: all it clears).
    void ResolveBackBufferClear(Rectangle except = {});
    void ClearRectangle(unsigned framebuffer, Rectangle r, Color color);

    uint64_t generation_ = 0;
    int backWidth_ = 0;
    int backHeight_ = 0;
    unsigned backTexture_ = 0;
    unsigned backFramebuffer_ = 0;
    RenderTarget2D* target_ = nullptr;
    std::shared_ptr<RenderTarget2D> targetKeep_;
    Viewport viewport_;
    uint64_t frameIndex_ = 0;
    bool rasterizing_ = true;
    bool intoWindow_ = false;
    uint64_t clearedPixels_ = 0;
    bool backClearWaits_ = false;
    Rectangle backClearArea_;
    Color backClearColor_;
    Point lastDrawableSize_;
    unsigned spritePrograms_[GlShader::Shadings] = {};
    unsigned colourProgram_ = 0;
    unsigned presentProgram_ = 0;
    unsigned presentVao_ = 0;
    std::vector<SpriteBatch*> batches_;
};

}  // namespace fw
