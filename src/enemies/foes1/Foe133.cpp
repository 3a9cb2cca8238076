/*
 * Keeps the given position twice, as current place and as spawn point.
 */
#include "enemies/foes1/Foe133.h"

#include "level/KindNames.h"

namespace game {

Foe133::Foe133(fw::Vector2 position) {
    KindName = kind::KindFoe133;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
