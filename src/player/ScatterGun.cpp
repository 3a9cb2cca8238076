/*
 * Fires four pellets a shot and draws the gun, its flash and its glow. Fire takes a muzzle point
 * and a velocity from the aim, then turns the pellet table into projectiles on the shared
 * GameState list. Cooldown links firing to drawing: Update hands it to PressFire, and Draw reads
 * it to pick the reloading frame.
 */
#include "player/ScatterGun.h"

#include <cstdint>

#include "combat/RapidShot.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/SaveNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace scattergun {

const Weapon::AimOffsets Muzzle{{28, -32}, {36, 130}, {96, 36}, {36, -32}, {28, 130}, {-42, 36}};
const Weapon::AimOffsets FlashOffsets{{-24, -28}, {88, 92}, {92, -16}, {-16, -28}, {80, 92}, {-112, -16}};
const Weapon::AimOffsets BodyOffsets{{16, 20}, {48, 44}, {44, 24}, {20, 20}, {44, 44}, {-40, 24}};
const Weapon::AimOffsets GlowOffsets{{-84, 20}, {148, 44}, {44, -76}, {-76, 20}, {140, 44}, {-300, -76}};
constexpr SpriteSheet FlashSheet{.FrameWidth = 21, .FrameHeight = 26};

// The four pellets: steps back from the muzzle, drift across the line, extra steps on the first frame.
struct Pellet {
    float Back;
    float Drift;
    uint8_t ExtraSteps;
};
// The drifts sum to -4, so the fan leans upward on a sideways shot and leftward on a vertical one.
constexpr Pellet Pellets[4] = {{1.0f, -3.0f, 1}, {1.0f, -1.0f, 4}, {2.0f, -1.0f, 1}, {1.0f, 1.0f, 1}};
constexpr float ShotSpeed = 20.0f;

}  // namespace scattergun
}  // namespace

ScatterGun::ScatterGun()
    : Weapon(save::WeaponIdScatterGun, asset::AssetScatterGunBody, asset::AssetScatterGunFlash, 2, 15, 7, 3) {}

void ScatterGun::Update(const fw::GameTime& gameTime) { PressFire(gameTime, Cooldown); }

void ScatterGun::Fire() {
    ShotBookkeeping(cue::CueGunShot);
    const fw::Vector2 s = MuzzlePoint(scattergun::Muzzle);
    const fw::Vector2 v = AimVelocity(scattergun::ShotSpeed);
    if (PlayerOf()->Aim == 3) DownRecoil(DownLift);
    // Picks the axis that the drift replaces; the speed along the aim stays whole.
    const bool sideways = v.Y == 0.0f;
    for (const scattergun::Pellet& pellet : scattergun::Pellets) {
        const fw::Vector2 velocity = sideways ? fw::Vector2(v.X, pellet.Drift) : fw::Vector2(pellet.Drift, v.Y);
        // The start lies on the undrifted aim line: at speed 20 a Back of 2 puts it 40 units
        // behind the muzzle.
        GameState::Projectiles.push_back(std::make_shared<RapidShot>(s - v * pellet.Back, velocity, pellet.ExtraSteps));
    }
    SpawnSpark(s);
}

void ScatterGun::Draw(fw::SpriteBatch& batch) {
    DrawMuzzle(batch, scattergun::FlashOffsets, scattergun::FlashSheet);
    // With 150 ms or more left frame 0 shows, below that frame 3 until the cooldown runs out.
    Frame = Cooldown > 0.0f && Cooldown < static_cast<float>(ReloadShowMs) ? ReloadFrame : 0;
    DrawBody(batch, scattergun::BodyOffsets, KickThreshold, Kick::AgainstAim);
}

void ScatterGun::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) const {
    const Player* player = PlayerOf();
    // The glow needs recoil above the same threshold that Draw passes for the kick.
    if (player && player->RecoilTimer > KickThreshold && NoTalkShowing())
        DrawMuzzleGlow(batch, renderer.MuzzleFlashGlow, scattergun::GlowOffsets);
}

}  // namespace game
