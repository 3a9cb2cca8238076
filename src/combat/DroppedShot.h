// The shower shot that a drop effect releases in a ring and the rideable vehicle fires: straight
// flight on the stock update, hurting foes (12); a shatter block that stops it shatters. A fresh one
// from a drop effect shrinks steadily from size 12 before it flickers like the others.
#pragma once

#include "combat/Projectile.h"

namespace game {

class DroppedShot : public Projectile {
public:
    static constexpr int DefaultDamage = 12;
    static constexpr int StartSize = 12;
    static constexpr int SmallestSize = 3;
    // Four frames in a loop; each step also shrinks a fresh shot toward its smallest size.
    static constexpr SpriteSheet ShotSheet{
        .FrameWidth = 14, .FrameHeight = 14, .Origin = {7.0f, 7.0f}, .Animation = {.FrameMs = 55.0f, .Last = 3}};

    DroppedShot(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Flecks and a flash (where both coordinates are above 0) and the explosion cue.
    void OnHitWall(int column, int row) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    bool ShattersBlocks() const override { return true; }
    bool BossesTakeFixedDamage() const override { return true; }

    bool Fresh = false;  // set by a drop effect: drawn at its shrinking size
    int Size = StartSize;
};

}  // namespace game
