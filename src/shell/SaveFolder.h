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
    // The settings file lives with the desktop's other settings (the config folder)...
    static std::string SettingsPath();
    // ...where earlier versions kept it beside the saves; start-up moves it from there once.
    static std::string SettingsPathBeforeConfigFolder();
    static std::string AchievementsPath();
    // When the file was last written, in whole seconds of the file system's clock; 0 when unknown.
    static long long WrittenAt(const std::string& path);
    // A prepared save file of the content, or empty when the name could leave its folder.
    static std::string PreparedSavePath(const std::string& fileName);

    // What a move aside does when every numbered name is taken.
    enum class WhenNamesRunOut {
        Refuse,         // the file stays where it is (a game the player may want back)
        ReplaceOldest,  // the oldest kept file of the same kind makes room (damaged or unreadable files)
    };
    // Moves a file to a name of its own beside it (path + suffix, numbered when that name is
    // taken), so that no later save or failure can overwrite it. Returns the kept name, or empty
    // when the move failed.
    static std::string KeepAside(const std::string& path, const std::string& suffix,
                                 WhenNamesRunOut full = WhenNamesRunOut::Refuse);
    // The name KeepAside would move the file to now: the first numbered name that nothing (no file,
    // folder or link) takes; when every one is taken, the oldest kept file's name where that may be
    // replaced, else empty.
    static std::string AsideName(const std::string& path, const std::string& suffix,
                                 WhenNamesRunOut full = WhenNamesRunOut::Refuse);
};

}  // namespace game
