// A pool that kills on contact.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class DeadlyPool : public LevelObject {
public:
    explicit DeadlyPool(fw::Vector2 position);

    // Shots and bombs that reach the pool are gone, silently.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
    ThrownRole RoleForThrown() const override { return ThrownRole::Vanish; }
};

}  // namespace game
