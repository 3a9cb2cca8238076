/*
 * Refreshes the aim point from its foe, steps the heading toward it, then leaves the flight to the
 * straight missile.
 */
#include "combat/HomingMissile.h"

#include "enemies/Enemy.h"

namespace game {

// A null target leaves the aim point at the firing position.
HomingMissile::HomingMissile(fw::Vector2 position, fw::Vector2 velocity, float heading,
                             const std::shared_ptr<Enemy>& target)
    : StraightMissile(position, velocity, heading), Target(target), TargetPoint(target ? target->Position : position) {
    // HomingStep counts down before it tests, so the tenth update is the first to turn.
    HomingDelay = 10;
}

void HomingMissile::Update(const fw::GameTime& gameTime) {
    if (const std::shared_ptr<Enemy> foe = Target.lock()) TargetPoint = foe->Position;
    HomingStep(fw::Trunc(TargetPoint.X) - fw::Trunc(Position.X), fw::Trunc(TargetPoint.Y) - fw::Trunc(Position.Y),
               false);
    StraightMissile::Update(gameTime);
}

}  // namespace game
