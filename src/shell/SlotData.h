// The contents of one slot file, field by field, as the slot file codec reads and writes them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/ItemRecord.h"

namespace game {

struct SlotData {
    // Fields 1 to 7: date, play time, completion, lives, maximum health, maximum energy,
    // maximum throwables, as the title screen shows them.
    std::array<std::string, 7> Summary;
    // Fields 8 to 11
    int PlayDays = 0;
    int PlayHours = 0;
    int PlayMinutes = 0;
    int PlaySeconds = 0;
    // Fields 12 to 17
    int Lives = 0;
    int Money = 0;
    int MaxHealth = 0;
    int MaxEnergy = 0;
    int MaxThrowables = 0;
    int AirAbility = 0;
    // Fields 18 to 21
    bool KeyItem = false;
    bool HasDash = false;
    bool HasThrow = false;
    bool HasTeleport = false;
    // Fields 22 to 27
    int CheckpointX = 0;
    int CheckpointY = 0;
    std::string CheckpointLevel;
    std::string CheckpointMarker;
    int StoryProgress = 0;
    std::string CheckpointSong;
    // Fields 28 to 35
    std::array<bool, 8> WarpUnlocked{};
    // Fields 36 and 37
    bool StoryFlag0 = false;
    int StoryCounter = 0;
    // Fields 38 to 52, by flag number (index 0 unused); the file keeps its own order.
    std::array<bool, 16> StoryFlags{};
    // Fields 53 to 60
    int CountAchievement11 = 0;
    int HealthAtLevelStart = 0;
    int CountAchievements7And8 = 0;
    int CountAchievements9And10 = 0;
    int CountAchievement18 = 0;
    int MoneyCollected = 0;
    int CountAchievement4 = 0;
    int CountAchievement5 = 0;
    // Field 61
    bool CharacterVariant = true;
    // Fields 62 to 64
    std::array<int, 3> PanelValues{};
    // Field 65
    bool HasSpecialWeapon = false;
    // Fields 66 to 71
    std::vector<std::string> WeaponIds;
    std::vector<int> CollectedNotes;
    std::vector<int> AcquiredItems;
    std::vector<std::string> VisitedLevels;
    // Positions hold whole numbers: the file stores them truncated.
    std::vector<ItemRecord> UsedObjects;
    std::vector<ItemRecord> SwitchStates;
    // Field 72 as read (32 upper-case hexadecimal digits when written by the game)
    std::string Digest;
};

}  // namespace game
