#include "combat/BlastEffect.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

BlastEffect::BlastEffect(fw::Vector2 position, int row) : Row(row) {
    Position = position;
    const int whole = GameState::SharedRandom.Next(70, 90);
    Depth = static_cast<float>(whole) + static_cast<float>(GameState::SharedRandom.Next(0, 1000)) / 1000.0f;
}

void BlastEffect::Update(const fw::GameTime& gameTime) {
    Tick(gameTime, TickMs);
    if (Frame > LastFrame) Active = false;
}

void BlastEffect::Draw(fw::SpriteBatch& batch) {
    static const std::string sheet = asset::AssetEffectSheet;
    batch.Draw(fx::RegistryTexture(sheet), Position, fw::Rectangle(Frame * 64, Row * 64, 64, 64), fw::Color::White(),
               0.0f, fw::Vector2(32.0f, 32.0f), 4.0f, fw::SpriteEffects::None, Depth);
}

}  // namespace game
