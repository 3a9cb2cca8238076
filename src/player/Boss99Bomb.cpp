/*
 * A foe bomb that blasts once it is below TriggerLine, tested before the base update moves it; its
 * blast spares the player and leaves the harm to the burst.
 */
#include "player/Boss99Bomb.h"

#include "fw/ContentManager.h"
#include "player/BombBlasts.h"
#include "shell/AssetNames.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game {

Boss99Bomb::Boss99Bomb() {
    if (MainGame::Content) Texture = MainGame::Content->LoadTexture(asset::AssetFoeBomb);
}

void Boss99Bomb::Update(const fw::GameTime& gameTime) {
    if (Position.Y > TriggerLine) Detonate();
    ThrownObject::Update(gameTime);
}

void Boss99Bomb::Detonate() { blast::FoeBlast(*this, false, BurstShotDamage, cue::CueExplosion); }

}  // namespace game
