#include "objects/features/DebrisHazard.h"

#include "level/KindNames.h"

namespace game {

DebrisHazard::DebrisHazard(fw::Vector2 position) {
    Kind = kind::KindDebrisHazard;
    Position = position;
}

}  // namespace game
