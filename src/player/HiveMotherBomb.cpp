#include "player/HiveMotherBomb.h"

#include "fw/ContentManager.h"
#include "player/BombBlasts.h"
#include "shell/AssetNames.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game {

HiveMotherBomb::HiveMotherBomb() {
    if (MainGame::Content) Texture = MainGame::Content->LoadTexture(asset::AssetFoeBomb);
}

void HiveMotherBomb::Update(const fw::GameTime& gameTime) {
    if (Position.Y > TriggerLine) Detonate();
    ThrownObject::Update(gameTime);
}

void HiveMotherBomb::Detonate() { blast::FoeBlast(*this, false, BurstShotDamage, cue::CueExplosion); }

}  // namespace game
