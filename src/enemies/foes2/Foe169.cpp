/*
 * Sets a new vent's kind name, current position and spawn position.
 */
#include "enemies/foes2/Foe169.h"

#include "level/KindNames.h"

namespace game {

Foe169::Foe169(fw::Vector2 position) {
    KindName = kind::KindFoe169;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
