/*
 * Keeps the frame's picture in a back buffer, steers drawing to that buffer or a selected render
 * target, and shows the result in the window. A clear of the back buffer is only recorded in
 * backClearWaits_ and its area and colour; PrepareDraw, CoverBackBuffer, Present, a read-back or a
 * later clear that does not cover it carries it out. Target and viewport changes through
 * SetRenderTarget and SetViewport first flush the registered batches, so sprites still held land
 * where they were meant to. Work that binds another framebuffer ends in BindCurrentTarget, which
 * puts target_ and viewport_ back into GL.
 */
#include "fw/GraphicsDevice.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include "fw/GlShader.h"
#include "fw/GlThread.h"
#include "fw/Log.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"

namespace fw {
namespace {
namespace graphics_device {

// Copies the back buffer into the window rectangle; the back buffer's first row is the top of the
// picture, the window's first row the bottom, hence the flipped v.
const char* const PresentVertexSource = R"(#version 330 core
uniform vec4 uRect;
out vec2 vTexCoord;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    gl_Position = vec4(mix(uRect.xy, uRect.zw, corner), 0.0, 1.0);
    vTexCoord = vec2(corner.x, 1.0 - corner.y);
}
)";
// Alpha is written as 1, so transparency left in the back buffer does not reach the window.
const char* const PresentFragmentSource = R"(#version 330 core
uniform sampler2D uImage;
in vec2 vTexCoord;
out vec4 FragColor;
void main() {
    FragColor = vec4(texture(uImage, vTexCoord).rgb, 1.0);
}
)";

GraphicsDevice* liveDevice = nullptr;

}  // namespace graphics_device
}  // namespace

// The context check comes first because the steps below make GL calls. SetRenderTarget runs before
// Clear, since Clear takes its area from viewport_, which is empty until then. liveDevice is set
// last, so a constructor that throws leaves no pointer to a half-built device.
GraphicsDevice::GraphicsDevice(int backBufferWidth, int backBufferHeight) {
    if (!GlThread::IsCurrent())
        throw std::runtime_error("the graphics device needs the window's OpenGL context on this thread");
    generation_ = GlThread::Generation();
    std::string log;
    for (unsigned shading = 0; shading < GlShader::Shadings; ++shading)
        spritePrograms_[shading] = LinkSpriteProgram(GlShader::SpriteFragmentSource(shading).c_str(), "sprite");
    colourProgram_ = LinkSpriteProgram(GlShader::ColourFragmentSource(), "sprite colour");
    presentProgram_ = GlShader::Link(graphics_device::PresentVertexSource, graphics_device::PresentFragmentSource, log);
    if (presentProgram_ == 0) throw std::runtime_error("the present shader does not compile: " + log);
    glUseProgram(presentProgram_);
    glUniform1i(glGetUniformLocation(presentProgram_, "uImage"), 0);
    glUseProgram(0);
    // The present shader reads no vertex attributes, but a core profile still needs a vertex array
    // bound to draw.
    glGenVertexArrays(1, &presentVao_);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    // With an alignment of 1, GL packs rows without padding, whatever their length in bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    CreateBackBuffer(backBufferWidth, backBufferHeight);
    lastDrawableSize_ = {backWidth_, backHeight_};
    SetRenderTarget(nullptr);
    Clear(Color::Black());
    graphics_device::liveDevice = this;
}

GraphicsDevice::~GraphicsDevice() {
    // Withdraws only its own pointer: a device built later may already have taken liveDevice.
    if (graphics_device::liveDevice == this) graphics_device::liveDevice = nullptr;
    GlThread::Delete(GlThread::Kind::Framebuffer, backFramebuffer_, generation_);
    GlThread::Delete(GlThread::Kind::Texture, backTexture_, generation_);
    for (unsigned program : spritePrograms_) GlThread::Delete(GlThread::Kind::Program, program, generation_);
    GlThread::Delete(GlThread::Kind::Program, colourProgram_, generation_);
    GlThread::Delete(GlThread::Kind::Program, presentProgram_, generation_);
    GlThread::Delete(GlThread::Kind::VertexArray, presentVao_, generation_);
}

