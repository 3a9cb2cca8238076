#include "objects/structures/Crusher.h"

#include "level/KindNames.h"

namespace game {

Crusher::Crusher(fw::Vector2 position) {
    Kind = kind::KindCrusher;
    Position = position;
    Origin = position;
}

}  // namespace game
