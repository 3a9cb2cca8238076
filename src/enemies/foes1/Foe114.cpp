/*
 * Starts the foe at its spawn point under its own kind name.
 */
#include "enemies/foes1/Foe114.h"

#include "level/KindNames.h"

namespace game {

Foe114::Foe114(fw::Vector2 position) {
    KindName = kind::KindFoe114;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
