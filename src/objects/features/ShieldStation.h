// A station that gives the player a shield.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ShieldStation : public LevelObject {
public:
    explicit ShieldStation(fw::Vector2 position);
    // Its shield stops the spread gun's shots.
    ShotRole RoleForShots() const override { return ShotRole::SpreadShield; }
};

}  // namespace game
