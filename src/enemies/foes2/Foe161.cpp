/*
 * Names the hornet's kind and puts it at its own spawn point.
 */
#include "enemies/foes2/Foe161.h"

#include "level/KindNames.h"

namespace game {

Foe161::Foe161(fw::Vector2 position) {
    KindName = kind::KindFoe161;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
