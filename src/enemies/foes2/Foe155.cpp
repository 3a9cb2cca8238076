/*
 * Takes one point as both position and spawn, under its kind name.
 */
#include "enemies/foes2/Foe155.h"

#include "level/KindNames.h"

namespace game {

Foe155::Foe155(fw::Vector2 position) {
    KindName = kind::KindFoe155;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
