#include "objects/EffectLayerSupport.h"

#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game::layerfx {

namespace {
constexpr float LayerViewHalfHeight = 360.0f;
constexpr float LayerViewHeight = 720.0f;
}  // namespace

int Draw(int low, int high) { return GameState::SharedRandom.Next(low, high + 1); }

fw::Point CameraCell() {
    const fw::Vector2 c = query::CameraPosition();
    return fw::Point(static_cast<int>(c.X), static_cast<int>(c.Y));
}

void WrapVertically(SpriteState& s, int cameraY) {
    const float y = static_cast<float>(cameraY);
    if (s.Position.Y > y + LayerViewHalfHeight) s.Position.Y -= LayerViewHeight;
    if (s.Position.Y < y - LayerViewHalfHeight) s.Position.Y += LayerViewHeight;
}

}  // namespace game::layerfx
