// The player's damage, death and respawn, and the pickups he collects.

#include <algorithm>

#include "combat/TumblingDebris.h"
#include "fw/Log.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "names/LogNames.h"
#include "names/TextNames.h"
#include "objects/LevelObject.h"
#include "player/ChargeGun.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "player/WeaponKinds.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "shared/GameState.h"
#include "shared/Notices.h"

namespace game {

namespace tune = playertuning;

namespace {
namespace playerdamage {

// One piece of the death burst: spin, then depth, drawn in that order.
void AddDeathDebris(fw::Vector2 at, float vx, float vy, int w, int h, int kind) {
    fw::Random& r = GameState::SharedRandom;
    const float spin = static_cast<float>(r.Next(tune::DebrisSpin.Low, tune::DebrisSpin.High));
    const int whole = r.Next(tune::DebrisDepth.Low, tune::DebrisDepth.High);
    const float fraction = static_cast<float>(r.Next(tune::DebrisDepthFractions)) / tune::DebrisDepthFractions;
    const float depth = static_cast<float>(whole) + fraction;
    GameState::Debris.push_back(std::make_shared<TumblingDebris>(at, fw::Vector2(vx, vy), w, h, spin, depth, kind));
}

}  // namespace playerdamage
}  // namespace

// ---- Damage -------------------------------------------------------------------------------------

fw::Vector2 Player::AwayFromFacing(fw::Vector2 v) const { return Facing == 1 ? fw::Vector2(-v.X, v.Y) : v; }

void Player::TakeDamage(int damage, int kind, fw::Vector2 knock) {
    knock = knock * tune::KnockScale;
    if (Riding) {
        VehicleTakesHit();
        return;
    }
    // The teleport's middle ticks, out of sight, and the power-up take no hits.
    const int t = tune::TeleportHiddenTicks;
    if ((TeleportPhase == 1 && TeleportTicks > t) || (TeleportPhase == 2 && TeleportTicks < t) || PowerUpTimer > 0)
        return;
    // A shield takes the hit whole: no damage and no knock-back.
    if (Shield > 0) {
        if (Invulnerable >= 1) return;
        --Shield;
        Invulnerable = tune::HitInvulnerableFrames;
        return;
    }
    if (DeathTimer >= 1.0f || Invulnerable >= 1 || TeleportTimer >= 1.0f || Scripted || GameState::SwitchPending)
        return;
    if (kind == DamageShock) {
        ShockTimer = tune::ShockMs;
        GameState::PlaySound(cue::CuePlayerShock, Position);
    } else {
        GameState::PlaySound(cue::CuePlayerHurt, Position);
    }
    Invulnerable = tune::HitInvulnerableFrames;
    ActivityTimer = tune::ActivityHoldFrames;
    knock.X = std::clamp(knock.X, -tune::KnockMaxX, tune::KnockMaxX);
    // No knock asked for: thrown back and up.
    if (knock.X == 0.0f && knock.Y == 0.0f)
        Velocity = AwayFromFacing(tune::DefaultKnock);
    else
        Velocity = knock;
    FallTerm = tune::HurtFallTerm;
    Boosting = false;
    // The low-health warning comes once, when a hit takes the health to a quarter or below.
    const float max = static_cast<float>(std::max(MaxHealth, 1));
    const float before = static_cast<float>(Health) / max;
    Health -= damage;
    const float after = static_cast<float>(Health) / max;
    if (before > tune::LowHealthShare && after <= tune::LowHealthShare) {
        AlarmFrames = tune::AlarmLengthFrames;
        if (Notices* notices = Notices::Current())
            notices->ShowNotification(text::TextLowHealth, tune::LowHealthColour);
    }
    if (ChargeGun) ChargeGun->StopCharge();
    if (Health < 1) {
        ShockTimer = 0.0f;
        RecoilTimer = 0;
    }
}

void Player::VehicleTakesHit() {
    // The vehicle takes the hit; the caller's knock is not used.
    if (Invulnerable >= 1) return;
    Invulnerable = tune::HitInvulnerableFrames;
    if (VehicleHealth <= 1) return;
    VehicleHealth -= tune::VehicleHitDamage;
    // The vehicle he sits in takes the knock, and the wreck once the health is gone; with none
    // found (as during the leaving animation) the hit goes no further.
    const auto level = GameState::CurrentLevel;
    if (!level) return;
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const auto object = level->Objects[i];
        if (object && object->TakeRiderHit(AwayFromFacing(tune::VehicleKnock), VehicleHealth)) break;
    }
}

// ---- Death --------------------------------------------------------------------------------------

