// A swarm hopper.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe159 : public Enemy {
public:
    explicit Foe159(fw::Vector2 position);

    bool RunsOffView() const override { return !OnGround; }

    bool OnGround = false;  // cleared by its own update while it hops; it keeps running off screen then
    float HopTimer = 0.0f;  // milliseconds to its next hop, counted once it has landed; 0 hops at once
};

}  // namespace game
