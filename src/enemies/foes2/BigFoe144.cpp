#include "enemies/foes2/BigFoe144.h"

#include "level/KindNames.h"

namespace game {

BigFoe144::BigFoe144(fw::Vector2 position) {
    KindName = kind::KindBigFoe144;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
