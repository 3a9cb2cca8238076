// An invisible solid strip of any size that the collapse room's setup lays as its floor, until the
// collapse scene takes it away.
// Its behaviour and drawing are its own; the level setup creates it and sets the fields below.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class InvisibleFloorStrip : public LevelObject {
public:
    InvisibleFloorStrip(fw::Vector2 position, fw::Vector2 size);
};

}  // namespace game
