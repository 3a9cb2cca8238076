// A decoration object that reacts to hits.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class Decoration : public LevelObject {
public:
    explicit Decoration(fw::Vector2 position);
};

}  // namespace game
