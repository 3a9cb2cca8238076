#include "player/HoppingGunnerBomb.h"

#include "fw/ContentManager.h"
#include "player/BombBlasts.h"
#include "shell/AssetNames.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game {

HoppingGunnerBomb::HoppingGunnerBomb() {
    if (MainGame::Content) Texture = MainGame::Content->LoadTexture(asset::AssetFoeBomb);
}

void HoppingGunnerBomb::Detonate() { blast::FoeBlast(*this, true, BurstShotDamage, cue::CueExplosionB); }

}  // namespace game
