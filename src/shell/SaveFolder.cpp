/*
 * Turns slot numbers and file names into full paths, and moves a file to a free name beside it.
 * Slots and achievements lie under the documents folder, settings under the config folder and
 * prepared saves under the content's root. For a move, KeepAside takes its target from AsideName,
 * which probes the numbered names in turn and may fall back on the oldest kept file. No state is
 * held between calls, so an answer describes the disk at that moment; the save code holds the
 * writer's lock around its moves.
 */
#include "shell/SaveFolder.h"

#include <chrono>
#include <filesystem>

#include "fw/ContentManager.h"
#include "fw/Log.h"
#include "fw/Storage.h"
#include "level/Level.h"
#include "names/LogNames.h"
#include "names/SaveNames.h"
#include "shell/MainGame.h"

namespace game {

namespace {
namespace save_folder {

const char* SlotName(int slot) {
    switch (slot) {
        case 2:
            return save::FileSlot2;
        case 3:
            return save::FileSlot3;
        default:
            return save::FileSlot1;
    }
}

// Must treat slot numbers just as SlotName does, so that a slot and its temporary file stay a
// pair.
const char* TempName(int slot) {
    switch (slot) {
        case 2:
            return save::FileSlotTemp2;
        case 3:
            return save::FileSlotTemp3;
        default:
            return save::FileSlotTemp1;
    }
}

std::string InDocuments(const char* name) { return fw::Storage::DocumentsFolder() + save::PathSeparator + name; }

// Bounded: a folder full of kept files gives up (or replaces the oldest) rather than looping.
constexpr int AsideNames = 1000;

// The first name has no number: n = 0 gives path + suffix, n = 1 adds "1", and the last one tried
// adds "999".
std::string NumberedAside(const std::string& path, const std::string& suffix, int n) {
    return path + suffix + (n == 0 ? std::string() : std::to_string(n));
}

// Anything at the name takes it: a folder or a link there would make the move fail or go astray.
bool NameTaken(const std::string& name) {
    std::error_code error;
    // Looks at a link itself, not its target, so a dangling link counts as taken. A status that
    // cannot be read is not not_found either, and counts as taken too.
    const std::filesystem::file_status status = std::filesystem::symlink_status(name, error);
    return status.type() != std::filesystem::file_type::not_found;
}

// The numbered kept file written longest ago; empty when none of the names is a plain file.
std::string OldestAside(const std::string& path, const std::string& suffix) {
    std::string oldest;
    std::filesystem::file_time_type oldestTime{};
    for (int n = 0; n < AsideNames; ++n) {
        const std::string name = NumberedAside(path, suffix, n);
        std::error_code error;
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(name, error))) continue;
        const std::filesystem::file_time_type written = std::filesystem::last_write_time(name, error);
        // A file whose time cannot be read is passed over, as it cannot be compared.
        if (error) continue;
        // An empty oldest means none was found yet. With equal times the lower number stays.
        if (oldest.empty() || written < oldestTime) {
            oldest = name;
            oldestTime = written;
        }
    }
    return oldest;
}

}  // namespace save_folder
}  // namespace

std::string SaveFolder::SlotPath(int slot) { return save_folder::InDocuments(save_folder::SlotName(slot)); }
std::string SaveFolder::SlotTempPath(int slot) { return save_folder::InDocuments(save_folder::TempName(slot)); }
std::string SaveFolder::BackupPath(int slot) { return SlotPath(slot) + save::SuffixBackup; }
std::string SaveFolder::SettingsPath() {
    return fw::Storage::ConfigFolder() + save::PathSeparator + save::FileSettings;
}
std::string SaveFolder::SettingsPathBeforeConfigFolder() { return save_folder::InDocuments(save::FileSettings); }
std::string SaveFolder::AchievementsPath() { return save_folder::InDocuments(save::FileAchievements); }

long long SaveFolder::WrittenAt(const std::string& path) {
    std::error_code error;
    // The clock's epoch need not be that of the system time, so compare results only with each
    // other.
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
    if (error) return 0;
    return std::chrono::duration_cast<std::chrono::seconds>(written.time_since_epoch()).count();
}

std::string SaveFolder::PreparedSavePath(const std::string& fileName) {
    // Callers take the empty path as a refusal of the name.
    if (!Level::IsSafeLevelName(fileName)) return {};
    std::string root = MainGame::Content != nullptr ? MainGame::Content->RootDirectory() : std::string();
    // An empty root gets no slash, which would turn the relative path into an absolute one.
    if (!root.empty() && root.back() != '/') root += '/';
    return root + save::PathPreparedSaves + fileName;
}

std::string SaveFolder::AsideName(const std::string& path, const std::string& suffix, WhenNamesRunOut full) {
    for (int n = 0; n < save_folder::AsideNames; ++n) {
        std::string target = save_folder::NumberedAside(path, suffix, n);
        if (!save_folder::NameTaken(target)) return target;
    }
    return full == WhenNamesRunOut::ReplaceOldest ? save_folder::OldestAside(path, suffix) : std::string();
}

std::string SaveFolder::KeepAside(const std::string& path, const std::string& suffix, WhenNamesRunOut full) {
    const std::string target = AsideName(path, suffix, full);
    if (target.empty()) return {};
    // Asked before the rename, since afterwards the moved file itself holds the name.
    const bool replaces = save_folder::NameTaken(target);
    if (!fw::Storage::Rename(path, target)) return {};
    if (replaces) fw::Log::Line(std::string(log::LogAsideReplacedOldest) + target);
    return target;
}

}  // namespace game
