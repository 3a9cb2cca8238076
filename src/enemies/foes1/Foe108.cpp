/*
 * Labels the column with its kind and starts it where it spawns.
 */
#include "enemies/foes1/Foe108.h"

#include "level/KindNames.h"

namespace game {

Foe108::Foe108(fw::Vector2 position) {
    KindName = kind::KindFoe108;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
