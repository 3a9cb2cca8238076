#include "combat/FlickeringOrb.h"

#include "combat/FoeShotSteps.h"
#include "shell/AssetNames.h"
#include "shell/MainGame.h"

namespace game {

FlickeringOrb::FlickeringOrb(fw::Vector2 position, fw::Vector2 velocity)
    : GhostedOrb(position, velocity, asset::AssetFlickerOrb, OrbDamage) {}

void FlickeringOrb::Draw(fw::SpriteBatch& batch) {
    DrawOrb(
        batch, [] { return static_cast<float>(MainGame::SharedRandom.Next(3, 6)); }, 0.0f);
}

void FlickeringOrb::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

}  // namespace game
