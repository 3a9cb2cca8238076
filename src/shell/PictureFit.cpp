// The picture on the back buffer the framework gives: 1280x720 headless (the picture itself), the
// window's drawable size on a desktop, where the largest 16:9 picture is centred with bars on the
// two short sides.
#include <algorithm>

#include "fw/GraphicsDevice.h"
#include "fw/RenderTarget2D.h"
#include "fw/TouchPanel.h"
#include "fw/VirtualGamepad.h"
#include "shared/VirtualResolution.h"
#include "shell/MainGame.h"

namespace game {

namespace {
namespace picture_fit {

// The on-screen pad is laid out for a 1024x768 screen.
constexpr float PadLayoutWidth = 1024.0f;
constexpr float PadLayoutHeight = 768.0f;

// The pad's layout scaled to fit the back buffer, centred across it and standing on its bottom.
void VirtualPad(int width, int height) {
    const float scale =
        std::min(static_cast<float>(width) / PadLayoutWidth, static_cast<float>(height) / PadLayoutHeight);
    fw::VirtualGamepad::LayoutScale = scale;
    fw::VirtualGamepad::LayoutOffset = fw::Vector2((static_cast<float>(width) - PadLayoutWidth * scale) / 2.0f,
                                                   static_cast<float>(height) - PadLayoutHeight * scale);
}

}  // namespace picture_fit
}  // namespace

void MainGame::BackBufferResized() {
    fw::GraphicsDevice* device = Device();
    if (device == nullptr || !VirtualResolutionInstance) return;
    const int width = device->BackBufferWidth();
    const int height = device->BackBufferHeight();
    // Touches come in back-buffer pixels, the units the resolution maps to the virtual screen.
    fw::TouchPanel::DisplayWidth = width;
    fw::TouchPanel::DisplayHeight = height;
    VirtualResolutionInstance->CentreVertically = !IsHeadless();
    SetResolution(width, height);
    picture_fit::VirtualPad(width, height);
    if (EntityTarget || LevelTarget || CompositeTarget) FitPictureTargets();
}

void MainGame::FitPictureTargets() {
    fw::GraphicsDevice* device = Device();
    if (device == nullptr) return;
    const fw::Viewport view = VirtualResolutionInstance ? VirtualResolutionInstance->Viewport : fw::Viewport();
    const int width = std::max(1280, view.Width);
    const int height = std::max(720, view.Height);
    auto fit = [&](std::shared_ptr<fw::RenderTarget2D>& target, const char* name) {
        if (!target || target->Width() < width || target->Height() < height)
            target = std::make_shared<fw::RenderTarget2D>(*device, width, height, name);
    };
    fit(EntityTarget, "EntityTarget");
    fit(LevelTarget, "LevelTarget");
    fit(CompositeTarget, "CompositeTarget");
}

}  // namespace game
