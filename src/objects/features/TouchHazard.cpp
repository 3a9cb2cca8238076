#include "objects/features/TouchHazard.h"

#include "level/KindNames.h"

namespace game {

TouchHazard::TouchHazard(fw::Vector2 position) {
    Kind = kind::KindTouchHazard;
    Position = position;
    StartPosition = position;
    Size = fw::Vector2(64.0f, 64.0f);
}

}  // namespace game
