/*
 * Flies a lobbed bomb and bursts it into bullets. Each update moves it, bends its path, then tests
 * the view, the player, the tiles, its fall speed and its place over the player, in that order.
 * The last two call OnHitWall directly, which makes the effects, clears Alive and releases the
 * ring.
 */
#include "combat/OverheadBurstBomb.h"

#include "combat/FoeBullet.h"
#include "combat/FoeShotSteps.h"
#include "combat/ImpactEffect.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

OverheadBurstBomb::OverheadBurstBomb(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(asset::AssetShellShot);
    Depth = foeshot::DepthBelow(69.0, 100);
}

void OverheadBurstBomb::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    foeshot::LobGravity(*this);
    foeshot::Drag(*this);
    if (OutsideView()) Alive = false;
    foeshot::BombHitsPlayer(*this);
    HitTiles();
    if (Velocity.Y >= BurstFallSpeed) OnHitWall(NoCell, NoCell);
    const Player* player = GameState::PlayerInstance.get();
    // A half-open span: with the player at x 100 the bomb bursts from x 116 up to, but not at,
    // 148.
    if (player && Position.X >= player->Position.X + AirBurstFrom && Position.X < player->Position.X + AirBurstTo)
        OnHitWall(NoCell, NoCell);
}

void OverheadBurstBomb::Draw(fw::SpriteBatch& batch) {
    foeshot::DrawWholeSprite(batch, *this, Texture, fw::Vector2(5.0f, 5.0f));
}

void OverheadBurstBomb::OnHitWall(int, int) {
    SpawnImpactDebris(SideTop, Position);
    GameState::PlaySound(cue::CueShellBurst, Position);
    GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(Position));
    Alive = false;
    // Copied so the callback holds the burst point itself, not the bomb.
    const fw::Vector2 at = Position;
    // The ring's bullets keep their own damage.
    foeshot::ReleaseRing(8, RingSpeed,
                         [at](fw::Vector2 velocity) { return std::make_shared<FoeBullet>(at, velocity); });
}

}  // namespace game
