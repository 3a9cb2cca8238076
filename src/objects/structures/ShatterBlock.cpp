#include "objects/structures/ShatterBlock.h"

#include "combat/Projectile.h"
#include "level/KindNames.h"
#include "objects/SolidBlockContact.h"
#include "player/ThrownObject.h"
#include "shell/MainGame.h"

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

ShotScan ShatterBlock::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    const fw::Rectangle box(static_cast<int>(Position.X), static_cast<int>(Position.Y), BlockSize, BlockSize);
    if (!shotBox.Intersects(box)) return ShotScan::Continue;
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
    if (shot.ShattersBlocks()) Shatter();
    return ShotScan::Stop;
}

void ShatterBlock::Shatter() {
    Alive = false;
    ThrownObject::WakeRestingOn(Position);
}

}  // namespace game
