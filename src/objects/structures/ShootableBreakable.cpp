/*
 * Bursts a breakable on the first shot or blast that reaches it. ReactToShot finds the hit and
 * passes it to OnShot, which breaks the object and ends the shot, while blasts go straight to
 * Break. Alive lets Break do its work once, and what remains to be seen lives on in the shared
 * effect and debris lists.
 */
#include "objects/structures/ShootableBreakable.h"

#include <memory>

#include "combat/Projectile.h"
#include "combat/ShatterEffect.h"
#include "combat/TumblingDebris.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

ShootableBreakable::ShootableBreakable(fw::Vector2 position) {
    Kind = kind::KindShootableBreakable;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(63.0, 1000, 1000.0);
    Texture = LoadSheet(asset::AssetShootableBreakable);
}

void ShootableBreakable::OnShot(Projectile& shot) {
    Break();
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);  // the shot ends at it, as at a wall
}

void ShootableBreakable::OnAreaHit() { Break(); }

void ShootableBreakable::Break() {
    if (!Alive) return;
    RecordUsed();
    Alive = false;
    GameState::PlaySound(cue::CueBreakableBreak, Position);
    // Half the 64-unit size puts the burst at the middle, while the pieces below all start from
    // the top left corner.
    GameState::TimedEffects.push_back(std::make_shared<ShatterEffect>(Position + fw::Vector2(32.0f, 32.0f)));
    fw::Random& r = GameState::SharedRandom;
    for (int k = 0; k < PieceCount; ++k) {
        // Pieces fly up to 6 sideways but rise at only 0.5 to 1, and the 0.0f passed below gives
        // them no spin.
        const float vx = static_cast<float>(r.Next(-60, 60)) / 10.0f;
        const float vy = static_cast<float>(r.Next(-10, -5)) / 10.0f;
        const int whole = r.Next(52, 70);
        const float depth = static_cast<float>(whole) + static_cast<float>(r.Next(1000)) / 1000.0f;
        GameState::Debris.push_back(
            std::make_shared<TumblingDebris>(Position, fw::Vector2(vx, vy), 28, 28, 0.0f, depth, FirstPieceKind + k));
    }
}

void ShootableBreakable::Draw(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

void ShootableBreakable::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, PreviewSheet, at, 0, {.Depth = Depth});
}

ShotScan ShootableBreakable::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    if (!shotBox.Intersects(ContactBox())) return ShotScan::Continue;
    OnShot(shot);
    return ShotScan::Stop;
}

}  // namespace game
