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
    if (Frame > LastFrame) Active = false;
}

void SparkEffect::Draw(fw::SpriteBatch& batch) {
    static const std::string sheet = asset::AssetSparkSheet;
    batch.Draw(fx::RegistryTexture(sheet), Position, fw::Rectangle(Frame * 46, 0, 46, 53), fw::Color::White(), 0.0f,
               fw::Vector2(12.0f, 40.0f), 4.0f, static_cast<fw::SpriteEffects>(Mirror & 3), Depth);
}

void SparkEffect::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (Frame != 1) return;
    const fw::Vector2 at = Shifted ? Position + fw::Vector2(ShiftedGlowOffset, 0.0f) : Position;
    batch.Draw(renderer.SparkGlowA, at, std::nullopt, fx::GlowWhite(180), 0.0f, fw::Vector2(55.0f, 49.0f), 4.0f,
               fw::SpriteEffects::None, 1.0f);
    batch.Draw(renderer.SparkGlowB, at, std::nullopt, fx::GlowWhite(180), 0.0f, fw::Vector2(27.0f, 44.0f), 4.0f,
               fw::SpriteEffects::None, 1.0f);
}

}  // namespace game
