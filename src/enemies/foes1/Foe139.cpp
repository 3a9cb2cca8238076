/*
 * Stores the cannon's kind name and its mounting place as spawn point.
 */
#include "enemies/foes1/Foe139.h"

#include "level/KindNames.h"

namespace game {

Foe139::Foe139(fw::Vector2 position) {
    KindName = kind::KindFoe139;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
