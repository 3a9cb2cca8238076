// The gatehouse crusher's actions, its armour, its defeat and its drawing.
#include "combat/GhostTrailBolt.h"
#include "combat/Projectile.h"
#include "enemies/bosses/GatehouseCrusher.h"
#include "enemies/contact/FallingCrate.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace crusheractions {
constexpr float LeapStepMs = 80.0f;
constexpr float ChargeStepMs = 50.0f;
constexpr int ChargeLastFrame = 7;
constexpr SheetAnimation ChargePose{.FrameMs = ChargeStepMs, .Last = ChargeLastFrame};
constexpr float TauntStepMs = 50.0f;
constexpr float StunStepMs = 100.0f;
constexpr float WindUpStepMs = 40.0f;
// Its actions' poses on the fighting frame's clock; each pass past the last frame is back on frame 0.
constexpr int ShotLastFrame = 19;
// Lies before frame 6, the first shot, so a repeated pass still fires both bolts.
constexpr int ShotRepeatFrame = 3;  // a repeated pass starts here
constexpr SheetAnimation TauntPose{.FrameMs = TauntStepMs, .Last = 17};
constexpr SheetAnimation StunPose{.FrameMs = StunStepMs, .Last = 12};
constexpr int StunRepeatFrame = 6;  // the second pass plays the last seven again
constexpr SheetAnimation WindUpPose{.FrameMs = WindUpStepMs, .Last = 15};
// The low-health leap starts faster but is pulled harder. With Sink counted, -24 against 0.9 a
// frame rises about 258 units in 24 frames, and -25 against 1.0 about 253 in 22: nearly the same
// height, reached sooner.
constexpr float TakeOffSpeed = -24.0f;
constexpr float TakeOffSpeedLow = -25.0f;
constexpr float LeapAim = 7.0f;
constexpr float WindUpRush = 5.0f;
constexpr float ChargeShake = 3.0f;
constexpr int ChargeDust = 5;
constexpr float ShotSpeed = 15.0f;
constexpr float DeflectLift = -40.0f;
constexpr float HitFlashMsValue = 60.0f;

// Without a player this gives 0, so leaps and charges then aim at the level's left edge.
float PlayerX() { return GameState::PlayerInstance ? GameState::PlayerInstance->Position.X : 0.0f; }

fw::Vector2 CameraPoint() {
    return GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2(0.0f, 0.0f);
}
}  // namespace crusheractions

}  // namespace

bool GatehouseCrusher::Act(int action, const fw::GameTime&) {
    switch (action) {
        case Shoot:
            ActShoot();
            return true;
        case Leap:
            ActLeap();
            return true;
        case Charge:
            ActCharge();
            return true;
        case Taunt:
            ActTaunt();
            return true;
        case Stunned:
            ActStunned();
            return true;
        case WindUp:
            ActWindUp();
            return true;
        default:
            return false;
    }
}

// Sets the volley that follows at once and the speed of the next charge. With 300 health, 121 to
// 269 gives one repeat; two repeats need less than 120 after a charge, but less than 60 after a
// taunt.
void GatehouseCrusher::HealthRule(bool afterCharge) {
    const double m = MaxHealth;
    const double h = Health;
    if (h > 0.4 * m && h < 0.9 * m) {
        ShotRepeats = 1;
        ChargeSpeed = 11;
        ShotFrameTime = 80;
    } else if (h >= 1.0 && h < (afterCharge ? 0.4 : 0.2) * m) {
        ShotRepeats = 2;
        ChargeSpeed = 14;
        ShotFrameTime = afterCharge ? 60 : 70;
    } else {
        // ChargeSpeed and ShotFrameTime keep their last values here; only the repeats are cleared.
        ShotRepeats = 0;
    }
}

void GatehouseCrusher::Fire(fw::Vector2 muzzleOffset, fw::Vector2 shotOffset) {
    // Offsets are written for a boss facing right and mirrored by this factor: 220 becomes 220 to
    // the left when Facing is -1.
    const float f = static_cast<float>(Facing);
    GameState::PlaySound(cue::CueCrusherShot, crusheractions::CameraPoint());
    Show(MuzzleFlash, 0);
    // Point and flip are stored at the moment of the shot, so the flash stays where it was fired
    // while the boss turns.
    MuzzlePoint = Position + fw::Vector2(muzzleOffset.X * f, muzzleOffset.Y);
    MuzzleFlashFlip = Facing == 1 ? 1 : 0;
    auto shot = std::make_shared<GhostTrailBolt>(Position + fw::Vector2(shotOffset.X * f, shotOffset.Y),
                                                 fw::Vector2(crusheractions::ShotSpeed * f, 0.0f));
    shot->Depth = Depth + static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
    GameState::Projectiles.push_back(shot);
}

