#include "enemies/foes1/Foe122.h"

#include "level/KindNames.h"

namespace game {

Foe122::Foe122(fw::Vector2 position) {
    KindName = kind::KindFoe122;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
