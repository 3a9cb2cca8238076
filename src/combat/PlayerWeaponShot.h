// What the shots of the player's weapons share (the charge, heavy, rapid, spread, triple, probe and
// bomb gun shots and the cluster gun's shell and fragments; the missile gun's missiles are missiles
// first and answer for themselves): they cut the segmented foe's parts, they start where the weapon
// fires them with its velocity at a depth just below the kind's base, and the kinds whose sheet
// animates step its four frames every 55 ms.
#pragma once

#include "combat/Projectile.h"

namespace game {

class PlayerWeaponShot : public Projectile {
public:
    static constexpr int FrameMs = 55;
    static constexpr int LastFrame = 3;
    static constexpr SheetAnimation Frames{.FrameMs = FrameMs, .Last = LastFrame};  // the shots' loop

    bool HurtsFoeSegments() const override { return true; }

protected:
    PlayerWeaponShot(fw::Vector2 position, fw::Vector2 velocity, double depthBase);
};

}  // namespace game
