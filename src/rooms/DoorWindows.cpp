#include "rooms/DoorWindows.h"

#include <string>

#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/LevelDoor.h"
#include "rooms/Room.h"
#include "shell/LevelNames.h"
#include "shell/StoryBeat.h"

namespace game::rooms {

namespace DoorWindowsFile {
namespace {
using namespace levelname;
using B = StoryBeat;

// The doors into each room open at the step before the room's own beat (where its arrival, its
// characters or its fight move the story on by one step) and stay open to the story's end.
// clang-format off
constexpr DoorWindow kDoorWindows[] = {
    {LevelNameTerminalRoom, B::SentToTheTerminal, B::StoryEnded},
    {LevelNameLivesRoom, B::WickGaveHisGift, B::StoryEnded},
    {LevelNameBigFoeRoom, B::WickGaveHisGift, B::StoryEnded},
    {LevelNameProgressCapRoom, B::NewGame, B::RepairingTheLaunchPad},  // shut once the flight is boarded
    {LevelNameFlightRoom, B::LandedAtTheBay, B::StoryEnded},
    {LevelNameWaveRoom, B::WickSentYouOn, B::StoryEnded},
    {LevelNameWaveRoomAlt, B::WickSentYouOn, B::StoryEnded},
    // Nothing sets the step between the wyrm's defeat and the gatehouse: its door opens at the defeat.
    {LevelNameGateRoom, B::SwarmQueenDefeated, B::StoryEnded},
    {LevelNameGateRoomAlt, B::SwarmQueenDefeated, B::StoryEnded},
    {LevelNameProgress21Room, B::SwarmQueenDefeated, B::StoryEnded},
    {LevelNameProgress24Room, B::CrusherDefeated, B::StoryEnded},
    {LevelNameForgeWardenRoom, B::SentToTheForge, B::StoryEnded},
    {LevelNameForgeWardenRoomAlt, B::SentToTheForge, B::StoryEnded},
    {LevelNameTurretRoom, B::FirstGateOpened, B::StoryEnded},
    {LevelNameGateBossBRoom, B::TurretYardPassed, B::StoryEnded},
    // The shaft's head: a fall from it lands in the hive queen's encounter, whose arrival is her step.
    {LevelNameAscentRoom, B::SentDownTheShaft, B::StoryEnded},
    {LevelNameAscentRoomAlt, B::SentDownTheShaft, B::StoryEnded},
    {LevelNameEncounterRoom, B::SentDownTheShaft, B::StoryEnded},
    {LevelNameAmbushRoom, B::HiveQueenDefeated, B::StoryEnded},
    {LevelNameGateBossRoom, B::AmbushFoesStanding, B::StoryEnded},
    {LevelNameGateBossRoomAlt, B::AmbushFoesStanding, B::StoryEnded},
    {LevelNameChainedMawRoom, B::SentToTheBeamGuardian, B::StoryEnded},
    {LevelNameChainedMawRoomAlt, B::SentToTheBeamGuardian, B::StoryEnded},
    {LevelNameDeepWardenRoom, B::RoadCleared, B::StoryEnded},
    {LevelNameDeepWardenRoomAlt, B::RoadCleared, B::StoryEnded},
    {LevelNameProgress64Room, B::DeepGuardianDefeated, B::StoryEnded},
    // The core guardian's arena holds him at every entry: it opens only while the story sends the
    // player to him, and shuts once the story has gone on from his defeat.
    {LevelNameCoreBossRoom, B::SentToTheCore, B::CoreGuardianDefeated},
    // The last fight waits at the end of the story.
    {LevelNameCollapse, B::SentBackToTheWorkshop, B::StoryEnded},
    {LevelNameFinalBossRoom, B::SentBackToTheWorkshop, B::StoryEnded},
};
// clang-format on

const DoorWindow* WindowInto(const std::string& target) {
    for (const DoorWindow& w : kDoorWindows)
        if (target == w.Target) return &w;
    return nullptr;
}

}  // namespace
}  // namespace DoorWindowsFile

void FitDoorsToTheStory(Level& level, int story) {
    levelquery::ForEvery<LevelDoor>(level, [story](LevelDoor& door) {
        if (const DoorWindow* w = DoorWindowsFile::WindowInto(door.TargetLevel))
            door.Enabled = story >= w->First && story <= w->Last;
    });
}

}  // namespace game::rooms
