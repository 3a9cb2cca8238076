// The boss of the shaft: the boss encounter brings it in once the descent has slowed down.
// Its fight is its own; the encounter creates it and sets the fields below.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Boss99 : public Enemy {
public:
    static constexpr int StartHealth = 600;

    explicit Boss99(fw::Vector2 position);

    bool RunsOffView() const override { return true; }  // a boss fights on out of view

    int Action = -1;  // index into its action table; -1 waits
};

}  // namespace game
