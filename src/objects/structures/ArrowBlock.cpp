#include "objects/structures/ArrowBlock.h"

#include "combat/Projectile.h"
#include "level/KindNames.h"

namespace game {

ArrowBlock::ArrowBlock(fw::Vector2 position) {
    Kind = kind::KindLargeInteractiveObject;
    Position = position;
    Home = position;
}

ShotScan ArrowBlock::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    if (Blocked || !shotBox.Intersects(ContactBox())) return ShotScan::Continue;
    if (State == -1) {
        State = 0;
        Frame = StruckFrame;
    }
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
    return ShotScan::Continue;
}

}  // namespace game
