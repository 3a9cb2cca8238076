/*
 * A thrown bomb that leaves its movement to the base class and ends in a player-hurting blast with
 * its own cue.
 */
#include "player/Foe163Bomb.h"

#include "fw/ContentManager.h"
#include "player/BombBlasts.h"
#include "shell/AssetNames.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game {

Foe163Bomb::Foe163Bomb() {
    if (MainGame::Content) Texture = MainGame::Content->LoadTexture(asset::AssetFoeBomb);
}

void Foe163Bomb::Detonate() { blast::FoeBlast(*this, true, BurstShotDamage, cue::CueExplosionB); }

}  // namespace game
