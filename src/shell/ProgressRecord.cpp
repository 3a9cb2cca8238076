#include "shell/ProgressRecord.h"

#include <algorithm>

#include "shell/LevelNames.h"
#include "shell/SongNames.h"
#include "shell/TextNames.h"

namespace game {

namespace ProgressRecordFile {
namespace {

using namespace levelname;
using namespace text;

// One row per range of story progress values that share both objectives.
struct ObjectiveRow {
    int First;
    int Last;
    const char* Level;
    const char* Text;
};

constexpr ObjectiveRow kObjectives[] = {
    {0, 0, LevelNameStart, TextObjective00},
    {1, 1, LevelNameTerminalRoom, TextObjective01},
    {2, 2, LevelNameCharacter132Room, TextObjective02},
    {3, 3, LevelNameDetourRoom, TextObjective03},
    {4, 5, LevelNameProgress4Room, TextObjective04},
    {6, 6, LevelNameDetourRoom, TextObjective03},
    {7, 7, LevelNameProgressSevenRoom, TextObjective07},
    {8, 8, LevelNameProgressCapRoom, TextObjective08},
    {9, 9, LevelNameProgressCapRoom, TextObjective09},
    {10, 10, LevelNameProgressCapRoom, TextObjective10},
    {11, 12, LevelNameProgressCapRoom, TextObjective11},
    {13, 13, LevelNameScript1010Room, TextObjective13},
    {14, 15, LevelNameWaveRoom, TextObjective14},
    {16, 18, LevelNameWaveRoom, TextObjective16},
    {19, 19, LevelNameGateRoom, TextObjective19},
    {20, 20, LevelNameGateRoom, TextObjective20},
    {21, 21, LevelNameGateRoom, TextObjective19},
    {22, 23, LevelNameGateRoom, TextObjective22},
    {24, 24, LevelNameProgress24Room, TextObjective19},
    {25, 28, LevelNameBoss87Room, TextObjective25},
    {29, 29, LevelNameWarpRoom3, TextObjective29},
    {30, 30, LevelNameDetourRoom, TextObjective30},
    {31, 35, LevelNameGateBossBRoom, TextObjective31},
    {36, 36, LevelNameGateBossBRoom, TextObjective36},
    {37, 38, LevelNameAscentRoom, TextObjective37},
    {39, 40, LevelNameDescentRoom, TextObjective37},
    {41, 48, LevelNameGateBossRoom, TextObjective37},
    {49, 49, LevelNameProgress49Room, TextObjective49},
    {50, 50, LevelNameGateBossBRoom, TextObjective49},
    {51, 51, LevelNameGateBossBRoom, TextObjective51},
    {52, 55, LevelNameBoss93Room, TextObjective51},
    {56, 56, LevelNameWarpRoom5, TextObjective56},
    {57, 57, LevelNameDetourRoom, TextObjective30},
    {58, 58, LevelNameWarpRoom1, TextObjective58},
    {59, 62, LevelNameBoss101Room, TextObjective59},
    {63, 63, LevelNameProgress64Room, TextObjective59},
    {64, 64, LevelNameProgress64Room, TextObjective64},
    {65, 68, LevelNameBoss85Room, TextObjective65},
    {69, 69, LevelNameWarpRoom8, TextObjective65},
    {70, 70, LevelNameProgressSevenRoom, TextObjective70},
    {71, 71, LevelNameStart, TextObjective71},
};

int ClampProgress(int storyProgress) { return std::clamp(storyProgress, 0, ProgressRecord::StoryProgressCount - 1); }

}  // namespace
}  // namespace ProgressRecordFile

ProgressRecord::ProgressRecord() {
    for (const ProgressRecordFile::ObjectiveRow& row : ProgressRecordFile::kObjectives) {
        for (int i = row.First; i <= row.Last; ++i) {
            ObjectiveLevels[static_cast<size_t>(i)] = row.Level;
            ObjectiveTexts[static_cast<size_t>(i)] = row.Text;
        }
    }
    AcquiredItems.push_back(0);
    CheckpointLevel = ObjectiveLevels[2];
    CheckpointMarker = ProgressCheckpointMark;
    CheckpointSong = song::SongOpening;
}

const std::string& ProgressRecord::ObjectiveLevel(int storyProgress) const {
    return ObjectiveLevels[static_cast<size_t>(ProgressRecordFile::ClampProgress(storyProgress))];
}

const std::string& ProgressRecord::ObjectiveText(int storyProgress) const {
    return ObjectiveTexts[static_cast<size_t>(ProgressRecordFile::ClampProgress(storyProgress))];
}

bool ProgressRecord::HasAcquired(int itemId) const {
    return std::find(AcquiredItems.begin(), AcquiredItems.end(), itemId) != AcquiredItems.end();
}

bool ProgressRecord::HasVisited(const std::string& levelName) const {
    return std::find(VisitedLevels.begin(), VisitedLevels.end(), levelName) != VisitedLevels.end();
}

void ProgressRecord::ClearForSlotLoad() {
    CollectedNotes.clear();
    VisitedLevels.clear();
    AcquiredItems.clear();
    UsedObjects.clear();
    SwitchStates.clear();
    StoryFlag0 = StoryFlag1 = StoryFlag2 = StoryFlag3 = StoryFlag4 = StoryFlag5 = StoryFlag6 = false;
    StoryCounter = 0;
    CheckpointReached = false;
    CountAchievement11 = 0;
    HealthAtLevelStart = 0;
    CountAchievements7And8 = 0;
    CountAchievements9And10 = 0;
    CountAchievement18 = 0;
    MoneyCollected = 0;
    CountAchievement4 = 0;
    CountAchievement5 = 0;
}

void ProgressRecord::ResetForNewGame(bool menuOptionFlag) {
    ClearForSlotLoad();
    PlayDays = PlayHours = PlayMinutes = PlaySeconds = 0;
    StoryFlag7 = StoryFlag8 = StoryFlag9 = StoryFlag10 = StoryFlag11 = false;
    StoryFlag12 = StoryFlag13 = StoryFlag14 = StoryFlag15 = false;
    StoryProgress = 0;
    if (menuOptionFlag) AcquiredItems.push_back(36);
}

void ProgressRecord::AdvancePlayClock(int milliseconds) {
    PlayClockMs += milliseconds;
    // One second at most per frame, and only once the accumulator has passed (not reached) 1000.
    if (PlayClockMs <= 1000) return;
    PlayClockMs -= 1000;
    if (++PlaySeconds > 59) {
        PlaySeconds -= 60;
        if (++PlayMinutes > 59) {
            PlayMinutes -= 60;
            if (++PlayHours > 23) {
                PlayHours -= 24;
                ++PlayDays;
            }
        }
    }
    if (++SessionSeconds > 59) {
        SessionSeconds -= 60;
        if (++SessionMinutes > 59) {
            SessionMinutes -= 60;
            ++SessionHours;
        }
    }
}

void ProgressRecord::RecordUsedObject(const std::string& levelName, const std::string& kind, fw::Vector2 position) {
    for (const ItemRecord& r : UsedObjects)
        if (r.Tag == kind && r.Matches(levelName, position)) return;
    UsedObjects.emplace_back(levelName, kind, position);
}

void ProgressRecord::ReplaceSwitchStates(const std::string& levelName, const std::vector<ItemRecord>& records) {
    std::erase_if(SwitchStates, [&](const ItemRecord& r) { return r.LevelName == levelName; });
    SwitchStates.insert(SwitchStates.end(), records.begin(), records.end());
}

}  // namespace game
