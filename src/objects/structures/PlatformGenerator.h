// A source of temporary platforms.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class PlatformGenerator : public LevelObject {
public:
    explicit PlatformGenerator(fw::Vector2 position);
    ThrownRole RoleForThrown() const override { return ThrownRole::SolidToBombs; }
};

}  // namespace game
