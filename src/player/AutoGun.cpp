/*
 * Fires a stream of small shots while the button is held and pays for them in groups. Update
 * counts the cooldown, decides whether a shot may go, and settles the energy after Fire has made
 * the shot. Fire picks start and velocity from the aim, and the same start point serves the
 * projectile, the cartridge case and the spark. ShotsPerEnergy carries the part-used energy unit
 * from shot to shot.
 */
#include "player/AutoGun.h"

#include "combat/RapidShot.h"
#include "combat/TumblingDebris.h"
#include "fw/GamePadState.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/SaveNames.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace autogun {

const Weapon::AimOffsets FlashOffsets{{4, -32}, {60, 92}, {104, 8}, {4, -32}, {60, 92}, {-108, 8}};
const Weapon::AimOffsets BodyOffsets{{16, 24}, {48, 36}, {48, 20}, {8, 24}, {56, 36}, {-44, 20}};
const Weapon::AimOffsets GlowOffsets{{-80, 20}, {144, 40}, {52, -76}, {-80, 20}, {144, 40}, {-308, -76}};
constexpr SpriteSheet FlashSheet{.FrameWidth = 17, .FrameHeight = 14};

bool PadYDown(const fw::GamePadState& pad) { return pad.Buttons.Y == fw::ButtonState::Pressed; }

}  // namespace autogun
}  // namespace

AutoGun::AutoGun() : Weapon(save::WeaponIdAutoGun, asset::AssetAutoGunBody, asset::AssetAutoGunFlash, 1, 15, 10, 1) {}

void AutoGun::Update(const fw::GameTime& gameTime) {
    Player* player = PlayerOf();
    if (!player) return;
    // The cooldown is reset to 100 after a shot, not added to, so time overrun is lost: at 16 ms
    // per update it reads 4 after six updates and -12 after the seventh, which is the first to
    // allow a shot.
    if (Cooldown > 0.0f) Cooldown -= static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    const bool keys = !player->ControlsLocked;
    const bool held =
        (keys && InputState::KeyDown(InputState::FireKey)) || autogun::PadYDown(InputState::CurrentPadState);
    const bool pressed =
        (keys && InputState::KeyPressed(InputState::FireKey)) ||
        (autogun::PadYDown(InputState::CurrentPadState) && !autogun::PadYDown(InputState::PreviousPadState));
    if (held && Cooldown < 1.0f && player->Energy >= EnergyCost) {
        // A shot also waits for the last shooting pose to end, and returning here keeps a press in
        // that time from counting as refused.
        if (player->ShootPose > 0) return;
        player->ChargeAllowed = false;
        player->ShootPose = ShootPoseMs;
        Fire();
        Cooldown = static_cast<float>(ShotCooldownMs);
        // From 4, three shots count down to 1 for free; the fourth finds 1, pays the energy and
        // sets 4 again.
        if (ShotsPerEnergy >= 2) {
            --ShotsPerEnergy;
        } else {
            player->Energy -= EnergyCost;
            ShotsPerEnergy = ShotsPerUnit;
        }
        if (player->Energy < EnergyCost) PlayAtCamera(cue::CueEmptyGun);
        return;
    }
    // Testing the fresh press, not the hold, gives one refusal per press when energy is short or
    // the cooldown is running.
    if (pressed) RefuseShot();
}

void AutoGun::Fire() {
    Player* player = PlayerOf();
    if (!player) return;
    ShotBookkeeping(cue::CueAutoGunShot);
    const fw::Vector2 p = player->Position;
    const fw::Vector2 w = WallOffset();
    // The upper bound is excluded, so the drift runs from -1.0 to 0.9 in tenths.
    const float r = static_cast<float>(GameState::SharedRandom.Next(-10, 10)) / 10.0f;
    fw::Vector2 s, v;
    if (player->Aim == 3) {
        v = {r, ShotSpeed};
        s = p + fw::Vector2(32, 82) + w;
        // Shooting down in the air slows the fall or lifts him by 2.2 a shot, until his upward
        // speed reaches the limit.
        if (player->Velocity.Y > DownRecoilLimit && !player->OnGround) player->Velocity.Y -= DownLift;
    } else if (player->Aim == 1) {
        v = {r, -ShotSpeed};
        s = p + fw::Vector2(32, -24) + w;
    } else {
        const bool right = player->Facing == 1;
        v = {right ? ShotSpeed : -ShotSpeed, r};
        s = p + (right ? fw::Vector2(96, 36) : fw::Vector2(-42, 36));
        if (ArmLow()) s.Y += KickUnits;
    }
    GameState::Projectiles.push_back(std::make_shared<RapidShot>(s, v, 0));
    EjectCasing(s);
    SpawnSpark(s);
}

// Relies on Fire having found a player. The throw follows the direction keys held now, not the
// player's Aim.
void AutoGun::EjectCasing(fw::Vector2 start) {
    const Player* player = PlayerOf();
    fw::Random& random = GameState::SharedRandom;
    const bool right = player->Facing == 1;
    // Ranges of the case's throw, [low, high) each.
    int ax = 0, bx = 0, ay = 0, by = 0;
    if (InputState::KeyDown(InputState::DownKey)) {
        ax = right ? 4 : -7, bx = right ? 7 : -4, ay = -6, by = -4;
    } else if (InputState::KeyDown(InputState::UpKey)) {
        ax = right ? -7 : 4, bx = right ? -4 : 7, ay = -1, by = 2;
    } else if (player->WallLeft || player->WallRight) {
        // Sideways on a wall no case is thrown, and none of the random draws below are taken.
        return;
    } else {
        ax = right ? -7 : 4, bx = right ? -4 : 7, ay = -6, by = -4;
    }
    // The draws keep their order: a, its fraction, b, its fraction, spin, depth.
    float vx = static_cast<float>(random.Next(ax, bx));
    // The fraction fills the gaps between whole draws: facing right with no key held, -7 to -5
    // becomes -7.0 up to just under -4.
    vx += static_cast<float>(random.NextDouble());
    float vy = static_cast<float>(random.Next(ay, by));
    vy += static_cast<float>(random.NextDouble());
    const float spin = static_cast<float>(random.Next(-18, 18));
    const float depthWhole = static_cast<float>(random.Next(52, 70));
    const float depth = depthWhole + static_cast<float>(random.Next(100)) / 100.0f;
    GameState::Debris.push_back(std::make_shared<TumblingDebris>(start, fw::Vector2(vx, vy), CasingWidth, CasingHeight,
                                                                 spin, depth, CasingKind));
}

void AutoGun::Draw(fw::SpriteBatch& batch) {
    DrawMuzzle(batch, autogun::FlashOffsets, autogun::FlashSheet);
    DrawBody(batch, autogun::BodyOffsets, KickThreshold, Kick::AgainstAim);
}

// A part-used unit is topped up too: with 1 shot left, the count goes back to 4.
void AutoGun::OnEnergyGained() { ShotsPerEnergy = ShotsPerUnit; }

void AutoGun::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) const {
    const Player* player = PlayerOf();
    if (player && player->RecoilTimer > KickThreshold && NoTalkShowing())
        DrawMuzzleGlow(batch, renderer.MuzzleFlashGlow, autogun::GlowOffsets);
}

}  // namespace game
