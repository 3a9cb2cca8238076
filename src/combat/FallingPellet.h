// A falling pellet: lobbed up, it slows, turns and falls faster up to a limit.
#pragma once

#include "combat/Projectile.h"

namespace game {

class FallingPellet : public Projectile {
public:
    static constexpr float FallLimit = 9.0f;  // the fall stops growing at the first speed at or past this
    static constexpr float Gravity = 0.3f;
    static constexpr SpriteSheet PelletSheet{.FrameWidth = 14, .FrameHeight = 14, .Origin = {7.0f, 7.0f}};
    static constexpr int PelletDamage = 5;

    FallingPellet(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The quiet impact: flecks and a flash at the shot, no cue.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
