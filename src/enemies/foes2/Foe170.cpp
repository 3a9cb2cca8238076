/*
 * Starts Foe170 at the given position; PlacedFromFile may later reset its State.
 */
#include "enemies/foes2/Foe170.h"

#include "level/KindNames.h"

namespace game {

Foe170::Foe170(fw::Vector2 position) {
    KindName = kind::KindFoe170;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
