// A wave shot: it travels sideways 5 units an update along a cosine wave of amplitude 80 about the
// height it was fired at, trailing four faded copies at its recent positions. Its velocity stays
// zero: each update works its position out again from its offset along the wave.
#pragma once

#include "combat/Projectile.h"

namespace game {

class WaveShot : public Projectile {
public:
    // Its sheet, drawn at a random size, its trailing copies too.
    static constexpr SpriteSheet WaveSheet{
        .FrameWidth = 14, .FrameHeight = 14, .Origin = {7.0f, 7.0f}, .Animation = {.FrameMs = 55.0f, .Last = 5}};
    static constexpr int WaveDamage = 2;
    static constexpr float CentreBehind = 140.0f;  // the wave's centre lies this far behind the muzzle
    static constexpr float Amplitude = 80.0f;
    static constexpr float Step = 5.0f;
    static constexpr int TrailPoints = 4;
    static constexpr int DirectionRight = 2;
    static constexpr int DirectionLeft = 4;

    // direction: 2 right, 4 left; any other value leaves it hanging where it is.
    WaveShot(fw::Vector2 position, int direction);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    // The quiet impact: flecks and a flash at the shot, no cue.
    void OnHitWall(int column, int row) override;

    int Direction = 0;
    fw::Vector2 Centre;
    fw::Vector2 Trail[TrailPoints];  // recent positions, newest first
    int TrailRecorded = 0;           // how many of them hold a recorded position
    int TrailStep = 0;               // a position is recorded every second update

protected:
    // The wave's height at offset u from the centre.
    virtual float Wave(float u) const;
};

}  // namespace game
