#include "objects/features/DeadlyPool.h"

#include "level/KindNames.h"

namespace game {

DeadlyPool::DeadlyPool(fw::Vector2 position) {
    Kind = kind::KindTouchRewardObject;
    Position = position;
}

}  // namespace game
