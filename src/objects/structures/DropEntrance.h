// The hatch a player drops in through.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class DropEntrance : public LevelObject {
public:
    explicit DropEntrance(fw::Vector2 position);
};

}  // namespace game
