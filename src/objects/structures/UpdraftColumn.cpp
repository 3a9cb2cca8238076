#include "objects/structures/UpdraftColumn.h"

#include "level/KindNames.h"

namespace game {

UpdraftColumn::UpdraftColumn(fw::Vector2 position) {
    Kind = kind::KindUpdraftColumn;
    Position = position;
}

}  // namespace game
