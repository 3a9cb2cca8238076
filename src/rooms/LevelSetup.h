// The per-level setup of a load: what a level holds beyond its file (characters removed, scripts
// changed, objects, bosses and gates added, story values set, warps unlocked). Each room with a
// setup of its own has it in its file under src/rooms/, found by the level's whole name.
#pragma once

namespace game {

class Level;

class LevelSetup {
public:
    // Runs the setup chains on the level just built and made current, after the player is placed;
    // entryId is the entry the load placed the player by.
    static void Run(Level& level, int entryId = 0);
};

}  // namespace game