GraphicsDevice* GraphicsDevice::Live() { return graphics_device::liveDevice; }

unsigned GraphicsDevice::LinkSpriteProgram(const char* fragmentSource, const char* what) {
    std::string log;
    const unsigned program = GlShader::Link(GlShader::FlatColourSpriteVertexSource(), fragmentSource, log);
    if (program == 0) throw std::runtime_error(std::string("the ") + what + " shader does not compile: " + log);
    glUseProgram(program);
    // A program without an active Texture uniform reports -1 and is skipped. glUniform1i writes to
    // the program in use, hence the glUseProgram before it; the program is still in use on return.
    if (const GLint texture = glGetUniformLocation(program, "Texture"); texture >= 0) glUniform1i(texture, 0);
    return program;
}

// Leaves its new framebuffer bound, so callers rebind the current target. The size is held to
// 1..8192, which also keeps backWidth_ and backHeight_ from being zero divisors in
// PresentRectangle. In window mode both GL names stay 0, and framebuffer 0 is the window's, so
// binding backFramebuffer_ works in either mode.
void GraphicsDevice::CreateBackBuffer(int width, int height) {
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    if (backFramebuffer_ != 0) glDeleteFramebuffers(1, &backFramebuffer_);
    if (backTexture_ != 0) glDeleteTextures(1, &backTexture_);
    backFramebuffer_ = 0;
    backTexture_ = 0;
    backWidth_ = width;
    backHeight_ = height;
    // A new back buffer starts black.
    backClearWaits_ = true;
    backClearColor_ = Color::Black();
    // Drawn into the window, the back buffer is the window's own framebuffer.
    if (intoWindow_) return;
    glGenTextures(1, &backTexture_);
    glBindTexture(GL_TEXTURE_2D, backTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &backFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, backFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backTexture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the back buffer framebuffer is incomplete");
}

// Held sprites go out while the old back buffer still exists. intoWindow_ changes before
// CreateBackBuffer, which decides by it whether to make a texture and a framebuffer.
void GraphicsDevice::DrawIntoWindow(bool on) {
    FlushBatches();
    if (on == intoWindow_) return;
    intoWindow_ = on;
    CreateBackBuffer(backWidth_, backHeight_);
    BindCurrentTarget();
}

void GraphicsDevice::ResizeBackBuffer(int width, int height) {
    FlushBatches();
    if (width == backWidth_ && height == backHeight_) return;
    CreateBackBuffer(width, height);
    if (target_ == nullptr) {
        viewport_ = {0, 0, backWidth_, backHeight_};
        BindCurrentTarget();
        Clear(Color::Black());
    } else {
        // The viewport belongs to the selected target and stays; the rebind replaces the binding
        // CreateBackBuffer may have left.
        BindCurrentTarget();
    }
}

Point GraphicsDevice::CurrentTargetSize() const {
    if (target_ != nullptr) return {target_->Width(), target_->Height()};
    return {backWidth_, backHeight_};
}

void GraphicsDevice::BindCurrentTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, target_ != nullptr ? target_->GlFramebuffer() : backFramebuffer_);
    ApplyViewport();
}

void GraphicsDevice::ApplyViewport() {
    // Targets keep their first row at the top; only the window counts its rows from the bottom.
    const int height = std::max(viewport_.Height, 0);
    // In a window 720 rows high, a viewport at Y 10 with height 100 starts at GL row 720 - 10 -
    // 100 = 610. Negative sizes become 0 because glViewport rejects them.
    const int y = TargetRowsFromBottom() ? backHeight_ - viewport_.Y - height : viewport_.Y;
    glViewport(viewport_.X, y, std::max(viewport_.Width, 0), height);
}

