// The gate boss's first, non-fighting appearance: it walks off the right edge.
// Its fight is its own; the level setup creates it at a fixed point before the fight.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class GateBossB : public Enemy {
public:
    explicit GateBossB(fw::Vector2 position);

    int ActionIndex = -1;  // -1 until the fight starts
};

}  // namespace game
