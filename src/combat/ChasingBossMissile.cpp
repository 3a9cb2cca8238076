/*
 * Runs three kinds of homing missile from one class, with the differences held in the Kinds table.
 * The constructor binds kind_ to a row and copies the starting values into the missile; Update
 * hands the row's chase numbers to the base class, Draw uses its sheet, and OnHitWall reads its
 * flags to choose the sound and the effect left behind.
 */
#include "combat/ChasingBossMissile.h"

#include "combat/BlastEffect.h"
#include "combat/EffectSupport.h"
#include "combat/PuffEffect.h"
#include "combat/ShotSupport.h"
#include "fw/ContentManager.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace chasingbossmissile {

// These sheets must stay above the Kinds table: its rows copy them, and objects in one source file
// are initialised from top to bottom.
const MissileShot::TurnedSheet LongMissileSheet{asset::AssetMissileLong,
                                                {.FrameWidth = 33, .FrameHeight = 15, .Origin = {17.0f, 8.0f}}};
const MissileShot::TurnedSheet SmallMissileSheet{
    asset::AssetMissileSmall, {.FrameWidth = 18, .FrameHeight = 9, .Origin = {9.0f, 4.0f}, .Scale = {6.0f, 6.0f}}};

}  // namespace chasingbossmissile
}  // namespace

// clang-format off
const ChasingBossMissile::Kind ChasingBossMissile::Kinds[] = {
    // speed cap, turn floor, smoke, frame ms, frames | start speed, delay, depth, sheet, heard, puffs
    {{18.0f, 0.5f, SmokeBlue,   55, 2}, 1.0f, 10, 69.0, MissileSheet,       true,  true},   // GateBoss
    {{10.0f, 0.8f, SmokeBlue,   55, 4}, 3.0f, 20, 72.0, chasingbossmissile::LongMissileSheet,  false, false},  // Long
    {{18.0f, 0.5f, SmokeYellow, 50, 2}, 1.0f, 30, 79.0, chasingbossmissile::SmallMissileSheet, false, false},  // Small
};
// clang-format on

ChasingBossMissile::ChasingBossMissile(fw::Vector2 position, fw::Vector2 velocity, float heading, Which which)
    : kind_(Kinds[static_cast<int>(which)]) {
    // The enum's value is the row index, so Which and Kinds must keep the same order: Long is 1,
    // the second row, with speed cap 10 and delay 20.
    Position = position;
    Velocity = velocity;
    Heading = heading;
    Speed = kind_.StartSpeed;
    HomingDelay = kind_.HomingDelay;
    Depth = shot::DepthBelow(kind_.DepthBase);
    if (GameState::Content) Texture = GameState::Content->LoadTexture(kind_.Sheet.Asset);
}

void ChasingBossMissile::Update(const fw::GameTime& gameTime) { ChasePlayer(gameTime, kind_.Chase); }

void ChasingBossMissile::Draw(fw::SpriteBatch& batch) { DrawTurned(batch, kind_.Sheet); }

void ChasingBossMissile::OnHitWall(int, int) {
    shot::QuietImpact(*this);
    if (kind_.Heard) GameState::PlaySound(cue::CueExplosion, Position);
    BlastPlayer();
    if (kind_.Puffs)
        GameState::TimedEffects.push_back(std::make_shared<PuffEffect>(Position, 1));
    else
        GameState::TimedEffects.push_back(std::make_shared<BlastEffect>(Position, 1));
}

}  // namespace game
