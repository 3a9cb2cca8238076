/*
 * Names the hatch's kind and records its position as spawn point too.
 */
#include "enemies/foes2/Foe168.h"

#include "level/KindNames.h"

namespace game {

Foe168::Foe168(fw::Vector2 position) {
    KindName = kind::KindFoe168;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
