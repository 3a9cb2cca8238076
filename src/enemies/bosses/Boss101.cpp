/*
 * Places the boss at its spawn point and takes MaxHealth from its starting health.
 */
#include "enemies/bosses/Boss101.h"

#include "level/KindNames.h"

namespace game {

Boss101::Boss101(fw::Vector2 position) {
    KindName = kind::KindBoss101;
    Position = position;
    SpawnPosition = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Health = 300;
    MaxHealth = Health;
}

}  // namespace game
