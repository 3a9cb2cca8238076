#include "shell/SettingsFile.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>

#include "fw/AudioCategory.h"
#include "fw/BinaryReader.h"
#include "fw/BinaryWriter.h"
#include "fw/GraphicsDeviceManager.h"
#include "fw/Log.h"
#include "fw/Storage.h"
#include "names/LogNames.h"
#include "names/SaveNames.h"
#include "names/TextNames.h"
#include "progress/Achievements.h"
#include "shared/InputState.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "shell/SaveWriter.h"

namespace game {

namespace {
namespace settings {

// Set when the achievements file could not be read and could not be moved aside either: it is
// then left alone rather than overwritten by a save.
std::mutex stateMutex;
bool achievementsFileProtected = false;
// Set once the start-up read has been applied; before that a save writes neither file.
std::atomic<bool> loaded{false};
// The settings last handed to the writer (or as start-up applied them): a change is handed over at
// once. A write that failed is not handed over again frame after frame: as a slot's save, it is
// tried again at the next change or the next save.
std::vector<uint8_t> settingsOnDisk;
// The player has been told that a write of the settings failed, and none has gone well since.
bool settingsFailureTold = false;

// The stored bindings in file order.
std::array<fw::Keys*, 12> StoredBindings() {
    return {&InputState::LeftKey,   &InputState::RightKey,  &InputState::UpKey,       &InputState::DownKey,
            &InputState::ActionKey, &InputState::JumpKey,   &InputState::SpecialKey,  &InputState::FireKey,
            &InputState::ThrowKey,  &InputState::BeaconKey, &InputState::TeleportKey, &InputState::WheelKey};
}

std::array<fw::Keys, 12> DefaultBindings() {
    const InputState::KeyDefaults& d = InputState::DefaultKeys;
    return {d.LeftKey,    d.RightKey, d.UpKey,    d.DownKey,   d.ActionKey,   d.JumpKey,
            d.SpecialKey, d.FireKey,  d.ThrowKey, d.BeaconKey, d.TeleportKey, d.WheelKey};
}

// Volumes are stored whole, truncated toward zero; a value no int holds is clamped first.
// A volume inside 0..100 is the player's and is kept as it is (the menus step from it); only one
// outside is put right.
int ReadVolume(int stored) {
    const int fixed = std::clamp(stored, 0, 100);
    if (fixed != stored) fw::Log::Line(std::string(log::LogSettingsValueFixed) + std::to_string(stored));
    return fixed;
}

// A code that names no key (a damaged file) gives that action its default key.
fw::Keys ReadBinding(int stored, fw::Keys fallback) {
    const fw::Keys key = static_cast<fw::Keys>(stored);
    const bool named = stored > 0 && stored < fw::KeyCodeLimit && !fw::KeyName(key).empty() &&
                       (fw::KeyName(key)[0] < '0' || fw::KeyName(key)[0] > '9');
    if (named) return key;
    fw::Log::Line(std::string(log::LogSettingsValueFixed) + std::to_string(stored));
    return fallback;
}

// The achievements file holds a few dozen bytes; anything this large is not one and is refused unread.
constexpr size_t AchievementsFileLimitBytes = 4096;

bool ReadSmallFile(const std::string& path, std::vector<uint8_t>& bytes, size_t limitBytes) {
    if (fw::Storage::ReadAllBytes(path, bytes, limitBytes)) return true;
    if (fw::Storage::LastErrorWasTooLarge()) fw::Log::Line(std::string(log::LogFileTooLarge) + path);
    return false;
}

// The settings a file holds; nothing when it is too large (refused by its size, unread), cannot be
// read or ends too soon. The bytes read stay in `bytes`.
std::optional<SettingsData> ReadFrom(const std::string& path, std::vector<uint8_t>& bytes) {
    if (!ReadSmallFile(path, bytes, SettingsFile::SettingsFileLimitBytes)) return std::nullopt;
    return SettingsFile::ReadSettings(bytes);
}

// Moves an unreadable file aside under a name of its own; the kept name, or empty (logged) when it
// stays in place.
std::string KeepUnreadableAside(const std::string& path, const char* keptLine) {
    const std::string kept =
        SaveFolder::KeepAside(path, save::SuffixUnreadable, SaveFolder::WhenNamesRunOut::ReplaceOldest);
    if (kept.empty()) {
        fw::Log::Line(std::string(log::LogSetAsideFailed) + path + " (" + fw::Storage::LastError() + ")");
        return {};
    }
    fw::Log::Line(std::string(keptLine) + kept);
    return kept;
}

// " (kept as <file name>)", for the player's notice.
std::string KeptAs(const std::string& path) {
    return text::TextFileKeptAs + std::filesystem::path(path).filename().string() + text::TextFileKeptAsEnd;
}

// The settings file's bytes for the writer.
SaveWriter::Write WriteOfSettings(std::vector<uint8_t> bytes) {
    SaveWriter::Write write;
    write.Path = SaveFolder::SettingsPath();
    write.Bytes = std::move(bytes);
    write.Done = [](bool written, const std::string& error) {
        if (!written) fw::Log::Line(std::string(log::LogSettingsSaveFailed) + error);
        std::lock_guard<std::mutex> lock(stateMutex);
        // Told once: a disk that keeps failing is not told again at every try.
        if (!written && !settingsFailureTold) MainGame::SettingsFailureUntold = true;
        settingsFailureTold = !written;
    };
    return write;
}

SaveWriter::Write AchievementsWrite(std::vector<uint8_t> bytes) {
    SaveWriter::Write write;
    write.Path = SaveFolder::AchievementsPath();
    write.Bytes = std::move(bytes);
    write.Done = [](bool written, const std::string& error) {
        if (!written) fw::Log::Line(std::string(log::LogSettingsSaveFailed) + error);
    };
    return write;
}

// The setting and the device together: the window shows what the settings say (unless the command
// line asked for a window, or the player has switched the mode since the start: the window opened
// in the stored mode already, and his choice stands), and the setting stays the device's state.
void ShowFullScreen(bool fullScreen) {
    fw::GraphicsDeviceManager* graphics = MainGame::Graphics;
    const MainGame* game = MainGame::Instance();
    const bool kept = (game && game->Options().Windowed) || (graphics && graphics->SwitchedByPlayer());
    if (graphics != nullptr && graphics->IsFullScreen != fullScreen && !kept) {
        graphics->IsFullScreen = fullScreen;
        graphics->ApplyChanges();
    }
    MainGame::FullScreenSetting = graphics != nullptr ? graphics->IsFullScreen : fullScreen;
}

}  // namespace settings
}  // namespace

std::vector<uint8_t> SettingsFile::WriteSettings(const SettingsData& d) {
    fw::BinaryWriter out;
    out.WriteBool(d.FullScreen);
    out.WriteInt32(d.MusicVolume);
    out.WriteInt32(d.SoundVolume);
    for (int key : d.Keys) out.WriteInt32(key);
    out.WriteBool(d.ThumbstickMode);
    out.WriteInt32(d.DashKey.value_or(static_cast<int>(InputState::DefaultKeys.DashKey)));
    return out.Data();
}

std::optional<SettingsData> SettingsFile::ReadSettings(const std::vector<uint8_t>& bytes) {
    try {
        fw::BinaryReader in(bytes);
        SettingsData d;
        d.FullScreen = in.ReadBool();
        d.MusicVolume = in.ReadInt32();
        d.SoundVolume = in.ReadInt32();
        for (int& key : d.Keys) key = in.ReadInt32();
        d.ThumbstickMode = in.ReadBool();
        if (bytes.size() >= SettingsFileSize) d.DashKey = in.ReadInt32();
        return d;
    } catch (const fw::EndOfStreamError&) {
        return std::nullopt;
    }
}

std::vector<uint8_t> SettingsFile::WriteAchievements(const std::array<bool, AchievementCount>& unlocked) {
    fw::BinaryWriter out;
    for (bool flag : unlocked) out.WriteBool(flag);
    return out.Data();
}

std::optional<std::array<bool, SettingsFile::AchievementCount>> SettingsFile::ReadAchievements(
    const std::vector<uint8_t>& bytes) {
    try {
        fw::BinaryReader in(bytes);
        std::array<bool, AchievementCount> unlocked{};
        for (bool& flag : unlocked) flag = in.ReadBool();
        return unlocked;
    } catch (const fw::EndOfStreamError&) {
        return std::nullopt;
    }
}

SettingsData SettingsFile::GatherSettings() {
    SettingsData d;
    d.FullScreen = MainGame::Graphics != nullptr ? MainGame::Graphics->IsFullScreen : MainGame::FullScreenSetting;
    d.MusicVolume = fw::Trunc(MainGame::MusicVolume);
    d.SoundVolume = fw::Trunc(MainGame::SoundVolume);
    std::array<fw::Keys*, 12> bindings = settings::StoredBindings();
    for (size_t i = 0; i < bindings.size(); ++i) d.Keys[i] = static_cast<int>(*bindings[i]);
    d.ThumbstickMode = InputState::ThumbstickMode;
    d.DashKey = static_cast<int>(InputState::DashKey);
    return d;
}

void SettingsFile::ApplySettings(const SettingsData& d) {
    settings::ShowFullScreen(d.FullScreen);
    MainGame::MusicVolume = static_cast<float>(settings::ReadVolume(d.MusicVolume));
    MainGame::SoundVolume = static_cast<float>(settings::ReadVolume(d.SoundVolume));
    std::array<fw::Keys*, 12> bindings = settings::StoredBindings();
    std::array<fw::Keys, 12> defaults = settings::DefaultBindings();
    for (size_t i = 0; i < bindings.size(); ++i) *bindings[i] = settings::ReadBinding(d.Keys[i], defaults[i]);
    InputState::ThumbstickMode = d.ThumbstickMode;
    if (d.DashKey) InputState::DashKey = settings::ReadBinding(*d.DashKey, InputState::DefaultKeys.DashKey);
}

void SettingsFile::ApplyFallbackSettings() {
    settings::ShowFullScreen(FullScreenFallback);
    MainGame::MusicVolume = 80.0f;
    MainGame::SoundVolume = 80.0f;
    std::array<fw::Keys*, 12> bindings = settings::StoredBindings();
    std::array<fw::Keys, 12> defaults = settings::DefaultBindings();
    for (size_t i = 0; i < bindings.size(); ++i) *bindings[i] = defaults[i];
    InputState::ThumbstickMode = true;
    InputState::DashKey = InputState::DefaultKeys.DashKey;
}

void SettingsFile::SaveAll() {
    if (!settings::loaded) {
        fw::Log::Line(log::LogSettingsNotYetRead);
        return;
    }
    std::vector<uint8_t> settings = WriteSettings(GatherSettings());
    bool achievementsKept = false;
    {
        std::lock_guard<std::mutex> lock(settings::stateMutex);
        settings::settingsOnDisk = settings;
        achievementsKept = settings::achievementsFileProtected;
    }
    std::vector<uint8_t> achievements;
    if (!achievementsKept && MainGame::AchievementsInstance != nullptr) {
        std::array<bool, AchievementCount> unlocked{};
        for (size_t i = 0; i < unlocked.size(); ++i) unlocked[i] = MainGame::AchievementsInstance->Unlocked[i];
        achievements = WriteAchievements(unlocked);
    }
    const std::unique_lock<std::mutex> lock = SaveWriter::Lock();
    SaveWriter::Queue(lock, settings::WriteOfSettings(std::move(settings)));
    if (!achievements.empty()) SaveWriter::Queue(lock, settings::AchievementsWrite(std::move(achievements)));
}

void SettingsFile::SaveChangedSettings() {
    if (!settings::loaded) return;
    std::vector<uint8_t> bytes = WriteSettings(GatherSettings());
    {
        std::lock_guard<std::mutex> lock(settings::stateMutex);
        if (bytes == settings::settingsOnDisk) return;
        settings::settingsOnDisk = bytes;
    }
    const std::unique_lock<std::mutex> lock = SaveWriter::Lock();
    SaveWriter::Queue(lock, settings::WriteOfSettings(std::move(bytes)));
}

namespace {
namespace settings {

// The older file goes only once its bytes are in the config folder whole: written to a temporary
// file there, flushed, renamed, the folder flushed. Where that fails, it stays and is read where it is.
void MoveOlderSettings(const std::string& old, const std::string& path, const std::vector<uint8_t>& bytes) {
    SaveWriter::Write write;
    write.Path = path;
    write.Bytes = bytes;
    if (!SaveWriter::PutInPlaceNow(write)) {
        fw::Log::Line(std::string(log::LogSettingsMoveFailed) + old + " (" + fw::Storage::LastError() + ")");
        return;
    }
    // Where the old file cannot go, both are whole: the config folder's is the one read from now on.
    fw::Storage::Delete(old);
    fw::Log::Line(std::string(log::LogSettingsMoved) + path);
}

// An unreadable settings file is kept aside, the player's bindings on disk for a look, and he is
// told; the fallback is written anew.
void TellUnreadableSettings(const std::string& path, SettingsFile::StoredFiles& files) {
    const std::string kept = KeepUnreadableAside(path, log::LogSettingsSetAside);
    files.Notices.push_back(std::string(text::TextSettingsUnreadable) + (kept.empty() ? std::string() : KeptAs(kept)));
}

// Earlier versions kept the settings beside the saves. The config folder's file is read first; the
// older one (left as it is beside a readable one) is read, and moved, when there is none in the
// config folder or when the one there does not read (a move that an earlier version's start broke
// off may have left it empty).
void ReadStoredSettings(SettingsFile::StoredFiles& files) {
    const std::string path = SaveFolder::SettingsPath();
    const std::string old = SaveFolder::SettingsPathBeforeConfigFolder();
    const bool olderThere = old != path && fw::Storage::Exists(old);
    std::vector<uint8_t> bytes;
    if (fw::Storage::Exists(path)) {
        files.SettingsPresent = true;
        files.Settings = ReadFrom(path, bytes);
        if (files.Settings) return;
        if (!olderThere) {
            TellUnreadableSettings(path, files);
            return;
        }
        // The older file stands in, and the player is told only when it does not read either.
        KeepUnreadableAside(path, log::LogSettingsSetAside);
        fw::Log::Line(std::string(log::LogSettingsOlderRead) + old);
    }
    if (!olderThere) return;
    files.SettingsPresent = true;
    files.Settings = ReadFrom(old, bytes);
    if (!files.Settings) {
        TellUnreadableSettings(old, files);
        return;
    }
    MoveOlderSettings(old, path, bytes);
}

// A start that must play on a folder the next will not find (no home, and every name of the no-home
// folder refused) says so on the title; the log says why.
void TellFolderNotKept(SettingsFile::StoredFiles& files) {
    const fw::Storage::Kept keeps = fw::Storage::CurrentFolders().Keeps;
    if (keeps == fw::Storage::Kept::ThisStartOnly) files.Notices.push_back(text::TextSavesThisStartOnly);
    if (keeps == fw::Storage::Kept::Nothing) files.Notices.push_back(text::TextNothingSaved);
}

}  // namespace settings
}  // namespace

bool SettingsFile::StoredFullScreen() {
    for (const std::string& path : {SaveFolder::SettingsPath(), SaveFolder::SettingsPathBeforeConfigFolder()}) {
        std::vector<uint8_t> bytes;
        if (!fw::Storage::Exists(path)) continue;
        if (const std::optional<SettingsData> stored = settings::ReadFrom(path, bytes)) return stored->FullScreen;
    }
    return FullScreenFallback;
}

SettingsFile::StoredFiles SettingsFile::ReadAll() {
    StoredFiles files;
    settings::TellFolderNotKept(files);
    settings::ReadStoredSettings(files);
    const std::string achievementsPath = SaveFolder::AchievementsPath();
    files.AchievementsPresent = fw::Storage::Exists(achievementsPath);
    if (files.AchievementsPresent) {
        std::vector<uint8_t> bytes;
        if (settings::ReadSmallFile(achievementsPath, bytes, settings::AchievementsFileLimitBytes))
            files.Achievements = ReadAchievements(bytes);
        // Earned achievements must survive one bad read: the file goes aside, and when even that
        // fails the saves leave it alone.
        if (!files.Achievements) {
            const std::string kept = settings::KeepUnreadableAside(achievementsPath, log::LogAchievementsSetAside);
            if (kept.empty()) {
                std::lock_guard<std::mutex> lock(settings::stateMutex);
                settings::achievementsFileProtected = true;
            }
            files.Notices.push_back(std::string(text::TextAchievementsUnreadable) +
                                    (kept.empty() ? std::string(text::TextFileLeftUntouched) : settings::KeptAs(kept)));
        }
    }
    return files;
}

void SettingsFile::ApplyAll(const StoredFiles& files) {
    if (files.Settings) {
        ApplySettings(*files.Settings);
    } else if (files.SettingsPresent) {
        fw::Log::Line(log::LogSettingsLoadFailed);
        ApplyFallbackSettings();
    } else {
        settings::ShowFullScreen(FullScreenFallback);
        MainGame::MusicVolume = 80.0f;
        MainGame::SoundVolume = 80.0f;
    }
    if (files.AchievementsPresent && MainGame::AchievementsInstance != nullptr) {
        auto& flags = MainGame::AchievementsInstance->Unlocked;
        for (size_t i = 0; i < static_cast<size_t>(AchievementCount); ++i)
            flags[i] = files.Achievements ? (*files.Achievements)[i] : false;
    }
    MainGame::DeviceFileNotices = files.Notices;
    if (MainGame::MusicCategory) MainGame::MusicCategory->SetVolume(MainGame::MusicVolume / 100.0f);
    if (MainGame::AmbienceCategory) MainGame::AmbienceCategory->SetVolume(MainGame::SoundVolume / 100.0f);
    if (MainGame::SoundCategory) MainGame::SoundCategory->SetVolume(MainGame::SoundVolume / 100.0f);
    {
        // What start-up applied counts as written: only a change made from now on writes the file. A
        // mode the player chose while the game loaded is such a change.
        SettingsData applied = GatherSettings();
        if (MainGame::Graphics != nullptr && MainGame::Graphics->SwitchedByPlayer())
            applied.FullScreen = files.Settings ? files.Settings->FullScreen : FullScreenFallback;
        std::lock_guard<std::mutex> lock(settings::stateMutex);
        settings::settingsOnDisk = WriteSettings(applied);
    }
    settings::loaded = true;
}

void SettingsFile::LoadAll() { ApplyAll(ReadAll()); }

bool SettingsFile::Loaded() { return settings::loaded; }

void SettingsFile::ResetState() {
    std::lock_guard<std::mutex> lock(settings::stateMutex);
    settings::achievementsFileProtected = false;
    settings::settingsOnDisk.clear();
    settings::settingsFailureTold = false;
    settings::loaded = false;
}

void MainGame::LoadSettings() { SettingsFile::LoadAll(); }

}  // namespace game
