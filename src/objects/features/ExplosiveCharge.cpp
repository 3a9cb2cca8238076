#include "objects/features/ExplosiveCharge.h"

#include "level/KindNames.h"

namespace game {

ExplosiveCharge::ExplosiveCharge(fw::Vector2 position) {
    Kind = kind::KindExplosiveCharge;
    Position = position;
    Size = fw::Vector2(24.0f, 64.0f);
    Depth = 60.8f;
    Persist = false;
}

}  // namespace game
