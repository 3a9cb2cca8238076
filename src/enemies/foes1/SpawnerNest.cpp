/*
 * Names the nest's kind and takes its placement as the spawn point.
 */
#include "enemies/foes1/SpawnerNest.h"

#include "level/KindNames.h"

namespace game {

SpawnerNest::SpawnerNest(fw::Vector2 position) {
    KindName = kind::KindSpawnerNest;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
