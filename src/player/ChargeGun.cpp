/*
 * Runs two kinds of shot from one button. Each Update goes through the tap, the charge and the
 * release in that order, then steps the flashes. ChargeTime links the steps: ChargeStep adds to it
 * while the button is held, ReleaseStep reads it to decide on the heavy shot and then clears it,
 * and an open talk clears it too. Glow is one clock for two pictures, the charge loop and the
 * release flash, told apart by frame number. Both shots take their muzzle and velocity from
 * ShotMuzzle, and drawing reads the state that Update left.
 */
#include "player/ChargeGun.h"

#include <typeinfo>

#include "combat/ChargeShot.h"
#include "combat/HeavyShot.h"
#include "combat/Particle.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/SpeechBubble.h"
#include "fw/ContentManager.h"
#include "fw/Cue.h"
#include "fw/GamePadState.h"
#include "fw/SoundBank.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/SaveNames.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace chargegun {

// The entries are up, down and sideways for a player facing right, then the same three facing
// left. They are offsets from Player::Position.
const Weapon::AimOffsets Muzzle{{28, -32}, {36, 90}, {96, 36}, {36, -32}, {28, 90}, {-42, 36}};
// The charging muzzle point; the release flash stands there too.
const Weapon::AimOffsets ChargingMuzzle{{28, -32}, {36, 90}, {92, 36}, {36, -32}, {28, 90}, {-34, 36}};
const Weapon::AimOffsets FlashOffsets{{-20, -12}, {84, 76}, {80, -12}, {-12, -12}, {76, 76}, {-124, -12}};
const Weapon::AimOffsets BodyOffsets{{20, 20}, {44, 44}, {48, 28}, {20, 20}, {44, 44}, {-32, 28}};
// Its pictures: the tap flashes' frames from their corners and the release flash's about its muzzle
// end, both at the flash's own scale, and the charge glow's about its centre.
// The tap flashes and the release flash step every FlashFrameMs and are gone after their last frame;
// the glow loops while the charge lasts.
constexpr SpriteSheet FlashSheet{
    .FrameWidth = 27, .FrameHeight = 24, .Animation = {.FrameMs = ChargeGun::FlashFrameMs}};
constexpr SpriteSheet GlowSheet{.FrameWidth = 28,
                                .FrameHeight = 28,
                                .Origin = {14.0f, 14.0f},
                                .Animation = {.FrameMs = ChargeGun::GlowFrameMs, .Last = ChargeGun::GlowLastFrame}};
// It has no animation of its own: its frame is worked out from Glow when it is drawn.
constexpr SpriteSheet ReleaseSheet{.FrameWidth = 37, .FrameHeight = 26, .Origin = {5.0f, 13.0f}};
constexpr float TapDownLift = 2.5f;
constexpr float TapDownLiftPad = 2.8f;
// The charged shot fired down: a lift on the ground, a strong one in the air.
constexpr float GroundLift = -10.0f;
constexpr float AirLift = -20.0f;
constexpr float AirLiftKeep = -15.0f;
constexpr float AirLiftStep = 4.0f;
constexpr float AirLiftFastest = -24.0f;
constexpr float ChargedFallTerm = 8.5f;

const Weapon::AimOffsets GlowOffsets{{-32, 16}, {96, 60}, {40, -24}, {-24, 16}, {88, 60}, {-168, -24}};
constexpr float FlareScale = 0.2f;
constexpr float FlareOuterScale = 0.4f;
constexpr int FlareOuterAlpha = 100;

// Works on a given pad state, so comparing the current and the previous one finds the moment of
// release.
bool PadXDown(const fw::GamePadState& pad) { return pad.Buttons.X == fw::ButtonState::Pressed; }

// Gives null without a sound bank, which is why each use of a cue in this class is guarded.
std::shared_ptr<fw::Cue> FetchCue(const char* name) {
    return GameState::SoundBank ? GameState::SoundBank->GetCue(name) : nullptr;
}

std::shared_ptr<fw::Texture2D> Load(const char* asset) {
    return GameState::Content ? GameState::Content->LoadTexture(asset) : nullptr;
}

