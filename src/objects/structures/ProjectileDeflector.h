// A mirror that turns shots aside.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ProjectileDeflector : public LevelObject {
public:
    explicit ProjectileDeflector(fw::Vector2 position);

    // A shot that meets the box is handed to OnShot and tests no further object this frame.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
};

}  // namespace game
