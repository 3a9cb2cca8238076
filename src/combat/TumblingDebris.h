// A fragment of something broken that flies, spins, lands and fades. Its owner is MainGame::Debris.
#pragma once

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class TumblingDebris {
public:
    TumblingDebris() = default;
    TumblingDebris(fw::Vector2 position, fw::Vector2 velocity, int width, int height, float spin, float depth,
                   int kind);

    virtual ~TumblingDebris() = default;

    // Flight, landing and the sprite come with the debris itself.
    virtual void Update(const fw::GameTime& gameTime);
    virtual void Draw(fw::SpriteBatch& batch);

    fw::Vector2 Position;  // centre, world units
    fw::Vector2 Velocity;
    int Width = 0;
    int Height = 0;
    float Angle = 0.0f;  // degrees
    float Spin = 0.0f;   // degrees per frame
    float Depth = 0.0f;
    int Kind = 0;  // picks the sprite and the landing rules
    bool Settled = false;
    int Life = 340;  // removed once below 90
    int NoCollisionFrames = 0;
    int TrailFrames = 0;
};

}  // namespace game
