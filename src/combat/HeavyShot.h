// The heavy shot of the heavy gun and of the charge gun's full charge: it flies straight at 20,
// narrowing from a tall flash to its flight shape over eight updates, stops at closed shutters and
// otherwise runs the stock update. It hurts foes (20) and wears a hit-counting block down at once.
#pragma once

#include "combat/PlayerWeaponShot.h"
#include "shared/SpriteSheet.h"

namespace game {

class HeavyShot : public PlayerWeaponShot {
public:
    static constexpr int DefaultDamage = 20;
    // Its sheet, stretched by a random amount each draw.
    static constexpr SpriteSheet ShotSheet{
        .FrameWidth = 48, .FrameHeight = 10, .Origin = {24.0f, 5.0f}, .Animation = Frames};

    HeavyShot(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    // Draws at a size drawn anew each time around its base scales.
    void Draw(fw::SpriteBatch& batch) override;
    // Ends with flecks and a flash at the shot; no cue.
    void OnHitWall(int column, int row) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    bool BreaksBlocksAtOnce() const override { return true; }
    bool StrikesHeavy() const override { return true; }

    int BaseWidthScale = 4;
    int BaseHeightScale = 12;
    int StretchX = 0;  // the scales of the last draw, which the glow layer reads
    int StretchY = 0;
};

}  // namespace game
