#include "objects/features/MovingHazard.h"

#include "level/KindNames.h"

namespace game {

MovingHazard::MovingHazard(fw::Vector2 position) {
    Kind = kind::KindMovingHazard;
    Position = position;
}

}  // namespace game
