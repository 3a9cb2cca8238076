#include "player/FlyerBomb.h"

#include "fw/ContentManager.h"
#include "player/BombBlasts.h"
#include "shell/AssetNames.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game {

FlyerBomb::FlyerBomb() {
    if (MainGame::Content) Texture = MainGame::Content->LoadTexture(asset::AssetFlyerBomb);
}

void FlyerBomb::Detonate() { blast::FoeBlast(*this, true, BurstShotDamage, cue::CueExplosion); }

}  // namespace game
