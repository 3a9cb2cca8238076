/*
 * Sets the player up and supplies the small helpers the rest of the character builds on. The
 * constructor loads the textures and readies two looping-state sounds that are later only paused
 * and resumed. The box methods derive each contact area from Position, so none of them can go
 * stale when the player moves. Dust goes through SpawnDust into the shared particle list, and
 * LoadSpriteSet swaps the textures that differ between the two character variants.
 */
#include "player/Player.h"

#include "combat/Particle.h"
#include "fw/ContentManager.h"
#include "fw/Cue.h"
#include "fw/SoundBank.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/ChargeGun.h"
#include "player/PlayerTuning.h"
#include "player/WeaponKinds.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

// The player's record, construction and the small operations of the whole character. The frame,
// movement, actions, collision, damage and drawing each have a file of their own beside this one.

namespace game {

namespace {
namespace player {

// Gives null when there is no content manager, so a player can still be constructed without one.
std::shared_ptr<fw::Texture2D> LoadPlayerTexture(const char* asset) {
    return GameState::Content ? GameState::Content->LoadTexture(asset) : nullptr;
}

}  // namespace player
}  // namespace

bool Player::UpNotHeld() { return InputState::UpReleased(); }
bool Player::DownNotHeld() { return InputState::DownReleased(); }
bool Player::LeftNotHeld() { return InputState::LeftReleased(); }
bool Player::RightNotHeld() { return InputState::RightReleased(); }

// Accepts a null cue, which is what HoverCue and WallSlideCue stay when there is no sound bank.
void Player::PauseIfPlaying(const std::shared_ptr<fw::Cue>& cue) {
    if (cue && cue->IsPlaying()) cue->Pause();
}

// Only a paused cue is resumed; one that was never started is left alone, which is why the
// constructor starts both cues first.
void Player::ResumeIfPaused(const std::shared_ptr<fw::Cue>& cue) {
    if (cue && cue->IsPaused()) cue->Resume();
}

Player::Player() {
    FlameSheet = player::LoadPlayerTexture(asset::AssetPlayerFlame);
    ShockSheet = player::LoadPlayerTexture(asset::AssetPlayerShock);
    BeaconSheet = player::LoadPlayerTexture(asset::AssetPlayerBeacon);
    ExtraTexture = player::LoadPlayerTexture(asset::AssetPlayerExtra);
    ItemIconSheet = player::LoadPlayerTexture(asset::AssetPlayerItemIcons);
    // These six begin with the A set and are the same six that LoadSpriteSet replaces; the five
    // above are shared by both variants.
    BodySheet = player::LoadPlayerTexture(asset::AssetPlayerBodyA);
    IdleSheet = player::LoadPlayerTexture(asset::AssetIdleSheetA);
    RespawnSheet = player::LoadPlayerTexture(asset::AssetPlayerRespawnA);
    TeleportSheet = player::LoadPlayerTexture(asset::AssetPlayerTeleportA);
    HazardSheet = player::LoadPlayerTexture(asset::AssetPlayerHazardA);
    RewardSheet = player::LoadPlayerTexture(asset::AssetPlayerRewardA);
    if (const auto bank = GameState::SoundBank) {
        HoverCue = bank->GetCue(cue::CuePlayerHover);
        WallSlideCue = bank->GetCue(cue::CuePlayerWallSlide);
        for (const auto& c : {HoverCue, WallSlideCue}) {
            if (!c) continue;
            // Playing and then pausing at once leaves the cue in the paused state that
            // ResumeIfPaused looks for.
            c->Play();
            c->Pause();
        }
    }
    if (!GameState::DevelopmentFlag) {
        GiveAllWeapons();
        JumpAbility = JumpNone;
    }
}

Player::~Player() = default;

namespace tune = playertuning;

fw::Rectangle Player::Bounds() const { return BoundsAt(Position); }

// Takes the position as an argument, so a place can be tested without moving the player there. The
// fraction is dropped before the inset is added, which keeps the box on whole pixels.
fw::Rectangle Player::BoundsAt(fw::Vector2 position) {
    return {fw::Trunc(position.X) + tune::HitInset, fw::Trunc(position.Y), tune::HitWidth, tune::BodySize};
}

// Position is the top left corner of a square body, so half of BodySize is added on both axes.
fw::Point Player::Centre() const {
    return {fw::Trunc(Position.X) + tune::BodySize / 2, fw::Trunc(Position.Y) + tune::BodySize / 2};
}

// Starts at the same left inset and top as the hit box but has a width of its own, so the two can
// be tuned apart.
fw::Rectangle Player::SideBox() const {
    return {fw::Trunc(Position.X) + tune::HitInset, fw::Trunc(Position.Y), tune::SideBoxWidth, tune::BodySize};
}

fw::Rectangle Player::LadderProbe() const {
    return {fw::Trunc(Position.X) + tune::LadderProbeInset, fw::Trunc(Position.Y), tune::LadderProbeWidth,
            tune::BodySize};
}

// Unlike the full-height boxes, this one is also offset from the top, by FeetTop, and has its own
// height.
fw::Rectangle Player::FeetBox() const {
    return {fw::Trunc(Position.X) + tune::FeetInset, fw::Trunc(Position.Y) + tune::FeetTop, tune::FeetWidth,
            tune::FeetHeight};
}

fw::Rectangle Player::SpikeBox() const {
    return {fw::Trunc(Position.X) + tune::SpikeInset, fw::Trunc(Position.Y), tune::SpikeWidth, tune::BodySize};
}

fw::Rectangle Player::PickupBox() const {
    return {fw::Trunc(Position.X) + tune::PickupInset, fw::Trunc(Position.Y), tune::PickupWidth, tune::BodySize};
}

fw::Rectangle Player::ZoneBox() const {
    return {fw::Trunc(Position.X) + tune::ZoneInset, fw::Trunc(Position.Y), tune::ZoneWidth, tune::BodySize};
}

fw::Rectangle Player::BossHitBox() const {
    return {fw::Trunc(Position.X) + tune::BossHitInset, fw::Trunc(Position.Y) + tune::BossHitTop, tune::BossHitWidth,
            tune::BossHitHeight};
}

// Ends whatever movement ability is under way: dash, hover, jet and charge. Hover fuel is
// refilled, not emptied, and the abilities the player owns are not touched.
void Player::ResetAbilities() {
    Dashing = false;
    DashDirection = 0;
    DashCounter = 0;
    HoverFuel = tune::HoverFuelFull;
    JetFrames = 0;
    JetParticleTimer = 0.0f;
    Restart(Flame, 0);
    WeaponShowFrames = 0;
    // The charge gun may be absent, so it is checked before its charge is cancelled.
    if (ChargeGun) ChargeGun->CancelCharge();
    // The sounds are paused, not stopped, so that ResumeIfPaused can bring them back.
    PauseIfPlaying(HoverCue);
    PauseIfPlaying(WallSlideCue);
}

void Player::SpawnDust(fw::Vector2 point, int rangeLow, int rangeHigh, bool wallSlide) {
    // The dust recipe; the draws are taken in this order: grey, speed x, speed y, both sizes, life,
    // depth. A wall slide's dust may rise faster.
    fw::Random& r = GameState::SharedRandom;
    // The generator is shared, so adding, removing or reordering a draw here also shifts the
    // values that later users get. One draw serves all three colour channels, which keeps the dust
    // a neutral grey.
    const int grey = r.Next(tune::DustGrey.Low, tune::DustGrey.High);
    const int vx = r.Next(rangeLow, rangeHigh);
    const tune::RandomRange rise = wallSlide ? tune::DustRiseWallSlide : tune::DustRise;
    const int vy = r.Next(rise.Low, rise.High);
    const int w = r.Next(tune::DustSize.Low, tune::DustSize.High);
    const int h = r.Next(tune::DustSize.Low, tune::DustSize.High);
    const int life = r.Next(tune::DustLife.Low, tune::DustLife.High);
    // The drawn depth is a whole number; the constant fraction is added on top.
    const float depth =
        static_cast<float>(r.Next(tune::DustDepth.Low, tune::DustDepth.High)) + tune::ParticleDepthFraction;
    GameState::Particles.push_back(std::make_shared<Particle>(
        point, fw::Vector2(static_cast<float>(vx), static_cast<float>(vy)), w, h, static_cast<float>(life),
        fw::Color::FromInts(grey, grey, grey), 1, kind::KindParticleFleck, depth, tune::DustRate));
}

void Player::SpawnLandingDust() {
    GameState::PlaySound(cue::CuePlayerLand, Position);
    // Five puffs down the feet, a little behind the middle.
    for (int i = 0; i < tune::DustPuffs; ++i) {
        // The horizontal offset depends on Facing alone, while the loop index moves each puff one
        // LandingDustStep further down: the first is at LandingDustTop, the fifth four steps below
        // it.
        const float x = Facing == 1 ? tune::LandingDustXRight : tune::LandingDustXLeft;
        const float y = tune::LandingDustTop + tune::LandingDustStep * static_cast<float>(i);
        SpawnDust(Position + fw::Vector2(x, y), -tune::DustSpread, tune::DustSpread, false);
    }
}

void Player::SpawnWallSlideDust() {
    // Dust starts at the edge the player faces, and its speed range points away from that edge:
    // from -2 up to 0 at the right edge, from 0 up to 3 at the left.
    if (Facing == 1)
        SpawnDust(Position + fw::Vector2(tune::BodySizeF, tune::WallDustY), -2, 0, true);
    else
        SpawnDust(Position + fw::Vector2(0.0f, tune::WallDustY), 0, 3, true);
}

void Player::LoadSpriteSet() {
    // Leaving early keeps the textures already held; going on would replace all six with null.
    if (GameState::Content == nullptr) return;
    const bool standard = GameState::CharacterVariant;
    BodySheet = player::LoadPlayerTexture(standard ? asset::AssetPlayerBodyA : asset::AssetPlayerBodyB);
    IdleSheet = player::LoadPlayerTexture(standard ? asset::AssetIdleSheetA : asset::AssetIdleSheetB);
    RespawnSheet = player::LoadPlayerTexture(standard ? asset::AssetPlayerRespawnA : asset::AssetPlayerRespawnB);
    TeleportSheet = player::LoadPlayerTexture(standard ? asset::AssetPlayerTeleportA : asset::AssetPlayerTeleportB);
    HazardSheet = player::LoadPlayerTexture(standard ? asset::AssetPlayerHazardA : asset::AssetPlayerHazardB);
    RewardSheet = player::LoadPlayerTexture(standard ? asset::AssetPlayerRewardA : asset::AssetPlayerRewardB);
}

// Grants abilities, weapons and stats together. Weapons are appended to the list, not put in place
// of what it holds, so a second call would add every kind again.
void Player::GiveAllWeapons() {
    HasDash = true;
    HasThrow = true;
    HasChargeShot = true;
    HasTeleport = true;
    for (const WeaponKind& kind : WeaponKind::All()) Weapons.push_back(kind.Make());
    // The first weapon in the list becomes the current one, which needs the list to hold at least
    // one by now.
    CurrentWeapon = Weapons.front();
    // The namespace is spelled out because the member ChargeGun hides the class of the same name
    // here.
    ChargeGun = std::make_shared<game::ChargeGun>();
    JumpAbility = JumpDouble;
    // Health and its maximum get the same value, as do energy and throwables below, so each starts
    // full.
    Health = tune::DeveloperHealth;
    MaxHealth = tune::DeveloperHealth;
    Energy = tune::DeveloperEnergy;
    MaxEnergy = tune::DeveloperEnergy;
    Throwables = tune::DeveloperThrowables;
    MaxThrowables = tune::DeveloperThrowables;
    Lives = tune::DeveloperLives;
}

}  // namespace game
