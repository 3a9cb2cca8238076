// What the two effect layers share: their random draws and the camera they follow.
#pragma once

#include "fw/Math.h"
#include "objects/EffectLayerBase.h"

namespace game::layerfx {

// A whole number from low to high, both included, from the shared generator.
int Draw(int low, int high);
// The camera's centre truncated toward zero (the origin without a camera).
fw::Point CameraCell();
// A sprite that left the view at the bottom comes back at the top, and the other way round.
void WrapVertically(SpriteState& s, int cameraY);

}  // namespace game::layerfx
