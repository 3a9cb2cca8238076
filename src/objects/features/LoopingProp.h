// A small prop that loops its animation.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class LoopingProp : public LevelObject {
public:
    explicit LoopingProp(fw::Vector2 position);
};

}  // namespace game
