// An invisible action spot that summons a scripted character once.
// Its behaviour and drawing are its own; the level setup creates it and sets the fields below.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class NpcSummonSpot : public LevelObject {
public:
    explicit NpcSummonSpot(fw::Vector2 position);

    bool Used = false;  // the character was summoned
};

}  // namespace game
