/*
 * Keeps the state of one running game: its story progress, what was collected, visited, taken and
 * used, its checkpoint, and its clocks. The constructor spreads a short table of ranges over two
 * arrays indexed by story progress, so that a later objective lookup is one clamped index. A slot
 * load empties the record through ClearForSlotLoad, and a new game goes through that same clearing
 * before it resets the play clock, the remaining flags and the story progress. The clock is fed
 * with frame times and carries seconds upwards by itself.
 */
#include "shell/ProgressRecord.h"

#include <algorithm>

#include "shell/LevelNames.h"
#include "shell/SongNames.h"
#include "shell/StoryBeat.h"
#include "shell/TextNames.h"

namespace game {

namespace ProgressRecordFile {
namespace {

using namespace levelname;
using namespace text;

// One row per range of story progress values that share both objectives.
struct ObjectiveRow {
    // Both ends belong to the range, so a row for a single story value has First equal to Last.
    int First;
    int Last;
    const char* Level;
    const char* Text;
};

// The constructor uses these bounds as array indexes without clamping them, so Last must stay
// below StoryProgressCount and First must not be negative. Should two rows overlap, the later one
// wins. An objective that comes back after others, such as TextObjective03, needs a second row, as
// a row covers one unbroken range.
constexpr ObjectiveRow kObjectives[] = {
    {StoryBeat::NewGame, StoryBeat::NewGame, LevelNameStart, TextObjective00},
    {StoryBeat::SentToTheTerminal, StoryBeat::SentToTheTerminal, LevelNameTerminalRoom, TextObjective01},
    {StoryBeat::SentToTheHermit, StoryBeat::SentToTheHermit, LevelNameCharacter132Room, TextObjective02},
    {StoryBeat::SentThroughTheDetour, StoryBeat::SentThroughTheDetour, LevelNameDetourRoom, TextObjective03},
    {StoryBeat::SmokeBlocksTheTunnel, StoryBeat::WickGaveHisGift, LevelNameProgress4Room, TextObjective04},
    {StoryBeat::WardenHallCleared, StoryBeat::WardenHallCleared, LevelNameDetourRoom, TextObjective03},
    {StoryBeat::SentToTheWorkshop, StoryBeat::SentToTheWorkshop, LevelNameProgressSevenRoom, TextObjective07},
    {StoryBeat::SentToTheLaunchPad, StoryBeat::SentToTheLaunchPad, LevelNameProgressCapRoom, TextObjective08},
    {StoryBeat::RepairingTheLaunchPad, StoryBeat::RepairingTheLaunchPad, LevelNameProgressCapRoom, TextObjective09},
    {StoryBeat::CraftBoarded, StoryBeat::CraftBoarded, LevelNameProgressCapRoom, TextObjective10},
    {StoryBeat::InFlight, StoryBeat::LandedAtTheBay, LevelNameProgressCapRoom, TextObjective11},
    {StoryBeat::SentUpTheWatchtower, StoryBeat::SentUpTheWatchtower, LevelNameScript1010Room, TextObjective13},
    {StoryBeat::SentToTheSwarmHall, StoryBeat::WickSentYouOn, LevelNameWaveRoom, TextObjective14},
    {StoryBeat::AtTheSwarmHall, StoryBeat::SwarmFightEnding, LevelNameWaveRoom, TextObjective16},
    {StoryBeat::SwarmQueenDefeated, StoryBeat::SwarmQueenDefeated, LevelNameGateRoom, TextObjective19},
    {StoryBeat::SentForTheGatehouseSwitch, StoryBeat::SentForTheGatehouseSwitch, LevelNameGateRoom, TextObjective20},
    {StoryBeat::AtTheGatehouse, StoryBeat::AtTheGatehouse, LevelNameGateRoom, TextObjective19},
    {StoryBeat::CrusherFightStarted, StoryBeat::CrusherTalkStarted, LevelNameGateRoom, TextObjective22},
    {StoryBeat::CrusherDefeated, StoryBeat::CrusherDefeated, LevelNameProgress24Room, TextObjective19},
    {StoryBeat::SentToTheForge, StoryBeat::ForgeTalkStarted, LevelNameForgeWardenRoom, TextObjective25},
    {StoryBeat::ForgeGuardianDefeated, StoryBeat::ForgeGuardianDefeated, LevelNameWarpRoom3, TextObjective29},
    {StoryBeat::SentBackThroughTheTunnels, StoryBeat::SentBackThroughTheTunnels, LevelNameDetourRoom, TextObjective30},
    {StoryBeat::FirstGateOpened, StoryBeat::AtTheSentinelGate, LevelNameGateBossBRoom, TextObjective31},
    {StoryBeat::SentinelWalkedAway, StoryBeat::SentinelWalkedAway, LevelNameGateBossBRoom, TextObjective36},
    {StoryBeat::SentinelTalkStarted, StoryBeat::SentDownTheShaft, LevelNameAscentRoom, TextObjective37},
    {StoryBeat::HiveQueenArrived, StoryBeat::HiveQueenFightStarted, LevelNameDescentRoom, TextObjective37},
    {StoryBeat::HiveQueenDefeated, StoryBeat::GateBossTalkStarted, LevelNameGateBossRoom, TextObjective37},
    {StoryBeat::GateBossDefeated, StoryBeat::GateBossDefeated, LevelNameProgress49Room, TextObjective49},
    {StoryBeat::ReactorPowered, StoryBeat::ReactorPowered, LevelNameGateBossBRoom, TextObjective49},
    {StoryBeat::AfterTheReactorTalk, StoryBeat::AfterTheReactorTalk, LevelNameGateBossBRoom, TextObjective51},
    {StoryBeat::SentToTheBeamGuardian, StoryBeat::BeamFightEnding, LevelNameChainedMawRoom, TextObjective51},
    {StoryBeat::BeamGuardianDefeated, StoryBeat::BeamGuardianDefeated, LevelNameWarpRoom5, TextObjective56},
    {StoryBeat::MountainShook, StoryBeat::MountainShook, LevelNameDetourRoom, TextObjective30},
    {StoryBeat::SentToTheFirstWarp, StoryBeat::SentToTheFirstWarp, LevelNameWarpRoom1, TextObjective58},
    {StoryBeat::RoadCleared, StoryBeat::DeepFightEnding, LevelNameDeepWardenRoom, TextObjective59},
    {StoryBeat::DeepGuardianDefeated, StoryBeat::DeepGuardianDefeated, LevelNameProgress64Room, TextObjective59},
    {StoryBeat::InTheArchive, StoryBeat::InTheArchive, LevelNameProgress64Room, TextObjective64},
    {StoryBeat::SentToTheCore, StoryBeat::CoreFightEnding, LevelNameCoreBossRoom, TextObjective65},
    {StoryBeat::CoreGuardianDefeated, StoryBeat::CoreGuardianDefeated, LevelNameWarpRoom8, TextObjective65},
    {StoryBeat::SentBackToTheWorkshop, StoryBeat::SentBackToTheWorkshop, LevelNameProgressSevenRoom, TextObjective70},
    {StoryBeat::StoryEnded, StoryBeat::StoryEnded, LevelNameStart, TextObjective71},
};

// Keeps an index inside the objective arrays: -3 becomes 0, and StoryProgressCount or more becomes
// the last entry.
int ClampProgress(int storyProgress) { return std::clamp(storyProgress, 0, ProgressRecord::StoryProgressCount - 1); }

}  // namespace
}  // namespace ProgressRecordFile

// Fills both arrays from the same row, so the level and the text of a story value belong together,
// then sets the checkpoint a record has before play reaches one.
ProgressRecord::ProgressRecord() {
    for (const ProgressRecordFile::ObjectiveRow& row : ProgressRecordFile::kObjectives) {
        for (int i = row.First; i <= row.Last; ++i) {
            ObjectiveLevels[static_cast<size_t>(i)] = row.Level;
            ObjectiveTexts[static_cast<size_t>(i)] = row.Text;
        }
    }
    // HasAcquired(0) is therefore true on a fresh record, until ClearForSlotLoad empties the list.
    AcquiredItems.push_back(0);
    // Reads the array filled above, so it has to stay below the loop. The save code falls back on
    // this level when neither a reached checkpoint nor the current level can be continued in.
    CheckpointLevel = ObjectiveLevels[2];
    CheckpointMarker = ProgressCheckpointMark;
    CheckpointSong = song::SongOpening;
}

// The reference points into this record and must not outlive it.
const std::string& ProgressRecord::ObjectiveLevel(int storyProgress) const {
    return ObjectiveLevels[static_cast<size_t>(ProgressRecordFile::ClampProgress(storyProgress))];
}

const std::string& ProgressRecord::ObjectiveText(int storyProgress) const {
    return ObjectiveTexts[static_cast<size_t>(ProgressRecordFile::ClampProgress(storyProgress))];
}

// Searches the whole list, so order and duplicates do not matter, and an empty list gives false.
// The rebuild of the player's kit after a load rests on these answers.
bool ProgressRecord::HasAcquired(int itemId) const {
    return std::find(AcquiredItems.begin(), AcquiredItems.end(), itemId) != AcquiredItems.end();
}

bool ProgressRecord::HasVisited(const std::string& levelName) const {
    return std::find(VisitedLevels.begin(), VisitedLevels.end(), levelName) != VisitedLevels.end();
}

// Leaves StoryProgress, StoryFlag7 to StoryFlag15, the clocks and the objective arrays as they
// are; a caller that needs them reset does so itself, as ResetForNewGame does for most of them.
void ProgressRecord::ClearForSlotLoad() {
    CollectedNotes.clear();
    VisitedLevels.clear();
    AcquiredItems.clear();
    UsedObjects.clear();
    SwitchStates.clear();
    StoryFlag0 = StoryFlag1 = StoryFlag2 = StoryFlag3 = StoryFlag4 = StoryFlag5 = StoryFlag6 = false;
    StoryCounter = 0;
    // Only the flag drops here. The checkpoint's level, marker and song keep their old values, and
    // the save code looks at the flag before it takes the level as a reached checkpoint.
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

// Builds on ClearForSlotLoad and adds what that leaves alone. The session counters are not
// touched, so they run on across new games.
void ProgressRecord::ResetForNewGame(bool menuOptionFlag) {
    ClearForSlotLoad();
    PlayDays = PlayHours = PlayMinutes = PlaySeconds = 0;
    StoryFlag7 = StoryFlag8 = StoryFlag9 = StoryFlag10 = StoryFlag11 = false;
    StoryFlag12 = StoryFlag13 = StoryFlag14 = StoryFlag15 = false;
    StoryProgress = StoryBeat::NewGame;
    // Has to follow the clearing, which empties AcquiredItems and would drop the id again.
    if (menuOptionFlag) AcquiredItems.push_back(36);
}

// Adds the frame's time to an accumulator and takes whole seconds out of it. A long frame is
// caught up over later calls: 2500 ms from zero counts one second and leaves 1500, and the next
// call counts another.
void ProgressRecord::AdvancePlayClock(int milliseconds) {
    PlayClockMs += milliseconds;
    // One second at most per frame, and only once the accumulator has passed (not reached) 1000.
    if (PlayClockMs <= 1000) return;
    // Subtracting instead of zeroing carries the rest over: 990 plus 16 gives 1006, which counts
    // one second and keeps 6.
    PlayClockMs -= 1000;
    // Each unit carries into the next only when it overflows: at 23:59:59 one more second turns
    // all three to 0 and adds a day.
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
    // Counts the same seconds as the play clock but has no days, so SessionHours simply grows past
    // 23.
    if (++SessionSeconds > 59) {
        SessionSeconds -= 60;
        if (++SessionMinutes > 59) {
            SessionMinutes -= 60;
            ++SessionHours;
        }
    }
}

// Adds an object once: a second use with the same kind, level and matching position changes
// nothing, so the list does not grow with repeated use.
void ProgressRecord::RecordUsedObject(const std::string& levelName, const std::string& kind, fw::Vector2 position) {
    for (const ItemRecord& r : UsedObjects)
        if (r.Tag == kind && r.Matches(levelName, position)) return;
    UsedObjects.emplace_back(levelName, kind, position);
}

// Swaps one level's records for a new set and leaves those of other levels alone; an empty set
// just forgets the level. The records must not be SwitchStates itself, since it is changed before
// they are read. Their own level names are not checked, and a record naming another level would
// survive the next replace of this one.
void ProgressRecord::ReplaceSwitchStates(const std::string& levelName, const std::vector<ItemRecord>& records) {
    // Erasing comes before the insert, or the new records of this level would be removed with the
    // old ones.
    std::erase_if(SwitchStates, [&](const ItemRecord& r) { return r.LevelName == levelName; });
    SwitchStates.insert(SwitchStates.end(), records.begin(), records.end());
}

}  // namespace game
