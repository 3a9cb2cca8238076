// One boss's orb missile: it homes on the player from its first update for 300 updates, speeding up
// to 6, hurts him on contact (2, even while his health is gone) and bursts there, at closed gates and
// on walls, with the burst cue; it leaves a trail of three faint copies.
#pragma once

#include <array>

#include "combat/MissileShot.h"

namespace game {

class HomingOrbMissile : public MissileShot {
public:
    // Its sheet (the orb and its fading trail, at random and growing sizes), and its light in the
    // glow layer.
    static constexpr SpriteSheet OrbSheet{.FrameWidth = 47, .FrameHeight = 47, .Origin = {23.0f, 23.0f}};
    static constexpr SpriteSheet GlowSheet{.WholeTexture = true, .Origin = {23.0f, 23.0f}};
    static constexpr float SpeedCap = 6.0f;
    static constexpr float TurnStep = 0.01f;
    static constexpr float TurnFloor = 0.8f;
    static constexpr int FrameMs = 50;
    static constexpr int Frames = 9;
    static constexpr int TouchDamage = 2;
    static constexpr int TrailEvery = 3;  // a point is recorded every fourth update

    HomingOrbMissile(fw::Vector2 position, fw::Vector2 velocity, bool facingLeft);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The burst; the cell is not read.
    void OnHitWall(int column, int row) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    std::array<fw::Vector2, 3> Trail{};  // recorded points, all (0, 0) at first
    int TrailSlot = 0;
    int TrailCounter = 0;
};

}  // namespace game
