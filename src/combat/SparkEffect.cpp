/*
 * Plays a strip of frames once at a fixed position and adds two lights to the glow layer during
 * one of them. Tick advances Frame, which picks the drawn frame, gates the glow and ends the
 * effect.
 */
#include "combat/SparkEffect.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

SparkEffect::SparkEffect(fw::Vector2 position, int mirror)
    : Mirror(mirror), Shifted(mirror == static_cast<int>(fw::SpriteEffects::FlipHorizontally)) {
    Position = position;
    Depth = 91.0f + static_cast<float>(GameState::SharedRandom.Next(0, 1000)) / 1000.0f;
}

void SparkEffect::Update(const fw::GameTime& gameTime) {
    Tick(gameTime, TickMs);
    // Frames 0 to 8 are shown; a count of 9 ends it.
    if (Frame > LastFrame) Active = false;
}

void SparkEffect::Draw(fw::SpriteBatch& batch) {
    static const std::string Sheet = asset::AssetSparkSheet;
    // The mask keeps the two flip bits, so the cast value stays within 0 to 3.
    DrawFrame(batch, fx::RegistryTexture(Sheet), SparkSheet, Position, Frame,
              {.Effects = static_cast<fw::SpriteEffects>(Mirror & 3), .Depth = Depth});
}

void SparkEffect::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (Frame != 1) return;
    const fw::Vector2 at = Shifted ? Position + fw::Vector2(ShiftedGlowOffset, 0.0f) : Position;
    DrawFrame(batch, renderer.SparkGlowA, GlowSheetA, at, 0, {.Colour = fx::GlowWhite(180), .Depth = 1.0f});
    DrawFrame(batch, renderer.SparkGlowB, GlowSheetB, at, 0, {.Colour = fx::GlowWhite(180), .Depth = 1.0f});
}

}  // namespace game
