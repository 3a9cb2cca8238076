#include "progress/ProgressRecord.h"

#include <algorithm>

#include "names/AcquiredItem.h"
#include "names/LevelNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "progress/StorySteps.h"

namespace game {

namespace {

// One row per range of story progress values that share both objectives. Where one text would name what
// the player does in two different rooms, each room's value has a text of its own.
struct ObjectiveRow {
    int First;
    int Last;
    const char* Level;
    const char* Text;
};

constexpr ObjectiveRow Objectives[] = {
    {StoryBeat::NewGame, StoryBeat::NewGame, levelname::LevelNameStart, text::TextObjective00},
    {StoryBeat::SentToTheTerminal, StoryBeat::SentToTheTerminal, levelname::LevelNameTerminalRoom,
     text::TextObjective01},
    {StoryBeat::SentToTheHermit, StoryBeat::SentToTheHermit, levelname::LevelNameHermitRoom, text::TextObjective02},
    {StoryBeat::SentThroughTheDetour, StoryBeat::SentThroughTheDetour, levelname::LevelNameDetourRoom,
     text::TextObjective03},
    {StoryBeat::SmokeBlocksTheTunnel, StoryBeat::SmokeBlocksTheTunnel, levelname::LevelNameProgress4Room,
     text::TextObjective04},
    // With Wick's gun the way on is through the warden hall, whose last foe moves the story on. Where a goal
    // lies past a room the player need not have seen, the map marks that room, the way's first, and the text
    // names the goal: the map never shows a goal with no room seen beside it.
    {StoryBeat::WickGaveHisGift, StoryBeat::WickGaveHisGift, levelname::LevelNameProgressSevenRoom,
     text::TextObjective05},
    {StoryBeat::WardenHallCleared, StoryBeat::WardenHallCleared, levelname::LevelNameDetourRoom, text::TextObjective06},
    {StoryBeat::SentToTheWorkshop, StoryBeat::SentToTheWorkshop, levelname::LevelNameProgressSevenRoom,
     text::TextObjective07},
    {StoryBeat::SentToTheLaunchPad, StoryBeat::SentToTheLaunchPad, levelname::LevelNameSwapAtFiveTarget,
     text::TextObjective08},
    {StoryBeat::RepairingTheLaunchPad, StoryBeat::RepairingTheLaunchPad, levelname::LevelNameProgressCapRoom,
     text::TextObjective09},
    {StoryBeat::CraftBoarded, StoryBeat::CraftBoarded, levelname::LevelNameProgressCapRoom, text::TextObjective10},
    {StoryBeat::InFlight, StoryBeat::LandedAtTheBay, levelname::LevelNameProgressCapRoom, text::TextObjective11},
    {StoryBeat::SentUpTheWatchtower, StoryBeat::SentUpTheWatchtower, levelname::LevelNameWatchtower,
     text::TextObjective13},
    {StoryBeat::SentToTheSwarmHall, StoryBeat::SentToTheSwarmHall, levelname::LevelNameWaveRoom, text::TextObjective14},
    // Sent on by Wick, the swarm hall lies far down past rooms not yet seen: the map marks the way's first
    // room, under the Mossy Steps, and the text names the hall.
    {StoryBeat::WickSentYouOn, StoryBeat::WickSentYouOn, levelname::LevelNameArea3A, text::TextObjective15},
    {StoryBeat::AtTheSwarmHall, StoryBeat::SwarmFightEnding, levelname::LevelNameWaveRoom, text::TextObjective16},
    {StoryBeat::SwarmQueenDefeated, StoryBeat::SwarmQueenDefeated, levelname::LevelNameGateRoom, text::TextObjective19},
    {StoryBeat::SentForTheGatehouseSwitch, StoryBeat::SentForTheGatehouseSwitch, levelname::LevelNameGateRoom,
     text::TextObjective20},
    {StoryBeat::AtTheGatehouse, StoryBeat::AtTheGatehouse, levelname::LevelNameGateRoom, text::TextObjective19},
    {StoryBeat::CrusherFightStarted, StoryBeat::CrusherTalkStarted, levelname::LevelNameGateRoom,
     text::TextObjective22},
    {StoryBeat::CrusherDefeated, StoryBeat::CrusherDefeated, levelname::LevelNameProgress24Room, text::TextObjective24},
    {StoryBeat::SentToTheForge, StoryBeat::ForgeTalkStarted, levelname::LevelNameForgeWardenRoom,
     text::TextObjective25},
    {StoryBeat::ForgeGuardianDefeated, StoryBeat::ForgeGuardianDefeated, levelname::LevelNameCaptureSlide,
     text::TextObjective29},
    {StoryBeat::SentBackThroughTheTunnels, StoryBeat::SentBackThroughTheTunnels, levelname::LevelNameDetourRoom,
     text::TextObjective30},
    {StoryBeat::FirstGateOpened, StoryBeat::TurretYardPassed, levelname::LevelNameMachineRoom, text::TextObjective31},
    {StoryBeat::AtTheSentinelGate, StoryBeat::AtTheSentinelGate, levelname::LevelNameGateBossBRoom,
     text::TextObjective36},
    {StoryBeat::SentinelWalkedAway, StoryBeat::SentinelWalkedAway, levelname::LevelNameGateBossBRoom,
     text::TextObjective36},
    {StoryBeat::SentinelTalkStarted, StoryBeat::SentDownTheShaft, levelname::LevelNameAscentRoom,
     text::TextObjective37},
    {StoryBeat::HiveQueenArrived, StoryBeat::HiveQueenFightStarted, levelname::LevelNameDescentRoom,
     text::TextObjective37},
    {StoryBeat::HiveQueenDefeated, StoryBeat::GateBossTalkStarted, levelname::LevelNameGateBossRoom,
     text::TextObjective41},
    {StoryBeat::GateBossDefeated, StoryBeat::GateBossDefeated, levelname::LevelNameProgress49Room,
     text::TextObjective49},
    {StoryBeat::ReactorPowered, StoryBeat::ReactorPowered, levelname::LevelNameGateBossBRoom, text::TextObjective50},
    {StoryBeat::AfterTheReactorTalk, StoryBeat::AfterTheReactorTalk, levelname::LevelNameGateBossBRoom,
     text::TextObjective51},
    {StoryBeat::SentToTheBeamGuardian, StoryBeat::BeamFightEnding, levelname::LevelNameChainedMawRoom,
     text::TextObjective51},
    {StoryBeat::BeamGuardianDefeated, StoryBeat::BeamGuardianDefeated, levelname::LevelNameBeamHall,
     text::TextObjective56},
    {StoryBeat::MountainShook, StoryBeat::MountainShook, levelname::LevelNameDetourRoom, text::TextObjective57},
    {StoryBeat::SentToTheFirstWarp, StoryBeat::SentToTheFirstWarp, levelname::LevelNameWarpRoom6,
     text::TextObjective58},
    {StoryBeat::RoadCleared, StoryBeat::DeepFightEnding, levelname::LevelNameDeepWardenRoom, text::TextObjective59},
    {StoryBeat::DeepGuardianDefeated, StoryBeat::DeepGuardianDefeated, levelname::LevelNameProgress64Room,
     text::TextObjective63},
    {StoryBeat::InTheArchive, StoryBeat::InTheArchive, levelname::LevelNameProgress64Room, text::TextObjective64},
    {StoryBeat::SentToTheCore, StoryBeat::SentToTheCore, levelname::LevelNameLiftHall, text::TextObjective65},
    {StoryBeat::SentToTheCore + 1, StoryBeat::CoreFightEnding, levelname::LevelNameCoreBossRoom, text::TextObjective66},
    {StoryBeat::CoreGuardianDefeated, StoryBeat::CoreGuardianDefeated, levelname::LevelNameWarpRoom8,
     text::TextObjective69},
    {StoryBeat::SentBackToTheWorkshop, StoryBeat::SentBackToTheWorkshop, levelname::LevelNameProgressSevenRoom,
     text::TextObjective70},
    {StoryBeat::StoryEnded, StoryBeat::StoryEnded, levelname::LevelNameStart, text::TextObjective71},
};

int ClampProgress(int storyProgress) { return std::clamp(storyProgress, 0, ProgressRecord::StoryProgressCount - 1); }

}  // namespace

ProgressRecord::ProgressRecord() {
    for (const ObjectiveRow& row : Objectives) {
        for (int i = row.First; i <= row.Last; ++i) {
            ObjectiveLevels[static_cast<size_t>(i)] = row.Level;
            ObjectiveTexts[static_cast<size_t>(i)] = row.Text;
        }
    }
    AcquiredItems.push_back(AcquiredItem::ChargeGun);
    CheckpointLevel = ObjectiveLevels[2];
    CheckpointMarker = ProgressCheckpointMark;
    CheckpointSong = song::SongOpening;
}

const std::string& ProgressRecord::ObjectiveLevel(int storyProgress) const {
    return ObjectiveLevels[static_cast<size_t>(ClampProgress(storyProgress))];
}

const std::string& ProgressRecord::ObjectiveText(int storyProgress) const {
    return ObjectiveTexts[static_cast<size_t>(ClampProgress(storyProgress))];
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
    story::Set(*this, StoryBeat::NewGame, story::Because::NewGame);
    if (menuOptionFlag) AcquiredItems.push_back(AcquiredItem::UnlimitedLives);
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
