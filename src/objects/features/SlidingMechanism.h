// A sliding hatch in the final arena; the boss commands it through Parameter X (0 retract, 1 extend).
// Its behaviour and drawing are its own; the level setup creates it and sets the fields below.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class SlidingMechanism : public LevelObject {
public:
    explicit SlidingMechanism(fw::Vector2 position);
};

}  // namespace game
