// A bobbing hazard that hurts on contact.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class TouchHazard : public LevelObject {
public:
    explicit TouchHazard(fw::Vector2 position);

    void PlacedFromFile() override { StartPosition = Position; }  // where the file put it

    fw::Vector2 StartPosition;  // bobbing centre
};

}  // namespace game