void Player::Die() {
    if (DeathTimer >= 1.0f) return;
    MarkLevelForReload();
    ControlsLocked = false;
    Riding = false;
    ResetAbilities();
    GameState::PlaySound(cue::CuePlayerHurt, Position);
    DeathTimer = tune::DeathMs;
    Velocity = {0.0f, 0.0f};
    PushVelocity = {0.0f, 0.0f};
    Dashing = false;
    WallRight = false;
    WallLeft = false;
    Climbing = false;
    Boosting = false;
    JetFrames = 0;
    WeaponShowFrames = 0;
    RecoilTimer = 0;
    ShockTimer = 0.0f;
    Invulnerable = 0;
    DashCounter = 0;
    ActivityTimer = 0;
    DeathBurst();
}

void Player::DeathBurst() {
    fw::Random& r = GameState::SharedRandom;
    const bool standard = GameState::CharacterVariant;
    const fw::Vector2 centre = Position + fw::Vector2(tune::BodyHalf, tune::BodyHalf);
    // Fragments fly out of the body's middle, anywhere up and to either side.
    auto fragments = [&](const tune::FragmentShower& shower) {
        for (int i = 0; i < shower.Count; ++i) {
            const float ox = static_cast<float>(r.Next(tune::FragmentOffset.Low, tune::FragmentOffset.High));
            const float oy = static_cast<float>(r.Next(tune::FragmentOffset.Low, tune::FragmentOffset.High));
            const tune::RandomRange sx = tune::FragmentSpeedXTenths;
            const tune::RandomRange sy = tune::FragmentSpeedYTenths;
            const float vx = static_cast<float>(r.Next(sx.Low, sx.High)) / tune::TenthsPerUnit;
            const float vy = static_cast<float>(r.Next(sy.Low, sy.High)) / tune::TenthsPerUnit;
            playerdamage::AddDeathDebris(Position + tune::FragmentOrigin + fw::Vector2(ox, oy), vx, vy, shower.Size,
                                         shower.Size, shower.Kind);
        }
    };
    // Two passes, each of the body parts, then small and medium fragments.
    for (int pass = 0; pass < tune::DeathBurstPasses; ++pass) {
        for (const tune::BodyPart& part : tune::DeathBodyParts) {
            const float vx = static_cast<float>(r.Next(part.SpeedLow, part.SpeedHigh));
            const float vy = static_cast<float>(r.Next(tune::BodyPartSpeedY.Low, tune::BodyPartSpeedY.High));
            playerdamage::AddDeathDebris(centre + part.Offset, vx, vy, part.Width, tune::BodyPartHeight,
                                         standard ? part.Kind : tune::VariantDebrisKinds + part.Kind);
        }
        fragments(tune::SmallFragments);
        fragments(tune::MediumFragments);
    }
    // The weapon in hand falls too.
    const int weaponKind = WeaponFragmentKind();
    if (weaponKind < 0) return;
    const float vx = static_cast<float>(r.Next(tune::WeaponFragmentSpeedX.Low, tune::WeaponFragmentSpeedX.High));
    const float vy = static_cast<float>(r.Next(tune::WeaponFragmentSpeedY.Low, tune::WeaponFragmentSpeedY.High));
    playerdamage::AddDeathDebris(centre, vx, vy, tune::WeaponFragmentSize, tune::WeaponFragmentSize, weaponKind);
}

int Player::WeaponFragmentKind() const {
    // The special weapon counts only when he owns it; otherwise the class of the weapon in hand.
    if (ChargeAllowed) return ChargeGun ? tune::ChargeGunFragment : -1;
    const WeaponKind* kind = WeaponKind::OfExactClass(CurrentWeapon.get());
    return kind ? kind->DeathFragment : -1;
}

// ---- Respawn ------------------------------------------------------------------------------------

void Player::RespawnInPlace() {
    Position = Checkpoint;
    CameraOffset = {0.0f, 0.0f};
    CameraOffsetTarget = {0.0f, 0.0f};
    RespawnTimer = tune::RespawnArrivalMs;
    DeathTimer = 0.0f;
    HazardTimer = 0.0f;
    RewardTimer = 0.0f;
    Lives -= 1;
}

void Player::Respawn() {
    ResetObjectsForRespawn();
    // Every lost life reloads the checkpoint's level, the one he is in too: a death marked the level as
    // it began, a hazard's or a capture's hold marks it as it ends.
    MarkLevelForReload();
    const std::shared_ptr<Level> level = GameState::CurrentLevel;
    const auto progress = GameState::ProgressRecordInstance;
    // Where the story lets him start again: the checkpoint's room, or the camp while the story keeps it shut.
    const std::string checkpointLevel = progress ? story::RespawnLevel(*progress) : std::string();
    const std::string currentName = level ? level->Name : std::string();
    // A checkpoint level can be asked for when it names a level file: this one's only while it is marked.
    const bool marked = level && level->MarkedForReload();
    const bool canReload =
        Level::FileExists(checkpointLevel) && (marked || Level::WithSuffix(checkpointLevel) != currentName);
    if (Lives > 0)
        RespawnWithLife(checkpointLevel, canReload);
    else
        GameOver(checkpointLevel, currentName, canReload);
    // The mark stands only while its reload is on the way: a level that stays is the room again.
    if (level && !GameState::SwitchPending) level->TakeOffReloadMark();
}

