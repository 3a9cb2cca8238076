/*
 * Throws one bouncing grenade per shot and draws the launcher in the player's hands. Update hands
 * its own Cooldown to the base's press handling; Fire builds the grenade and gives it to the
 * shared ThrownObjects list, which owns its flight from then on. Draw picks the flash frame from
 * the player's recoil timer, so it depends on the state a shot leaves behind.
 */
#include "player/GrenadeLauncher.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/SaveNames.h"
#include "player/LauncherGrenade.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace grenadelauncher {

const Weapon::AimOffsets Muzzle{{28, -32}, {36, 130}, {96, 36}, {36, -32}, {28, 130}, {-42, 36}};
const Weapon::AimOffsets FlashOffsets{{-4, -48}, {68, 112}, {112, 4}, {24, -48}, {40, 112}, {-88, 4}};
const Weapon::AimOffsets BodyOffsets{{16, 20}, {48, 44}, {44, 24}, {20, 20}, {44, 44}, {-40, 24}};
constexpr SpriteSheet FlashSheet{.FrameWidth = 15, .FrameHeight = 15};
constexpr int SecondFlashFrameBelow = 196;  // recoil 191..195 shows the second flash frame

}  // namespace grenadelauncher
}  // namespace

GrenadeLauncher::GrenadeLauncher()
    : Weapon(save::WeaponIdGrenadeLauncher, asset::AssetGrenadeLauncherBody, asset::AssetLauncherFlash, 8, 20, 11, 1) {}

void GrenadeLauncher::Update(const fw::GameTime& gameTime) { PressFire(gameTime, Cooldown); }

void GrenadeLauncher::Fire() {
    ShotBookkeeping(cue::CueGrenadeLaunch);
    const Player* player = PlayerOf();
    const fw::Vector2 start = MuzzlePoint(grenadelauncher::Muzzle);
    fw::Vector2 velocity = AimVelocity(ThrowSpeed);
    if (player->Aim == 3) DownRecoil(DownLift);
    // An exactly zero Y marks a sideways throw, so only that one is tilted: (20, 0) becomes (20,
    // -5), while upward and downward throws keep their aim.
    if (velocity.Y == 0.0f) velocity.Y = SideLift;
    auto grenade = std::make_shared<LauncherGrenade>();
    grenade->Position = start;
    grenade->Velocity = velocity;
    GameState::ThrownObjects.push_back(grenade);
    SpawnSpark(start);
}

void GrenadeLauncher::Draw(fw::SpriteBatch& batch) {
    const Player* player = PlayerOf();
    if (!player) return;
    // The timer runs from high to low, so 196 still gives frame 0 and 195 gives frame 1.
    const int frame = player->RecoilTimer >= grenadelauncher::SecondFlashFrameBelow ? 0 : 1;
    DrawMuzzle(batch, grenadelauncher::FlashOffsets, grenadelauncher::FlashSheet, frame, LongKickThreshold, false);
    Frame = 0;
    DrawBody(batch, grenadelauncher::BodyOffsets, KickThreshold, Kick::AgainstAim);
}

}  // namespace game
