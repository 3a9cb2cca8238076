// A boss's orb (see StraightOrb): it dies on the tiles it meets, and is drawn at a flickering size
// with two chance copies behind.
#pragma once

#include "combat/StraightOrb.h"

namespace game {

class BossOrb : public StraightOrb {
public:
    static constexpr int OrbFrameSize = 14;
    static constexpr int OrbFrames = 7;

    BossOrb(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;

protected:
    // The orb, then its two chance copies `near` and `far` velocities behind, each copy's scale a
    // random integer in its range: the twins differ only in these numbers.
    struct CopyLook {
        int Behind, ScaleLow, ScaleHigh;
    };
    void DrawOrb(fw::SpriteBatch& batch, const CopyLook& nearCopy, const CopyLook& farCopy);
};

}  // namespace game
