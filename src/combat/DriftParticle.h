// A 5 x 5 fragment that drifts in a straight line and fades: what a splitting object throws off.
#pragma once

#include "combat/Particle.h"
#include "shared/SpriteSheet.h"

namespace game {

class DriftParticle : public Particle {
public:
    static constexpr SpriteSheet DriftSheet{.FrameWidth = 5, .FrameHeight = 5, .Origin = {2.0f, 2.0f}};
    DriftParticle(fw::Vector2 position, fw::Vector2 velocity, float alpha, float depth, int rate);

    void Draw(fw::SpriteBatch& batch) override;
    // Straight on, fading by its rate; no upward drift.
    void Update(const fw::GameTime& gameTime) override;
};

}  // namespace game
