/*
 * Flies a shell in an arc and turns it into three Droplets. Update moves it, applies gravity and
 * drag, then tests shutters, player and tiles; the fall test comes last, on the velocity those
 * steps leave. The pop itself is all in OnHitWall, which hands the flash and the droplets to
 * GameState's shared lists.
 */
#include "combat/DropletLob.h"

#include "combat/Droplet.h"
#include "combat/FoeShotSteps.h"
#include "combat/ImpactEffect.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace dropletlob {
constexpr float PopToss = -3.0f;  // the droplets' upward start
}  // namespace dropletlob
}  // namespace

DropletLob::DropletLob(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(asset::AssetLobbedShot);
    Depth = foeshot::DepthBelow(69.0, 100);
}

void DropletLob::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    foeshot::LobGravity(*this);
    foeshot::Drag(*this);
    foeshot::StopAtClosedShutters(*this, foeshot::BoxAround(Position, 5));
    CullAndHitPlayer();
    HitTiles();
    // The fall pop borrows the wall reaction. There is no tile to name, and OnHitWall reads
    // neither argument.
    if (Velocity.Y >= PopFallSpeed) OnHitWall(NoCell, NoCell);
}

void DropletLob::Draw(fw::SpriteBatch& batch) {
    foeshot::DrawWholeSprite(batch, *this, Texture, fw::Vector2(4.0f, 4.0f));
}

void DropletLob::OnHitWall(int, int) {
    SpawnImpactDebris(SideTop, Position);
    GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(Position));
    Alive = false;
    GameState::PlaySound(cue::CueShellPop, Position);
    fw::Random& random = GameState::SharedRandom;
    // Next excludes its upper bound, so left gets -7, -6 or -5 and right gets 5, 6 or 7, which
    // mirror each other.
    const auto left =
        std::make_shared<Droplet>(Position, fw::Vector2(static_cast<float>(random.Next(-7, -4)), dropletlob::PopToss));
    const auto up = std::make_shared<Droplet>(Position, fw::Vector2(0.0f, dropletlob::PopToss));
    const auto right =
        std::make_shared<Droplet>(Position, fw::Vector2(static_cast<float>(random.Next(5, 8)), dropletlob::PopToss));
    // Replaces the depth set by each droplet's constructor, so that it is based on this shell's
    // depth instead of 69.
    for (const auto& droplet : {left, up, right}) droplet->Depth = foeshot::DepthBelow(Depth, 10, 100);
    for (const auto& droplet : {left, up, right}) GameState::Projectiles.push_back(droplet);
}

}  // namespace game
