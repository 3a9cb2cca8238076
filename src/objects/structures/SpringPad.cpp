#include "objects/structures/SpringPad.h"

#include "level/KindNames.h"

namespace game {

SpringPad::SpringPad(fw::Vector2 position) {
    Kind = kind::KindSpringPad;
    Position = position;
}

}  // namespace game
