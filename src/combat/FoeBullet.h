// The common foe bullet: a small animated orb that flies straight, hurts the player on contact and
// dies quietly on walls, drawn at a flickering size with a short (or, with the trail flag, a long)
// ghost trail. Foes and bosses fire it, bursts release it in rings.
#pragma once

#include "combat/Projectile.h"

namespace game {

class FoeBullet : public Projectile {
public:
    static constexpr float GhostDepthStep = 0.1f;
    static constexpr int GhostChance = 3;  // a ghost shows when Next(0, 10) is above this
    static constexpr float LongTrailShade = 0.6f;
    static constexpr int DefaultDamage = 7;
    static constexpr int SheetFrameSize = 14;
    static constexpr int SheetFrames = 6;
    static constexpr int FramesPerSecond = 60;

    // Depth 79.01 to 89.00 from the shared generator.
    FoeBullet(fw::Vector2 position, fw::Vector2 velocity);

    // Move, animate, the view cull and the player, then the tiles.
    void Update(const fw::GameTime& gameTime) override;
    // The orb at a random scale; with the trail flag five ghosts behind it, else two by chance.
    void Draw(fw::SpriteBatch& batch) override;
    // The quiet impact: flecks and a flash at the shot, no cue.
    void OnHitWall(int column, int row) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    bool Trail = false;  // a creator may set it: the long ghost trail
};

}  // namespace game
