/*
 * Sets the crawler's kind name and takes its placement as spawn point.
 */
#include "enemies/foes1/Foe129.h"

#include "level/KindNames.h"

namespace game {

Foe129::Foe129(fw::Vector2 position) {
    KindName = kind::KindFoe129;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
