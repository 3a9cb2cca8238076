// The two small device files: the settings file (screen mode, volumes, twelve key bindings, the
// thumbstick mode, then the dash key) in the config folder and the achievements file (one flag per
// achievement) beside the save slots. Neither is encrypted or sealed. Both are written through a temporary file and an atomic rename, by
// the save writer (shell/SaveWriter), off the frame thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct SettingsData {
    bool FullScreen = true;
    int MusicVolume = 80;
    int SoundVolume = 80;
    // Left, right, up, down, action, jump, special, fire, throw, beacon, teleport, wheel
    std::array<int, 12> Keys{};
    bool ThumbstickMode = true;
    // After the sixteen fields, so that a reader of those alone still reads the file: the dash key,
    // the one binding the controls page rebinds besides the twelve. Empty in a file written before.
    std::optional<int> DashKey;
};

class SettingsFile {
public:
    static constexpr int AchievementCount = 41;
    // The sixteen fields take 58 bytes; the dash key follows.
    static constexpr size_t SettingsFieldsSize = 58;
    static constexpr size_t SettingsFileSize = SettingsFieldsSize + 4;
    // The largest file taken for a settings file: room for fields a later version may append after
    // these (a reader of these reads on past them), some times over. Anything larger is no settings
    // file and is refused by its size, unread.
    static constexpr size_t SettingsFileHeadroom = 16;
    static constexpr size_t SettingsFileLimitBytes = SettingsFileSize * SettingsFileHeadroom;
    // With no settings file, or an unreadable one, the game starts full screen.
    static constexpr bool FullScreenFallback = true;

    static std::vector<uint8_t> WriteSettings(const SettingsData& data);
    // Nothing when the bytes end before the sixteenth field; the dash key is read when it follows.
    static std::optional<SettingsData> ReadSettings(const std::vector<uint8_t>& bytes);
    // The full-screen field of the settings file as it is on disk now (the fallback when there is
    // none or it does not read), for the window to open in that mode.
    static bool StoredFullScreen();
    static std::vector<uint8_t> WriteAchievements(const std::array<bool, AchievementCount>& unlocked);
    // Nothing when the file holds fewer than 41 flags.
    static std::optional<std::array<bool, AchievementCount>> ReadAchievements(const std::vector<uint8_t>& bytes);

    // The game's state as the settings file stores it, and back.
    static SettingsData GatherSettings();
    static void ApplySettings(const SettingsData& data);
    // The fallback of an unreadable settings file: full screen, volumes 80, default bindings,
    // thumbstick mode on.
    static void ApplyFallbackSettings();

    // What the start-up read of the two files found.
    struct StoredFiles {
        bool SettingsPresent = false;
        std::optional<SettingsData> Settings;  // empty when present but unreadable
        bool AchievementsPresent = false;
        std::optional<std::array<bool, AchievementCount>> Achievements;  // empty when unreadable
        // For the player: a line for each file that could not be read, saying where it went, and one
        // when the saves go to a folder the next start will not find (or nowhere).
        std::vector<std::string> Notices;
    };

    // The last step of every save: both files handed to the save writer. A failure is logged. Until
    // the start-up read of the files has been applied, nothing is written: the values in memory are
    // still the defaults, and writing them would reset the player's settings and achievements.
    // An achievements file that could not be read at start-up is never overwritten.
    static void SaveAll();
    // Hands the settings file to the save writer when the settings differ from what it was last
    // given, so that a change made on any screen is on its way by the next frame (called once a
    // frame). Nothing before start-up's read was applied. A write that failed is tried again at the
    // next change or the next save, and the player is told once (until a write goes well again).
    static void SaveChangedSettings();
    // Start-up, on the content thread: reads both files (an unreadable one is moved aside). A settings
    // file an earlier version left beside the saves moves to the config folder when none is there, or
    // when the one there does not read: it is written there whole and flushed before the old one is
    // removed, so that a stop at any moment leaves one of them to read. Touches no game state.
    static StoredFiles ReadAll();
    // Start-up, on the frame thread: stores what ReadAll found (or the fallbacks), sets the audio
    // category volumes and lets saves write the files from then on.
    static void ApplyAll(const StoredFiles& files);
    // Both steps at once.
    static void LoadAll();
    // True once ApplyAll ran.
    static bool Loaded();

    // Forgets that the files were read and that the achievements file was unreadable (tests).
    static void ResetState();
};

}  // namespace game
