// A block that shots slide along its arrow.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ArrowBlock : public LevelObject {
public:
    explicit ArrowBlock(fw::Vector2 position);

    void PlacedFromFile() override { Home = Position; }  // where the file put it

    fw::Vector2 Home;  // where it was placed
};

}  // namespace game
