/*
 * Sets the foe's kind name and starts it where it was placed.
 */
#include "enemies/foes2/Foe148.h"

#include "level/KindNames.h"

namespace game {

Foe148::Foe148(fw::Vector2 position) {
    KindName = kind::KindFoe148;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
