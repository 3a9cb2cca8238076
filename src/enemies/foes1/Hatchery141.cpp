/*
 * Names the hatchery's kind and places it at its own spawn point.
 */
#include "enemies/foes1/Hatchery141.h"

#include "level/KindNames.h"

namespace game {

Hatchery141::Hatchery141(fw::Vector2 position) {
    KindName = kind::KindHatchery141;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
