// The arcing shot of a leaping boss: it falls in an arc, tests the player itself (2 damage) and
// breaks into tumbling pieces on a wall or on him.
#pragma once

#include "combat/Projectile.h"

namespace game {

class ArcingShot : public Projectile {
public:
    static constexpr int ShotDamage = 2;
    static constexpr float Gravity = 0.2f;  // added to its fall each frame while it falls slower than the limit
    static constexpr float FallLimit = 8.0f;

    ArcingShot(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Breaks into twenty tumbling pieces with the break cue.
    void OnHitWall(int column, int row) override;

    static constexpr SpriteSheet ArcSheet{.FrameWidth = 12, .FrameHeight = 12, .Origin = {3.5f, 3.5f}};

protected:
    // A shot of the same flight with its own last animation frame and its own damage to the player.
    ArcingShot(fw::Vector2 position, fw::Vector2 velocity, int lastFrame, int damage);

private:
    int lastFrame_;
    int damage_;
};

}  // namespace game
