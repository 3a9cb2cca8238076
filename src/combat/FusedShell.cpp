/*
 * Counts down a fuse while the shell moves and slows, then bursts it. The fuse and wall contact
 * share OnHitWall, which makes the effects, clears Alive and releases the fragments.
 */
#include "combat/FusedShell.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/ImpactEffect.h"
#include "combat/ShellFragment.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "shared/GameState.h"

namespace game {

FusedShell::FusedShell(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(asset::AssetShellShot);
    Depth = foeshot::DepthBelow(69.0, 100);
}

void FusedShell::Update(const fw::GameTime& gameTime) {
    // The fuse is tested before it is reduced, so the burst comes one update after it runs out: at
    // 50 ms an update, 250 reaches 0 on the fifth and bursts on the sixth.
    if (Fuse > 0)
        Fuse -= fx::ElapsedMs(gameTime);
    else
        OnHitWall(NoCell, NoCell);
    Position = Position + Velocity;
    foeshot::Drag(*this);
    if (OutsideView()) Alive = false;
    HitTiles();
}

void FusedShell::Draw(fw::SpriteBatch& batch) {
    foeshot::DrawWholeSprite(batch, *this, Texture, fw::Vector2(5.0f, 5.0f));
}

void FusedShell::OnHitWall(int, int) {
    GameState::PlaySound(cue::CueShellBurst, Position);
    SpawnImpactDebris(SideTop, Position);
    GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(Position));
    Alive = false;
    const fw::Vector2 at = Position;
    // With 32 fragments the directions lie 11.25 degrees apart.
    foeshot::ReleaseRing(FragmentCount, FragmentSpeed,
                         [at](fw::Vector2 velocity) { return std::make_shared<ShellFragment>(at, velocity); });
}

}  // namespace game
