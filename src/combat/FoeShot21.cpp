/*
 * Builds on FoeShot24, whose constructor runs first, so the damage set here replaces the base's
 * default.
 */
#include "combat/FoeShot21.h"

#include "combat/FoeShotSteps.h"
#include "shell/AssetNames.h"

namespace game {

FoeShot21::FoeShot21(fw::Vector2 position, fw::Vector2 velocity) : FoeShot24(position, velocity) {
    Texture = foeshot::Sheet(asset::AssetFragmentShot);
    Damage = FragmentDamage;
    Trail = true;
}

void FoeShot21::DrawGlow(fw::SpriteBatch&, const GlowTextures&) {}

}  // namespace game
