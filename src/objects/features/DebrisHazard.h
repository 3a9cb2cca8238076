// A vent that fires a jet of debris on a cycle of steps.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class DebrisHazard : public LevelObject {
public:
    explicit DebrisHazard(fw::Vector2 position);

    float JetLength = 0.0f;
    int FireStep = 2;
    int CycleLength = 6;
};

}  // namespace game
