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
    if (Fade < 0.0f) Fade = 0.0f;
}

void DriftParticle::Draw(fw::SpriteBatch& batch) {
    static const std::string sprite = asset::AssetDriftSprite;
    batch.Draw(fx::RegistryTexture(sprite), Position, fw::Rectangle(0, 0, 5, 5),
               fx::AlphaColour(fw::Color::White(), Fade), Rotation, fw::Vector2(2.0f, 2.0f), 4.0f,
               fw::SpriteEffects::None, Depth);
}

}  // namespace game
