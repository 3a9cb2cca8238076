// The rail cannon's straight shot: it culls and tests the player itself (always 2 damage) and ends
// quietly on walls; turned and mirrored by its motion.
#pragma once

#include "combat/Projectile.h"

namespace game {

class RailShot : public Projectile {
public:
    static constexpr SpriteSheet ShotSheet{
        .FrameWidth = 23, .FrameHeight = 18, .Origin = {12.0f, 9.0f}, .Animation = {.FrameMs = 55.0f, .Last = 3}};
    static constexpr int ShotDamage = 2;

    RailShot(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The quiet impact: flecks and a flash at the shot, no cue.
    void OnHitWall(int column, int row) override;

    float Rotation = 0.0f;  // 0 or the quarter turn, from the motion after each update
    fw::SpriteEffects Flip = fw::SpriteEffects::None;
};

}  // namespace game
