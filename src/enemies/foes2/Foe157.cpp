/*
 * Records the kind name and keeps the starting point as spawn position.
 */
#include "enemies/foes2/Foe157.h"

#include "level/KindNames.h"

namespace game {

Foe157::Foe157(fw::Vector2 position) {
    KindName = kind::KindFoe157;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
