#include "enemies/bosses/GateBoss.h"

#include "level/KindNames.h"

namespace game {

GateBoss::GateBoss(fw::Vector2 position) {
    KindName = kind::KindGateBoss;
    Position = position;
    SpawnPosition = position;
    Size = fw::Vector2(96.0f, 104.0f);
    Health = 750;
    MaxHealth = Health;
}

}  // namespace game
