// The arcing shot's twin (see ArcingShot), fired by a large walker and a scripted boss: the same
// flight through a longer sheet; it hurts harder (3) and trails two smaller copies.
#pragma once

#include "combat/ArcingShot.h"

namespace game {

class HeavyArcingShot : public ArcingShot {
public:
    static constexpr int ShotDamage = 3;
    static constexpr int LastFrame = 5;

    HeavyArcingShot(fw::Vector2 position, fw::Vector2 velocity);

    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
};

}  // namespace game
