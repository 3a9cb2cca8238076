#include "player/SpreadGun.h"

#include <cmath>

#include "combat/SpreadShot.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/SaveNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace spreadgun {

const Weapon::AimOffsets Muzzle{{28, -32}, {36, 130}, {96, 36}, {36, -32}, {28, 130}, {-42, 36}};
const Weapon::AimOffsets BodyOffsets{{16, 20}, {48, 44}, {36, 24}, {20, 20}, {44, 44}, {-36, 24}};
constexpr float Step = fw::Pi / 8.0f;

}  // namespace spreadgun
}  // namespace

SpreadGun::SpreadGun()
    : Weapon(save::WeaponIdSpreadGun, asset::AssetSpreadGunBody, asset::AssetSmallFlash, 2, 16, 8, 3) {}

void SpreadGun::Update(const fw::GameTime& gameTime) { PressFire(gameTime, Cooldown); }

void SpreadGun::Fire() {
    ShotBookkeeping(cue::CueGunShot);
    const Player* player = PlayerOf();
    const fw::Vector2 s = MuzzlePoint(spreadgun::Muzzle);
    if (player->Aim == 3) DownRecoil(DownLift);
    // The angle runs in single precision from the aim's start in eighths of a turn while it stays
    // within the half circle; where rounding leaves the last direction just past the bound it is
    // added as the exact vector.
    const float a0 = static_cast<float>(player->Aim) * fw::PiOver2 - fw::Pi;
    int fired = 0;
    for (float a = a0; a <= a0 + fw::Pi && fired < VolleyShots; a += spreadgun::Step, ++fired)
        GameState::Projectiles.push_back(
            std::make_shared<SpreadShot>(s, fw::Vector2(std::sin(a), -std::cos(a)) * ShotSpeed));
    if (fired < VolleyShots) {
        const float end = a0 + fw::Pi;
        const fw::Vector2 last(std::round(std::sin(end)) * ShotSpeed, -std::round(std::cos(end)) * ShotSpeed);
        GameState::Projectiles.push_back(std::make_shared<SpreadShot>(s, last));
    }
    SpawnSpark(s);
}

void SpreadGun::Draw(fw::SpriteBatch& batch) {
    Frame = 0;
    DrawBody(batch, spreadgun::BodyOffsets, KickThreshold, Kick::AgainstAim);
}

}  // namespace game
