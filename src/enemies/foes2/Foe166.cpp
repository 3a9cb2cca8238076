/*
 * Gives a new Foe166 its kind name and its two starting positions.
 */
#include "enemies/foes2/Foe166.h"

#include "level/KindNames.h"

namespace game {

Foe166::Foe166(fw::Vector2 position) {
    KindName = kind::KindFoe166;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
