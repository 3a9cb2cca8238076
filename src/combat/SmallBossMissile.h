// One boss's small missile (see ChasingBossMissile): it starts heading right at any launch point and
// turns toward the player after 30 updates, speeding up to 18; it blows up like the gate boss's
// missile, without the cue.
#pragma once

#include "combat/ChasingBossMissile.h"

namespace game {

class SmallBossMissile : public ChasingBossMissile {
public:
    static constexpr int DefaultDamage = 6;

    SmallBossMissile(fw::Vector2 position, fw::Vector2 velocity);
};

}  // namespace game
