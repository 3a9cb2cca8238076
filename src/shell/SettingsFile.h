// The two small device files beside the save slots: the settings file (screen mode, volumes,
// twelve key bindings, the thumbstick mode) and the achievements file (one flag per achievement).
// Neither is encrypted or sealed. Both are written through a temporary file and an atomic rename.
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
};

class SettingsFile {
public:
    static constexpr int AchievementCount = 41;
    static constexpr size_t SettingsFileSize = 58;

    static std::vector<uint8_t> WriteSettings(const SettingsData& data);
    // Nothing when the bytes end before the sixteenth field.
    static std::optional<SettingsData> ReadSettings(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> WriteAchievements(const std::array<bool, AchievementCount>& unlocked);
    // Nothing when the file holds fewer than 41 flags.
    static std::optional<std::array<bool, AchievementCount>> ReadAchievements(const std::vector<uint8_t>& bytes);

    // The game's state as the settings file stores it, and back.
    static SettingsData GatherSettings();
    static void ApplySettings(const SettingsData& data);
    // The fallback of an unreadable settings file: full screen, volumes 80, default bindings,
    // thumbstick mode on.
    static void ApplyFallbackSettings();

    // The last step of every save: both files through a temporary file and a rename. A failure is
    // logged; a failure of the settings file leaves the achievements file unwritten. An
    // achievements file that could not be read at start-up is never overwritten.
    static void SaveAll();
    // Start-up: both files, then the audio category volumes.
    static void LoadAll();

    // Forgets that the achievements file was unreadable (tests).
    static void ResetState();
};

}  // namespace game
