// A beam drone.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe122 : public Enemy {
public:
    explicit Foe122(fw::Vector2 position);

    bool RunsOffView() const override { return Frame != 1; }  // only at rest does it wait out of view
    bool DrawnOffViewExactClass() const override;
};

}  // namespace game
