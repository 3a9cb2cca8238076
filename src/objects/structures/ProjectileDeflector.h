// A mirror that turns shots aside.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ProjectileDeflector : public LevelObject {
public:
    explicit ProjectileDeflector(fw::Vector2 position);
};

}  // namespace game
