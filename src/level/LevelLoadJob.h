// One level load: the arguments and the body of the loading thread. It waits until no gameplay
// update runs, clears the per-level state, builds the level from its file and makes it current.
#pragma once

#include <memory>
#include <string>

namespace game {

class Level;
class MainGame;

class LevelLoadJob {
public:
    LevelLoadJob(std::string levelName, MainGame* game, int entryId);

    // The thread body. Never throws: a level that cannot be built leaves the level that was
    // current before the load (Fallback) in place, with a log line.
    void Run();

    std::string LevelName;
    MainGame* Game;
    int EntryId;
    // The level current when the load started.
    std::shared_ptr<Level> Fallback;
};

}  // namespace game
