#include "shell/LevelLoadJob.h"

#include <exception>

#include "fw/Log.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "player/Player.h"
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
    bool playFromTitle = false;
    if (loaded && MainGame::CurrentLevel) {
        fw::Log::Line(log::LogLevelLoaded + MainGame::CurrentLevel->Name);
    } else {
        fw::Log::Line(log::LogLevelLoadFailed + LevelName);
        // The title's backdrop is no level to play in: a start of play whose level failed goes back
        // to the title instead, before anything could save over the slot it came from.
        const bool fromTitle = Fallback && Fallback->FileName() == levelname::LevelNameTitle;
        playFromTitle = fromTitle;
        MainGame::CurrentLevel = Fallback;
        if (Fallback && !fromTitle) {
            // The player stays where he was in the level he was in, free to move.
            Fallback->TakeOffReloadMark();
            if (const std::shared_ptr<Player> player = MainGame::PlayerInstance) player->StayAfterFailedLoad();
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
        const std::shared_ptr<TitleScreen> title = TitleScreen::Instance(Game);
        const int slot = MainGame::CurrentSlot;
        title->Reset();
        // The title looked at the maps before it let play start; when no level loaded after all, its
        // slot page says so rather than nothing.
        if (playFromTitle) title->TellNoLanding(slot);
        Game->NextScreen = title;
    } else if (!loaded) {
        // The failed request is spent: the next transition must not try it again.
        MainGame::NextLevelName.clear();
    }
    MainGame::LevelLoading = false;
    MainGame::SwitchPending = toTitle;
}

}  // namespace game
