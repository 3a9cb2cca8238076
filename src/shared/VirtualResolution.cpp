/*
 * Fits the virtual screen into the back buffer. One uniform scale is taken from the real and
 * virtual sizes, the viewport is derived from it and set on the device, and touches are converted
 * back through the same two values. The sizes are plain fields, so a change to them shows only
 * after the next ApplySettings.
 */
#include "shared/VirtualResolution.h"

#include <algorithm>

#include "fw/Game.h"

namespace game {

VirtualResolution::VirtualResolution(fw::Game* game) : Game(game) {}

fw::GraphicsDevice* VirtualResolution::Device() const { return Game != nullptr ? Game->Device() : nullptr; }

void VirtualResolution::ApplySettings() {
    // A degenerate size would divide by zero; keep the previous scale then.
    if (VirtualWidth > 0 && VirtualHeight > 0) {
        // The smaller ratio wins so that the whole virtual screen fits: 1024x768 over 1280x720
        // gives min(0.8, 1.067) = 0.8 and a viewport of 1024x576.
        Scale = std::min(static_cast<double>(RealWidth) / static_cast<double>(VirtualWidth),
                         static_cast<double>(RealHeight) / static_cast<double>(VirtualHeight));
    }
    const int w = static_cast<int>(static_cast<double>(VirtualWidth) * Scale);
    const int h = static_cast<int>(static_cast<double>(VirtualHeight) * Scale);
    Viewport = fw::Viewport((RealWidth - w) / 2, CentreVertically ? (RealHeight - h) / 2 : 0, w, h);
    if (fw::GraphicsDevice* device = Device()) device->SetViewport(Viewport);
}

void VirtualResolution::Apply() {
    ApplySettings();
    Dirty = true;
}

void VirtualResolution::SetFullViewport() {
    if (fw::GraphicsDevice* device = Device()) device->SetViewport(fw::Viewport(0, 0, RealWidth, RealHeight));
    Dirty = true;
}

void VirtualResolution::BeginDraw() {
    SetFullViewport();
    if (fw::GraphicsDevice* device = Device()) device->Clear(ClearColour);
    ApplySettings();
}

const fw::Matrix& VirtualResolution::GetTransform() {
    if (Dirty) RecreateScaleMatrix();
    return ScaleMatrix;
}

void VirtualResolution::RecreateScaleMatrix() {
    const float s = static_cast<float>(Scale);
    ScaleMatrix = fw::Matrix::CreateScale(s, s, 1.0f);
    Dirty = false;
    ++RebuildCount;
}

fw::Vector2 VirtualResolution::ScreenToVirtual(float x, float y) {
    const float s = static_cast<float>(Scale);
    // Scale starts at 0 and stays there until ApplySettings has seen usable sizes; the origin is
    // returned instead of dividing by zero.
    if (s == 0.0f) return LastVirtualPoint = {0.0f, 0.0f};
    LastVirtualPoint = {(x - static_cast<float>(Viewport.X)) / s, (y - static_cast<float>(Viewport.Y)) / s};
    return LastVirtualPoint;
}

}  // namespace game
