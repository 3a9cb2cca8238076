// The station of warp travel.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class WarpStation : public LevelObject {
public:
    explicit WarpStation(fw::Vector2 position);
};

}  // namespace game
