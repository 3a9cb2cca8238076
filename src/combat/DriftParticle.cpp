/*
 * Moves a small sprite by its velocity once per update, whatever time has passed, and draws it in
 * white at an alpha that Fade sets and Update lowers.
 */
#include "combat/DriftParticle.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"

namespace game {

DriftParticle::DriftParticle(fw::Vector2 position, fw::Vector2 velocity, float alpha, float depth, int rate)
    : Particle(position, velocity, 0, 0, alpha, fw::Color::White(), 1, "", depth, rate) {}

void DriftParticle::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    Fade -= static_cast<float>(Rate);
    // With a rate of 5, a Fade of 3 ends at 0, not -2.
    if (Fade < 0.0f) Fade = 0.0f;
}

void DriftParticle::Draw(fw::SpriteBatch& batch) {
    static const std::string Sprite = asset::AssetDriftSprite;
    DrawFrame(batch, fx::RegistryTexture(Sprite), DriftSheet, Position, 0,
              {.Colour = fx::AlphaColour(fw::Color::White(), Fade), .Rotation = Rotation, .Depth = Depth});
}

}  // namespace game
