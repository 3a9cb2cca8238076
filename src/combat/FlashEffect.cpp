/*
 * Plays a strip of frames once at a fixed place and then ends itself.
 */
#include "combat/FlashEffect.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"

namespace game {

FlashEffect::FlashEffect(fw::Vector2 position) { Position = position; }

void FlashEffect::Update(const fw::GameTime& gameTime) {
    Tick(gameTime, TickMs);
    // Frames 0 to 5 are shown; the step to 6 ends the effect.
    if (Frame > LastFrame) Active = false;
}

void FlashEffect::Draw(fw::SpriteBatch& batch) {
    // Static, so the string is built only on the first draw.
    static const std::string Sheet = asset::AssetFlashSheet;
    const fw::Vector2 at(static_cast<float>(fw::Trunc(Position.X)), static_cast<float>(fw::Trunc(Position.Y)));
    DrawFrame(batch, fx::RegistryTexture(Sheet), FlashSheet, at, Frame, {.Depth = Depth});
}

}  // namespace game
