#include "level/LevelLoadJob.h"

#include <exception>

#include "fw/Log.h"
#include "level/Level.h"
#include "shell/LevelNames.h"
#include "shell/LogNames.h"
#include "shell/MainGame.h"
#include "ui/TitleScreen.h"

namespace game {

LevelLoadJob::LevelLoadJob(std::string levelName, MainGame* game, int entryId)
    : LevelName(std::move(levelName)), Game(game), EntryId(entryId) {}

void LevelLoadJob::Run() {
    fw::Log::Line(log::LogLevelLoadStart + LevelName);
    bool loaded = false;
    try {
        loaded = Game != nullptr && Game->LoadLevel(EntryId, LevelName);
    } catch (const std::exception& e) {
        fw::Log::Line(log::LogLevelLoadFailed + LevelName + ": " + e.what());
    } catch (...) {
        fw::Log::Line(log::LogLevelLoadFailed + LevelName);
    }
    bool toTitle = false;
    if (loaded && MainGame::CurrentLevel) {
        fw::Log::Line(log::LogLevelLoaded + MainGame::CurrentLevel->Name);
    } else {
        fw::Log::Line(log::LogLevelLoadFailed + LevelName);
        MainGame::CurrentLevel = Fallback;
        if (Fallback) {
            fw::Log::Line(log::LogLevelLoadFallback + Fallback->Name);
        } else {
            fw::Log::Line(log::LogLevelLoadToTitle);
            // The title level itself failing must not request itself again for ever.
            toTitle = Game != nullptr && Level::WithSuffix(LevelName) != levelname::LevelNameTitle;
        }
    }
    fw::Log::Line(log::LogLevelLoadEnd);
    if (toTitle) {
        // Written before the flags below, which hand them to the frame loop's transition step.
        MainGame::NextLevelName = levelname::LevelNameTitle;
        MainGame::NextEntryId = -1;
        Game->NextScreen = TitleScreen::Instance(Game);
    } else if (!loaded) {
        // The failed request is spent: the next transition must not try it again.
        MainGame::NextLevelName.clear();
    }
    MainGame::LevelLoading = false;
    MainGame::SwitchPending = toTitle;
}

}  // namespace game
