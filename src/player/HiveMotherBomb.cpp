/*
 * Adds a height trigger to the base bomb's flight and sets off a foe blast.
 */
#include "player/HiveMotherBomb.h"

#include "fw/ContentManager.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "player/BombBlasts.h"
#include "shared/GameState.h"

namespace game {

HiveMotherBomb::HiveMotherBomb() {
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetFoeBomb);
}

void HiveMotherBomb::Update(const fw::GameTime& gameTime) {
    // Y grows downward and the test is strict: 460 does not trigger, 461 does.
    if (Position.Y > TriggerLine) Detonate();
    ThrownObject::Update(gameTime);
}

void HiveMotherBomb::Detonate() { blast::FoeBlast(*this, false, BurstShotDamage, cue::CueExplosion); }

}  // namespace game
