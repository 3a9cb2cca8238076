#include "enemies/foes1/Foe138.h"

#include <cmath>

#include "level/KindNames.h"

namespace game {

Foe138::Foe138(fw::Vector2 position, float angle) : MountAngle(angle) {
    KindName = kind::KindFoe138;
    Position = position;
    SpawnPosition = position;
    RailStart = position;
    // A cannon on a floor or ceiling rides a horizontal rail, one on a wall a vertical one.
    bool horizontal = std::fabs(std::sin(angle)) < 0.5f;
    RailEnd = position + (horizontal ? fw::Vector2(128.0f, 0.0f) : fw::Vector2(0.0f, 128.0f));
    Velocity = horizontal ? fw::Vector2(2.0f, 0.0f) : fw::Vector2(0.0f, 2.0f);
}

}  // namespace game
