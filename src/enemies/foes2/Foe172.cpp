/*
 * Sets the kind name, and one position as both current and spawn point.
 */
#include "enemies/foes2/Foe172.h"

#include "level/KindNames.h"

namespace game {

Foe172::Foe172(fw::Vector2 position) {
    KindName = kind::KindFoe172;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
