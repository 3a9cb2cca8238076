/*
 * Starts the hopper at its spawn point; OnGround keeps its false default.
 */
#include "enemies/foes2/Foe159.h"

#include "level/KindNames.h"

namespace game {

Foe159::Foe159(fw::Vector2 position) {
    KindName = kind::KindFoe159;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