void Player::ResetObjectsForRespawn() {
    // Generators are ready again and their drones are gone.
    const auto level = GameState::CurrentLevel;
    if (!level) return;
    auto& objects = level->Objects;
    for (size_t i = 0; i < objects.size(); ++i) {
        LevelObject* object = objects[i].get();
        if (!object) continue;
        if (object->RemovedOnPlayerRespawn()) {
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
            --i;
        } else {
            object->ResetForPlayerRespawn();
        }
    }
}

void Player::RespawnWithLife(const std::string& checkpointLevel, bool canReload) {
    if (GameState::DevelopmentFlag && canReload) {
        fw::Log::Line(std::string(log::LogPlayerRespawnLoad) + checkpointLevel);
        GameState::NextLevelName = checkpointLevel;
        GameState::NextEntryId = -1;
        GameState::SwitchPending = true;
        Velocity = {0.0f, 0.0f};
        PushVelocity = {0.0f, 0.0f};
        // Still dying while the reload is pending; the load places the player and takes the life.
        DeathTimer = 1.0f;
    } else {
        if (GameState::DevelopmentFlag) fw::Log::Line(log::LogPlayerRespawnInPlace);
        Velocity = {0.0f, 0.0f};
        PushVelocity = {0.0f, 0.0f};
        RespawnInPlace();
    }
    Dashing = false;
    DashCounter = 0;
    Invulnerable = 0;
    BeaconPlaced = false;
    TeleportTimer = 0.0f;
    TeleportPhase = 0;
    ActivityTimer = 0;
    ShockTimer = 0.0f;
    WeaponShowFrames = 0;
    Health = MaxHealth;
    Energy = MaxEnergy;
    Throwables = MaxThrowables;
}

void Player::GameOver(const std::string& checkpointLevel, const std::string& currentName, bool canReload) {
    // The slot is saved with 21 lives and the checkpoint level comes back behind the sequence.
    GameState::EndingCounter = 1;
    Invulnerable = 1;
    if (const auto progress = GameState::ProgressRecordInstance) progress->CheckpointMarker = ProgressCheckpointMark;
    fw::Log::Line(log::LogPlayerGameOver);
    if (canReload || (!checkpointLevel.empty() && Level::WithSuffix(checkpointLevel) == currentName)) {
        GameState::NextLevelName = checkpointLevel;
        GameState::NextEntryId = -1;
        GameState::SwitchPending = true;
    } else {
        // No level to reload behind the sequence: back at the checkpoint, alive, so no new death follows.
        RespawnInPlace();
        Health = MaxHealth;
        Energy = MaxEnergy;
        Throwables = MaxThrowables;
    }
    Lives = GameOverLives;
    GameState::SaveProgress();
}

// ---- Pickups ------------------------------------------------------------------------------------

void Player::CollectPickup(int kind, int size) {
    GameState::PlaySound(cue::CuePlayerPickup, Position);
    // Each item is a pair of kinds (its two frames); a large throwable or health pickup fills up.
    const auto gain = [size](const tune::PickupGain& g) {
        return size == 0 ? g.Large : size == 1 ? g.Medium : size == 2 ? g.Small : 0;
    };
    switch (kind) {
        case tune::PickupThrowable:
        case tune::PickupThrowable + 1:
            if (size == 0)
                Throwables = MaxThrowables;
            else
                Throwables += gain(tune::ThrowableGain);
            break;
        case tune::PickupHealth:
        case tune::PickupHealth + 1:
            // The health pips pulse.
            if (Notices* notices = Notices::Current()) notices->HealthPulse = tune::HealthPulseMs;
            if (size == 0)
                Health = MaxHealth;
            else
                Health += gain(tune::HealthGain);
            break;
        case tune::PickupMoney:
        case tune::PickupMoney + 1: {
            const int coins = gain(tune::MoneyGain);
            Money += coins;
            if (GameState::ProgressRecordInstance) GameState::ProgressRecordInstance->MoneyCollected += coins;
            if (GameState::AchievementsInstance)
                GameState::AchievementsInstance->Check(Achievement::Collected5000Coins);
            break;
        }
        case tune::PickupEnergy:
        case tune::PickupEnergy + 1:
            Energy += gain(tune::EnergyGain);
            if (CurrentWeapon) CurrentWeapon->OnEnergyGained();
            break;
        default:
            break;
    }
}

}  // namespace game
