/*
 * Places the crawler with its direction, and keeps the starting velocity apart from Velocity,
 * which can change later.
 */
#include "enemies/foes2/BigFoe158.h"

#include "level/KindNames.h"

namespace game {

BigFoe158::BigFoe158(fw::Vector2 position, int direction, fw::Vector2 velocity) {
    KindName = kind::KindBigFoe158;
    Position = position;
    SpawnPosition = position;
    Facing = direction;
    Velocity = velocity;
    StartVelocity = velocity;
}

}  // namespace game
