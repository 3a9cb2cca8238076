// The gate boss's homing missile: after 10 updates it turns toward the player for 300 updates, speeding up to 18; it blows up on the player, closed shutters and gates and walls, with a blast of 3 and the explosion cue.
#pragma once

#include "combat/MissileShot.h"

namespace game {

class GateBossMissile : public MissileShot {
public:
    static constexpr float SpeedCap = 18.0f;
    static constexpr float TurnStep = 0.02f;
    static constexpr float TurnFloor = 0.5f;
    static constexpr int FrameMs = 55;
    static constexpr int Frames = 2;

    GateBossMissile(fw::Vector2 position, fw::Vector2 velocity, float heading);

    // Homing, ramp, turn decay, motion, smoke, view cull, animation, the player, closed shutters,
    // then the tiles (closed gates among them).
    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The blast; the cell is not read.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
