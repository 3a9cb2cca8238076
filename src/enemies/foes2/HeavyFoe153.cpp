#include "enemies/foes2/HeavyFoe153.h"

#include "level/KindNames.h"

namespace game {

HeavyFoe153::HeavyFoe153(fw::Vector2 position) {
    KindName = kind::KindHeavyFoe153;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
