// A decoration object that reacts to hits.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class Decoration : public LevelObject {
public:
    static constexpr int StruckFrame = 2;

    explicit Decoration(fw::Vector2 position);

    // Every shot ends on it; the first one breaks it and blocks every arrow block of the level.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
};

}  // namespace game
