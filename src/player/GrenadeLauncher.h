// List weapon: lobbed grenades.
#pragma once

#include "player/Weapon.h"

namespace game {

class GrenadeLauncher : public Weapon {
public:
    GrenadeLauncher();
};

}  // namespace game
