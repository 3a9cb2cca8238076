/*
 * Gives GhostedOrb a sprite, a damage and a random size, and replaces its wall reaction.
 */
#include "combat/FlickeringOrb.h"

#include "combat/FoeShotSteps.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

FlickeringOrb::FlickeringOrb(fw::Vector2 position, fw::Vector2 velocity)
    : GhostedOrb(position, velocity, asset::AssetFlickerOrb, OrbDamage) {}

void FlickeringOrb::Draw(fw::SpriteBatch& batch) {
    // The size is passed as a function, so each call DrawOrb makes gets a new one: 3, 4 or 5.
    DrawOrb(
        batch, [] { return static_cast<float>(GameState::SharedRandom.Next(3, 6)); }, 0.0f);
}

void FlickeringOrb::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

}  // namespace game
