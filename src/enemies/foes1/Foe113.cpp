/*
 * Records the kind and uses one point for position and spawn alike.
 */
#include "enemies/foes1/Foe113.h"

#include "level/KindNames.h"

namespace game {

Foe113::Foe113(fw::Vector2 position) {
    KindName = kind::KindFoe113;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
