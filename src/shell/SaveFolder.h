// Where the save slots, their temporary and backup files, the settings file, the achievements file
// and the prepared save files live, and how a file that must not be lost is kept aside.
#pragma once

#include <string>

namespace game {

class SaveFolder {
public:
    // Slot 1 to 3; any other number is taken as slot 1.
    static std::string SlotPath(int slot);
    static std::string SlotTempPath(int slot);
    static std::string BackupPath(int slot);
    static std::string SettingsPath();
    static std::string AchievementsPath();
    // A prepared save file of the content, or empty when the name could leave its folder.
    static std::string PreparedSavePath(const std::string& fileName);

    // Moves a file to a name of its own beside it (path + suffix, numbered when that name is
    // taken), so that no later save or failure can overwrite it. Returns the kept name, or empty
    // when the move failed.
    static std::string KeepAside(const std::string& path, const std::string& suffix);
    // The name KeepAside would move the file to now; empty when every numbered name is taken.
    static std::string AsideName(const std::string& path, const std::string& suffix);
};

}  // namespace game
