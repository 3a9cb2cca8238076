// A door bar opened by a key item.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class SlidingDoor : public LevelObject {
public:
    explicit SlidingDoor(fw::Vector2 position);

    int ClosedHeight = 192;  // closed bar height
    int Variant = 0;         // colour variant and key
};

}  // namespace game
