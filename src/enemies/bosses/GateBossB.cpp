#include "enemies/bosses/GateBossB.h"

#include "level/KindNames.h"

namespace game {

GateBossB::GateBossB(fw::Vector2 position) {
    KindName = kind::KindGateBossB;
    Position = position;
    SpawnPosition = position;
    Size = fw::Vector2(96.0f, 104.0f);
    Health = 1000;
}

}  // namespace game
