/*
 * Lobs one shell per accepted press toward the side the player faces, whatever the aim. Update
 * leaves the timing to PressFire with the gun's own Cooldown, and Fire builds the shell and a
 * spark at the same point.
 */
#include "player/ClusterGun.h"

#include "combat/ClusterShell.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/SaveNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace clustergun {

// The three entries of each side are equal, so the gun's place changes with facing alone.
const Weapon::AimOffsets BodyOffsets{{36, 0}, {36, 0}, {36, 0}, {-28, 0}, {-28, 0}, {-28, 0}};
constexpr float ShellDepthBase = 60.0f;

}  // namespace clustergun
}  // namespace

ClusterGun::ClusterGun()
    : Weapon(save::WeaponIdClusterGun, asset::AssetClusterGunBody, asset::AssetSmallFlash, 4, 14, 16, 3) {}

void ClusterGun::Update(const fw::GameTime& gameTime) { PressFire(gameTime, Cooldown); }

void ClusterGun::Fire() {
    ShotBookkeeping(cue::CueGunShot);
    const Player* player = PlayerOf();
    const bool right = player->Facing == 1;
    fw::Vector2 start = player->Position + (right ? fw::Vector2(72, 24) : fw::Vector2(-16, 16));
    const fw::Vector2 velocity(right ? LobX : -LobX, LobY);
    if (ArmLow()) start.Y += KickUnits;
    auto shell = std::make_shared<ClusterShell>(start, velocity);
    // A small random part, such as 60.5 for a roll of 50, keeps overlapping shells from mostly
    // sharing one depth.
    shell->Depth = clustergun::ShellDepthBase + static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
    GameState::Projectiles.push_back(shell);
    SpawnSpark(start);
}

void ClusterGun::Draw(fw::SpriteBatch& batch) {
    // Set before DrawBody so that the body shows its first frame, even just after a shot.
    Frame = 0;
    DrawBody(batch, clustergun::BodyOffsets, KickThreshold, Kick::Dip, true);
}

}  // namespace game