// Two bolts a pass, the pass repeated while repeats are left.
void GatehouseCrusher::ActShoot() {
    // Done on each call, so it can turn between the two bolts of a pass.
    FaceTowardsPlayer();
    const SheetAnimation pass{.FrameMs = static_cast<float>(ShotFrameTime), .Last = crusheractions::ShotLastFrame};
    const SheetStep step = Advance(Clock(), pass);
    // Goes on only when the frame has changed; without this, frames 6 and 14 would fire again on
    // each update they are shown.
    if (!step) return;
    if (Frame == 6) Fire({220.0f, -64.0f}, {72.0f, -12.0f});
    if (Frame == 14) Fire({120.0f, -64.0f}, {0.0f, -12.0f});
    if (!step.Ended) return;
    if (ShotRepeats == 0) {
        ActionDone = true;
    } else {
        Show(Clock(), crusheractions::ShotRepeatFrame);
        // Counts the repeats down to 0, so a later Shoot straight from the table plays a single
        // pass unless HealthRule has run in between.
        ShotRepeats -= 1;
    }
}

// Two leaps at the player; the second landing leaves it stunned under a rain of crates.
void GatehouseCrusher::ActLeap() {
    Velocity.X = Velocity.X > 0.0f ? LeapDrift : -LeapDrift;
    // Its frames run on by a rule of their own: held in the air, round again once it has landed.
    if (!FrameStep(crusheractions::LeapStepMs)) return;
    if (Frame == 2) {
        GameState::PlaySound(cue::CueCrusherTakeOff, crusheractions::CameraPoint());
        const bool low = static_cast<float>(Health) < 0.4f * static_cast<float>(MaxHealth);
        Velocity.Y = low ? crusheractions::TakeOffSpeedLow : crusheractions::TakeOffSpeed;
        // Chooses the side for the whole leap: on later frames the line at the top keeps the sign
        // and sets the speed to 6.
        Velocity.X = crusheractions::PlayerX() > Position.X ? crusheractions::LeapAim : -crusheractions::LeapAim;
    }
    // FrameStep has just moved on to 5; putting it back to 4 holds the air pose until Land shows
    // frame 6.
    if (Frame > 4 && !OnGround) Frame = 4;
    // On the second leap frame 7 already ends the action, while the first plays frame 7 and starts
    // over on the step after it.
    if (Frame > 6 && RepeatCount == 1) {
        CrateCountdown = CrateRunFrames;
        // ActStunned counts its passes in the same field, so it has to start from 0.
        RepeatCount = 0;
        Show(Clock(), 0);
        Velocity = {0.0f, 0.0f};
        GameState::PlaySound(cue::CueCrusherStun, crusheractions::CameraPoint());
        GameState::PlaySound(cue::CueCrusherLand, crusheractions::CameraPoint());
        CurrentAction = Stunned;
    } else if (Frame > 7) {
        Show(Clock(), 0);
        RepeatCount += 1;
    }
}

// Along the floor at the player; once past him the speed is no longer renewed and friction stops it.
void GatehouseCrusher::ActCharge() {
    // Friction leaves an exact zero once the boss has run past the player and coasted out. From a
    // ChargeSpeed of 8 that takes about 40 frames and 150 units, from 14 about 470 units. A wall
    // on the way ends the charge through HitWall instead.
    if (Velocity.X == 0.0f) {
        HealthRule(true);
        CurrentAction = Shoot;
        Show(Clock(), 0);
        return;
    }
    const float px = crusheractions::PlayerX();
    const float foot = static_cast<float>(static_cast<int>(Size.Y) / 2);
    if (Velocity.X > 0.0f) {
        if (Position.X <= px) {
            // Renewed on each update until the player is passed, which makes up for the 0.2 that
            // friction takes.
            Velocity.X = static_cast<float>(ChargeSpeed);
            for (int i = 0; i < crusheractions::ChargeDust; ++i) Dust(Position + fw::Vector2(-40.0f, foot), -3, 0);
        } else {
            Facing = -1;
        }
    } else if (px <= Position.X) {
        Velocity.X = -static_cast<float>(ChargeSpeed);
        for (int i = 0; i < crusheractions::ChargeDust; ++i) Dust(Position + fw::Vector2(40.0f, foot), -3, 0);
    } else {
        Facing = 1;
    }
    if (!Advance(Clock(), crusheractions::ChargePose)) return;
    ShakeAmount = crusheractions::ChargeShake;
    if (Frame % 2 == 0) GameState::PlaySound(cue::CueCrusherStep, crusheractions::CameraPoint());
}

void GatehouseCrusher::ActTaunt() {
    // Read before the step, so the sound comes once, as the pose leaves frame 0, 7 or 12.
    const int from = Frame;
    const SheetStep step = Advance(Clock(), crusheractions::TauntPose);
    if (step && (from == 0 || from == 7 || from == 12)) GameState::PlaySound(cue::CueCrusherTaunt, Position);
    if (!step.Ended) return;
    HealthRule(false);
    // The clock needs no reset, since the ended pass is already back on frame 0.
    CurrentAction = Shoot;
}