// Drops the fraction toward zero, so 12.7 gives 12 and -3.7 gives -3; drawing from whole positions
// keeps the flashes from sitting between pixels.
fw::Vector2 Truncated(fw::Vector2 v) {
    return {static_cast<float>(static_cast<int>(v.X)), static_cast<float>(static_cast<int>(v.Y))};
}

}  // namespace chargegun
}  // namespace

ChargeGun::ChargeGun()
    : Weapon(save::WeaponIdChargeGun, asset::AssetChargeGunBody, asset::AssetAutoGunFlash, 1, 12, 6, 1),
      FullChargeCue(chargegun::FetchCue(cue::CueFullCharge)),
      ChargingCue(chargegun::FetchCue(cue::CueCharging)),
      FlashTexture(chargegun::Load(asset::AssetMuzzleBlast)),
      GlowTexture(chargegun::Load(asset::AssetChargeGlow)),
      ReleaseTexture(chargegun::Load(asset::AssetChargeRelease)) {
    // Started once and held paused: a full charge resumes it.
    if (FullChargeCue) {
        // ChargeStep resumes this cue only when it finds it paused, so without this start a full
        // charge would stay silent.
        FullChargeCue->Play();
        FullChargeCue->Pause();
    }
}

// The full-charge cue stays started, though paused, for the gun's whole life, so it has to be
// stopped here along with any charging cue.
ChargeGun::~ChargeGun() {
    if (FullChargeCue) FullChargeCue->Stop(true);
    if (ChargingCue) ChargingCue->Stop(true);
}

void ChargeGun::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    if (Cooldown > 0.0f) Cooldown -= static_cast<float>(ms);
    if (Frame > 0) Frame = 0;  // its own rule: a tap shows the firing frame for one update
    TapStep();
    ChargeStep(ms);
    ReleaseStep();
    // The release flash plays once: the step past its last frame is none (-1).
    if (Glow.Frame > GlowLastFrame)
        Advance(Glow, chargegun::FlashSheet.Animation.Between(-1, ReleaseLastFrame), static_cast<float>(ms));
    const bool talking = (GameState::DialogueBoxInstance && !GameState::DialogueBoxInstance->Lines.empty()) ||
                         (GameState::SpeechBubbleInstance && !GameState::SpeechBubbleInstance->Lines.empty());
    // Coming after ReleaseStep, this still lets a release in the same update fire. From then on
    // the time is cleared on each update of the talk, so a charge held into it is lost.
    if (talking) StopCharge();
    StepFlashes(ms);
}

void ChargeGun::TapStep() {
    Player* player = PlayerOf();
    if (!player || !InputState::ActionXPressed()) return;
    player->ChargeAllowed = true;
    int alive = 0;
    // The exact type is compared, so heavy shots and classes derived from ChargeShot do not count;
    // empty entries are skipped.
    for (size_t i = 0; i < GameState::Projectiles.size(); ++i)
        alive += GameState::Projectiles[i] && typeid(*GameState::Projectiles[i]) == typeid(ChargeShot) ? 1 : 0;
    // The new shot is not yet counted: with 49 in the list a fiftieth may go, with 50 none. The
    // cooldown of 30 at 16 ms an update runs 30, 14, -2, so it allows a shot again on the second
    // update after; ShootPose must have run out as well.
    if (alive < TapShotLimit && Cooldown < 1.0f && player->ShootPose < 1) {
        player->ShootPose = ShootPoseMs;
        Fire();
        Cooldown = static_cast<float>(TapCooldownMs);
        Frame = 1;  // the firing frame, until the next update
    }
}

