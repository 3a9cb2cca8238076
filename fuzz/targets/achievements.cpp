// The achievements file: read at start-up into the unlocked flags (an unreadable one is moved
// aside), then written back by the next save.
#include "progress/Achievements.h"

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "fw/Storage.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "shell/SettingsFile.h"

EMBER_FUZZ_TARGET(achievements) {
    using game::MainGame;
    fuzz::SetUpProcess();
    fuzz::ClearDocuments();
    game::SettingsFile::ResetState();
    MainGame::AchievementsInstance = std::make_shared<game::Achievements>();
    fw::Storage::WriteAllBytes(game::SaveFolder::AchievementsPath(), std::vector<uint8_t>(data, data + size));
    game::SettingsFile::LoadAll();
    game::SettingsFile::SaveAll();
    return 0;
}
