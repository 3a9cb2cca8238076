#include "objects/features/ItemDispenser.h"

#include "level/KindNames.h"

namespace game {

ItemDispenser::ItemDispenser(fw::Vector2 position) {
    Kind = kind::KindItemDispenser;
    Position = position;
}

}  // namespace game
