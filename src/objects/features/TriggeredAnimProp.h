// A hanging prop that a boss shakes: its base part is pushed down and creeps back.
// Its behaviour and drawing are its own; the level setup creates it and sets the fields below.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class TriggeredAnimProp : public LevelObject {
public:
    explicit TriggeredAnimProp(fw::Vector2 position);

    float Bump = 0.0f;  // downward offset of the base part, world units
};

}  // namespace game
