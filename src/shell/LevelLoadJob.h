// One level load: the arguments and the body of the loading thread.
#pragma once

#include <memory>
#include <string>

namespace game {

class Level;
class MainGame;

class LevelLoadJob {
public:
    LevelLoadJob(std::string levelName, MainGame* game, int entryId);

    // The thread body. Never throws and always clears LevelLoading and SwitchPending. A level that
    // cannot be built (no such file, a malformed file, a name outside the level folder) is logged;
    // the level current before the load (Fallback) comes back, or, without one, the title screen.
    void Run();

    std::string LevelName;
    MainGame* Game;
    int EntryId;
    // The level current when the load started.
    std::shared_ptr<Level> Fallback;
};

}  // namespace game
