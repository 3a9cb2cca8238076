#include "enemies/bosses/Boss93.h"

#include "level/KindNames.h"

namespace game {

Boss93::Boss93(fw::Vector2 position) {
    KindName = kind::KindBoss93;
    Position = position;
    SpawnPosition = position;
    Size = fw::Vector2(200.0f, 160.0f);
    Health = 800;
    MaxHealth = Health;
}

}  // namespace game
