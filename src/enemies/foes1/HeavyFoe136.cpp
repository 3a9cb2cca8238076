/*
 * Sets this gunner's kind name and its two points after HeavyGunner's construction.
 */
#include "enemies/foes1/HeavyFoe136.h"

#include "level/KindNames.h"

namespace game {

HeavyFoe136::HeavyFoe136(fw::Vector2 position) {
    KindName = kind::KindHeavyFoe136;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
