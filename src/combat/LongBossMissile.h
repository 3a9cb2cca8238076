// One boss's long missile (see ChasingBossMissile): after 20 updates it turns toward the player,
// speeding up to 10; it blows up like the gate boss's missile, without the cue.
#pragma once

#include "combat/ChasingBossMissile.h"

namespace game {

class LongBossMissile : public ChasingBossMissile {
public:
    LongBossMissile(fw::Vector2 position, fw::Vector2 velocity, float heading);
};

}  // namespace game
