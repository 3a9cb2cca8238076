/*
 * Plays one sprite animation at a fixed point: Update steps through twenty frames of 50 ms, about
 * one second, and clears Alive when Advance reports the end, while drawing shows whatever frame
 * the clock has reached.
 */
#include "objects/features/OneShotEffect.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"

namespace game {

OneShotEffect::OneShotEffect(fw::Vector2 position) {
    Kind = kind::KindOneShotEffect;
    Texture = LoadSheet(asset::AssetOneShotEffect);
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(70.0, 1000, 1000.0);
}

void OneShotEffect::Update(const fw::GameTime& gameTime) {
    if (Advance(Clock(), BodySheet, FrameMs(gameTime)).Ended) Alive = false;
}

void OneShotEffect::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, Frame, {.Depth = Depth});
}

}  // namespace game
