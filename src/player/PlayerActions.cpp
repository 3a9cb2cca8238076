// The player's actions under free control (throwing a bomb, the teleport and its beacon), the checks
// that close a free-control frame, and the tail every frame runs whatever its state.

#include "combat/ImpactEffect.h"
#include "dialogue/DialogueQuery.h"
#include "dialogue/DialogueScripts.h"
#include "fw/Cue.h"
#include "fw/Log.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "names/LogNames.h"
#include "names/TextNames.h"
#include "objects/LevelObject.h"
#include "player/ChargeGun.h"
#include "player/Player.h"
#include "player/PlayerBomb.h"
#include "player/PlayerTuning.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/Notices.h"

namespace game {

namespace tune = playertuning;

void Player::Actions(int ms) {
    // The throw button, with bombs in hand, drops one with Down, throws one straight up from a ladder
    // with Up, and otherwise throws one forward.
    if (InputState::ActionVPressed() && HasThrow && Throwables > 0) ThrowBomb();
    // The teleport's cooldown runs down.
    if (TeleportCooldown > 0) TeleportCooldown -= ms;
    // Cooled down, the teleport takes the player to his beacon before a new beacon is placed.
    if (HasTeleport && TeleportCooldown < 1) TeleportOrPlaceBeacon();
}

void Player::ThrowBomb() {
    ActivityTimer = tune::ActivityHoldFrames;
    auto bomb = std::make_shared<PlayerBomb>();
    bomb->Depth = tune::BombDepth;
    if (InputState::DownHeld()) {
        // Dropped at rest in front of the feet, or below the middle from a ladder.
        bomb->Position =
            Position + fw::Vector2(tune::BodyHalf + tune::BodyHalf * static_cast<float>(Facing), tune::BombDropY);
        if (Climbing) bomb->Position.X = Position.X + tune::BodyHalf;
        bomb->Angle = 0.0f;
        bomb->Spin = 0.0f;
        GameState::PlaySound(cue::CuePlayerDrop, Position);
    } else if (Climbing && InputState::UpHeld()) {
        GameState::PlaySound(cue::CuePlayerThrow, Position);
        bomb->Position = Position + fw::Vector2(tune::BodyHalf, tune::BombUpY);
        bomb->Velocity = {static_cast<float>(Facing), -tune::BombUpSpeed};
    } else {
        // Thrown forward and up, with some of the player's own motion.
        bomb->Position = Position + fw::Vector2(tune::BodyHalf, tune::BodyHalf);
        GameState::PlaySound(cue::CuePlayerThrow, Position);
        fw::Random& r = GameState::SharedRandom;
        const tune::RandomRange sx = Facing < 1 ? tune::BombThrowSpeedXLeft : tune::BombThrowSpeedXRight;
        const float vx = static_cast<float>(r.Next(sx.Low, sx.High));
        const float vy = static_cast<float>(r.Next(tune::BombThrowSpeedY.Low, tune::BombThrowSpeedY.High));
        const fw::Vector2 inherited(Velocity.X / tune::BombInheritX, Velocity.Y / tune::BombInheritY);
        bomb->Velocity = fw::Vector2(vx, vy) + inherited;
    }
    GameState::ThrownObjects.push_back(bomb);
    --Throwables;
}

void Player::TeleportOrPlaceBeacon() {
    if (InputState::ActionDPressed() && BeaconPlaced) {
        TeleportCooldown = tune::TeleportCooldownMs;
        TeleportTimer = 1.0f;
        TeleportPhase = 1;
        GameState::PlaySound(cue::CuePlayerTeleport, Position);
        GameState::TimedEffects.push_back(
            std::make_shared<ImpactEffect>(Position + fw::Vector2(tune::BodyHalf, tune::BodyHalf)));
    }
    if (InputState::ActionSPressed()) {
        Show(Beacon, 0);
        BeaconPlaced = true;
        BeaconPosition = Position;
        GameState::PlaySound(cue::CuePlayerBeacon, Position);
    }
}

// ---- Closing checks of a free-control frame -----------------------------------------------------

void Player::ClosingChecks(const fw::GameTime& gameTime) {
    // Out of health, the player dies.
    if (Health < 1) {
        fw::Log::Line(log::LogPlayerNoHealth);
        Die();
    }
    // Enough coins are traded for a life, one life a frame, up to the most lives a player holds.
    if (Money >= tune::CoinsPerLife && Lives < MaxLives) TradeCoinsForLife();
    // The aim follows the direction held.
    StepAim();
    // The talk prompt fades in while a talker is touched and out otherwise.
    if (TalkPrompt == 0) {
        if (PromptAlpha > 0) PromptAlpha -= tune::PromptFadeStep;
    } else if (PromptAlpha < tune::PromptOpaque) {
        PromptAlpha += tune::PromptFadeStep;
    }
    // Outside a dialogue and off a ride, the weapons update.
    if (!query::DialogueOpen() && !Riding) {
        if (ChargeGun) ChargeGun->Update(gameTime);
        if (CurrentWeapon) CurrentWeapon->Update(gameTime);
    }
    // The next frame remembers whether this one ended on the ground.
    WasOnGround = OnGround;
    // The arm turns towards the aim.
    StepArmAngle();
    // Leaving the playfield kills the player; its top is open.
    DieOutsidePlayfield();
}

void Player::TradeCoinsForLife() {
    Notices* hud = Notices::Current();
    if (hud)
        hud->ShowNotification(GameState::MenuOptionFlag ? text::TextExtraLifeUnlimited : text::TextExtraLife,
                              tune::ExtraLifeColour);
    if (hud) hud->ExtraLifeFlash = tune::ExtraLifeFlashMs;
    ++Lives;
    Money -= tune::CoinsPerLife;
    GameState::PlaySound(cue::CuePlayerExtraLife, query::CameraPosition());
}

void Player::StepAim() {
    // On a ladder the side aim follows Left and Right and otherwise keeps its value.
    if (!Climbing) Aim = AimNone;
    if (InputState::UpHeld())
        Aim = AimUp;
    else if (InputState::DownHeld())
        Aim = AimDown;
    else if (!Climbing)
        Aim = Facing == 1 ? AimRight : AimLeft;
    else if (InputState::RightHeld())
        Aim = AimRight;
    else if (InputState::LeftHeld())
        Aim = AimLeft;
}

bool Player::OutsidePlayfield(fw::Vector2 position, const fw::Rectangle& playfield) {
    const float right = static_cast<float>(playfield.X + playfield.Width);
    const float bottom = static_cast<float>(playfield.Y + playfield.Height);
    return position.X + tune::PlayfieldLeftMargin < 0.0f || position.X - tune::PlayfieldRightMargin > right ||
           position.Y - tune::PlayfieldBottomMargin > bottom;
}

void Player::DieOutsidePlayfield() {
    const auto level = GameState::CurrentLevel;
    if (!level) return;
    if (OutsidePlayfield(Position, level->PlayfieldBounds()) && !Scripted && !Warping && !GameState::LevelLoading) {
        Die();
        fw::Log::Line(log::LogPlayerLeftPlayfield);
    }
}

void Player::StepArmAngle() {
    if (!GameState::RendererToggle) return;  // the arm-turning switch of the decoration editor
    // The arm turns toward its target by a fixed step a frame, the short way round (angles in degrees).
    const int step = tune::ArmStepDegrees;
    int a = ArmAngle;
    if (a > 360 || a < -360) a = 0;
    if (Aim == AimUp)
        ArmTarget = -90;
    else if (Aim == AimDown)
        ArmTarget = 90;
    else if (Facing == 1)
        ArmTarget = 0;
    else if (Facing == -1)
        ArmTarget = 180;
    switch (ArmTarget) {
        case 0:
            if (a == 0 || a == 360 || a == -360)
                a = 0;
            else if (a > 0 && a < 180)
                a -= step;
            else
                a += step;
            break;
        case 180:
            if (a == 180 || a == -180)
                a = 180;
            else if ((a > 180 && a < 360) || (a > -180 && a <= 0))
                a -= step;
            else
                a += step;
            break;
        case 90:
            if (a == 90 || a == -270)
                a = 90;
            else if (a > 90 && a < 270)
                a -= step;
            else
                a += step;
            break;
        case -90:
            if (a == -90 || a == 270)
                a = -90;
            else if ((a > 90 && a < 270) || (a > -270 && a < -90))
                a += step;
            else
                a -= step;
            break;
        default:
            break;
    }
    ArmAngle = a;
}

// ---- The tail of every frame --------------------------------------------------------------------

void Player::SharedTail(int ms) {
    // Zones get a second touch with the narrower zone box.
    TouchZonesAgain();
    // A running energy boost keeps the energy full and animates.
    StepEnergyBoost(ms);
    // Health, energy and bombs stay within their maximums.
    if (Health > MaxHealth) Health = MaxHealth;
    if (Energy > MaxEnergy) Energy = MaxEnergy;
    if (Throwables > MaxThrowables) Throwables = MaxThrowables;
    // The idle animation waits out the activity timer, then plays.
    StepIdle(ms);
}

void Player::TouchZonesAgain() {
    const auto level = GameState::CurrentLevel;
    if (!level) return;
    const fw::Rectangle box = ZoneBox();
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const auto object = level->Objects[i];
        if (object && object->TouchedByZoneBox() && box.Intersects(object->ContactBox())) object->OnTouch(AxisVertical);
    }
}