// Twenty steps from its first frame: the last seven play twice.
void GatehouseCrusher::ActStunned() {
    // Thirteen frames and then seven at 100 ms make about two seconds, the time in which TakeHit
    // lets damage through.
    if (!Advance(Clock(), crusheractions::StunPose).Ended) return;
    RepeatCount += 1;
    if (RepeatCount < 2) {
        Show(Clock(), crusheractions::StunRepeatFrame);
        return;
    }
    ActionDone = true;
    Velocity = {0.0f, 0.0f};
}

void GatehouseCrusher::ActWindUp() {
    if (!Advance(Clock(), crusheractions::WindUpPose).Ended) return;
    CurrentAction = Charge;
    // Must not be zero, or ActCharge would end at once. The 5 only gives the direction; ActCharge
    // raises it to ChargeSpeed.
    Velocity.X = crusheractions::PlayerX() <= Position.X ? -crusheractions::WindUpRush : crusheractions::WindUpRush;
}

void GatehouseCrusher::TakeHit(Projectile& shot) {
    // Before the fight and after its health is gone, shots are neither stopped nor turned.
    if (Health < 1 || ActionIndex == Waiting) return;
    if (CurrentAction == Stunned) {
        HitFlash = crusheractions::HitFlashMsValue;
        // Health may drop below zero here; nothing in this method clamps it.
        Health -= shot.Damage;
        shot.SpawnImpactDebris(0, shot.Position);
        shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
        return;
    }
    GameState::PlaySound(cue::CueCrusherDeflect, Position);
    // The shot moves on one step and leaves its debris there before it is lifted 40 units and sent
    // straight along the vertical, so the debris marks the place of contact.
    shot.Position += shot.Velocity;
    shot.SpawnImpactDebris(0, shot.Position);
    shot.Velocity = {0.0f, GlancingShotSpeed};
    shot.Position += fw::Vector2(0.0f, crusheractions::DeflectLift);
}

// The crates still falling burst with it; the shots are left to the first dying blast.
void GatehouseCrusher::OnDie() {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    // The level's foes are of mixed kinds, so the cast picks out the crates and passes over the
    // rest.
    for (size_t i = 0; i < level->Foes.size(); ++i)
        if (auto* crate = dynamic_cast<FallingCrate*>(level->Foes[i].get())) crate->Burst();
}

std::vector<BossFrame::DebrisPiece> GatehouseCrusher::Wreck() const {
    return {{60, 48, 48, true, 0},  {61, 48, 48, true, 0},  {62, 48, 48, true, 0},  {63, 48, 48, true, 0},
            {64, 32, 52, false, 0}, {65, 64, 64, false, 0}, {66, 48, 48, false, 0}, {67, 28, 24, false, 0},
            {68, 64, 52, false, 0}, {69, 56, 12, false, 0}};
}

std::vector<const char*> GatehouseCrusher::BlastCues() const { return {cue::CueBossBurst, cue::CueCrusherBlast}; }

void GatehouseCrusher::Draw(fw::SpriteBatch& batch) {
    const fw::Color white = fw::Color::White();
    // Whole pixels for drawing only; Position keeps its fraction for the movement.
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    // No action sets 6; it would draw the charge row without the flash copy.
    const bool odd = CurrentAction == 6;
    const FrameLook look{.Colour = white, .Effects = Flip, .Depth = Depth};
    if (odd)
        DrawFrame(batch, Texture, BodySheet.WithOrigin({40.0f, 32.0f}), at, {Frame, ChargeRow}, look);
    else
        DrawFrame(batch, Texture, BodySheet.MovedDown(HitFlash > 0.0f ? FlashRows : 0), at, {Frame, CurrentAction},
                  look);
    if (MuzzleFlash.Frame < 0) return;
    const fw::Vector2 flashAt(static_cast<float>(static_cast<int>(MuzzlePoint.X)),
                              static_cast<float>(static_cast<int>(MuzzlePoint.Y)));
    DrawFrame(batch, MuzzleFlashTexture, MuzzleFlashSheet, flashAt, MuzzleFlash.Frame,
              {.Colour = white,
               .Effects = MuzzleFlashFlip == 1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
               .Depth = Depth + 2.0f});
}

// The first five frames of a shot light its eye, and the first three a tall flare behind the muzzle.
void GatehouseCrusher::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    // The muzzle flash's frame serves as the glow's clock, so the light needs no timer of its own
    // and ends with frame 4, about 355 ms after the shot.
    const int s = MuzzleFlash.Frame;
    if (s < 0 || s > 4) return;
    const fw::SpriteEffects flip = Facing == -1 ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally;
    const float f = static_cast<float>(Facing);
    const fw::Vector2 eye =
        Position + (Frame == 4 || Frame == 11 ? fw::Vector2(0.0f, 24.0f) : fw::Vector2(f * 4.0f, 24.0f));
    // The eye's pictures run one ahead of the flash, 1 to 5 for flash frames 0 to 4.
    DrawFrame(batch, LayerTexture1, EyeGlowSheet, eye, s + 1, {.Effects = flip});
    if (s < 3)
        DrawFrame(batch, LayerTexture2, ShotLightSheet, MuzzlePoint + fw::Vector2(f * -92.0f, 48.0f), s,
                  {.Effects = flip});
}

}  // namespace game
