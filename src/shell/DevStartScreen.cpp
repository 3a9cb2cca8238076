/*
 * Counts its first 60 updates and on the next one, once only, prepares MainGame's state for the
 * developer start level and hands over to the gameplay screen.
 */
#include "shell/DevStartScreen.h"

#include "fw/Log.h"
#include "gameplay/GameplayScreen.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "player/Player.h"
#include "shell/MainGame.h"

namespace game {

std::shared_ptr<DevStartScreen> DevStartScreen::Instance(ScreenHost* game) {
    // While an instance exists the argument is ignored, and the owner it was created with stays.
    if (!MainGame::DevStartScreenInstance) MainGame::DevStartScreenInstance = std::make_shared<DevStartScreen>(game);
    return MainGame::DevStartScreenInstance;
}

void DevStartScreen::Update(const fw::GameTime&) {
    MainGame::GameplayIdle = true;
    if (UpdateCount < WaitFrames) {
        ++UpdateCount;
        return;
    }
    if (Started) return;
    Started = true;
    fw::Log::Line(log::LogDevStart);
    MainGame::DevelopmentFlag = false;
    MainGame::NextLevelName = levelname::LevelNameDevStart;
    MainGame::NextEntryId = -1;
    if (MainGame::PlayerInstance) MainGame::PlayerInstance->GiveAllWeapons();
    // Comes last so that the level name, entry and weapons are set before gameplay takes over.
    if (Owner != nullptr) Owner->ChangeScreen(GameplayScreen::Instance(Owner));
}

}  // namespace game
