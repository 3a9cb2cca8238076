#include "objects/structures/Elevator.h"

#include "level/KindNames.h"

namespace game {

Elevator::Elevator(fw::Vector2 position) {
    Kind = kind::KindElevator;
    Position = position;
    Stops = {position, position, position};
}

}  // namespace game
