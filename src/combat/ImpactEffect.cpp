/*
 * Times a brief flash and draws it as two overlapping flares in the glow layer, with the tick
 * count in Frame driving both its end and its fading.
 */
#include "combat/ImpactEffect.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "shared/GameState.h"

namespace game {

ImpactEffect::ImpactEffect(fw::Vector2 position) { Position = position; }

void ImpactEffect::Update(const fw::GameTime& gameTime) {
    Tick(gameTime, TickMs);
    if (Frame >= EndTick) Active = false;
}

void ImpactEffect::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    // Two flares that flicker in size and fade with the frame.
    const float e = static_cast<float>(Frame) / 17.0f + 0.2f;
    fw::Random& random = GameState::SharedRandom;
    // The random part is below 1, so at frame 0 this flare's scale lies between 0.2 and 1.2.
    DrawFrame(batch, renderer.FlareGlow, fx::FlareGlowSheet.WithScale(e + static_cast<float>(random.NextDouble())),
              Position, 0, {.Colour = fx::GlowWhite(200 - 5 * Frame), .Depth = 1.0f});
    // The division is in integers: frame 1 gives 250 - 2 = 248.
    DrawFrame(batch, renderer.FlareGlow,
              fx::FlareGlowSheet.WithScale(e / 2.0f + static_cast<float>(random.NextDouble())), Position, 0,
              {.Colour = fx::GlowWhite(250 - 5 * Frame / 2), .Depth = 1.0f});
}

}  // namespace game
