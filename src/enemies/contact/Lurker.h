// A small lurker that never moves or dies: it flickers between two frames, swallows every shot
// without harm to itself and hurts whoever touches it.
#pragma once

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe145".
class Lurker : public Enemy {
public:
    // Two frames in a row.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 23, .FrameHeight = 14, .Origin = {12.0f, 7.0f}, .Animation = {.FrameMs = 100.0f, .Last = 1}};
    static constexpr int ContactDamage = 2;

    explicit Lurker(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The shot simply ends, as against a wall: no cue, no flash, no damage.
    void TakeHit(Projectile& shot) override;
    // Only the animation; no base update, so nothing ever tests its health.
    void Update(const fw::GameTime& gameTime) override;
};

}  // namespace game
