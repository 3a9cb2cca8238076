/*
 * Starts the player's hazard hold; the timer is assigned, not added to, so a repeated hit restarts
 * the full time.
 */
#include "objects/HazardHold.h"

#include "names/CueNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game::hazardhold {

void Start(Player& player, fw::Vector2 soundAt) {
    player.HazardTimer = playertuning::HazardMs;
    GameState::PlaySound(cue::CuePlayerHazard, soundAt);
    player.ResetAbilities();
}

}  // namespace game::hazardhold
