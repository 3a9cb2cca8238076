/*
 * Selects ChasingBossMissile's long variant; flight, homing and drawing are all inherited.
 */
#include "combat/LongBossMissile.h"

namespace game {

LongBossMissile::LongBossMissile(fw::Vector2 position, fw::Vector2 velocity, float heading)
    : ChasingBossMissile(position, velocity, heading, Which::Long) {}

}  // namespace game