// The waiting clear must land before the draw, or it would wipe it out. The bind is still needed
// afterwards, as the resolve returns early when nothing waits.
void GraphicsDevice::PrepareDraw(Rectangle covered) {
    if (target_ == nullptr) ResolveBackBufferClear(covered);
    BindCurrentTarget();
}

// Leaves `framebuffer` bound, so callers finish with BindCurrentTarget. glClear ignores the
// viewport but obeys the scissor box and the colour mask, so the box limits it to the rectangle
// and the mask is opened in full.
void GraphicsDevice::ClearRectangle(unsigned framebuffer, Rectangle r, Color color) {
    // A frame drawn without pixels clears none either (nor counts them): a software renderer spends
    // most of an unseen frame's time filling the screens it clears.
    if (r.Width <= 0 || r.Height <= 0 || !rasterizing_) return;
    clearedPixels_ += static_cast<uint64_t>(r.Width) * static_cast<uint64_t>(r.Height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glEnable(GL_SCISSOR_TEST);
    const bool fromBottom = intoWindow_ && framebuffer == 0;
    glScissor(r.X, fromBottom ? backHeight_ - r.Y - r.Height : r.Y, r.Width, r.Height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.R / 255.0f, color.G / 255.0f, color.B / 255.0f, color.A / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void GraphicsDevice::ResolveBackBufferClear(Rectangle except) {
    if (!backClearWaits_) return;
    backClearWaits_ = false;
    const Rectangle all = backClearArea_;
    // Clipping to the waiting area keeps the band sizes below from going negative; ClearRectangle
    // skips a band of size zero.
    except = Rectangle::Intersect(except, all);
    if (except.Width <= 0 || except.Height <= 0) {
        ClearRectangle(backFramebuffer_, all, backClearColor_);
    } else {
        // The bands above and below the covered rectangle, then the two beside it.
        const int bottom = except.Y + except.Height;
        const int right = except.X + except.Width;
        // With a waiting area of 100x100 at the origin and a covered 40x50 at (20, 30), right is
        // 60 and bottom is 80. The bands are 100x30, 100x20, 20x50 and 40x50: 8000 pixels, which
        // is 10000 less the 2000 covered.
        ClearRectangle(backFramebuffer_, {all.X, all.Y, all.Width, except.Y - all.Y}, backClearColor_);
        ClearRectangle(backFramebuffer_, {all.X, bottom, all.Width, all.Y + all.Height - bottom}, backClearColor_);
        ClearRectangle(backFramebuffer_, {all.X, except.Y, except.X - all.X, except.Height}, backClearColor_);
        ClearRectangle(backFramebuffer_, {right, except.Y, all.X + all.Width - right, except.Height}, backClearColor_);
    }
    BindCurrentTarget();
}

// Suppose a clear of all 800x600 pixels waits. Another full clear simply replaces it, but one
// through a 100x100 viewport shrinks the intersection to 100x100, so the first is carried out
// before the second is recorded. A render target is cleared at once.
void GraphicsDevice::Clear(Color color) {
    FlushBatches();
    const Rectangle area(viewport_.X, viewport_.Y, std::max(viewport_.Width, 0), std::max(viewport_.Height, 0));
    if (target_ == nullptr) {
        const Rectangle cleared = Rectangle::Intersect(area, Rectangle(0, 0, backWidth_, backHeight_));
        // A waiting clear that this one clears over is forgotten; any other is carried out first.
        if (backClearWaits_ && Rectangle::Intersect(backClearArea_, cleared) != backClearArea_)
            ResolveBackBufferClear();
        backClearWaits_ = true;
        backClearArea_ = cleared;
        backClearColor_ = color;
        return;
    }
    ClearRectangle(target_->GlFramebuffer(), area, color);
    BindCurrentTarget();
}

// Uses up the waiting clear: the covered part keeps its old pixels, so the caller must then draw
// over all of it.
void GraphicsDevice::CoverBackBuffer(Rectangle covered) {
    FlushBatches();
    ResolveBackBufferClear(covered);
}

void GraphicsDevice::SetRenderTarget(const std::shared_ptr<RenderTarget2D>& target) {
    SetRenderTarget(target.get());
    // Assigned after the call because the pointer overload resets targetKeep_.
    targetKeep_ = target;
}

void GraphicsDevice::SetRenderTarget(RenderTarget2D* target) {
    FlushBatches();
    target_ = target;
    // This may destroy the old target, so it comes after the flush and after target_ has taken the
    // new value.
    targetKeep_.reset();
    Point size = CurrentTargetSize();
    viewport_ = {0, 0, size.X, size.Y};
    BindCurrentTarget();
}

// The viewport was the lost target's, so it returns to the full back buffer. GL calls need the
// context on the calling thread; without it only the fields change, and the next BindCurrentTarget
// applies them.
void GraphicsDevice::ForgetTarget(RenderTarget2D* target) {
    if (target_ != target) return;
    target_ = nullptr;
    viewport_ = {0, 0, backWidth_, backHeight_};
    if (GlThread::IsCurrent()) BindCurrentTarget();
}

void GraphicsDevice::SetViewport(const Viewport& viewport) {
    FlushBatches();
    viewport_ = viewport;
    ApplyViewport();
}

Rectangle GraphicsDevice::PresentRectangle(Point windowDrawableSize) const {
    if (windowDrawableSize.X <= 0 || windowDrawableSize.Y <= 0) return {};
    // The smaller ratio makes the whole picture fit. A 1024x768 back buffer in a 1920x1080 window
    // has ratios 1.875 and 1.40625, giving 1440x1080 at (240, 0).
    double scale = std::min(static_cast<double>(windowDrawableSize.X) / backWidth_,
                            static_cast<double>(windowDrawableSize.Y) / backHeight_);
    int w = std::max(1, static_cast<int>(std::lround(backWidth_ * scale)));
    int h = std::max(1, static_cast<int>(std::lround(backHeight_ * scale)));
    return {(windowDrawableSize.X - w) / 2, (windowDrawableSize.Y - h) / 2, w, h};
}

Point GraphicsDevice::WindowToBackBuffer(Point windowPosition, Point windowDrawableSize) const {
    Rectangle r = PresentRectangle(windowDrawableSize);
    if (r.Width <= 0 || r.Height <= 0) return windowPosition;
    double x = (windowPosition.X - r.X) * static_cast<double>(backWidth_) / r.Width;
    double y = (windowPosition.Y - r.Y) * static_cast<double>(backHeight_) / r.Height;
    // Floor keeps positions on the left or top bar negative. In the 1920x1080 example, window x
    // 239 gives -1 * 1024 / 1440 = -0.71, so -1, where a plain cast would give 0, a pixel inside
    // the picture.
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

Point GraphicsDevice::WindowToBackBuffer(Point windowPosition) const {
    return WindowToBackBuffer(windowPosition, lastDrawableSize_);
}

// The waiting clear is resolved before the copy, or a frame that only cleared would show old
// pixels. An empty window size skips the copy and keeps the last real size for WindowToBackBuffer,
// but the frame still advances.
void GraphicsDevice::Present(Point windowDrawableSize) {
    FlushBatches();
    ResolveBackBufferClear();
    if (windowDrawableSize.X > 0 && windowDrawableSize.Y > 0) {
        lastDrawableSize_ = windowDrawableSize;
        if (!intoWindow_) CopyBackBufferToWindow(windowDrawableSize);
    }
    BeginFrame();
    BindCurrentTarget();
}

void GraphicsDevice::CopyBackBufferToWindow(Point windowDrawableSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowDrawableSize.X, windowDrawableSize.Y);
    glDisable(GL_BLEND);
    const Rectangle r = PresentRectangle(windowDrawableSize);
    // Only the bars beside the picture need clearing; the picture covers the rest.
    if (r.Width < windowDrawableSize.X || r.Height < windowDrawableSize.Y) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Window rows count from the bottom in GL; the rectangle is centred, so only the sign matters.
    float x0 = 2.0f * r.X / windowDrawableSize.X - 1.0f;
    float x1 = 2.0f * (r.X + r.Width) / windowDrawableSize.X - 1.0f;
    float y0 = 1.0f - 2.0f * (r.Y + r.Height) / windowDrawableSize.Y;
    float y1 = 1.0f - 2.0f * r.Y / windowDrawableSize.Y;
    glUseProgram(presentProgram_);
    glUniform4f(glGetUniformLocation(presentProgram_, "uRect"), x0, y0, x1, y1);
    glActiveTexture(GL_TEXTURE0);
    // A bound sampler object would override the texture's own filter and wrap settings.
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, backTexture_);
    glBindVertexArray(presentVao_);
    // No vertex buffer is read: vertex ids 0 to 3 become the corners (0,0), (1,0), (0,1) and (1,1)
    // in the shader.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    glUseProgram(0);
}

void GraphicsDevice::BeginFrame() {
    FlushBatches();
    GlThread::Collect();
    ++frameIndex_;
}

// glFinish blocks until the drawing is done, while glFlush only hands it over. A back-buffer clear
// that still waits is not carried out here and stays waiting in the next frame.
void GraphicsDevice::EndUnshownFrame(bool waitForPicture) {
    FlushBatches();
    if (waitForPicture)
        glFinish();
    else
        glFlush();
    BeginFrame();
}

void GraphicsDevice::WaitForPicture() {
    FlushBatches();
    glFinish();
}

PixelData GraphicsDevice::ReadBackBufferPixels() {
    FlushBatches();
    // Without this, pixels cleared but not yet drawn on would be read with their old contents.
    ResolveBackBufferClear();
    PixelData data;
    data.Width = backWidth_;
    data.Height = backHeight_;
    data.Pixels.resize(static_cast<size_t>(backWidth_) * static_cast<size_t>(backHeight_) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, backFramebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, backWidth_, backHeight_, GL_RGBA, GL_UNSIGNED_BYTE, data.Pixels.data());
    BindCurrentTarget();
    if (intoWindow_) {
        // The window's rows come bottom first; the picture's first row is its top.
        const size_t row = static_cast<size_t>(backWidth_) * 4;
        // Swaps each row of the upper half with its mirror. With 5 rows, 0 and 4 then 1 and 3
        // change places, and row 2 stays.
        for (int y = 0; y < backHeight_ / 2; ++y)
            std::swap_ranges(
                data.Pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)),
                data.Pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y + 1)),
                data.Pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(backHeight_ - 1 - y)));
    }
    return data;
}

