#include "player/Player.h"

#include "fw/ContentManager.h"
#include "shell/AssetNames.h"
#include "shell/MainGame.h"

namespace game {

Player::Player() { LoadSpriteSet(); }

Player::~Player() = default;

fw::Rectangle Player::Bounds() const {
    return {static_cast<int>(Position.X) + 8, static_cast<int>(Position.Y), 48, 64};
}

void Player::ResetAbilities() {
    Dashing = false;
    DashDirection = 0;
    DashCounter = 0;
    HoverFuel = 5000.0f;
    JetFrames = 0;
    JetParticleTimer = 0.0f;
    FlameFrame = 0;
    FlameTimer = 0.0f;
    WeaponShowFrames = 0;
}

void Player::Die() { DeathTimer = 2000.0f; }

void Player::Respawn() {}

void Player::SpawnLandingDust() {}

void Player::LoadSpriteSet() {
    if (MainGame::Content == nullptr) return;
    const bool standard = MainGame::CharacterVariant;
    BodySheet = MainGame::Content->LoadTexture(standard ? asset::AssetIdleStillA : asset::AssetIdleStillB);
    IdleSheet = MainGame::Content->LoadTexture(standard ? asset::AssetIdleSheetA : asset::AssetIdleSheetB);
}

void Player::GiveAllWeapons() {
    HasDash = true;
    HasThrow = true;
    Health = 30;
    Energy = 30;
    Throwables = 3;
    MaxThrowables = 3;
}

}  // namespace game
