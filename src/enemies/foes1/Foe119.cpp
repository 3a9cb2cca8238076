/*
 * Names the turret's kind and keeps its placement as the spawn point.
 */
#include "enemies/foes1/Foe119.h"

#include "level/KindNames.h"

namespace game {

Foe119::Foe119(fw::Vector2 position) {
    KindName = kind::KindFoe119;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
