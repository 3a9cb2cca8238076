/*
 * Moves a dot in a straight line while its alpha and scale run down, and draws it with two ghosts
 * placed back along its velocity. Alpha doubles as the life counter: Update clears Alive when it
 * reaches zero, and both draw methods take their brightness from it.
 */
#include "combat/RingSpark.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

RingSpark::RingSpark(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Depth = 69.0f - static_cast<float>(GameState::SharedRandom.Next(0, 100)) / 100.0f;
    Alpha = StartAlpha;
}

void RingSpark::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    if (OutsideView()) Alive = false;
    // Alpha runs out after 25 updates, so the last living scale is 7 - 24 * 0.2 = 2.2, which keeps
    // the smallest ghost, two sizes down, above zero.
    Scale -= ScaleStep;
    if (Alpha > 0) Alpha -= AlphaStep;
    if (Alpha <= 0) Alive = false;
}

void RingSpark::Draw(fw::SpriteBatch& batch) {
    const auto sheet = foeshot::Sheet(asset::AssetRingSpark);
    const fw::Vector2 at = foeshot::Snapped(Position);
    const double life = static_cast<double>(Alpha) / 255.0;
    // The dot, then ghosts 3 and 6 velocities behind at a third and a sixth of its light.
    for (int ghost = 0; ghost < 3; ++ghost) {
        const float shade = static_cast<float>(ghost == 0 ? life : life / (3.0 * ghost));
        DrawFrame(batch, sheet, SparkSheet.WithScale(Scale - static_cast<float>(ghost)),
                  at - Velocity * static_cast<float>(3 * ghost), 0,
                  {.Colour = foeshot::WhiteTimes(shade), .Depth = Depth});
    }
}

void RingSpark::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawPelletGlow(batch, renderer, Alpha);
}

}  // namespace game
