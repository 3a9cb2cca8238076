// A dart that runs its own view cull and its own test against the player (always 2 damage),
// turned and mirrored by its motion.
#pragma once

#include "combat/Projectile.h"

namespace game {

class Dart : public Projectile {
public:
    static constexpr int PlayerInset = 6;
    static constexpr int PlayerWidth = 52;
    static constexpr int DartBox = 5;
    static constexpr float KnockX = 10.0f;
    static constexpr float KnockY = -5.0f;
    static constexpr SpriteSheet ShotSheet{.FrameWidth = 10, .FrameHeight = 6, .Origin = {5.0f, 3.0f}};
    static constexpr int DartDamage = 2;

    Dart(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    // The quiet impact: flecks and a flash at the shot, no cue.
    void OnHitWall(int column, int row) override;

    float Rotation = 0.0f;  // 0 or the quarter turn, worked out from the motion after each update
    fw::SpriteEffects Flip = fw::SpriteEffects::None;
};

}  // namespace game
