// List weapon: a fan of shots.
#pragma once

#include "player/Weapon.h"

namespace game {

class SpreadGun : public Weapon {
public:
    SpreadGun();
};

}  // namespace game
