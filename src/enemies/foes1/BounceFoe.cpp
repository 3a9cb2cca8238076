/*
 * Gives the new foe its kind name and its starting and spawn points.
 */
#include "enemies/foes1/BounceFoe.h"

#include "level/KindNames.h"

namespace game {

BounceFoe::BounceFoe(fw::Vector2 position) {
    KindName = kind::KindBounceFoe;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
