/*
 * Flies a lobbed shell whose endings all lead to OnHitWall, which ends it and adds ClusterFragment
 * shots to the shared projectile list. The split test reads the speed after gravity has been
 * applied.
 */
#include "combat/ClusterShell.h"

#include "combat/ClusterFragment.h"
#include "combat/ShotSupport.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace clustershell {

constexpr int ProbeHalf = 5;
const fw::Vector2 FragmentVelocities[ClusterShell::Fragments] = {
    {-3.0f, -4.0f}, {0.0f, -2.0f}, {3.0f, -4.0f}, {5.0f, -3.0f}, {-5.0f, -3.0f}};

}  // namespace clustershell
}  // namespace

ClusterShell::ClusterShell(fw::Vector2 position, fw::Vector2 velocity) : PlayerWeaponShot(position, velocity, 69.0) {
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetLobShot);
}

void ClusterShell::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    if (Velocity.Y < MaxFall) Velocity.Y += Gravity;
    // A speed smaller than one step is pushed across zero and back: 0.01 becomes -0.01, then 0.01
    // again.
    if (Velocity.X > 0.0f) Velocity.X -= Drag;
    if (Velocity.X < 0.0f) Velocity.X += Drag;
    shot::StopAtClosedShutters(*this, BoxAround(clustershell::ProbeHalf));
    CullAndHitPlayer();
    HitTiles();
    // Launched at -4, the shell gains 0.2 per update and splits after about 30 updates.
    if (Velocity.Y >= SplitFall) OnHitWall(NoCell, NoCell);
}

void ClusterShell::Draw(fw::SpriteBatch& batch) {
    DrawFrame(
        batch, Texture, ShotSheet, shot::Snapped(Position), 0,
        {.Effects = Velocity.X < 0.0f ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None, .Depth = Depth});
}

void ClusterShell::OnHitWall(int, int) {
    shot::QuietImpact(*this);
    for (const fw::Vector2& velocity : clustershell::FragmentVelocities) {
        auto fragment = std::make_shared<ClusterFragment>(Position, velocity);
        // A draw of 25 places the fragment 0.25 below the shell's depth.
        fragment->Depth = Depth - static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
        // Update can lead here, so a loop over the projectiles must cope with the list growing.
        GameState::Projectiles.push_back(fragment);
    }
}

}  // namespace game
