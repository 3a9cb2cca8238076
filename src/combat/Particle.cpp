#include "combat/Particle.h"

namespace game {

Particle::Particle(fw::Vector2 position, fw::Vector2 velocity, int frameWidth, int frameHeight, float alpha,
                   fw::Color tint, int scale, const std::string& kind, float depth, int rate)
    : Kind(kind),
      Position(position),
      Velocity(velocity),
      FrameWidth(frameWidth),
      FrameHeight(frameHeight),
      Fade(alpha),
      Tint(tint),
      Scale(static_cast<float>(scale)),
      Rate(rate),
      Depth(depth) {}

void Particle::Draw(fw::SpriteBatch&) {}

void Particle::Update(const fw::GameTime&) {}

}  // namespace game
