// A flyer launcher.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe147 : public Enemy {
public:
    explicit Foe147(fw::Vector2 position);
    bool SkippedByMissiles() const override { return true; }
};

}  // namespace game
