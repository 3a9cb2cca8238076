// A platform that slides horizontally to its target X and parks there; an arena's split cycle swaps
// it for a new one.
// Its behaviour and drawing are its own; the level setup creates it and sets the fields below.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class SplittingObject : public LevelObject {
public:
    explicit SplittingObject(fw::Vector2 position);

    fw::Vector2 Target;     // parking point; only X is used
    int SplitTimer = -100;  // -100 disarmed
    bool Exhaust = true;    // emits exhaust particles and draws its flame
};

}  // namespace game
