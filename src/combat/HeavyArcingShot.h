// The arcing shot's twin (see ArcingShot), fired by a large walker and a scripted boss: the same
// flight through a longer sheet; it hurts harder (3) and trails two smaller copies.
#pragma once

#include "combat/ArcingShot.h"
#include "shared/SpriteSheet.h"

namespace game {

class HeavyArcingShot : public ArcingShot {
public:
    // Its small sheet: a row of frames per copy, the shot and its two trailing copies.
    static constexpr SpriteSheet SmallArcSheet{.FrameWidth = 7, .FrameHeight = 7, .Origin = {3.5f, 3.5f}};
    static constexpr int ShotDamage = 3;
    static constexpr int LastFrame = 5;

    HeavyArcingShot(fw::Vector2 position, fw::Vector2 velocity);

    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
};

}  // namespace game
