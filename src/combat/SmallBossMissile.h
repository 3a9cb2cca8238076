// One boss's small missile: it starts heading right at any launch point, turns toward the player after 30 updates for 300 updates, speeding up to 18; it blows up like the gate boss's missile, without the cue.
#pragma once

#include "combat/MissileShot.h"

namespace game {

class SmallBossMissile : public MissileShot {
public:
    static constexpr int DefaultDamage = 6;
    static constexpr float SpeedCap = 18.0f;
    static constexpr float TurnStep = 0.02f;
    static constexpr float TurnFloor = 0.5f;
    static constexpr int FrameMs = 50;
    static constexpr int Frames = 2;

    SmallBossMissile(fw::Vector2 position, fw::Vector2 velocity);

    // Homing, ramp, turn decay, motion, smoke, view cull, animation, the player, closed shutters,
    // then the tiles (closed gates among them).
    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The blast; the cell is not read.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
