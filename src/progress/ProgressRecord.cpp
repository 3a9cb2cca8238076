/*
 * Keeps the state of the game in play and the rules for changing it. The constructor fills the
 * objective tables from the story's goals and sets the first checkpoint; a slot load or a new game
 * then clears the lists and counters through ClearForSlotLoad. During play, AdvancePlayClock adds
 * up frame time, while the record methods keep used objects free of duplicates and switch states
 * replaced level by level. StoryProgress is not assigned here but through story::Set.
 */
#include "progress/ProgressRecord.h"

#include <algorithm>

#include "names/AcquiredItem.h"
#include "names/LevelNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
#include "progress/StorySteps.h"

namespace game {

namespace {
namespace progress_record {

int ClampProgress(int storyProgress) { return std::clamp(storyProgress, 0, ProgressRecord::StoryProgressCount - 1); }

}  // namespace progress_record
}  // namespace

ProgressRecord::ProgressRecord() {
    // The map's goals stand beside the story's steps (progress/StorySteps.inc), by room.
    for (const story::Objective& row : story::Objectives()) {
        // Last is included. The goals cover each story value exactly once, checked at compile time
        // in StorySteps.cpp, so no table entry stays empty. The checkpoint level below is read
        // from these tables and so must come after this loop.
        for (int i = row.First; i <= row.Last; ++i) {
            ObjectiveLevels[static_cast<size_t>(i)] = std::string(row.Room) + levelname::LevelFileSuffix;
            ObjectiveTexts[static_cast<size_t>(i)] = row.Text;
        }
    }
    AcquiredItems.push_back(AcquiredItem::ChargeGun);
    // A new game's checkpoint is the hermit's room: the map's goal once he is sent to the hermit.
    CheckpointLevel = ObjectiveLevel(StoryBeat::SentToTheHermit);
    CheckpointMarker = ProgressCheckpointMark;
    CheckpointSong = song::SongOpening;
}

const std::string& ProgressRecord::ObjectiveLevel(int storyProgress) const {
    return ObjectiveLevels[static_cast<size_t>(progress_record::ClampProgress(storyProgress))];
}

const std::string& ProgressRecord::ObjectiveText(int storyProgress) const {
    return ObjectiveTexts[static_cast<size_t>(progress_record::ClampProgress(storyProgress))];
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
    // Set writes the value without the check that Take makes against the step table, so a reset
    // works from any story value.
    story::Set(*this, StoryBeat::NewGame, story::Because::NewGame);
    // Added after the clear, which would otherwise remove it.
    if (menuOptionFlag) AcquiredItems.push_back(AcquiredItem::UnlimitedLives);
}

void ProgressRecord::AdvancePlayClock(int milliseconds) {
    PlayClockMs += milliseconds;
    // One second at most per frame, and only once the accumulator has passed (not reached) 1000.
    if (PlayClockMs <= 1000) return;
    // The remainder carries over: 990 + 16 gives 1006, which counts one second and leaves 6.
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
    // Matches ignores the tag, so the kind is compared here too: two kinds at one position make
    // two records.
    for (const ItemRecord& r : UsedObjects)
        if (r.Tag == kind && r.Matches(levelName, position)) return;
    UsedObjects.emplace_back(levelName, kind, position);
}

void ProgressRecord::ReplaceSwitchStates(const std::string& levelName, const std::vector<ItemRecord>& records) {
    // An empty list just removes the level's records. The given list must not be SwitchStates
    // itself, since the insert reads it while that vector grows.
    std::erase_if(SwitchStates, [&](const ItemRecord& r) { return r.LevelName == levelName; });
    SwitchStates.insert(SwitchStates.end(), records.begin(), records.end());
}

}  // namespace game
