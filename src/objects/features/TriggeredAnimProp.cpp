#include "objects/features/TriggeredAnimProp.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

TriggeredAnimProp::TriggeredAnimProp(fw::Vector2 position) {
    Kind = kind::KindTriggeredAnimProp;
    Texture = LoadSheet(asset::AssetShakenProp);
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = 82.85f;
}

void TriggeredAnimProp::Shake() {
    if (Frame == 0) Frame = 1;
    Bump = static_cast<float>(GameState::SharedRandom.Next(12, 28));
}

void TriggeredAnimProp::Update(const fw::GameTime& gameTime) {
    if (Bump > 0.0f) Bump -= BumpDecay;
    if (Frame < 1) return;
    FrameTimer += static_cast<float>(FrameMs(gameTime));
    if (FrameTimer <= static_cast<float>(StepMs)) return;
    FrameTimer = 0.0f;
    if (++Frame > LastFrame) Frame = 0;
}

void TriggeredAnimProp::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 base(Position.X - 4.0f, Position.Y - 16.0f + static_cast<float>(static_cast<int>(Bump)));
    batch.Draw(Texture, base, fw::Rectangle(0, 0, 48, 23), fw::Color::White(), 0.0f, fw::Vector2(0.0f, 0.0f), 4.0f,
               fw::SpriteEffects::None, Depth);
    batch.Draw(Texture, Position - fw::Vector2(0.0f, 28.0f), fw::Rectangle(48 + Frame * 46, 0, 46, 23),
               fw::Color::White(), 0.0f, fw::Vector2(0.0f, 0.0f), 4.0f, fw::SpriteEffects::None, Depth + 1.0f);
}

}  // namespace game
