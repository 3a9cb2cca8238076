/*
 * Gives the gunner its kind name and starts it where it spawns.
 */
#include "enemies/foes1/Foe123.h"

#include "level/KindNames.h"

namespace game {

Foe123::Foe123(fw::Vector2 position) {
    KindName = kind::KindFoe123;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
