// The missile gun's homing missile: its straight missile that, after 10 updates, turns toward its foe
// for as long as it flies (toward where the foe last stood once the foe is gone); like the straight
// one it speeds up to 30, foes it touches take 20, and it blows up on them, on closed shutters and
// gates and on walls.
#pragma once

#include <memory>

#include "combat/StraightMissile.h"

namespace game {

class Enemy;

class HomingMissile : public StraightMissile {
public:
    HomingMissile(fw::Vector2 position, fw::Vector2 velocity, float heading, const std::shared_ptr<Enemy>& target);

    // The homing step toward the target, then the straight missile's update.
    void Update(const fw::GameTime& gameTime) override;

    // The foe it chases: held weakly, so a foe gone from the level is seen as gone; the missile then
    // steers to the point where it last stood.
    std::weak_ptr<Enemy> Target;
    fw::Vector2 TargetPoint;
};

}  // namespace game
