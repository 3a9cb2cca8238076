#include "enemies/bosses/Boss91.h"

#include "level/KindNames.h"

namespace game {

Boss91::Boss91(fw::Vector2 position) {
    KindName = kind::KindBoss91;
    Position = position;
    SpawnPosition = position;
    Size = fw::Vector2(224.0f, 272.0f);
    Health = 1200;
    MaxHealth = Health;
}

}  // namespace game
