/*
 * Launches a missile that homes when a suitable foe is in view and flies straight otherwise.
 * Update passes its Cooldown to the base's press handling, and Fire works out muzzle, velocity and
 * heading from the player's aim before asking PickTarget. Either kind of missile gets the same
 * three values and goes into the shared Projectiles list; only the homing one also receives the
 * foe.
 */
#include "player/MissileGun.h"

#include <cstdlib>

#include "combat/HomingMissile.h"
#include "combat/StraightMissile.h"
#include "enemies/Enemy.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/SaveNames.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace missilegun {

const Weapon::AimOffsets Muzzle{{32, -48}, {36, 130}, {96, 40}, {36, -48}, {28, 130}, {-42, 40}};
const Weapon::AimOffsets FlashOffsets{{8, -56}, {56, 120}, {120, 16}, {12, -56}, {52, 120}, {-102, 16}};
const Weapon::AimOffsets BodyOffsets{{16, 20}, {48, 44}, {44, 24}, {20, 20}, {44, 44}, {-40, 24}};
constexpr SpriteSheet FlashSheet{.FrameWidth = 15, .FrameHeight = 14};

}  // namespace missilegun
}  // namespace

MissileGun::MissileGun()
    : Weapon(save::WeaponIdMissileGun, asset::AssetMissileGunBody, asset::AssetMissileGunFlash, 6, 19, 10, 1) {}

void MissileGun::Update(const fw::GameTime& gameTime) { PressFire(gameTime, Cooldown); }

std::shared_ptr<Enemy> MissileGun::PickTarget() {
    const Level* level = GameState::CurrentLevel.get();
    const Camera* camera = GameState::CameraInstance.get();
    const Player* player = PlayerOf();
    // Without a level, camera or player there is no target, which Fire treats as a straight shot.
    if (!level || !camera || !player) return nullptr;
    const fw::Rectangle& view = camera->View;
    std::shared_ptr<Enemy> best;
    int bestDistance = NoTargetDistance;
    for (size_t i = 0; i < level->Foes.size(); ++i) {
        const std::shared_ptr<Enemy>& foe = level->Foes[i];
        if (!foe || foe->SkippedByMissiles()) continue;
        const fw::Vector2 f = foe->Position;
        // Both bounds are strict. For a view 1280 wide starting at 0, a foe's X must lie above 64
        // and below 1216. Only its Position counts, not its size.
        const bool inside =
            static_cast<float>(view.X + ViewInset) < f.X && f.X < static_cast<float>(view.X + view.Width - ViewInset) &&
            static_cast<float>(view.Y + ViewInset) < f.Y && f.Y < static_cast<float>(view.Y + view.Height - ViewInset);
        if (!inside) continue;
        // The distance is the sum of both axes, not the straight line: 30 across and 40 down count
        // as 70. It is measured from the player's Position, the body's top left corner.
        const int distance = std::abs(static_cast<int>(f.X) - static_cast<int>(player->Position.X)) +
                             std::abs(static_cast<int>(f.Y) - static_cast<int>(player->Position.Y));
        // The strict comparison is what lets the earlier foe keep a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = foe;
        }
    }
    return best;
}

void MissileGun::Fire() {
    ShotBookkeeping(cue::CueMissileLaunch);
    const Player* player = PlayerOf();
    const fw::Vector2 muzzle = MuzzlePoint(missilegun::Muzzle, false);
    const fw::Vector2 velocity = AimVelocity(ShotSpeed);
    // Headings are in degrees, clockwise from up: 0 is up, 90 right, 180 down and -90 left. Facing
    // matters only when the aim is neither 1 nor 3.
    float heading = player->Facing == 1 ? 90.0f : -90.0f;
    if (player->Aim == 3) {
        heading = 180.0f;
        DownRecoil(DownLift);
    } else if (player->Aim == 1) {
        heading = 0.0f;
    }
    if (const std::shared_ptr<Enemy> target = PickTarget())
        GameState::Projectiles.push_back(std::make_shared<HomingMissile>(muzzle, velocity, heading, target));
    else
        GameState::Projectiles.push_back(std::make_shared<StraightMissile>(muzzle, velocity, heading));
    SpawnSpark(muzzle);
}

void MissileGun::Draw(fw::SpriteBatch& batch) {
    DrawMuzzle(batch, missilegun::FlashOffsets, missilegun::FlashSheet, 0, LongKickThreshold, false);
    Frame = 0;
    DrawBody(batch, missilegun::BodyOffsets, KickThreshold, Kick::AgainstAim);
}

}  // namespace game
