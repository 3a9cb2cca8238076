/*
 * Sets the foe's kind, then its current and spawn positions from one point.
 */
#include "enemies/foes1/Foe142.h"

#include "level/KindNames.h"

namespace game {

Foe142::Foe142(fw::Vector2 position) {
    KindName = kind::KindFoe142;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
