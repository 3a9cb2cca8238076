#include "objects/features/Decoration.h"

#include "level/KindNames.h"

namespace game {

Decoration::Decoration(fw::Vector2 position) {
    Kind = kind::KindDecoration;
    Position = position;
}

}  // namespace game
