// The contents of one slot file as the slot file codec reads and writes them, in file order. Each
// field's place in the file, stored form, range and home in play are its row in SlotFields.cpp.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "progress/ItemRecord.h"

namespace game {

struct SlotData {
    // Date, play time, completion, lives, maximum health, maximum energy,
    // maximum throwables, as the title screen shows them.
    std::array<std::string, 7> Summary;
    int PlayDays = 0;
    int PlayHours = 0;
    int PlayMinutes = 0;
    int PlaySeconds = 0;
    int Lives = 0;
    int Money = 0;
    int MaxHealth = 0;
    int MaxEnergy = 0;
    int MaxThrowables = 0;
    int AirAbility = 0;
    bool KeyItem = false;
    bool HasDash = false;
    bool HasThrow = false;
    bool HasTeleport = false;
    int CheckpointX = 0;
    int CheckpointY = 0;
    std::string CheckpointLevel;
    std::string CheckpointMarker;
    int StoryProgress = 0;
    std::string CheckpointSong;
    std::array<bool, 8> WarpUnlocked{};
    bool StoryFlag0 = false;
    int StoryCounter = 0;
    // By flag number (index 0 unused); the file keeps its own order.
    std::array<bool, 16> StoryFlags{};
    // The statistics behind the achievements
    int CountAchievement11 = 0;
    int HealthAtLevelStart = 0;
    int CountAchievements7And8 = 0;
    int CountAchievements9And10 = 0;
    int CountAchievement18 = 0;
    int MoneyCollected = 0;
    int CountAchievement4 = 0;
    int CountAchievement5 = 0;
    bool CharacterVariant = true;
    std::array<int, 3> PanelValues{};
    bool HasSpecialWeapon = false;
    // Counted lists
    std::vector<std::string> WeaponIds;
    std::vector<int> CollectedNotes;
    std::vector<int> AcquiredItems;
    std::vector<std::string> VisitedLevels;
    // Positions hold whole numbers: the file stores them truncated.
    std::vector<ItemRecord> UsedObjects;
    std::vector<ItemRecord> SwitchStates;
    // The digest as read (32 upper-case hexadecimal digits when written by the game)
    std::string Digest;
};

}  // namespace game
