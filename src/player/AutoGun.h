// List weapon: rapid fire.
#pragma once

#include "player/Weapon.h"

namespace game {

class AutoGun : public Weapon {
public:
    AutoGun();

    int ShotsPerEnergy = 4;  // shots left before the next energy unit is spent
};

}  // namespace game
