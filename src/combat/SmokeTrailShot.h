// A three-frame shot that leaves one rising smoke fleck behind it every update.
#pragma once

#include "combat/Projectile.h"

namespace game {

class SmokeTrailShot : public Projectile {
public:
    static constexpr int FrameMs = 70;
    static constexpr int LastFrame = 2;
    static constexpr SpriteSheet ShotSheet{.FrameWidth = 32,
                                           .FrameHeight = 16,
                                           .Origin = {16.0f, 8.0f},
                                           .Animation = {.FrameMs = FrameMs, .Last = LastFrame}};
    static constexpr fw::Color SmokeTint = fw::Color::FromInts(230, 220, 60);
    static constexpr int SmokeRate = 8;
    static constexpr int SmokeShotDamage = 10;

    SmokeTrailShot(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The quiet impact: flecks and a flash at the shot, no cue.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
