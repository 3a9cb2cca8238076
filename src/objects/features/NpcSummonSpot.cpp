#include "objects/features/NpcSummonSpot.h"

#include "level/KindNames.h"

namespace game {

NpcSummonSpot::NpcSummonSpot(fw::Vector2 position) {
    Kind = kind::KindNpcSummonSpot;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = 55.526f;
}

}  // namespace game
