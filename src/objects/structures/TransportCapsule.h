// A capsule that carries the player to another level.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class TransportCapsule : public LevelObject {
public:
    explicit TransportCapsule(fw::Vector2 position);

    bool Open = false;         // the cover is opening
    float CoverOffset = 0.0f;  // 0 closed, -128 fully open
};

}  // namespace game
