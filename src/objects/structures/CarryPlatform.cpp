#include "objects/structures/CarryPlatform.h"

#include "level/KindNames.h"

namespace game {

CarryPlatform::CarryPlatform(fw::Vector2 position) {
    Kind = kind::KindCarryPlatform;
    Position = position;
    TriggerPoint = position - fw::Vector2(100.0f, 100.0f);
}

}  // namespace game
