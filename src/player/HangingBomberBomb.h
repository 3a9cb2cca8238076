// One foe's bomb: it bounces like the others but explodes the moment it comes to rest, into a burst
// of stronger foe shots.
#pragma once

#include "player/ThrownObject.h"

namespace game {

class HangingBomberBomb : public ThrownObject {
public:
    static constexpr int BurstShotDamage = 10;
    static constexpr int FrameMs = 60;
    static constexpr int Frames = 6;
    static constexpr SpriteSheet BodySheet{.FrameWidth = 16, .FrameHeight = 16, .Origin = {8.0f, 8.0f}};

    HangingBomberBomb();

    void Update(const fw::GameTime& gameTime) override;
    // A red trail while it flies, and its body unturned.
    void Draw(fw::SpriteBatch& batch) override;
    void Detonate() override;
};

}  // namespace game
