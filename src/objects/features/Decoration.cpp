#include "objects/features/Decoration.h"

#include "combat/Projectile.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "objects/structures/ArrowBlock.h"
#include "shell/MainGame.h"

namespace game {

Decoration::Decoration(fw::Vector2 position) {
    Kind = kind::KindDecoration;
    Position = position;
}

ShotScan Decoration::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    if (!shotBox.Intersects(ContactBox())) return ShotScan::Continue;
    if (Frame < StruckFrame) {
        Frame = StruckFrame;
        FrameTimer = 0.0f;
        if (Level* level = MainGame::CurrentLevel.get()) {
            for (size_t i = 0; i < level->Objects.size(); ++i) {
                if (auto* block = dynamic_cast<ArrowBlock*>(level->Objects[i].get())) {
                    block->Blocked = true;
                    block->MoveCounter = ArrowBlock::Resting;
                }
            }
        }
    }
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
    return ShotScan::Continue;
}

}  // namespace game
