// The settings file: read at start-up, applied, shown in the options (key names, volumes) and
// written back by the next save.
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "fw/Keys.h"
#include "fw/MediaPlayer.h"
#include "fw/Storage.h"
#include "shared/InputState.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "shell/SettingsFile.h"

EMBER_FUZZ_TARGET(settings) {
    using game::MainGame;
    fuzz::SetUpProcess();
    fuzz::ClearDocuments();
    game::SettingsFile::ResetState();
    game::InputState::RestoreDefaultKeys();
    fw::Storage::WriteAllBytes(game::SaveFolder::SettingsPath(), std::vector<uint8_t>(data, data + size));
    game::SettingsFile::LoadAll();
    for (fw::Keys key : {game::InputState::LeftKey, game::InputState::JumpKey, game::InputState::WheelKey})
        (void)fw::KeyName(key);
    fw::MediaPlayer::SetVolume(MainGame::MusicVolume / 100.0f);
    game::SettingsFile::SaveAll();
    if (auto again = game::SettingsFile::ReadSettings(std::vector<uint8_t>(data, data + size)))
        (void)game::SettingsFile::WriteSettings(*again);
    return 0;
}
