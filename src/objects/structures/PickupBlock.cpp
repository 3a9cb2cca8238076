#include "objects/structures/PickupBlock.h"

#include "level/KindNames.h"
#include "objects/SolidBlockContact.h"

namespace game {

PickupBlock::PickupBlock(fw::Vector2 position) {
    Kind = kind::KindCrumblingBlock;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
}

void PickupBlock::OnTouch(const std::string& axis) {
    if (!Alive) return;
    SolidBlockContact::Variant v;
    v.BumpSpeedLimit = -9.0f;
    SolidBlockContact::Apply(axis, Position, v);
}

}  // namespace game
