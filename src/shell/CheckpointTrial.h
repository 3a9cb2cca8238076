// Whether the player can stand at the checkpoint a life starts at. A continue or a respawn places him
// at the slot's checkpoint; one he falls from out of the playfield, or dies at before he ever stood
// (a checkpoint over a pit, a level edited under it), would reload its level and save for ever. The
// trial begins when a load places him there, ends well once he stands on the ground alive and in
// control, and is lost when a death ends that life first: the next respawn there does not trust it.
#pragma once

#include <string>

#include "fw/Math.h"

namespace game {

class Level;
class Player;

class CheckpointTrial {
public:
    // A load placed him at this checkpoint of the level (its file's name).
    static void Begin(const std::string& levelFile, fw::Vector2 checkpoint);
    // Once a gameplay frame: he stands (the trial ends well), or a death marked the level first.
    static void Observe(const Level& level, const Player& player);
    // Whether the last life begun at this checkpoint ended in a death before he stood there.
    static bool Lost(const std::string& levelFile, fw::Vector2 checkpoint);
};

}  // namespace game
