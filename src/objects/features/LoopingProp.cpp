#include "objects/features/LoopingProp.h"

#include "level/KindNames.h"

namespace game {

LoopingProp::LoopingProp(fw::Vector2 position) {
    Kind = kind::KindLoopingProp;
    Position = position;
}

}  // namespace game
