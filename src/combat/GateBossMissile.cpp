/*
 * Selects the gate boss's variant of ChasingBossMissile and adds no behaviour of its own.
 */
#include "combat/GateBossMissile.h"

namespace game {

GateBossMissile::GateBossMissile(fw::Vector2 position, fw::Vector2 velocity, float heading)
    : ChasingBossMissile(position, velocity, heading, Which::GateBoss) {}

}  // namespace game
