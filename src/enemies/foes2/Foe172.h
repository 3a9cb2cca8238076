// A leaping splasher.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe172 : public Enemy {
public:
    explicit Foe172(fw::Vector2 position);

    bool RunsOffView() const override { return true; }  // keeps its leaps out of view

    int LeapTick = 2;  // tick of the leap
    bool SkippedByMissiles() const override { return true; }
};

}  // namespace game
