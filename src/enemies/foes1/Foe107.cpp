/*
 * Sets the kind name and makes the given position the spawn point.
 */
#include "enemies/foes1/Foe107.h"

#include "level/KindNames.h"

namespace game {

Foe107::Foe107(fw::Vector2 position) {
    KindName = kind::KindFoe107;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
