/*
 * Sets the gunner's kind name and puts it at its spawn point.
 */
#include "enemies/foes1/Foe116.h"

#include "level/KindNames.h"

namespace game {

Foe116::Foe116(fw::Vector2 position) {
    KindName = kind::KindFoe116;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
