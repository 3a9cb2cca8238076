#include "objects/structures/ShatterBlock.h"

#include "level/KindNames.h"
#include "objects/SolidBlockContact.h"

namespace game {

ShatterBlock::ShatterBlock(fw::Vector2 position) {
    Kind = kind::KindShatterBlock;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
}

void ShatterBlock::OnTouch(const std::string& axis) {
    if (!Alive) return;
    SolidBlockContact::Variant v;
    v.LandingClearsBoost = false;  // a landing here leaves the jet running
    SolidBlockContact::Apply(axis, Position, v);
}

}  // namespace game
