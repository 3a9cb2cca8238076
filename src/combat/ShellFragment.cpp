/*
 * Sets its sheet, damage and trail after the FoeBullet constructor has run, so these values win
 * over the base's.
 */
#include "combat/ShellFragment.h"

#include "combat/FoeShotSteps.h"
#include "names/AssetNames.h"

namespace game {

ShellFragment::ShellFragment(fw::Vector2 position, fw::Vector2 velocity) : FoeBullet(position, velocity) {
    Texture = foeshot::Sheet(asset::AssetFragmentShot);
    Damage = FragmentDamage;
    Trail = true;
}

void ShellFragment::DrawGlow(fw::SpriteBatch&, const GlowTextures&) {}

}  // namespace game
