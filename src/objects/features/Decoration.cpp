/*
 * A prop whose sheet frame is its whole state: frames below StruckFrame idle, and those from it on
 * belong to the hit sequence. ReactToShot moves the frame into the sequence and stops the level's
 * arrow blocks, and Update picks the animation to play from the frame alone.
 */
#include "objects/features/Decoration.h"

#include "combat/EffectSupport.h"
#include "combat/Projectile.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/structures/ArrowBlock.h"
#include "shared/GameState.h"

namespace game {

Decoration::Decoration(fw::Vector2 position) {
    Kind = kind::KindDecoration;
    Texture = LoadSheet(asset::AssetDecoration);
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(75.0, 1000, 1000.0);
}

void Decoration::Update(const fw::GameTime& gameTime) {
    // StruckPlay spans frames 0 to 9, so a struck clock runs 2 to 9 and wraps to 0, where this
    // test picks the idle pair again.
    Advance(Clock(), Frame >= StruckFrame ? StruckPlay : BodySheet.Animation, FrameMs(gameTime));
}

void Decoration::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 centre = TileBodyCentre();
    DrawFrame(batch, Texture, BodySheet, centre, Frame, {.Depth = Depth - 0.2f});
}

void Decoration::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet.WithOrigin({}), at, 0, {.Depth = Depth});
}

ShotScan Decoration::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    if (!shotBox.Intersects(ContactBox())) return ShotScan::Continue;
    // A hit during the sequence neither restarts it nor touches the blocks again, but the shot
    // still ends below.
    if (Frame < StruckFrame) {
        Restart(Clock(), StruckFrame);
        if (Level* level = GameState::CurrentLevel.get()) {
            for (size_t i = 0; i < level->Objects.size(); ++i) {
                if (auto* block = dynamic_cast<ArrowBlock*>(level->Objects[i].get())) {
                    block->Blocked = true;
                    block->MoveCounter = ArrowBlock::Resting;
                }
            }
        }
    }
    // No grid cell was struck, so NoCell stands for both row and column.
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
    return ShotScan::Continue;
}

std::shared_ptr<LevelObject> Decoration::PlacedFromPreview(LevelObject&, fw::Vector2 at, Level&, const EditArrows&) {
    constexpr int Cell = Level::CellSize;
    // Integer division does the snapping: with 64-unit cells, 130.7 becomes 130, then 2, then 128,
    // while -10 becomes 0.
    return std::make_shared<Decoration>(fw::Vector2(static_cast<float>(fw::Trunc(at.X) / Cell * Cell),
                                                    static_cast<float>(fw::Trunc(at.Y) / Cell * Cell)));
}

}  // namespace game