// Adds up the time the button is held and brings in the signs of the charge by threshold. At 16 ms
// an update the glow, cue and sparks start on the 13th update (208 ms) and the charge is full on
// the 57th (912 ms). When the button is up it returns without clearing ChargeTime, because
// ReleaseStep, which runs next, still needs it.
void ChargeGun::ChargeStep(int ms) {
    Player* player = PlayerOf();
    if (!player || player->ControlsLocked || !player->HasChargeShot) return;
    if (!InputState::KeyDown(InputState::SpecialKey) && !chargegun::PadXDown(InputState::CurrentPadState)) return;
    player->WeaponShowFrames = ChargeShowFrames;
    player->ActivityTimer = ActivityMs;
    ChargeTime += static_cast<float>(ms);
    if (ChargeTime > static_cast<float>(ChargeShowMs)) {
        // A new tint is rolled only when the last one has run out, so a flash in progress is not
        // cut short. About five rolls in six are negative and become 0, which makes the flicker
        // irregular; the result is used only at full charge.
        if (Advance(Glow, chargegun::GlowSheet, static_cast<float>(ms)) && GameState::TintCounter2 < 1) {
            int r = GameState::SharedRandom.Next(-100, 20);
            if (r < 0) r = 0;
            if (ChargeTime > static_cast<float>(FullChargeMs)) GameState::TintCounter2 = r;
        }
        // The flag keeps the cue from being fetched on every update of the hold. It stays set
        // after the cue is stopped at full charge, so the rising sound does not begin again until
        // the next charge.
        if (!ChargingCueStarted) {
            ChargingCueStarted = true;
            ChargingCue = chargegun::FetchCue(cue::CueCharging);
            if (ChargingCue) ChargingCue->Play();
        }
        // Kept in a field because Draw and DrawGlow place the glow and the flare there; once
        // charging ends it keeps its last value.
        MuzzlePoint = player->Position + OffsetFor(chargegun::ChargingMuzzle, player->Aim, player->Facing);
        SpawnChargeParticles(MuzzlePoint);
    }
    // At full charge the looping cue takes over from the rising one. Both guards make this
    // harmless to repeat on each later update.
    if (ChargeTime > static_cast<float>(FullChargeMs)) {
        if (FullChargeCue && FullChargeCue->IsPaused()) FullChargeCue->Resume();
        if (ChargingCue && ChargingCue->IsPlaying()) ChargingCue->Stop(true);
    }
}

// Acts only on the update in which the key or the pad button goes up. The key does not count while
// the controls are locked.
void ChargeGun::ReleaseStep() {
    const Player* player = PlayerOf();
    if (!player) return;
    const bool keyUp = !player->ControlsLocked && InputState::KeyReleased(InputState::SpecialKey);
    const bool padUp =
        !chargegun::PadXDown(InputState::CurrentPadState) && chargegun::PadXDown(InputState::PreviousPadState);
    if (!keyUp && !padUp) return;
    // A release puts the glow out whatever the charge; a full one then shows frame 6, the start of
    // the release flash. The test is strict, so exactly 900 ms fires nothing.
    Restart(Glow, -1);
    if (ChargeTime > static_cast<float>(FullChargeMs)) {
        FireCharged();
        Show(Glow, ReleaseFirstFrame);
    }
    ChargeTime = 0.0f;
    ChargingCueStarted = false;
    SilenceCues();
}

void ChargeGun::StepFlashes(int ms) {
    for (MuzzleFlash& flash : Flashes) {
        // An idle flash's time stands still.
        const float elapsed = flash.Steps.Frame > -1 ? static_cast<float>(ms) : 0.0f;
        // The step past frame 5 leads back to -1, which frees the slot for Fire. Given time, an
        // idle flash would step from -1 to 0 and light up without a shot.
        Advance(flash.Steps, chargegun::FlashSheet.Animation.Between(-1, FlashLastFrame), elapsed);
    }
}

// The full-charge cue is paused, not stopped, because ChargeStep can only resume it; the charging
// cue may be stopped, as the next charge fetches a new one.
void ChargeGun::SilenceCues() {
    if (FullChargeCue && FullChargeCue->IsPlaying()) FullChargeCue->Pause();
    if (ChargingCue && ChargingCue->IsPlaying()) ChargingCue->Stop(true);
}

fw::Vector2 ChargeGun::ShotMuzzle(fw::Vector2& velocity) const {
    velocity = AimVelocity(ShotSpeed);
    // The qualifier is needed: this class has a field called MuzzlePoint, which hides the base
    // method of that name.
    return Weapon::MuzzlePoint(chargegun::Muzzle);
}

