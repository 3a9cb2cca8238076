/*
 * Names the carrier's kind and starts it at its own spawn point.
 */
#include "enemies/foes2/Foe163.h"

#include "level/KindNames.h"

namespace game {

Foe163::Foe163(fw::Vector2 position) {
    KindName = kind::KindFoe163;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
