#include "enemies/foes2/Foe150.h"

#include "level/KindNames.h"

namespace game {

Foe150::Foe150(fw::Vector2 position) {
    KindName = kind::KindFoe150;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
