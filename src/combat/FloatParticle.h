// A 5 x 5 sprite in screen units that crosses the view and lives until it leaves the 1280 x 720
// rectangle; it never fades.
#pragma once

#include "combat/Particle.h"
#include "shared/SpriteSheet.h"

namespace game {

class FloatParticle : public Particle {
public:
    static constexpr SpriteSheet FloatSheet{.FrameWidth = 5, .FrameHeight = 5, .Origin = {2.0f, 2.0f}};
    // Starts on a random frame of its strip (0 to 10).
    FloatParticle(fw::Vector2 position, fw::Vector2 velocity, float alpha, float depth, int rate);

    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
};

}  // namespace game
