// The special weapon: a charged shot on its own key.
#pragma once

#include "player/Weapon.h"

namespace game {

class ChargeGun : public Weapon {
public:
    ChargeGun();
};

}  // namespace game
