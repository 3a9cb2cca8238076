/*
 * Gives the walker its kind name and one point for start and spawn.
 */
#include "enemies/foes1/ShieldWalker.h"

#include "level/KindNames.h"

namespace game {

ShieldWalker::ShieldWalker(fw::Vector2 position) {
    KindName = kind::KindShieldWalker;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
