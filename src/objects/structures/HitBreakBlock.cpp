#include "objects/structures/HitBreakBlock.h"

#include "level/KindNames.h"
#include "objects/SolidBlockContact.h"

namespace game {

HitBreakBlock::HitBreakBlock(fw::Vector2 position) {
    Kind = kind::KindHitBreakBlock;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
}

void HitBreakBlock::OnTouch(const std::string& axis) {
    if (!Alive) return;
    SolidBlockContact::Apply(axis, Position);
}

}  // namespace game
