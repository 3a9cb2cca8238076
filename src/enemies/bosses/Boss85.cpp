/*
 * Sets up a boss of 750 health at its spawn point, 156 by 168.
 */
#include "enemies/bosses/Boss85.h"

#include "level/KindNames.h"

namespace game {

Boss85::Boss85(fw::Vector2 position) {
    KindName = kind::KindBoss85;
    Position = position;
    SpawnPosition = position;
    Size = fw::Vector2(156.0f, 168.0f);
    Health = 750;
    MaxHealth = Health;
}

}  // namespace game
