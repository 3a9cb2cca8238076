/*
 * Fires one bomb shot per accepted press and pushes the player against the shot. Update hands the
 * gun's own Cooldown to the base class's PressFire, and Fire picks velocity, muzzle and recoil
 * from the player's aim and facing. Fire needs a living player object, as it reads and changes it
 * directly.
 */
#include "player/BombGun.h"

#include "combat/BombGunShot.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/SaveNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace bombgun {

const Weapon::AimOffsets BodyOffsets{{8, 28}, {76, 16}, {20, 8}, {16, 28}, {28, 16}, {-20, 8}};
// Fired down beside a wall, the shot leaves from these columns of the player's box.
constexpr float DownByRightWall = 48.0f;
constexpr float DownByLeftWall = 16.0f;

}  // namespace bombgun
}  // namespace

BombGun::BombGun() : Weapon(save::WeaponIdBombGun, asset::AssetBombGunBody, nullptr, 8, 16, 10, 1) {}

void BombGun::Update(const fw::GameTime& gameTime) { PressFire(gameTime, Cooldown); }

void BombGun::Fire() {
    ShotBookkeeping(cue::CueBombGunShot);
    Player* player = PlayerOf();
    const fw::Vector2 p = player->Position;
    const bool right = player->Facing == 1;
    fw::Vector2 m, v;
    if (player->Aim == 3) {
        v = {0.0f, ShotSpeed};
        m = p + (right ? fw::Vector2(52, 100) : fw::Vector2(8, 100)) + WallOffset();
        // The recoil replaces the player's speed instead of adding to it, so a fast fall is turned
        // into the same throw as a standing shot.
        player->Velocity.Y = DownThrow;
        // Beside a wall the fixed column replaces the X worked out above, wall offset included,
        // while Y stays. With walls on both sides the left one wins, being tested last.
        if (player->WallRight) m.X = p.X + bombgun::DownByRightWall;
        if (player->WallLeft) m.X = p.X + bombgun::DownByLeftWall;
    } else if (player->Aim == 1) {
        v = {0.0f, -ShotSpeed};
        m = p + (right ? fw::Vector2(28, -28) : fw::Vector2(34, -28)) + WallOffset();
    } else {
        v = {right ? ShotSpeed : -ShotSpeed, 0.0f};
        m = p + (right ? fw::Vector2(96, 32) : fw::Vector2(-42, 32));
        player->Velocity.X = right ? -PushBack : PushBack;
        if (ArmLow()) m.Y += KickUnits;
    }
    // The shot starts one step behind the muzzle. With the player at (100, 200) facing right and
    // the arm not low, m is (196, 232), v is (10, 0) and the start is (186, 232).
    GameState::Projectiles.push_back(std::make_shared<BombGunShot>(m - v, v));
}

void BombGun::Draw(fw::SpriteBatch& batch) {
    DrawBody(batch, bombgun::BodyOffsets, LongKickThreshold, Kick::AgainstAim);
}

}  // namespace game
