/*
 * Flies a lobbed bomb that sheds droplets on a fixed count of updates and turns into a ring of
 * bullets when it bursts. Update moves it, applies gravity and drag, tests the view and the
 * player, sheds, and only then tests the tiles and the fall speed. Bursting goes through
 * OnHitWall, which also ends the bomb; leaving the view or shedding the last droplet ends it
 * without a ring.
 */
#include "combat/DrippingBomb.h"

#include "combat/Droplet.h"
#include "combat/FoeBullet.h"
#include "combat/FoeShotSteps.h"
#include "combat/ImpactEffect.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "shared/GameState.h"

namespace game {

DrippingBomb::DrippingBomb(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(asset::AssetShellShot);
    Depth = foeshot::DepthBelow(69.0, 100);
}

void DrippingBomb::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    foeshot::LobGravity(*this);
    foeshot::Drag(*this);
    // Leaving the view it leaves a flash where it went.
    if (OutsideView()) {
        GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(Position));
        Alive = false;
    }
    foeshot::BombHitsPlayer(*this);
    ++DropCounter;
    // The counter is raised before this test, so droplets fall on updates 20, 40 and 60, none on
    // the first.
    if (DropCounter % DropEvery == 0 && DropCounter <= LastDrop) {
        if (DropCounter == LastDrop) Alive = false;
        GameState::PlaySound(cue::CueShellDrop, Position);
        // Thrown backwards, a little up.
        fw::Random& random = GameState::SharedRandom;
        // The sign is opposite to the flight; a bomb with no sideways speed throws to the right.
        const int back = Velocity.X > 0.0f ? random.Next(-7, -4) : random.Next(4, 7);
        auto droplet = std::make_shared<Droplet>(Position, fw::Vector2(static_cast<float>(back), -3.0f));
        droplet->Depth = foeshot::DepthBelow(Depth, 10, 100);
        droplet->Damage = DropletDamage;
        GameState::Projectiles.push_back(droplet);
    }
    HitTiles();
    // Tested after gravity and drag, so it sees this update's final fall speed.
    if (Velocity.Y >= BurstFallSpeed) OnHitWall(NoCell, NoCell);
}

void DrippingBomb::Draw(fw::SpriteBatch& batch) {
    foeshot::DrawWholeSprite(batch, *this, Texture, fw::Vector2(5.0f, 5.0f));
}

void DrippingBomb::OnHitWall(int, int) {
    SpawnImpactDebris(SideTop, Position);
    GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(Position));
    Alive = false;
    GameState::PlaySound(cue::CueShellBurst, Position);
    const fw::Vector2 at = Position;
    foeshot::ReleaseRing(8, RingSpeed, [at](fw::Vector2 velocity) {
        auto shot = std::make_shared<FoeBullet>(at, velocity);
        shot->Damage = RingDamage;
        return shot;
    });
}

}  // namespace game
