/*
 * Starts the rifleman at its spawn point and stores its kind name.
 */
#include "enemies/foes1/Foe134.h"

#include "level/KindNames.h"

namespace game {

Foe134::Foe134(fw::Vector2 position) {
    KindName = kind::KindFoe134;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
