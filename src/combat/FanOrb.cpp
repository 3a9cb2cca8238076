/*
 * Gives GhostedOrb a sprite, a damage and a constant size; the inherited DrawOrb does the drawing.
 */
#include "combat/FanOrb.h"

#include "names/AssetNames.h"

namespace game {

FanOrb::FanOrb(fw::Vector2 position, fw::Vector2 velocity)
    : GhostedOrb(position, velocity, asset::AssetFanOrb, OrbDamage) {}

void FanOrb::Draw(fw::SpriteBatch& batch) {
    DrawOrb(
        batch, [] { return Scale; }, GhostDepthStep);
}

}  // namespace game
