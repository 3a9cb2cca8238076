// A small green emitter: a thin bar turned to its facing that puffs green flecks that way ten times,
// 200 ms apart, while it fades out over 167 updates. Held by GameState::SmokeSources; the gameplay
// frame removes it once its life is below 1.
#pragma once

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class SmokeSource {
public:
    static constexpr int StartLife = 500;
    static constexpr int LifeStep = 3;  // per update
    static constexpr int PuffMs = 200;
    static constexpr int PuffLimit = 10;

    SmokeSource() = default;
    // Facing in radians, clockwise on the screen: 0 up, pi/2 right, pi down, -pi/2 left. Only those
    // four release flecks. Depth 90.00 to 90.99 from the shared generator.
    SmokeSource(fw::Vector2 position, float facing);
    virtual ~SmokeSource() = default;
    SmokeSource(const SmokeSource&) = delete;
    SmokeSource& operator=(const SmokeSource&) = delete;

    virtual void Update(const fw::GameTime& gameTime);
    // The bar from the blank texture, brighter and paler while young.
    virtual void Draw(fw::SpriteBatch& batch);

    fw::Vector2 Position;  // centre of the emitter
    float Depth = 0.0f;
    int PuffCount = 0;
    float PuffTimer = 0.0f;  // ms
    int Life = StartLife;
    float Angle = 0.0f;  // its facing, also the bar's rotation

private:
    void Puff();
};

}  // namespace game
