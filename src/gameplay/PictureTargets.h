// The render targets the gameplay screen's passes draw into: selecting and clearing only the part of a
// picture target that later passes read, and the reduced-resolution targets of the bloom.
#pragma once

#include <memory>

#include "fw/Math.h"

namespace fw {
class GraphicsDevice;
class RenderTarget2D;
class SpriteBatch;
}  // namespace fw

namespace game {

class VirtualResolution;

namespace picture {

// Selects the target (the back buffer for none) and clears it to black; nothing without a device.
void TargetCleared(fw::SpriteBatch& batch, const std::shared_ptr<fw::RenderTarget2D>& target);
// How much of a picture target the scaled virtual screen uses (it starts at the target's corner),
// with `margin` pixels more for reads that reach beyond it; the whole target without a resolution.
fw::Point PictureArea(const fw::RenderTarget2D& target, int margin);
// Selects a picture target and clears only the part of it that is read later.
void TargetPicture(fw::SpriteBatch& batch, const std::shared_ptr<fw::RenderTarget2D>& target, int margin);
// The back buffer made ready for the level's picture: the bars beside it in the resolution's colour,
// the picture black (as a picture target is cleared).
void ClearPicture(fw::GraphicsDevice& device, VirtualResolution* resolution);
// A target of the picture target's size divided by `scaleDown` (rounded up), made anew when it has
// another size; answers whether it was.
bool ScaledTarget(fw::GraphicsDevice& device, std::shared_ptr<fw::RenderTarget2D>& target,
                  const fw::RenderTarget2D& picture, int scaleDown, const char* name);
// Selects the reduced target and clears the part of it under the picture's area grown by `margin`
// layer pixels; answers that part's size in layer pixels (whole texels).
fw::Point ClearScaled(fw::GraphicsDevice& device, const std::shared_ptr<fw::RenderTarget2D>& target,
                      const fw::RenderTarget2D& picture, int scaleDown, int margin);
// A run of layer pixels as the reduced image's whole texels under it.
fw::Rectangle Texels(const fw::Rectangle& run, int scaleDown);

}  // namespace picture

}  // namespace game
