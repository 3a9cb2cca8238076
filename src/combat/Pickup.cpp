#include "combat/Pickup.h"

namespace game {

Pickup::Pickup(fw::Vector2 position, fw::Vector2 velocity, int sizeClass, int kind)
    : Position(position), Velocity(velocity), SizeClass(sizeClass), Kind(kind) {
    BoxSize = sizeClass == 0 ? 72 : (sizeClass == 1 ? 48 : 32);
}

Pickup::~Pickup() = default;

void Pickup::Update(const fw::GameTime&) {}

void Pickup::Draw(fw::SpriteBatch&) {}

}  // namespace game
