#include "combat/HeavyArcingShot.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace heavyarcingshot {
// Each copy draws its own row of the sheet at a fixed depth.
constexpr float SmallArcCopyDepths[] = {67.53f, 67.52f, 67.51f};
}  // namespace heavyarcingshot
}  // namespace

HeavyArcingShot::HeavyArcingShot(fw::Vector2 position, fw::Vector2 velocity)
    : ArcingShot(position, velocity, LastFrame, ShotDamage) {}

void HeavyArcingShot::Draw(fw::SpriteBatch& batch) {
    const auto sheet = foeshot::Sheet(asset::AssetArcShotSmall);
    const fw::Vector2 at = foeshot::Snapped(Position);
    for (int k = 0; k < 3; ++k)
        DrawFrame(batch, sheet, SmallArcSheet, at - Velocity * static_cast<float>(2 * k), {Frame, k},
                  {.Depth = heavyarcingshot::SmallArcCopyDepths[k]});
}

void HeavyArcingShot::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    // A fading trail: the shot, then two and four steps behind it.
    const struct {
        float StepsBehind;
        int Alpha;
        float Scale;
    } trail[] = {{0.0f, 75, 2.5f}, {2.0f, 40, 2.0f}, {4.0f, 5, 1.0f}};
    const SpriteSheet glow{.WholeTexture = true, .Origin = shot::CentreOf(renderer.OrbGlow)};
    for (const auto& t : trail)
        DrawFrame(batch, renderer.OrbGlow, glow.WithScale(t.Scale), Position - Velocity * t.StepsBehind, 0,
                  {.Colour = fx::GlowWhite(t.Alpha), .Rotation = GlowRotation(), .Depth = 1.0f});
}

}  // namespace game
