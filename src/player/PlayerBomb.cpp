/*
 * Gives a bomb its texture when made and hands its detonation to PlayerBlast.
 */
#include "player/PlayerBomb.h"

#include "fw/ContentManager.h"
#include "names/AssetNames.h"
#include "player/BombBlasts.h"
#include "shared/GameState.h"

namespace game {

PlayerBomb::PlayerBomb() {
    // Without a content manager the bomb is still built, but loads no texture.
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetPlayerBomb);
}

void PlayerBomb::Detonate() { blast::PlayerBlast(*this); }

}  // namespace game
