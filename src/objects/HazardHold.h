// The player's own hazard reaction, given by the vents and the beams as the hazard cells give it:
// he is held for a while (the hazard timer), the hazard cue sounds, his abilities are reset, and
// when the hold runs out he respawns. Each giver has its own test of when it applies.
#pragma once

#include "fw/Math.h"

namespace game {

class Player;

namespace hazardhold {

// Starts (or restarts) the hold; the cue sounds at soundAt.
void Start(Player& player, fw::Vector2 soundAt);

}  // namespace hazardhold
}  // namespace game
