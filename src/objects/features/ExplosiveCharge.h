// A charge the player lights; once it has gone off the story remembers it. Its frame is its step:
// 0 unlit, 1 to 7 the fuse and the blast, 8 spent.
// Its behaviour and drawing are its own; the level setup creates it and sets the fields below.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ExplosiveCharge : public LevelObject {
public:
    explicit ExplosiveCharge(fw::Vector2 position);
};

}  // namespace game
