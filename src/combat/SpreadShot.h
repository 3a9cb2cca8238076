// The spread gun's shot: straight flight on the stock update, stopped (with its own cue) by the
// objects that shield against it. It hurts foes (5) and never the player; it is drawn with two
// fading copies behind it.
#pragma once

#include "combat/PlayerWeaponShot.h"

namespace game {

class SpreadShot : public PlayerWeaponShot {
public:
    static constexpr SpriteSheet ShotSheet{.FrameWidth = 6, .FrameHeight = 10, .Origin = {3.0f, 5.0f}};
    static constexpr int DefaultDamage = 5;
    static constexpr float QuarterTurn = fw::PiOver2;
    static constexpr int ShieldWidth = 120;  // the shielding object's box from its position
    static constexpr int ShieldHeight = 192;

    SpreadShot(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Ends with flecks and a flash at the shot; no cue.
    void OnHitWall(int column, int row) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    float Rotation = 0.0f;
    fw::SpriteEffects Effects = fw::SpriteEffects::None;
};

}  // namespace game
