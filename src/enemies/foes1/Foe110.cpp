/*
 * Fills in the kind name, the current position and the spawn position.
 */
#include "enemies/foes1/Foe110.h"

#include "level/KindNames.h"

namespace game {

Foe110::Foe110(fw::Vector2 position) {
    KindName = kind::KindFoe110;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
