// The beam gun's beam: it travels 100 a frame along one axis, stretching from 300 to 600 long over its
// first four updates, passes through walls and objects, and hurts every foe in view that its box
// overlaps on every frame of overlap (5 each). Only flying 600 beyond the view ends it.
#pragma once

#include "combat/Projectile.h"

namespace game {

class BeamGunBeam : public Projectile {
public:
    // The beam and its light: strips stretched along the beam to its length, turned with it.
    static constexpr SpriteSheet BeamSheet{.WholeTexture = true, .Origin = {0.0f, 5.0f}};
    static constexpr SpriteSheet BeamGlowSheet{.WholeTexture = true, .Origin = {0.0f, 8.0f}};
    static constexpr int DefaultDamage = 5;
    static constexpr int StartLength = 200;
    static constexpr int FullLength = 600;
    static constexpr int LengthStep = 100;
    static constexpr float Speed = 100.0f;
    static constexpr int ViewMargin = 600;
    // The four directions, by the beam's angle: down, up, right, left.
    static constexpr float AngleDown = 0.0f;
    static constexpr float AngleUp = fw::Pi;
    static constexpr float AngleRight = -fw::PiOver2;
    static constexpr float AngleLeft = fw::PiOver2;

    BeamGunBeam(fw::Vector2 position, float angle);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Nothing ends the beam.
    void OnHitWall(int column, int row) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    bool PassesArmour() const override { return true; }

    // The foes' test box: from the beam's tail to 128 ahead of its head moving down or right, from
    // its head to its length and 64 behind moving up or left.
    fw::Rectangle HitBox() const;

    float Angle = 0.0f;
    int Length = StartLength;
};

}  // namespace game
