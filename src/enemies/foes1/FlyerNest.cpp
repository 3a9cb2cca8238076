/*
 * Names the nest, sets both its points and starts it with Facing 1.
 */
#include "enemies/foes1/FlyerNest.h"

#include "level/KindNames.h"

namespace game {

FlyerNest::FlyerNest(fw::Vector2 position) {
    KindName = kind::KindFlyerNest;
    Position = position;
    SpawnPosition = position;
    Facing = 1;
}

}  // namespace game
