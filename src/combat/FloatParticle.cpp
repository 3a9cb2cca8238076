/*
 * Moves a particle in a straight line on one fixed frame, and uses the Fade value to end it once
 * it is off the screen.
 */
#include "combat/FloatParticle.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

FloatParticle::FloatParticle(fw::Vector2 position, fw::Vector2 velocity, float alpha, float depth, int rate)
    : Particle(position, velocity, 0, 0, alpha, fw::Color::White(), 1, "", depth, rate) {
    Frame = GameState::SharedRandom.Next(11);
}

void FloatParticle::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    // A position of exactly 0, 1280 or 720 still counts as inside. It is the sprite's middle that
    // is tested, not its edge.
    if (Position.X < 0.0f || Position.Y < 0.0f || Position.X > 1280.0f || Position.Y > 720.0f) Fade = 0.0f;
}

void FloatParticle::Draw(fw::SpriteBatch& batch) {
    static const std::string Sheet = asset::AssetFloatSheet;
    DrawFrame(batch, fx::RegistryTexture(Sheet), FloatSheet, Position, Frame, {.Depth = Depth});
}

}  // namespace game
