// A large segmented foe.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class BigFoe144 : public Enemy {
public:
    explicit BigFoe144(fw::Vector2 position);

    bool RunsOffView() const override { return true; }  // its parts move on out of view
    bool DrawnOffViewExactClass() const override;
    bool SkippedByMissiles() const override { return true; }
    bool TestsPlayerShotsItself() const override { return true; }
};

}  // namespace game
