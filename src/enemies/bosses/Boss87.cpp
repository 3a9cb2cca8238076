/*
 * Sets up a boss of 450 health at its spawn point, 96 by 120.
 */
#include "enemies/bosses/Boss87.h"

#include "level/KindNames.h"

namespace game {

Boss87::Boss87(fw::Vector2 position) {
    KindName = kind::KindBoss87;
    Position = position;
    SpawnPosition = position;
    Size = fw::Vector2(96.0f, 120.0f);
    Health = 450;
    MaxHealth = Health;
}

}  // namespace game
