// The missile gun's homing missile: after 10 updates it turns toward its foe for as long as it flies
// (toward where the foe last stood once the foe is gone), speeding up to 30; foes it touches take 20, and
// it blows up on them, on closed shutters and gates and on walls.
#pragma once

#include <memory>

#include "combat/MissileShot.h"

namespace game {

class Enemy;

class HomingMissile : public MissileShot {
public:
    bool HurtsFoeSegments() const override { return true; }  // a player weapon's shot
    static constexpr int DefaultDamage = 20;
    static constexpr float SpeedCap = 30.0f;
    static constexpr int FrameMs = 55;
    static constexpr int Frames = 2;

    HomingMissile(fw::Vector2 position, fw::Vector2 velocity, float heading, const std::shared_ptr<Enemy>& target);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Flecks, a flash and a blast where it is; no cue, no area damage.
    void OnHitWall(int column, int row) override;

    // The foe it chases: held weakly, so a foe gone from the level is seen as gone; the missile then
    // steers to the point where it last stood.
    std::weak_ptr<Enemy> Target;
    fw::Vector2 TargetPoint;
};

}  // namespace game
