#include "player/TripleShotGun.h"

#include "combat/TripleShotSide.h"
#include "combat/TripleShotUp.h"
#include "player/Player.h"
#include "shell/AssetNames.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"
#include "shell/SaveNames.h"

namespace game {

namespace {

const Weapon::AimOffsets TripleShotBodyOffsets{{32, 0}, {32, 0}, {32, 0}, {-32, 0}, {-32, 0}, {-32, 0}};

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
            MainGame::Projectiles.push_back(
                std::make_shared<TripleShotUp>(p + fw::Vector2(32, 32), fw::Vector2(0.0f, -ShotSpeed)));
            break;
        case 2:
            MainGame::Projectiles.push_back(
                std::make_shared<TripleShotSide>(p + fw::Vector2(72, 24), fw::Vector2(ShotSpeed, 0.0f)));
            break;
        case 3:
            MainGame::Projectiles.push_back(
                std::make_shared<TripleShotUp>(p + fw::Vector2(32, 32), fw::Vector2(0.0f, ShotSpeed)));
            break;
        case 4:
            MainGame::Projectiles.push_back(
                std::make_shared<TripleShotSide>(p + fw::Vector2(-16, 16), fw::Vector2(-ShotSpeed, 0.0f)));
            break;
        default:  // no aim yet: the volley's cue and pose, but no shot
            break;
    }
}

void TripleShotGun::Draw(fw::SpriteBatch& batch) {
    Frame = 0;
    DrawBody(batch, TripleShotBodyOffsets, KickThreshold, Kick::Dip, true);
}

}  // namespace game
