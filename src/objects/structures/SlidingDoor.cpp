#include "objects/structures/SlidingDoor.h"

#include "level/KindNames.h"

namespace game {

SlidingDoor::SlidingDoor(fw::Vector2 position) {
    Kind = kind::KindSlidingDoor;
    Position = position;
}

}  // namespace game
