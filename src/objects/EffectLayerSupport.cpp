/*
 * Supplies random draws, the camera's whole-number position and the vertical wrap for the sprites
 * of the effect layers.
 */
#include "objects/EffectLayerSupport.h"

#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game::layerfx {

namespace {
namespace effect_layer_support {
constexpr float ViewHalfHeight = 360.0f;
constexpr float ViewHeight = 720.0f;
}  // namespace effect_layer_support
}  // namespace

// Next leaves out its upper bound, hence the + 1: Draw(0, 1) gives 0 or 1.
int Draw(int low, int high) { return GameState::SharedRandom.Next(low, high + 1); }

fw::Point CameraCell() {
    const fw::Vector2 c = query::CameraPosition();
    return fw::Point(static_cast<int>(c.X), static_cast<int>(c.Y));
}

void WrapVertically(SpriteState& s, int cameraY) {
    const float y = static_cast<float>(cameraY);
    // With the camera at 1000, a sprite at 1361 moves to 641, which the second test then leaves
    // alone.
    if (s.Position.Y > y + effect_layer_support::ViewHalfHeight) s.Position.Y -= effect_layer_support::ViewHeight;
    if (s.Position.Y < y - effect_layer_support::ViewHalfHeight) s.Position.Y += effect_layer_support::ViewHeight;
}

}  // namespace game::layerfx
