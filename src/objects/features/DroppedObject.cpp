#include "objects/features/DroppedObject.h"

namespace game {

DroppedObject::DroppedObject(fw::Vector2 position, int height, float fallSpeed, float depth)
    : Height(height), FallSpeed(fallSpeed) {
    Position = position;
    Depth = depth;
}

}  // namespace game
