// Base of the player's weapons: the ten list weapons and the special charge gun.
#pragma once

namespace game {

class Weapon {
public:
    Weapon();
    virtual ~Weapon();
};

}  // namespace game
