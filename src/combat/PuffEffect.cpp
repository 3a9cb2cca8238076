/*
 * Runs a smoke puff from its spawn to its end: the constructor rolls a draw depth, Update fades
 * and enlarges the puff, and Draw applies both to one row of the effect sheet.
 */
#include "combat/PuffEffect.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

PuffEffect::PuffEffect(fw::Vector2 position, int row) : Row(row) {
    Position = position;
    const int whole = GameState::SharedRandom.Next(70, 90);
    Depth = static_cast<float>(whole) + static_cast<float>(GameState::SharedRandom.Next(0, 1000)) / 1000.0f;
}

void PuffEffect::Update(const fw::GameTime& gameTime) {
    // Its frames loop; it ends only at a return to the first frame, once it has faded out.
    const SheetAnimation loop{.FrameMs = static_cast<float>(TickMs), .Last = FrameCount - 1};
    if (Advance(Clock(), loop, static_cast<float>(fx::ElapsedMs(gameTime))).Ended && Alpha < 0.0f) Active = false;
    // Fixed steps for each update, whatever time has passed: after 50 updates Alpha is near 0 and
    // Scale has grown to 4.
    Alpha -= AlphaStep;
    Scale += ScaleStep;
}

void PuffEffect::Draw(fw::SpriteBatch& batch) {
    static const std::string Sheet = asset::AssetEffectSheet;
    DrawFrame(batch, fx::RegistryTexture(Sheet), fx::EffectCells.WithScale(Scale), Position, {Frame, Row},
              {.Colour = fw::Color::White() * Alpha, .Depth = Depth});
}

}  // namespace game
