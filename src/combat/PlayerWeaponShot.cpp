/*
 * Gives weapon shots their common start: position, velocity and a depth derived from the given
 * base.
 */
#include "combat/PlayerWeaponShot.h"

#include "combat/ShotSupport.h"

namespace game {

PlayerWeaponShot::PlayerWeaponShot(fw::Vector2 position, fw::Vector2 velocity, double depthBase) {
    Position = position;
    Velocity = velocity;
    Depth = shot::DepthBelow(depthBase);
}

}  // namespace game
