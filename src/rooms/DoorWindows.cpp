#include "rooms/DoorWindows.h"

#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/structures/LevelDoor.h"
#include "rooms/Room.h"

namespace game::rooms {

namespace {
using B = StoryBeat;

// The doors into each room open at the step before the room's own beat (where its arrival, its
// characters or its fight move the story on by one step) and stay open to the story's end. One row a
// room: a second one does not build.
// clang-format off
constexpr DoorWindow DoorWindowRows[] = {
    {levelname::LevelNameTerminalRoom, B::SentToTheTerminal, B::StoryEnded},
    {levelname::LevelNameLivesRoom, B::WickGaveHisGift, B::StoryEnded},
    {levelname::LevelNameBigFoeRoom, B::WickGaveHisGift, B::StoryEnded},
    {levelname::LevelNameProgressCapRoom, B::NewGame, B::RepairingTheLaunchPad},  // shut once the flight is boarded
    {levelname::LevelNameFlightRoom, B::LandedAtTheBay, B::StoryEnded},
    {levelname::LevelNameWaveRoom, B::WickSentYouOn, B::StoryEnded},
    {levelname::LevelNameWaveRoomAlt, B::WickSentYouOn, B::StoryEnded},
    // Nothing sets the step between the wyrm's defeat and the gatehouse: its door opens at the defeat.
    {levelname::LevelNameGateRoom, B::SwarmQueenDefeated, B::StoryEnded},
    {levelname::LevelNameGateRoomAlt, B::SwarmQueenDefeated, B::StoryEnded},
    {levelname::LevelNameProgress21Room, B::SwarmQueenDefeated, B::StoryEnded},
    {levelname::LevelNameProgress24Room, B::CrusherDefeated, B::StoryEnded},
    {levelname::LevelNameForgeWardenRoom, B::SentToTheForge, B::StoryEnded},
    {levelname::LevelNameForgeWardenRoomAlt, B::SentToTheForge, B::StoryEnded},
    {levelname::LevelNameTurretRoom, B::FirstGateOpened, B::StoryEnded},
    {levelname::LevelNameGateBossBRoom, B::TurretYardPassed, B::StoryEnded},
    // The shaft's head: a fall from it lands in the hive queen's encounter, whose arrival is her step.
    {levelname::LevelNameAscentRoom, B::SentDownTheShaft, B::StoryEnded},
    {levelname::LevelNameAscentRoomAlt, B::SentDownTheShaft, B::StoryEnded},
    {levelname::LevelNameEncounterRoom, B::SentDownTheShaft, B::StoryEnded},
    {levelname::LevelNameAmbushRoom, B::HiveQueenDefeated, B::StoryEnded},
    {levelname::LevelNameGateBossRoom, B::AmbushFoesStanding, B::StoryEnded},
    {levelname::LevelNameGateBossRoomAlt, B::AmbushFoesStanding, B::StoryEnded},
    {levelname::LevelNameChainedMawRoom, B::SentToTheBeamGuardian, B::StoryEnded},
    {levelname::LevelNameChainedMawRoomAlt, B::SentToTheBeamGuardian, B::StoryEnded},
    {levelname::LevelNameDeepWardenRoom, B::RoadCleared, B::StoryEnded},
    {levelname::LevelNameDeepWardenRoomAlt, B::RoadCleared, B::StoryEnded},
    {levelname::LevelNameProgress64Room, B::DeepGuardianDefeated, B::StoryEnded},
    // The core guardian's arena holds him at every entry: it opens only while the story sends the
    // player to him, and shuts once the story has gone on from his defeat.
    {levelname::LevelNameCoreBossRoom, B::SentToTheCore, B::CoreGuardianDefeated},
    // The last fight waits at the end of the story.
    {levelname::LevelNameCollapse, B::SentBackToTheWorkshop, B::StoryEnded},
    {levelname::LevelNameFinalBossRoom, B::SentBackToTheWorkshop, B::StoryEnded},
    // The halls of foes open once the story has handed the player what their foes ask: the gallery and
    // the den and the works past it a gun, Wick's gift; the heavy gunners' yard bombs, the throw given at
    // the shaft's head; the beam hall, whose shooter only a beam hurts, the beam gun, the chained maw's
    // reward (the fog halls past it open with it).
    {levelname::LevelNameFoeGallery, B::WickGaveHisGift, B::StoryEnded},
    {levelname::LevelNameCrawlerDen, B::WickGaveHisGift, B::StoryEnded},
    {levelname::LevelNameFoundry, B::WickGaveHisGift, B::StoryEnded},
    {levelname::LevelNameArmourYard, B::SentDownTheShaft, B::StoryEnded},
    {levelname::LevelNameBeamHall, B::BeamGuardianDefeated, B::StoryEnded},
    // The hive's caves under the lower caverns and the swarm nest under the vent shaft ask a gun as
    // well: their gunners, crawlers and swarms go down only to shots, and the hive's shuttle stops for one.
    {levelname::LevelNameHiveDeep, B::WickGaveHisGift, B::StoryEnded},
    {levelname::LevelNameCrawlerHive, B::WickGaveHisGift, B::StoryEnded},
    {levelname::LevelNameSwarmNest, B::WickGaveHisGift, B::StoryEnded},
    // The spawn yard off the grotto too: what its hatches, breach and wave let out goes down only to
    // shots, and its chase's band runs a player down unless he reaches the square by the door.
    {levelname::LevelNameSpawnYard, B::WickGaveHisGift, B::StoryEnded},
};
// clang-format on
static_assert(OneRowPerRoom(DoorWindowRows), "two rows of the door windows name one room");

}  // namespace

std::span<const DoorWindow> DoorWindows() { return DoorWindowRows; }

const DoorWindow* WindowInto(std::string_view target) {
    const std::string_view stem = Level::Stem(target);
    for (const DoorWindow& w : DoorWindowRows)
        if (stem == Level::Stem(w.Target)) return &w;
    return nullptr;
}

void FitDoorsToTheStory(Level& level, int story) {
    levelquery::ForEvery<LevelDoor>(level, [story](LevelDoor& door) {
        if (const DoorWindow* w = WindowInto(door.TargetLevel)) door.Enabled = story >= w->First && story <= w->Last;
    });
}

}  // namespace game::rooms
