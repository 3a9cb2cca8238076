#include "objects/features/StripHazard.h"

#include "level/KindNames.h"

namespace game {

StripHazard::StripHazard(fw::Vector2 position) {
    Kind = kind::KindStripHazard;
    Position = position;
}

}  // namespace game
