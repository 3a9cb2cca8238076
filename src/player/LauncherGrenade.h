// The grenade launcher's grenade: it flies like a bomb but explodes on its first contact with a
// tile, a solid object or a foe, and never rests.
#pragma once

#include "player/ThrownObject.h"

namespace game {

class LauncherGrenade : public ThrownObject {
public:
    LauncherGrenade();

    // The flight, the boss arena's rule, then the foes it touches (each one explodes it).
    void Update(const fw::GameTime& gameTime) override;
    // Solid cells and one-way tops; it is put beside (or above, or under) the cell and explodes.
    void HitTiles(const std::string& axis) override;
    // The solid objects (gates while closed); it is put beside the object and explodes.
    void HitObjects(const std::string& axis) override;
    void Detonate() override;
};

}  // namespace game
