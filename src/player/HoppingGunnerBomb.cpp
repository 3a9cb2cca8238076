/*
 * Uses the foe bomb texture and its own blast settings; flight, resting and fuse are left to the
 * base class.
 */
#include "player/HoppingGunnerBomb.h"

#include "fw/ContentManager.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "player/BombBlasts.h"
#include "shared/GameState.h"

namespace game {

HoppingGunnerBomb::HoppingGunnerBomb() {
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetFoeBomb);
}

void HoppingGunnerBomb::Detonate() { blast::FoeBlast(*this, true, BurstShotDamage, cue::CueExplosionB); }

}  // namespace game
