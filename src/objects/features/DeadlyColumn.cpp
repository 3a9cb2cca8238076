#include "objects/features/DeadlyColumn.h"

#include "level/KindNames.h"

namespace game {

DeadlyColumn::DeadlyColumn(fw::Vector2 position, fw::Vector2 velocity) {
    Kind = kind::KindDeadlyColumn;
    Position = position;
    StartPosition = position;
    Parameter = velocity;
    Size = fw::Vector2(164.0f, 448.0f);
    Depth = 60.0f;
}

}  // namespace game
