#include "shell/SaveFolder.h"

#include "fw/ContentManager.h"
#include "fw/Storage.h"
#include "names/SaveNames.h"
#include "shell/MainGame.h"
#include "shell/SlotFile.h"

namespace game {

namespace {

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

}  // namespace

std::string SaveFolder::SlotPath(int slot) { return InDocuments(SlotName(slot)); }
std::string SaveFolder::SlotTempPath(int slot) { return InDocuments(TempName(slot)); }
std::string SaveFolder::BackupPath(int slot) { return SlotPath(slot) + save::SuffixBackup; }
std::string SaveFolder::SettingsPath() { return InDocuments(save::FileSettings); }
std::string SaveFolder::AchievementsPath() { return InDocuments(save::FileAchievements); }

std::string SaveFolder::PreparedSavePath(const std::string& fileName) {
    if (!SlotFile::IsSafeLevelName(fileName)) return {};
    std::string root = MainGame::Content != nullptr ? MainGame::Content->RootDirectory() : std::string();
    if (!root.empty() && root.back() != '/') root += '/';
    return root + save::PathPreparedSaves + fileName;
}

std::string SaveFolder::AsideName(const std::string& path, const std::string& suffix) {
    // Bounded: a folder full of kept files gives up rather than looping.
    for (int n = 0; n < 1000; ++n) {
        std::string target = path + suffix + (n == 0 ? std::string() : std::to_string(n));
        if (!fw::Storage::Exists(target)) return target;
    }
    return {};
}

std::string SaveFolder::KeepAside(const std::string& path, const std::string& suffix) {
    const std::string target = AsideName(path, suffix);
    if (target.empty() || !fw::Storage::Rename(path, target)) return {};
    return target;
}

}  // namespace game
