/*
 * Moves a dot in a straight line while one counter, Alpha, sets its brightness, its glow and its
 * remaining life. Update lowers Alpha and both draw methods read it, so sprite and glow dim
 * together.
 */
#include "combat/FadingDot.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

FadingDot::FadingDot(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Depth = foeshot::DepthBelow(69.0, 100);
    Alpha = StartAlpha;
}

void FadingDot::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    if (OutsideView()) Alive = false;
    // From 250 in steps of 10 the dot lasts 25 updates at most, and it dies in the same update
    // that brings Alpha to 0.
    if (Alpha > 0) Alpha -= AlphaStep;
    if (Alpha <= 0) Alive = false;
}

void FadingDot::Draw(fw::SpriteBatch& batch) {
    const float shade = static_cast<float>(static_cast<double>(Alpha) / 255.0);
    DrawFrame(batch, foeshot::Sheet(asset::AssetFadeSpark), DotSheet, foeshot::Snapped(Position), 0,
              {.Colour = foeshot::WhiteTimes(shade), .Depth = Depth});
}

// The glow is drawn at the raw Position, while the sprite uses the snapped one.
void FadingDot::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    // As bright as the orb itself while it fades.
    DrawFrame(batch, renderer.OrbGlow,
              SpriteSheet{.WholeTexture = true, .Origin = shot::CentreOf(renderer.OrbGlow)}.WithScale(ShotGlowScale),
              Position, 0, {.Colour = fx::GlowWhite(Alpha), .Rotation = GlowRotation(), .Depth = 1.0f});
}

}  // namespace game
