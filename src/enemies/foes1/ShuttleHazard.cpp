/*
 * Places the hazard and defaults its glide along Y: from (50, 20) to (50, 120).
 */
#include "enemies/foes1/ShuttleHazard.h"

#include "level/KindNames.h"

namespace game {

ShuttleHazard::ShuttleHazard(fw::Vector2 position) {
    KindName = kind::KindShuttleHazard;
    Position = position;
    SpawnPosition = position;
    FarPoint = position + fw::Vector2(0.0f, 100.0f);
}

}  // namespace game
