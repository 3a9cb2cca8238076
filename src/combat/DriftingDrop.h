// A dropped shot that drifts toward the player as it falls: its sideways speed eases toward 1 and
// its fall grows up to 10. It tests the player itself (always 2 damage) and ends quietly on walls.
#pragma once

#include "combat/Projectile.h"

namespace game {

class DriftingDrop : public Projectile {
public:
    static constexpr SpriteSheet DripSheet{
        .FrameWidth = 6, .FrameHeight = 6, .Origin = {3.0f, 3.0f}, .Scale = {6.0f, 6.0f}};
    static constexpr int ShotDamage = 2;

    DriftingDrop(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    // The drop and two fading copies behind it.
    void Draw(fw::SpriteBatch& batch) override;
    // The quiet impact: flecks and a flash at the shot, no cue.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
