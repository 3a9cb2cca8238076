/*
 * Lays one long beam per press, at a fixed place and turn for each of the four aims. Update checks
 * cooldown, pose and energy in that order, and LayBeam then adds the beam, takes the energy and
 * starts the player's timers. The recoil timer set there is what DrawGlow reads to show the flare.
 */
#include "player/BeamGun.h"

#include "combat/BeamGunBeam.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/SaveNames.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace beamgun {

const Weapon::AimOffsets BodyOffsets{{16, 20}, {48, 44}, {36, 20}, {16, 20}, {48, 44}, {-44, 20}};

// Where the beam is laid from the player's position, and its turn, by aim (1 up .. 4 left).
struct Placement {
    fw::Vector2 Offset;
    float Rotation;
};
// Indexed by aim minus 1. Along its axis each beam sits 272 units from the point 32 units in from
// the player's position: 32 - 272 = -240 and 32 + 272 = 304.
const Placement Placements[4] = {
    {{32, -240}, fw::Pi}, {{304, 36}, -fw::PiOver2}, {{32, 304}, 0.0f}, {{-240, 36}, fw::PiOver2}};

const Weapon::AimOffsets GlowPoints{{28, -48}, {36, 100}, {112, 36}, {36, -48}, {28, 100}, {-48, 36}};
constexpr int GlowRecoil = 185;  // the flare shows while the recoil is above this
constexpr float FlareScale = 0.2f;
constexpr float UpLead = 3.0f;  // aimed up, the flare runs three frames of motion ahead

}  // namespace beamgun
}  // namespace

BeamGun::BeamGun() : Weapon(save::WeaponIdBeamGun, asset::AssetBeamGunBody, nullptr, 6, 18, 8, 5) {}

void BeamGun::Update(const fw::GameTime&) {
    // Counted in updates, not milliseconds, and before the player test, so it falls even when
    // there is no player.
    if (Cooldown > CooldownFloor) --Cooldown;
    Player* player = PlayerOf();
    if (!player || !InputState::ActionCPressed() || Cooldown >= 1) return;
    if (player->ShootPose > 0) return;
    player->ChargeAllowed = false;
    if (player->Energy < EnergyCost) {
        RefuseShot();
        return;
    }
    player->ShootPose = ShootPoseMs;
    Cooldown = CooldownUpdates;
    LayBeam();
}

void BeamGun::LayBeam() {
    Player* player = PlayerOf();
    // Keeps the table index within 0 to 3.
    if (player->Aim >= 1 && player->Aim <= 4) {
        const beamgun::Placement& place = beamgun::Placements[player->Aim - 1];
        GameState::Projectiles.push_back(
            std::make_shared<BeamGunBeam>(player->Position + place.Offset, place.Rotation));
    }
    player->ChargeAllowed = false;
    player->Energy -= EnergyCost;
    player->ActivityTimer = ActivityMs;
    player->WeaponShowFrames = ShowFrames;
    player->RecoilTimer = RecoilFrames;
    PlayAtCamera(cue::CueBeamShot);
}

void BeamGun::Draw(fw::SpriteBatch& batch) {
    DrawBody(batch, beamgun::BodyOffsets, LongKickThreshold, Kick::AgainstAim);
}

void BeamGun::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) const {
    const Player* player = PlayerOf();
    if (!player || player->RecoilTimer <= beamgun::GlowRecoil) return;
    const bool sideways = player->Aim != 1 && player->Aim != 3;
    if (sideways && (player->WallLeft || player->WallRight)) return;
    fw::Vector2 g = player->Position + OffsetFor(beamgun::GlowPoints, player->Aim, player->Facing);
    // At a rise of 13 per update the flare is drawn 39 units higher.
    if (player->Aim == 1) g += player->Velocity * beamgun::UpLead;
    // A new size on each draw, from 0.2 to just under 1.2, makes the flare flicker.
    const float scale = beamgun::FlareScale + static_cast<float>(GameState::SharedRandom.NextDouble());
    DrawFrame(batch, renderer.FlareGlow, FlareGlowSheet.WithScale(scale), g, 0, {.Depth = 1.0f});
}

}  // namespace game
