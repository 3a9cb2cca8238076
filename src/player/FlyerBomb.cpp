/*
 * A thrown bomb with its own picture, whose blast hurts the player directly and also sends out the
 * burst of shots.
 */
#include "player/FlyerBomb.h"

#include "fw/ContentManager.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "player/BombBlasts.h"
#include "shared/GameState.h"

namespace game {

FlyerBomb::FlyerBomb() {
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetFlyerBomb);
}

void FlyerBomb::Detonate() { blast::FoeBlast(*this, true, BurstShotDamage, cue::CueExplosion); }

}  // namespace game
