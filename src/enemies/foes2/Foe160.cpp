/*
 * Sets the kind name and copies the given point to both positions.
 */
#include "enemies/foes2/Foe160.h"

#include "level/KindNames.h"

namespace game {

Foe160::Foe160(fw::Vector2 position) {
    KindName = kind::KindFoe160;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
