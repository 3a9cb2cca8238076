// The game's logo drawn on the title screen and at the ending.
#pragma once

#include "fw/Math.h"

namespace game {

class TitleLogo {
public:
    explicit TitleLogo(fw::Vector2 position) : Position(position) {}

    fw::Vector2 Position;
};

}  // namespace game
