// A 3 x 3 speck in screen units that falls one unit per frame, starts to jitter sideways after two
// seconds and ends when it leaves the screen (x 0 to 1280, y -100 to 720) or has faded.
#pragma once

#include "combat/Particle.h"
#include "shared/SpriteSheet.h"

namespace game {

class ScreenParticle : public Particle {
public:
    static constexpr SpriteSheet SpeckSheet{.FrameWidth = 3, .FrameHeight = 3, .Origin = {2.0f, 2.0f}};
    static constexpr int JitterAfterMs = 2000;

    // Starts on a random frame of its strip (0 to 14).
    ScreenParticle(fw::Vector2 position, fw::Vector2 velocity, float alpha, float depth, int rate);

    void Draw(fw::SpriteBatch& batch) override;
    // Ignores its velocity; fades by 2 per frame.
    void Update(const fw::GameTime& gameTime) override;

    int Age = 0;  // ms since construction
};

}  // namespace game
