// The missile gun's missile when no foe was in reach: straight along its launch heading, speeding up
// to 30; foes it touches take 20, and it blows up on them, on closed shutters and gates and on walls.
#pragma once

#include <memory>

#include "combat/MissileShot.h"

namespace game {

class Enemy;

class StraightMissile : public MissileShot {
public:
    bool HurtsFoeSegments() const override { return true; }  // a player weapon's shot
    static constexpr int DefaultDamage = 20;
    static constexpr float SpeedCap = 30.0f;
    static constexpr int FrameMs = 55;
    static constexpr int Frames = 2;

    StraightMissile(fw::Vector2 position, fw::Vector2 velocity, float heading);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Flecks, a flash and a blast where it is; no cue, no area damage.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
