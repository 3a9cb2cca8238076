/*
 * Stores the kind name and starts the foe at its spawn point.
 */
#include "enemies/foes1/Foe105.h"

#include "level/KindNames.h"

namespace game {

Foe105::Foe105(fw::Vector2 position) {
    KindName = kind::KindFoe105;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