void Player::StepEnergyBoost(int ms) {
    if (EnergyBoostTimer > 0) {
        Energy = MaxEnergy;
        EnergyBoostTimer -= ms;
        Advance(EnergyBoost, tune::EnergyBoostSteps, static_cast<float>(ms));
        // The boost shows as long as its song plays.
        const auto& loop = GameState::LoopingCue;
        if (!loop || !loop->IsPlaying()) {
            Restart(EnergyBoost, 0);
        }
    }
    if (EnergyBoostTimer < 1) Show(EnergyBoost, 0);
}

void Player::StepIdle(int ms) {
    fw::Random& r = GameState::SharedRandom;
    if (ActivityTimer >= 1) {
        Idle.Frame = -1;
        IdleDelay = r.Next(tune::IdleDelayLowMs, tune::IdleDelayHighMs);
    } else if (Idle.Frame < 0) {
        // Waiting: then an idle animation, or now and then the thought bubble.
        if (IdleDelay >= 1) IdleDelay -= ms;
        if (IdleDelay < 1) {
            IdleDelay = r.Next(tune::IdleDelayLowMs, tune::IdleDelayHighMs);
            if (r.Next(100) <= tune::IdleAnimationChance) {
                Restart(Idle, 0);
                IdleVariant = r.Next(tune::IdleVariants);
                IdleLoops = 0;
            } else {
                DialogueScripts::Run(ScriptThoughtBubble, Position);
            }
        }
    } else {
        StepIdleAnimation(ms);
    }
}

void Player::StepIdleAnimation(int ms) {
    if (!StepDue(Idle, tune::IdleSteps, static_cast<float>(ms))) return;
    ++Idle.Frame;
    if (IdleVariant == 0) {
        if (Idle.Frame > tune::IdleOnceLastFrame) Idle.Frame = -1;
    } else if (IdleVariant == 1) {
        // Variant 1 plays its middle twice more, variant 2 its end nine times more.
        if (Idle.Frame > tune::IdleMiddleLoopEnd && IdleLoops < tune::IdleMiddleLoops) {
            Idle.Frame = tune::IdleMiddleLoopStart;
            ++IdleLoops;
        } else if (Idle.Frame > tune::IdleMiddleLastFrame) {
            Idle.Frame = -1;
        }
    } else if (Idle.Frame > tune::IdleEndLoopEnd) {
        if (IdleLoops < tune::IdleEndLoops) {
            Idle.Frame = tune::IdleEndLoopStart;
            ++IdleLoops;
        } else {
            Idle.Frame = -1;
        }
    }
}

}  // namespace game
