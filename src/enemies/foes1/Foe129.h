// A wall crawler.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe129 : public Enemy {
public:
    explicit Foe129(fw::Vector2 position);

    bool RunsOffView() const override { return true; }  // keeps moving out of view
};

}  // namespace game
