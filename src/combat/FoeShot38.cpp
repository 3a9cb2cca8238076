/*
 * Moves a glowing dot that fades out without testing the player or the tiles. Leaving the view
 * ends it early.
 */
#include "combat/FoeShot38.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "gameplay/EntityRenderer.h"
#include "shell/MainGame.h"

namespace game {

FoeShot38::FoeShot38(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    // A draw of 25 gives a depth of 68.75.
    Depth = 69.0f - static_cast<float>(MainGame::SharedRandom.Next(0, 100)) / 100.0f;
    Alpha = StartAlpha;
}

void FoeShot38::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    if (OutsideView()) Alive = false;
    Scale -= ScaleStep;
    if (Alpha > 0) Alpha -= AlphaStep;
    // Tested after the subtraction, so the shot ends in the same update that brings alpha to zero
    // or below.
    if (Alpha <= 0) Alive = false;
}

void FoeShot38::DrawGlow(fw::SpriteBatch& batch, const EntityRenderer& renderer) {
    batch.Draw(renderer.PelletGlow, Position, std::nullopt, fx::GlowWhite(Alpha), GlowRotation(),
               fw::Vector2(8.0f, 8.0f), 4.0f, fw::SpriteEffects::None, 1.0f);
}

}  // namespace game
