#include "player/PlayerBomb.h"

#include "fw/ContentManager.h"
#include "player/BombBlasts.h"
#include "shell/AssetNames.h"
#include "shell/MainGame.h"

namespace game {

PlayerBomb::PlayerBomb() {
    if (MainGame::Content) Texture = MainGame::Content->LoadTexture(asset::AssetPlayerBomb);
}

void PlayerBomb::Detonate() { blast::PlayerBlast(*this); }

}  // namespace game
