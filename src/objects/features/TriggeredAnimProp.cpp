/*
 * Runs two separate motions, the base's push in Bump and the top's frames in Frame; frame 0 means
 * rest, which Update leaves alone until Shake shows frame 1.
 */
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
    if (Frame == 0) Show(Clock(), 1);  // at rest, a shake starts its play
    // A whole push from 12 to 27 units; 12 takes about 60 updates to creep back.
    Bump = static_cast<float>(GameState::SharedRandom.Next(12, 28));
}

void TriggeredAnimProp::Update(const fw::GameTime& gameTime) {
    // The last step can end just below zero, which Draw's cut to int still turns into 0.
    if (Bump > 0.0f) Bump -= BumpDecay;
    if (Frame < 1) return;
    Advance(Clock(), TopSheet, FrameMs(gameTime));
}

void TriggeredAnimProp::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 base(Position.X - 4.0f, Position.Y - 16.0f + static_cast<float>(static_cast<int>(Bump)));
    DrawFrame(batch, Texture, BaseSheet, base, 0, {.Depth = Depth});
    DrawFrame(batch, Texture, TopSheet, Position - fw::Vector2(0.0f, 28.0f), Frame, {.Depth = Depth + 1.0f});
}

}  // namespace game
