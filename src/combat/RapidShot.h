// The rapid shot of the automatic gun, the scatter gun's pellets and the allied turret: straight
// flight on the stock update, which it runs again for its extra steps in its first update, so that a
// volley leaves staggered. It hurts foes (4) and never the player.
#pragma once

#include <cstdint>

#include "combat/PlayerWeaponShot.h"

namespace game {

class RapidShot : public PlayerWeaponShot {
public:
    static constexpr int DefaultDamage = 4;
    // Its sheet, drawn at half width.
    static constexpr SpriteSheet ShotSheet{
        .FrameWidth = 23, .FrameHeight = 18, .Origin = {12.0f, 9.0f}, .Scale = {2.0f, PixelScale}, .Animation = Frames};
    static constexpr float QuarterTurn = fw::PiOver2;

    RapidShot(fw::Vector2 position, fw::Vector2 velocity, uint8_t extraSteps);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Ends with flecks and a flash at the shot; no cue.
    void OnHitWall(int column, int row) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    uint8_t ExtraSteps = 0;  // stock updates more in the first update
    float Rotation = 0.0f;
    fw::SpriteEffects Effects = fw::SpriteEffects::None;
};

}  // namespace game
