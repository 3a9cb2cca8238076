// List weapon: rapid fire.
#pragma once

#include "player/Weapon.h"

namespace game {

class AutoGun : public Weapon {
public:
    AutoGun();
};

}  // namespace game
