/*
 * Lets a speck sink down the screen and draws it at whole coordinates from a frame picked once at
 * construction. Update works on Position, Age and Fade, and Fade serves both as the opacity in
 * Draw and as the sign that the speck is finished.
 */
#include "combat/ScreenParticle.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

ScreenParticle::ScreenParticle(fw::Vector2 position, fw::Vector2 velocity, float alpha, float depth, int rate)
    : Particle(position, velocity, 0, 0, alpha, fw::Color::White(), 1, "", depth, rate) {
    Frame = GameState::SharedRandom.Next(15);
}

void ScreenParticle::Update(const fw::GameTime& gameTime) {
    Position.Y += 1.0f;
    Age += fx::ElapsedMs(gameTime);
    // The upper bound is exclusive, so each step is -1, 0 or 1.
    if (Age > JitterAfterMs) Position.X += static_cast<float>(GameState::SharedRandom.Next(-1, 2));
    if (Position.X < 0.0f || Position.Y < -100.0f || Position.X > 1280.0f || Position.Y > 720.0f) Fade = 0.0f;
    Fade -= 2.0f;
}

void ScreenParticle::Draw(fw::SpriteBatch& batch) {
    static const std::string Sheet = asset::AssetSpeckSheet;
    const fw::Vector2 at(static_cast<float>(fw::Trunc(Position.X)), static_cast<float>(fw::Trunc(Position.Y)));
    DrawFrame(batch, fx::RegistryTexture(Sheet), SpeckSheet, at, Frame,
              {.Colour = fx::AlphaColour(fw::Color::White(), Fade), .Rotation = Rotation, .Depth = Depth});
}

}  // namespace game
