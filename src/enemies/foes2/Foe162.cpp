#include "enemies/foes2/Foe162.h"

#include "level/KindNames.h"

namespace game {

Foe162::Foe162(fw::Vector2 position) {
    KindName = kind::KindFoe162;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
