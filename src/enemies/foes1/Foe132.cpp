/*
 * Names the cannon's kind and sets its position and spawn point together.
 */
#include "enemies/foes1/Foe132.h"

#include "level/KindNames.h"

namespace game {

Foe132::Foe132(fw::Vector2 position) {
    KindName = kind::KindFoe132;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