void ChargeGun::Fire() {
    ShotBookkeeping(cue::CueChargeTap);
    Player* player = PlayerOf();
    fw::Vector2 velocity;
    const fw::Vector2 muzzle = ShotMuzzle(velocity);
    int flashAim = player->Facing == 1 ? 2 : 4;
    if (player->Aim == 3) {
        flashAim = 3;
        DownRecoil(InputState::PadActive ? chargegun::TapDownLiftPad : chargegun::TapDownLift);
    } else if (player->Aim == 1) {
        flashAim = 1;
    }
    // The shot is placed one velocity step behind the muzzle, so that a first move of that length
    // brings it to the muzzle.
    GameState::Projectiles.push_back(std::make_shared<ChargeShot>(muzzle - velocity, velocity));
    // The first idle slot takes the flash, and with all three busy the shot goes without one. Aim
    // and facing are stored, so a flash keeps its direction if the player turns. The scale is a
    // roll in tenths: 40 gives 4.0.
    for (MuzzleFlash& flash : Flashes) {
        if (flash.Steps.Frame != -1) continue;
        Restart(flash.Steps, 0);
        flash.Scale = static_cast<float>(GameState::SharedRandom.Next(35, 45)) / 10.0f;
        flash.Aim = flashAim;
        flash.Facing = player->Facing;
        break;
    }
}

void ChargeGun::FireCharged() {
    ShotBookkeeping(cue::CueChargedShot);
    Player* player = PlayerOf();
    fw::Vector2 velocity;
    const fw::Vector2 muzzle = ShotMuzzle(velocity);
    if (player->Aim == 3) {
        if (player->OnGround) {
            // On the ground the shot only raises a slower player to -10; a faster rise is left as
            // it is.
            if (player->Velocity.Y > chargegun::GroundLift) player->Velocity.Y = chargegun::GroundLift;
        } else {
            if (GameState::AchievementsInstance)
                GameState::AchievementsInstance->Check(Achievement::RodeTheRecoil200Times);
            player->FallTerm = chargegun::ChargedFallTerm;
            // The lift depends on the speed the player already has, up being negative. Falling at
            // 5 becomes -20, a rise of -18 becomes -22, and -20 or faster is set to -24. Repeated
            // shots therefore hold the player up without the rise building past -24.
            if (player->Velocity.Y > chargegun::AirLiftKeep) {
                player->Velocity.Y = chargegun::AirLift;
            } else if (player->Velocity.Y > chargegun::AirLift) {
                player->Velocity.Y -= chargegun::AirLiftStep;
            } else {
                player->Velocity.Y = chargegun::AirLiftFastest;
            }
        }
        player->JumpCutLock = JumpCutLockMs;
    } else if (player->Aim == 1) {
        player->JumpCutLock = JumpCutLockMs;
    }
    GameState::Projectiles.push_back(std::make_shared<HeavyShot>(muzzle - velocity, velocity));
    SpawnSpark(muzzle - velocity);
    // The direction is frozen for the release flash, which Draw turns by these values while its
    // place still follows the player.
    ReleaseAim = player->Aim;
    ReleaseFacing = player->Facing;
}

void ChargeGun::SpawnChargeParticles(fw::Vector2 point) {
    const Player* player = PlayerOf();
    if (!player) return;
    // The number of flecks per call grows with the charge: none below 300 ms, 4 at 650 ms, and 9
    // from 1100 ms on.
    int count = static_cast<int>((ChargeTime - static_cast<float>(ChargeShowMs)) / static_cast<float>(SparkStepMs));
    if (count > MaxSparks) count = MaxSparks;
    fw::Random& random = GameState::SharedRandom;
    for (int i = 0; i < count; ++i) {
        // Each roll has its own statement, which fixes the order in which the shared random
        // numbers are used; as arguments of one call their order would be unspecified.
        const float dx = static_cast<float>(random.Next(-3, 3));
        const float dy = static_cast<float>(random.Next(-3, 3));
        const fw::Vector2 d(dx, dy);
        const float s = static_cast<float>(random.Next(5, 13));
        const fw::Vector2 position = point + d * s;
        const bool vertical = player->Aim == 1 || player->Aim == 3;
        // The velocity is the offset's direction reversed, so flecks draw in toward the muzzle: d
        // (-2, 1) with s 10 starts at (-20, 10) from the point and heads (2, -1). Aiming sideways
        // adds the player's own speed, so that the flecks keep up with a run.
        const fw::Vector2 velocity = vertical ? fw::Vector2(-d.X, -d.Y) : fw::Vector2(-d.X + player->Velocity.X, -d.Y);
        const float fade = static_cast<float>(random.Next(50, 200));
        const float depth = static_cast<float>(random.Next(60, 70)) + 0.452f;
        GameState::Particles.push_back(std::make_shared<Particle>(position, velocity, 1, 1, fade, fw::Color::White(), 1,
                                                                  kind::KindParticleFleck, depth, 2));
    }
}

