#include "objects/structures/ArrowBlock.h"

#include "combat/PlayerShot49.h"
#include "level/KindNames.h"

namespace game {

ArrowBlock::ArrowBlock(fw::Vector2 position) {
    Kind = kind::KindLargeInteractiveObject;
    Position = position;
    Home = position;
}

ShotScan ArrowBlock::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    if (Blocked || !shotBox.Intersects(ContactBox())) return ShotScan::Continue;
    if (dynamic_cast<PlayerShot49*>(&shot)) {
        // The heavy shot turns the block a step on: a counter 0, 1, 2, 3, 0 in its vector's x.
        Frame = StruckFrame;
        Parameter.X += 1.0f;
        if (Parameter.X > 3.0f) Parameter.X = 0.0f;
    } else if (State == -1) {
        State = 0;
        Frame = StruckFrame;
    }
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
    return ShotScan::Continue;
}

}  // namespace game
