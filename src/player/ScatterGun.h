// List weapon: a short-range scatter of shots.
#pragma once

#include "player/Weapon.h"

namespace game {

class ScatterGun : public Weapon {
public:
    ScatterGun();
};

}  // namespace game
