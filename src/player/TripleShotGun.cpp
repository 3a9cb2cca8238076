/*
 * Fires one shot per press along the player's Aim, using the shared rules of Weapon. Update hands
 * its own Cooldown to PressFire, which checks the press, calls Fire and then spends the energy.
 * Fire must be reached that way, since it needs a player to exist and PressFire has already found
 * one.
 */
#include "player/TripleShotGun.h"

#include "combat/TripleShotSide.h"
#include "combat/TripleShotUp.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/SaveNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace tripleshotgun {
// DrawBody places a gun drawn only sideways as for aim 2, so just the third and sixth entries are
// read.
const Weapon::AimOffsets BodyOffsets{{32, 0}, {32, 0}, {32, 0}, {-32, 0}, {-32, 0}, {-32, 0}};
}  // namespace tripleshotgun

}  // namespace

TripleShotGun::TripleShotGun()
    : Weapon(save::WeaponIdTripleShotGun, asset::AssetTripleShotGunBody, asset::AssetSmallFlash, 8, 16, 16, 3) {}

void TripleShotGun::Update(const fw::GameTime& gameTime) { PressFire(gameTime, Cooldown); }

void TripleShotGun::Fire() {
    ShotBookkeeping(cue::CueGunShot);
    const Player* player = PlayerOf();
    const fw::Vector2 p = player->Position;
    switch (player->Aim) {
        case 1:
            GameState::Projectiles.push_back(
                std::make_shared<TripleShotUp>(p + fw::Vector2(32, 32), fw::Vector2(0.0f, -ShotSpeed)));
            break;
        case 2:
            // Starts 8 units beyond the right edge of the player's 64-unit square. The direction
            // follows Aim, not Facing.
            GameState::Projectiles.push_back(
                std::make_shared<TripleShotSide>(p + fw::Vector2(72, 24), fw::Vector2(ShotSpeed, 0.0f)));
            break;
        case 3:
            GameState::Projectiles.push_back(
                std::make_shared<TripleShotUp>(p + fw::Vector2(32, 32), fw::Vector2(0.0f, ShotSpeed)));
            break;
        case 4:
            GameState::Projectiles.push_back(
                std::make_shared<TripleShotSide>(p + fw::Vector2(-16, 16), fw::Vector2(-ShotSpeed, 0.0f)));
            break;
        default:  // no aim yet: the volley's cue and pose, but no shot
            break;
    }
}

void TripleShotGun::Draw(fw::SpriteBatch& batch) {
    Frame = 0;
    DrawBody(batch, tripleshotgun::BodyOffsets, KickThreshold, Kick::Dip, true);
}

}  // namespace game
