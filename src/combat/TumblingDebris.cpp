#include "combat/TumblingDebris.h"

namespace game {

TumblingDebris::TumblingDebris(fw::Vector2 position, fw::Vector2 velocity, int width, int height, float spin,
                               float depth, int kind)
    : Position(position), Velocity(velocity), Width(width), Height(height), Spin(spin), Depth(depth), Kind(kind) {}

void TumblingDebris::Update(const fw::GameTime&) {}

void TumblingDebris::Draw(fw::SpriteBatch&) {}

}  // namespace game
