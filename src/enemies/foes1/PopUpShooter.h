// A shooter that pops up.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class PopUpShooter : public Enemy {
public:
    explicit PopUpShooter(fw::Vector2 position);

    bool RunsOffView() const override { return Row != 0; }  // popped up: it finishes its round
    bool DrawnOffViewExactClass() const override;
};

}  // namespace game
