// A boss's orb: it flies straight, animates, hurts the player through the common test, dies on
// walls with flecks and a flash, and is drawn at a flickering size with two chance copies behind.
#pragma once

#include "combat/Projectile.h"

namespace game {

class BossOrb : public Projectile {
public:
    static constexpr int OrbDamage = 4;
    static constexpr int OrbFrameSize = 14;
    static constexpr int OrbFrames = 7;
    static constexpr int OrbFrameMs = 60;

    BossOrb(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Flecks from a top face and a flash at the orb; no cue.
    void OnHitWall(int column, int row) override;

protected:
    // The orb, then its two chance copies `near` and `far` velocities behind, each copy's scale a
    // random integer in its range: the twins differ only in these numbers.
    struct CopyLook {
        int Behind, ScaleLow, ScaleHigh;
    };
    void DrawOrb(fw::SpriteBatch& batch, const CopyLook& nearCopy, const CopyLook& farCopy);
    // The stock orbs' flight before their tile reaction: move, animate, the view cull and the player.
    void Fly(const fw::GameTime& gameTime);
};

}  // namespace game
