/*
 * Lets game code run inside fuzz targets without starting the game: the log is silenced, the
 * services are registered and documents go to a scratch folder of this process. That set-up
 * happens once, while ResetGameState clears the documents and replaces the shared MainGame
 * objects, so one input's state doesn't reach the next. The scratch folder is created on first use
 * and removed at exit.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "FuzzTarget.h"
#include "dialogue/FlightSequence.h"
#include "fw/Log.h"
#include "fw/Storage.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"
#include "shared/Camera.h"
#include "shared/VirtualResolution.h"
#include "shell/MainGame.h"
#include "shell/Services.h"
#include "shell/SettingsFile.h"
#include "ui/CreditsSequence.h"
#include "ui/PauseMenu.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"

namespace fuzz {

// A static inside the function is built on the first call, so code that adds targets before main
// finds a ready list whatever the initialisation order.
std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

const std::string& ScratchFolder() {
    static const std::string Folder = [] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        // The process id keeps runs in parallel from sharing, or deleting, each other's files.
        std::filesystem::path path = base / ("ember-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path, ec);
        return path.string();
    }();
    return Folder;
}

void SetUpProcess() {
    static bool done = false;
    if (done) return;
    done = true;
    fw::Log::SetQuiet(true);
    fw::Log::SetSink([](const std::string&) {});
    // Must come before EnsureDocumentsFolder, which would otherwise work on the folder set before.
    fw::Storage::SetDocumentsFolder(ScratchFolder() + "/docs");
    fw::Storage::EnsureDocumentsFolder();
    // No game object is made here: the application's services come in as its start-up puts them.
    game::RegisterShellServices();
    // The folder's static string was built by the call above, before this registration, so it is
    // destroyed after the handler has run and can still be used in it.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(ScratchFolder(), ec);
    });
}

// The stream closes on return, so the data is written out before the caller opens the path. The
// same name overwrites the previous input's file.
std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void ClearDocuments() {
    // The last input's writes land before its files go.
    game::MainGame::FinishSaves();
    std::error_code ec;
    const std::filesystem::path docs = fw::Storage::DocumentsFolder();
    for (const auto& entry : std::filesystem::directory_iterator(docs, ec)) std::filesystem::remove_all(entry, ec);
}

std::string ContentRoot() { return std::string(EMBER_SOURCE_DIR) + "/content"; }

void ResetGameState() {
    using game::MainGame;
    SetUpProcess();
    ClearDocuments();
    MainGame::ProgressRecordInstance = std::make_shared<game::ProgressRecord>();
    MainGame::PlayerInstance = std::make_shared<game::Player>();
    MainGame::WarpMenuInstance = std::make_shared<game::WarpMenu>();
    MainGame::ValuePanelInstance = std::make_shared<game::ValuePanel>();
    MainGame::PauseMenuInstance = std::make_shared<game::PauseMenu>();
    MainGame::CreditsInstance = std::make_shared<game::CreditsSequence>();
    MainGame::FlightSequenceInstance = std::make_shared<game::FlightSequence>();
    MainGame::AchievementsInstance = std::make_shared<game::Achievements>();
    // Kept from one reset to the next, unlike the objects above, and made before the camera, which
    // is built on it.
    if (!MainGame::VirtualResolutionInstance)
        MainGame::VirtualResolutionInstance = std::make_shared<game::VirtualResolution>(nullptr);
    MainGame::CameraInstance = std::make_shared<game::Camera>(MainGame::VirtualResolutionInstance);
    MainGame::CurrentLevel.reset();
    MainGame::DevelopmentFlag = true;
    MainGame::PlayRunning = true;
    MainGame::CurrentSlot = 1;
    MainGame::LoadFailed = false;
    MainGame::CharacterVariant = true;
    game::SettingsFile::ResetState();
}

}  // namespace fuzz
