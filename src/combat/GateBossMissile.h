// The gate boss's homing missile (see ChasingBossMissile): after 10 updates it turns toward the player,
// speeding up to 18; its blast is heard and leaves a puff.
#pragma once

#include "combat/ChasingBossMissile.h"

namespace game {

class GateBossMissile : public ChasingBossMissile {
public:
    GateBossMissile(fw::Vector2 position, fw::Vector2 velocity, float heading);
};

}  // namespace game
