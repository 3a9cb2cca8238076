// An area that makes the front tile layers transparent while the player is inside.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class FadingCover : public LevelObject {
public:
    explicit FadingCover(fw::Vector2 position);

    bool TouchedByZoneBox() const override { return true; }

    int Alpha = 255;  // 255 closed
};

}  // namespace game
