// The charge gun's small shot: it flies straight at 20, squashing to its flight shape over its first
// two updates, nudges the shootable characters it passes, stops at closed shutters, and otherwise
// runs the stock update. It hurts foes (4) and never the player.
#pragma once

#include "combat/PlayerWeaponShot.h"
#include "shared/SpriteSheet.h"

namespace game {

class ChargeShot : public PlayerWeaponShot {
public:
    static constexpr int DefaultDamage = 4;
    // Its sheet, stretched by a random amount each draw.
    static constexpr SpriteSheet ShotSheet{
        .FrameWidth = 20, .FrameHeight = 10, .Origin = {10.0f, 5.0f}, .Animation = Frames};

    ChargeShot(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Ends with flecks and a flash, only where both coordinates are above 0; no cue.
    void OnHitWall(int column, int row) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    int WidthScale = 6;
    int HeightScale = 6;
    float Rotation = 0.0f;
    fw::SpriteEffects Effects = fw::SpriteEffects::None;
};

}  // namespace game
