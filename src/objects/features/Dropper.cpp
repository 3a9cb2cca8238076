#include "objects/features/Dropper.h"

#include "level/KindNames.h"

namespace game {

Dropper::Dropper(fw::Vector2 position) {
    Kind = kind::KindDropper;
    Position = position;
}

}  // namespace game
