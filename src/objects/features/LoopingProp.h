// A small prop that loops its animation.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class LoopingProp : public LevelObject {
public:
    explicit LoopingProp(fw::Vector2 position);

    // Breakable loot: a shot breaks it into three pickups and three pieces, and ends.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
};

}  // namespace game