bool GraphicsDevice::SaveBackBufferPng(const std::string& path) {
    PixelData data = ReadBackBufferPixels();
    // The window shows the picture opaque; the screenshot does too.
    for (size_t i = 3; i < data.Pixels.size(); i += 4) data.Pixels[i] = 255;
    // The surface borrows data.Pixels rather than copying them, so data must outlive it;
    // SDL_FreeSurface leaves the pixels to the vector.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(data.Pixels.data(), data.Width, data.Height, 32,
                                                              data.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Line("Screenshot " + path + " failed: " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Line("Screenshot " + path + " could not be written: " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

// A batch is listed once, so it is flushed once per pass. The list holds plain pointers and owns
// nothing: a batch must be unregistered before it is destroyed.
void GraphicsDevice::RegisterBatch(SpriteBatch* batch) {
    if (std::find(batches_.begin(), batches_.end(), batch) == batches_.end()) batches_.push_back(batch);
}

void GraphicsDevice::UnregisterBatch(SpriteBatch* batch) {
    batches_.erase(std::remove(batches_.begin(), batches_.end(), batch), batches_.end());
}

void GraphicsDevice::FlushBatches() {
    // Copy: a flush may not change the list, but be safe against a batch ending meanwhile.
    std::vector<SpriteBatch*> active = batches_;
    for (SpriteBatch* batch : active) batch->FlushPending();
}

}  // namespace fw
