/*
 * Names the launcher's kind and sets its position and spawn point alike.
 */
#include "enemies/foes2/Foe147.h"

#include "level/KindNames.h"

namespace game {

Foe147::Foe147(fw::Vector2 position) {
    KindName = kind::KindFoe147;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
