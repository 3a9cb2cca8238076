#include "enemies/foes2/Foe152.h"

#include "level/KindNames.h"

namespace game {

Foe152::Foe152(fw::Vector2 position) {
    KindName = kind::KindFoe152;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
