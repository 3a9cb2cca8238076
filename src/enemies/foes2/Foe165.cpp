#include "enemies/foes2/Foe165.h"

#include "level/KindNames.h"

namespace game {

Foe165::Foe165(fw::Vector2 position) {
    KindName = kind::KindFoe165;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
