// An oblong bolt with two ghost copies always behind it; closed shutters stop it.
#pragma once

#include "combat/Projectile.h"

namespace game {

class GhostTrailBolt : public Projectile {
public:
    static constexpr int BoltWidth = 22;
    static constexpr int BoltHeight = 14;
    static constexpr int BoltFrames = 4;
    static constexpr int BoltFramesPerSecond = 60;
    static constexpr int ShutterBoxHalf = 6;
    static constexpr float GhostDepthStep = 0.01f;
    static constexpr int BoltDamage = 2;

    GhostTrailBolt(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The quiet impact: flecks and a flash at the shot, no cue.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
