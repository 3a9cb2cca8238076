/*
 * Places the hammer; its rail origin drops the fraction, so X 12.7 gives 12.
 */
#include "enemies/foes1/SweepHazard.h"

#include "level/KindNames.h"

namespace game {

SweepHazard::SweepHazard(fw::Vector2 position) {
    KindName = kind::KindSweepHazard;
    Position = position;
    SpawnPosition = position;
    OriginX = static_cast<int>(position.X);
}

}  // namespace game
