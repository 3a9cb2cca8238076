/*
 * Places the boss at its spawn point and gives it its starting health.
 */
#include "enemies/bosses/Boss99.h"

#include "level/KindNames.h"

namespace game {

Boss99::Boss99(fw::Vector2 position) {
    KindName = kind::KindBoss99;
    Position = position;
    SpawnPosition = position;
    Health = StartHealth;
}

}  // namespace game
