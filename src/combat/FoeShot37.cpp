/*
 * Moves a fading sprite that tests neither the player nor the tiles. It ends on leaving the view
 * or when its alpha runs out, and Draw turns that alpha into a white tint.
 */
#include "combat/FoeShot37.h"

#include "combat/FoeShotSteps.h"
#include "fw/SpriteBatch.h"
#include "shell/AssetNames.h"

namespace game {

FoeShot37::FoeShot37(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Depth = foeshot::DepthBelow(69.0, 100);
    Alpha = StartAlpha;
}

void FoeShot37::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    if (OutsideView()) Alive = false;
    if (Alpha > 0) Alpha -= AlphaStep;
    if (Alpha <= 0) Alive = false;
}

void FoeShot37::Draw(fw::SpriteBatch& batch) {
    // Alpha 51 of 255 gives a shade of 0.2.
    const float shade = static_cast<float>(static_cast<double>(Alpha) / 255.0);
    batch.Draw(foeshot::Sheet(asset::AssetFadeSpark), foeshot::Snapped(Position), std::nullopt,
               foeshot::WhiteTimes(shade), 0.0f, fw::Vector2(5.0f, 5.0f), DotScale, fw::SpriteEffects::None, Depth);
}

}  // namespace game
