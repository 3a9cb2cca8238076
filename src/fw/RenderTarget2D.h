// A texture the device can draw into (an OpenGL framebuffer with a colour texture).
#pragma once

#include <memory>
#include <string>

#include "fw/Texture2D.h"

namespace fw {

class GraphicsDevice;

class RenderTarget2D : public Texture2D {
public:
    // GL thread only. Starts transparent black. Sizes are clamped to 1..MaxSize.
    RenderTarget2D(GraphicsDevice& device, int width, int height, std::string name = "RenderTarget");
    ~RenderTarget2D() override;

    // Reads the pixels back from the GPU, rows from the top (GL thread only).
    std::vector<Color> GetData() const override;
    void SetData(const std::vector<Color>& pixels) override;

    // Framework internal: the framebuffer object.
    unsigned GlFramebuffer() const { return framebuffer_; }

private:
    GraphicsDevice* device_ = nullptr;
    unsigned framebuffer_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace fw
