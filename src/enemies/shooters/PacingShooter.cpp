#include "enemies/shooters/PacingShooter.h"

#include <cmath>

namespace game {

namespace {
namespace pacingshooter {
constexpr int LastTurnFrame = 1;
}  // namespace pacingshooter
}  // namespace

PacingShooter::PacingShooter(const Pacing& pacing) : pacing_(pacing) { Row = pacing.WalkingRow; }

void PacingShooter::Update(const fw::GameTime& gameTime) {
    RunClock(Clock(), static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    if (Row == pacing_.FiringRow) {
        Fire();
    } else if (Row == pacing_.TurningRow) {
        Turn();
    } else {
        Walk();
    }
    Flip = Facing == -1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    Enemy::Update(gameTime);
}

void PacingShooter::Turn() {
    // The turn plays once through; the clock is advanced already.
    const SheetAnimation turning{.FrameMs = pacing_.TurnStepMs, .Last = pacingshooter::LastTurnFrame};
    if (!Advance(Clock(), turning).Ended) return;
    Row = pacing_.WalkingRow;
    Facing = -Facing;
}

bool PacingShooter::TurnAtPatrolBound() {
    const float range = static_cast<float>(PatrolRange);
    if (!(Position.X > SpawnPosition.X + range || Position.X < SpawnPosition.X - range)) return false;
    // Not std::clamp: a level file may give a negative range, and this form is defined for it too.
    Position.X = std::fmin(std::fmax(Position.X, SpawnPosition.X - range), SpawnPosition.X + range);
    Row = pacing_.TurningRow;
    Restart(Clock(), 0);
    return true;
}

}  // namespace game
