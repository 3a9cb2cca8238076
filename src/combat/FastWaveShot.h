// A faster, harder wave shot: 7 units an update along a cosine wave of amplitude 80, its sense
// chosen by its creator, with two faded copies that show by chance.
#pragma once

#include "combat/Projectile.h"

namespace game {

class FastWaveShot : public Projectile {
public:
    static constexpr SpriteSheet WaveSheet{
        .FrameWidth = 14, .FrameHeight = 14, .Origin = {7.0f, 7.0f}, .Animation = {.FrameMs = 55.0f, .Last = 1}};
    static constexpr int WaveDamage = 10;
    static constexpr float CentreBehind = 130.0f;
    static constexpr float Amplitude = 80.0f;
    static constexpr float Step = 7.0f;
    static constexpr int TrailPoints = 2;

    // direction: 2 right, 4 left; mirrored takes the wave turned upside down.
    FastWaveShot(fw::Vector2 position, int direction, bool mirrored);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The quiet impact: flecks and a flash at the shot, no cue.
    void OnHitWall(int column, int row) override;

    int Direction = 0;
    fw::Vector2 Centre;
    fw::Vector2 Trail[TrailPoints];  // recent positions, newest first
    int TrailRecorded = 0;
    int TrailStep = 0;
    bool Mirrored = false;
};

}  // namespace game