void ChargeGun::CancelCharge() {
    // Glow also carries the release flash, so a flash still playing disappears too.
    Show(Glow, -1);
    StopCharge();
}

void ChargeGun::StopCharge() {
    ChargeTime = 0.0f;
    ChargingCueStarted = false;
    SilenceCues();
}

void ChargeGun::Draw(fw::SpriteBatch& batch) {
    const Player* player = PlayerOf();
    if (!player) return;
    const fw::Vector2 p = chargegun::Truncated(player->Position);
    for (const MuzzleFlash& flash : Flashes) {
        if (flash.Steps.Frame < 0) continue;
        const bool up = flash.Aim == 1;
        const bool down = flash.Aim == 3;
        const bool mirrored = flash.Facing != 1 && !up && !down;
        DrawFrame(batch, FlashTexture, chargegun::FlashSheet.WithScale(flash.Scale),
                  p + OffsetFor(chargegun::FlashOffsets, flash.Aim, flash.Facing), flash.Steps.Frame,
                  {.Rotation = up     ? -FlashTurn
                               : down ? FlashTurn
                                      : 0.0f,
                   .Effects = mirrored ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
                   .Depth = MuzzleDepth});
    }
    // This covers frames 0 to 12, so the glow picture is also drawn under the release frames. At
    // Glow.Frame 8 the release sheet shows its frame 2. The release flash borrows the scale of the
    // first tap flash, whatever that slot last rolled.
    if (Glow.Frame >= 0) {
        DrawFrame(batch, GlowTexture, chargegun::GlowSheet.WithScale(BodyScale), MuzzlePoint, Glow.Frame,
                  {.Depth = MuzzleDepth});
        if (Glow.Frame > GlowLastFrame) {
            // The release flash is turned, never mirrored: half a turn when fired to the left.
            const float rotation = ReleaseAim == 1      ? -fw::PiOver2
                                   : ReleaseAim == 3    ? fw::PiOver2
                                   : ReleaseFacing == 1 ? 0.0f
                                                        : fw::Pi;
            DrawFrame(batch, ReleaseTexture, chargegun::ReleaseSheet.WithScale(Flashes[0].Scale),
                      p + OffsetFor(chargegun::ChargingMuzzle, ReleaseAim, ReleaseFacing),
                      Glow.Frame - ReleaseFirstFrame, {.Rotation = rotation, .Depth = MuzzleDepth});
        }
    }
    DrawBody(batch, chargegun::BodyOffsets, KickThreshold, Kick::AgainstAim, false, true);
}

void ChargeGun::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) const {
    if (!NoTalkShowing()) return;
    // Any flash in its first frame lights the muzzle.
    bool starting = false;
    for (const MuzzleFlash& flash : Flashes) starting = starting || flash.Steps.Frame == 0;
    if (starting) DrawMuzzleGlow(batch, renderer.ChargeMuzzleGlow, chargegun::GlowOffsets);
    if (ChargeTime > static_cast<float>(FullChargeMs)) {
        fw::Random& random = GameState::SharedRandom;
        // Both sizes are rolled anew on each draw, which makes the full-charge flare flicker. The
        // rolls come from SharedRandom, so drawing also moves on the sequence that Update draws
        // from.
        const float inner = chargegun::FlareScale + static_cast<float>(random.NextDouble());
        DrawFrame(batch, renderer.FlareGlow, FlareGlowSheet.WithScale(inner), MuzzlePoint, 0, {.Depth = 1.0f});
        const float outer = chargegun::FlareOuterScale + static_cast<float>(random.NextDouble());
        DrawFrame(batch, renderer.FlareGlow, FlareGlowSheet.WithScale(outer), MuzzlePoint, 0,
                  {.Colour = fw::Color::FromInts(255, 255, 255, chargegun::FlareOuterAlpha), .Depth = 1.0f});
    }
}

}  // namespace game
