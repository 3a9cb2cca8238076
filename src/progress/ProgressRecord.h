// Everything about the slot being played that is neither the player's nor a menu's: collected and
// acquired things, per-level object states, visited levels, story progress with its objectives,
// the last checkpoint, the play clock, the statistics behind the achievements and the story flags.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "fw/Math.h"
#include "names/StoryBeat.h"
#include "progress/ItemRecord.h"
#include "progress/StoryValue.h"

namespace game {

// The respawn-mode marker every checkpoint writer stores.
inline constexpr const char* ProgressCheckpointMark = "checkpoint";

class ProgressRecord {
public:
    static constexpr int StoryProgressCount = StoryBeat::StoryEnded + 1;  // story progress runs 0..71

    ProgressRecord();

    std::vector<int> CollectedNotes;
    std::vector<int> AcquiredItems;
    std::vector<ItemRecord> SwitchStates;
    std::vector<ItemRecord> UsedObjects;
    std::vector<std::string> VisitedLevels;
    std::array<std::string, StoryProgressCount> ObjectiveLevels;
    std::array<std::string, StoryProgressCount> ObjectiveTexts;
    std::string CheckpointLevel;
    // A checkpoint was reached in this game (or the slot it continues named one): until then a save
    // records the current level rather than CheckpointLevel's initial value.
    bool CheckpointReached = false;
    std::string CheckpointMarker;
    std::string CheckpointSong;
    // Written only by the story's steps (progress/StorySteps.h): every change is a declared step.
    StoryValue StoryProgress;
    fw::Vector2 CheckpointPosition{448.0f, 748.0f};
    int PlayClockMs = 0;
    int PlayDays = 0;
    int PlayHours = 0;
    int PlayMinutes = 0;
    int PlaySeconds = 0;
    // The second play clock: hours without a day limit; kept for the session, not saved.
    int SessionHours = 0;
    int SessionMinutes = 0;
    int SessionSeconds = 0;
    // Statistics behind the achievements
    int CountAchievement11 = 0;
    int HealthAtLevelStart = 0;
    int CountAchievements7And8 = 0;
    int CountAchievements9And10 = 0;
    int CountAchievement18 = 0;
    int MoneyCollected = 0;
    int CountAchievement4 = 0;
    int CountAchievement5 = 0;
    bool StoryFlag0 = false;
    int StoryCounter = 0;
    bool StoryFlag1 = false;
    bool StoryFlag2 = false;
    bool StoryFlag3 = false;
    bool StoryFlag4 = false;
    bool StoryFlag5 = false;
    bool StoryFlag6 = false;
    bool StoryFlag7 = false;
    bool StoryFlag8 = false;
    bool StoryFlag9 = false;
    bool StoryFlag10 = false;
    bool StoryFlag11 = false;
    bool StoryFlag12 = false;
    bool StoryFlag13 = false;
    bool StoryFlag14 = false;
    bool StoryFlag15 = false;

    // The objective level and text of a story progress value; a value outside 0..71 answers the
    // nearest end of the tables.
    const std::string& ObjectiveLevel(int storyProgress) const;
    const std::string& ObjectiveText(int storyProgress) const;

    bool HasAcquired(int itemId) const;
    bool HasVisited(const std::string& levelName) const;

    // What continuing a slot and starting from a prepared save clear before the slot is read: the
    // five lists, StoryFlag0 to StoryFlag6, StoryCounter and the eight statistics.
    void ClearForSlotLoad();
    // A new game: the five lists (the special weapon's id 0 too), the play time, the statistics,
    // every story flag, StoryCounter and StoryProgress; then id 36 when the lives option is on.
    void ResetForNewGame(bool menuOptionFlag);
    // One play frame of the gameplay screen while the pause menu is closed.
    void AdvancePlayClock(int milliseconds);

    // An object of that level is used up (broken, opened, handed out): recorded once, however often
    // it is reported.
    void RecordUsedObject(const std::string& levelName, const std::string& kind, fw::Vector2 position);
    // A switchable object changed state: its level's records are replaced by the given ones.
    void ReplaceSwitchStates(const std::string& levelName, const std::vector<ItemRecord>& records);
};

}  // namespace game
