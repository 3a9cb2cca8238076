// The gate boss: fights between the two arena gates it raises and lowers.
// Its fight is its own; the level setup creates it at a fixed point before the fight.
#pragma once

#include <memory>

#include "enemies/Enemy.h"
#include "objects/structures/ArenaGate.h"

namespace game {

class GateBoss : public Enemy {
public:
    explicit GateBoss(fw::Vector2 position);

    int MaxHealth = 0;                    // health at construction
    int ActionIndex = -1;                 // -1 until the fight starts
    int Dying = 0;                        // frames of the dying phase, 0 while it fights
    std::shared_ptr<ArenaGate> LeftGate;  // the gates it lowers while dying
    std::shared_ptr<ArenaGate> RightGate;
};

}  // namespace game
