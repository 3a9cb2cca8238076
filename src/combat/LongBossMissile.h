// One boss's long missile: it turns toward the player after 20 updates for 300 updates, speeding up to 10; it blows up like the gate boss's missile, without the cue.
#pragma once

#include "combat/MissileShot.h"

namespace game {

class LongBossMissile : public MissileShot {
public:
    static constexpr float SpeedCap = 10.0f;
    static constexpr float TurnStep = 0.02f;
    static constexpr float TurnFloor = 0.8f;
    static constexpr int FrameMs = 55;
    static constexpr int Frames = 4;

    LongBossMissile(fw::Vector2 position, fw::Vector2 velocity, float heading);

    // Homing, ramp, turn decay, motion, smoke, view cull, animation, the player, closed shutters,
    // then the tiles (closed gates among them).
    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The blast; the cell is not read.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
