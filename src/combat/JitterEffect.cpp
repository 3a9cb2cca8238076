/*
 * Plays a short blast animation with a flickering light over it. Update advances Frame and ends
 * the effect, while both draw passes read Frame to choose what to show.
 */
#include "combat/JitterEffect.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

JitterEffect::JitterEffect(fw::Vector2 position) { Position = position; }

void JitterEffect::Update(const fw::GameTime& gameTime) {
    Tick(gameTime, TickMs);
    if (Frame > LastFrame) Active = false;
}

void JitterEffect::Draw(fw::SpriteBatch& batch) {
    // Static, so the string is built on the first draw only.
    static const std::string Sheet = asset::AssetJitterSheet;
    if (Frame > 7) return;
    DrawFrame(batch, fx::RegistryTexture(Sheet), JitterSheet, Position, Frame, {.Depth = Depth});
}

void JitterEffect::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (Frame >= 6 || Frame == 4) return;
    const fw::Texture2D* glow = renderer.JitterGlow.get();
    // Without a glow texture there is no size to halve, so the pivot falls back to the corner.
    const fw::Vector2 centre =
        glow ? fw::Vector2(static_cast<float>(glow->Width() / 2), static_cast<float>(glow->Height() / 2))
             : fw::Vector2(0.0f, 0.0f);
    const float scale = 3.0f + static_cast<float>(GameState::SharedRandom.NextDouble());
    // Position is the sprite's corner but the light is centred on its pivot, hence the shift right
    // and down.
    DrawFrame(batch, renderer.JitterGlow, SpriteSheet{.WholeTexture = true, .Origin = centre}.WithScale(scale),
              Position + fw::Vector2(64.0f, 64.0f), 0, {.Colour = fx::GlowWhite(250), .Depth = 1.0f});
}

}  // namespace game
