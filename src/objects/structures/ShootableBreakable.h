// A block that shots break for good.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ShootableBreakable : public LevelObject {
public:
    explicit ShootableBreakable(fw::Vector2 position);

    bool UsedUpOnce() const override { return true; }
    // A shot that meets the box is handed to OnShot and tests no further object this frame.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
};

}  // namespace game
