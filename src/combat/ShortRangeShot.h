// An invisible short-range shot fired in bursts: it lives 160 ms of game time and keeps the
// stock wall reaction (flecks and a flash on the struck face, the wall cue).
#pragma once

#include "combat/Projectile.h"

namespace game {

class ShortRangeShot : public Projectile {
public:
    static constexpr int LifeMs = 160;

    ShortRangeShot(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;

    float LifeTimer = 0.0f;  // ms since it was fired
};

}  // namespace game
