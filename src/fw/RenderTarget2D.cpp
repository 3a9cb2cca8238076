/*
 * Makes a colour texture, attaches it to a framebuffer so the device can draw into it, and copies
 * pixels between it and memory. The base class receives the texture and is built first; the
 * constructor body then does the attaching. The constructor and GetData bind this framebuffer for
 * their own work and then have the device bind its current target again, or later drawing would
 * land here. Making a target off the GL thread throws, while reading or writing one there only
 * logs.
 */
#include "fw/RenderTarget2D.h"

#include <algorithm>
#include <stdexcept>

#include <epoxy/gl.h>

#include "fw/GlThread.h"
#include "fw/GraphicsDevice.h"
#include "fw/Log.h"

namespace fw {
namespace {
namespace render_target {

unsigned MakeColourTexture(int width, int height) {
    // Runs while the base class is being built, so a wrong thread throws before the constructor
    // makes a GL call.
    if (!GlThread::IsCurrent()) throw std::logic_error("render targets are made on the GL thread");
    // Four zero bytes a pixel, transparent black, filled at once rather than a colour at a time.
    constexpr size_t BytesPerPixel = 4;
    std::vector<unsigned char> transparent(static_cast<size_t>(width) * static_cast<size_t>(height) * BytesPerPixel);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, transparent.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace render_target
}  // namespace

RenderTarget2D::RenderTarget2D(GraphicsDevice& device, int width, int height, std::string name)
    : Texture2D(RenderTargetTag{}, std::move(name), std::clamp(width, 1, MaxSize), std::clamp(height, 1, MaxSize),
                render_target::MakeColourTexture(std::clamp(width, 1, MaxSize), std::clamp(height, 1, MaxSize))),
      device_(&device) {
    generation_ = GlThread::Generation();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlTexture(), 0);
    // An incomplete framebuffer is only logged: the constructor still finishes and the caller gets
    // the object.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Line("Render target " + Name() + ": framebuffer incomplete");
    // Leave the device's own target bound.
    device.BindCurrentTarget();
}

RenderTarget2D::~RenderTarget2D() {
    // device_ is compared here, not followed, so a target that outlives its device does not call
    // into a dead one.
    if (GraphicsDevice* device = GraphicsDevice::Live(); device == device_) device->ForgetTarget(this);
    GlThread::Delete(GlThread::Kind::Framebuffer, framebuffer_, generation_);
}

std::vector<Color> RenderTarget2D::GetData() const {
    std::vector<Color> pixels(static_cast<size_t>(Width()) * static_cast<size_t>(Height()));
    if (!GlThread::IsCurrent()) {
        Log::Line("Render target " + Name() + ": GetData off the GL thread answers transparent pixels");
        return pixels;
    }
    // Drawing still waiting in a batch has to reach the framebuffer before the read, or the pixels
    // would miss it.
    if (GraphicsDevice* device = GraphicsDevice::Live(); device == device_) device->FlushPendingBatches();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (GraphicsDevice* device = GraphicsDevice::Live(); device == device_) device->BindCurrentTarget();
    return pixels;
}

void RenderTarget2D::SetData(const std::vector<Color>& pixels) {
    if (!GlThread::IsCurrent()) {
        Log::Line("Render target " + Name() + ": SetData off the GL thread ignored");
        return;
    }
    // GL reads Width() * Height() pixels from the pointer whatever the vector holds: a 4 by 2
    // target needs 8, and with only 6 the upload would read past the end.
    if (pixels.size() != static_cast<size_t>(Width()) * static_cast<size_t>(Height())) {
        Log::Line("Render target " + Name() + ": SetData with a wrong pixel count ignored");
        return;
    }
    glBindTexture(GL_TEXTURE_2D, GlTexture());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace fw
