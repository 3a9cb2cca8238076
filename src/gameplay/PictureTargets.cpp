/*
 * Prepares the surfaces that the picture and its bloom are drawn on. A target may be larger than
 * the scaled virtual screen, so PictureArea works out the used corner and the clears are held to
 * it by a viewport set for the clear alone. The reduced targets follow the same pattern in texels,
 * with sizes rounded up so that no edge pixel is lost. ScaledTarget has to provide such a target
 * before ClearScaled can select it.
 */
#include "gameplay/PictureTargets.h"

#include <algorithm>
#include <memory>

#include "fw/GraphicsDevice.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "shared/GameState.h"
#include "shared/VirtualResolution.h"

namespace game::picture {

void TargetCleared(fw::SpriteBatch& batch, const std::shared_ptr<fw::RenderTarget2D>& target) {
    if (fw::GraphicsDevice* device = batch.Device()) {
        device->SetRenderTarget(target);
        device->Clear(fw::Color::Black());
    }
}

// With a viewport of 1280 by 720 and a margin of 8 the area is 1288 by 728, but never more than
// the target: one 1280 wide keeps 1280.
fw::Point PictureArea(const fw::RenderTarget2D& target, int margin) {
    const VirtualResolution* resolution = GameState::VirtualResolutionInstance.get();
    if (!resolution) return {target.Width(), target.Height()};
    return {std::min(target.Width(), resolution->Viewport.Width + margin),
            std::min(target.Height(), resolution->Viewport.Height + margin)};
}

void TargetPicture(fw::SpriteBatch& batch, const std::shared_ptr<fw::RenderTarget2D>& target, int margin) {
    fw::GraphicsDevice* device = batch.Device();
    // Without a target this falls back to clearing the whole back buffer; without a device nothing
    // happens.
    if (!device || !target) return TargetCleared(batch, target);
    device->SetRenderTarget(target);
    const fw::Point used = PictureArea(*target, margin);
    device->SetViewport(fw::Viewport(0, 0, used.X, used.Y));
    device->Clear(fw::Color::Black());
    // The full viewport is put back, or later draws would stay confined to the cleared part.
    device->SetViewport(fw::Viewport(0, 0, target->Width(), target->Height()));
}

// Without a resolution the whole back buffer is simply left black. Otherwise the viewport's bounds
// are read only after BeginDraw, and the last clear comes after the bars are set up.
void ClearPicture(fw::GraphicsDevice& device, VirtualResolution* resolution) {
    device.SetRenderTarget(nullptr);
    device.Clear(fw::Color::Black());
    if (!resolution) return;
    resolution->BeginDraw();
    device.CoverBackBuffer(resolution->Viewport.Bounds());
    device.Clear(fw::Color::Black());
}

// Rounds up: a picture 1281 wide at a scale of 4 gives 321 texels. A target of the right size is
// kept with its image; a new one replaces the caller's pointer, and true tells that the old image
// is gone. scaleDown must be above zero.
bool ScaledTarget(fw::GraphicsDevice& device, std::shared_ptr<fw::RenderTarget2D>& target,
                  const fw::RenderTarget2D& picture, int scaleDown, const char* name) {
    const int width = (picture.Width() + scaleDown - 1) / scaleDown;
    const int height = (picture.Height() + scaleDown - 1) / scaleDown;
    if (target && target->Width() == width && target->Height() == height) return false;
    target = std::make_shared<fw::RenderTarget2D>(device, width, height, name);
    return true;
}

// The area comes from the full-size picture, not from the reduced target. A used area of 1282 by
// 722 at a scale of 4 clears 321 by 181 texels and answers 1284 by 724, slightly more than was
// asked for.
fw::Point ClearScaled(fw::GraphicsDevice& device, const std::shared_ptr<fw::RenderTarget2D>& target,
                      const fw::RenderTarget2D& picture, int scaleDown, int margin) {
    device.SetRenderTarget(target);
    const fw::Point used = PictureArea(picture, margin);
    const int width = (used.X + scaleDown - 1) / scaleDown;
    const int height = (used.Y + scaleDown - 1) / scaleDown;
    device.SetViewport(fw::Viewport(0, 0, width, height));
    device.Clear(fw::Color::Black());
    device.SetViewport(fw::Viewport(0, 0, target->Width(), target->Height()));
    return {width * scaleDown, height * scaleDown};
}

// The start is rounded down and the end up, so texels touched in part are included: X 5 and width
// 6 at a scale of 4 give texels 1 and 2. This holds for starts of zero or more, as the division
// truncates towards zero.
fw::Rectangle Texels(const fw::Rectangle& run, int scaleDown) {
    const int x = run.X / scaleDown;
    const int y = run.Y / scaleDown;
    return {x, y, (run.X + run.Width + scaleDown - 1) / scaleDown - x,
            (run.Y + run.Height + scaleDown - 1) / scaleDown - y};
}

}  // namespace game::picture
