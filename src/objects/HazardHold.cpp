#include "objects/HazardHold.h"

#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game::hazardhold {

void Start(Player& player, fw::Vector2 soundAt) {
    player.HazardTimer = playertuning::HazardMs;
    MainGame::PlaySound(cue::CuePlayerHazard, soundAt);
    player.ResetAbilities();
}

}  // namespace game::hazardhold
