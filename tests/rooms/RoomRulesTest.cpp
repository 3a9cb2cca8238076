// What each room's load gives the kinds in it: every rule is given by exactly the rooms listed for it,
// under those names, and by no other row of the room table.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue/DialogueScripts.h"
#include "dialogue/FlightSequence.h"
#include "enemies/contact/BigCrawler.h"
#include "enemies/contact/FallingCrate.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/Sentry.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/SongNames.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/ItemDispenser.h"
#include "objects/features/SplittingObject.h"
#include "objects/features/WarpStation.h"
#include "objects/structures/DropEntrance.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/TransportCapsule.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "progress/StorySteps.h"
#include "rooms/LevelSetup.h"
#include "rooms/Room.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"
#include "ui/WarpMenu.h"

namespace game {
namespace {

// The level of that name as a load leaves it: read, made current, set up, at the first story value at
// which the story opens the room (a name no row holds, at the story's start).
std::shared_ptr<Level> Loaded(const std::string& name) {
    MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
    if (const story::RoomRange* room = story::RoomOf(name))
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, room->First);
    MainGame::PlayerInstance = std::make_shared<Player>();
    MainGame::WarpMenuInstance = std::make_shared<WarpMenu>();
    MainGame::HudInstance = std::make_shared<Hud>();
    MainGame::FlightSequenceInstance = std::make_shared<FlightSequence>();
    auto level = std::make_shared<Level>();
    level->Name = name;
    level->KeepFileName();
    MainGame::CurrentLevel = level;
    LevelSetup::Run(*level);
    return level;
}

struct Rule {
    const char* What;
    std::function<bool(const Level&)> Given;
    std::set<std::string> Rooms;
};

template <class R>
std::function<bool(const Level&)> Flag(bool R::*flag) {
    return [flag](const Level& level) { return level.RoomRulesOf<R>().*flag; };
}

// Where a kind once tested its level's name for a part of it, the rooms listed are every shipped and
// named level holding that part in which the kind can be: the splitting platforms are made only by the
// set-ups of the citadel's split, the ride's end and the core's arena (each under both its names); the
// hoppers' waiting rooms are the four vaults, the grenade-swallowing boss's both names of its hall.
const std::vector<Rule>& Rules() {
    using namespace levelname;
    static const std::vector<Rule> Table = {
        {"platforms ride off",
         Flag(&SplittingObject::Rules::RidesOffWhenBoarded),
         {LevelNameSplitterRoom, LevelNameSplitterRoomAlt, LevelNameSplitterRoomB, LevelNameSplitterRoomBAlt}},
        {"the ride ends",
         Flag(&SplittingObject::Rules::RideEndsHere),
         {LevelNameSplitterRoomB, LevelNameSplitterRoomBAlt, LevelNameCoreBossRoom, LevelNameCoreBossRoomAlt}},
        {"hatches wait for the boss",
         Flag(&FoeWaveSpawner::Rules::WaitForTheBoss),
         {LevelNameWaveRoom, LevelNameWaveRoomAlt}},
        {"sentries drop no loot", Flag(&Sentry::Rules::DropNoLoot), {LevelNameWaveRoom}},
        {"levers spring back", Flag(&LeverPanel::Rules::SpringBack), {LevelNameSpringLeverRoom}},
        {"levers unrecorded", Flag(&LeverPanel::Rules::Unrecorded), {LevelNameSpringLeverRoom, LevelNameBigFoeRoom}},
        {"the capsule closes on the action",
         Flag(&TransportCapsule::Rules::ClosesOnAction),
         {LevelNameProgressCapRoom}},
        {"the capsule shows no prompt", Flag(&TransportCapsule::Rules::ShowsNoPrompt), {LevelNameFlightRoom}},
        {"a gate has a twin",
         [](const Level& l) { return !l.RoomRulesOf<ProximityGate::Rules>().TwinLevel.empty(); },
         {LevelNameGateRoom}},
        {"the drop leads to the first drop level",
         Flag(&DropEntrance::Rules::LeadsToTheFirstDrop),
         {LevelNameDropFirst}},
        {"the warp station is out of service", Flag(&WarpStation::Rules::OutOfService), {LevelNameDevStart}},
        {"the warp station unlocks its destination near the view, up or down",
         [](const Level& l) { return l.RoomRulesOf<WarpStation::Rules>().UnlocksItself == WarpStation::NearUnlock; },
         {LevelNameWarpRoom2}},
        {"the warp station unlocks its destination near the view, across",
         [](const Level& l) { return l.RoomRulesOf<WarpStation::Rules>().UnlocksItself == WarpStation::FarUnlock; },
         {LevelNameWarpRoom8}},
        {"hoppers wait for the climb",
         Flag(&SwarmHopper::Rules::WaitsForTheClimb),
         {LevelNameArea5A, LevelNameArea6A, LevelNameArea6B, LevelNameVaultOffice}},
        {"hoppers hop to the left", Flag(&SwarmHopper::Rules::HopsDriftLeft), {LevelNameArea9A}},
        {"hoppers are drawn mirrored", Flag(&SwarmHopper::Rules::AlwaysMirrored), {LevelNameArea9B}},
        {"crawlers drop from far", Flag(&BigCrawler::Rules::DropsFromFar), {LevelNameLongDropA, LevelNameLongDropB}},
        {"crates of the room's own", Flag(&FallingCrate::Rules::CratesOfItsOwn), {LevelNameChainedMawRoom}},
        {"the boss catches bombs", Flag(&ThrownObject::Rules::BossCatchesBombs), {LevelNameChainedMawRoom}},
        {"the boss catches grenades",
         Flag(&ThrownObject::Rules::BossCatchesGrenades),
         {LevelNameChainedMawRoom, LevelNameChainedMawRoomAlt}},
        {"the captured player is carried off", Flag(&Player::Rules::CaptureCarriesOff), {LevelNameCaptureSlide}},
        {"the flight's end starts a song",
         [](const Level& l) { return l.RoomRulesOf<FlightSequence::Rules>().LandingSong != nullptr; },
         {LevelNameFlightRoom}},
        {"the fallback script says this is the forge's place",
         Flag(&DialogueScripts::Rules::SentToTheForgeHere),
         {LevelNameStart}},
        {"dispensers are linked",
         [](const Level& l) { return !l.RoomRulesOf<ItemDispenser::Rules>().LinkedLevels.empty(); },
         {LevelNameWarpRoom8, LevelNameArea1A, LevelNameArea1B, LevelNameArea4A, LevelNameArea7A, LevelNameArea9A,
          LevelNameWarpRoom3, LevelNameWarpRoom4, LevelNameWarpRoom5}},
    };
    return Table;
}

// Every row of the room table, every room a rule names (a load gives some rules by a table of its own)
// and a level no rule names.
TEST(RoomRulesTest, EachRuleIsGivenByItsRoomsAndByNoOtherRoom) {
    std::set<std::string> names = {"elsewhere.tmx"};
    for (const rooms::Room& room : rooms::All()) names.emplace(room.LevelName);
    for (const Rule& rule : Rules()) names.insert(rule.Rooms.begin(), rule.Rooms.end());
    for (const std::string& name : names) {
        const std::shared_ptr<Level> level = Loaded(name);
        for (const Rule& rule : Rules())
            EXPECT_EQ(rule.Given(*level), rule.Rooms.contains(name)) << rule.What << " in " << name;
    }
}

// The values the rules carry: the gatehouse's twin is its second name; the launch bay's landing song is
// the first area's; the dispensers' links are one-way pairs and one group of three.
TEST(RoomRulesTest, TheLinkedDispensersAreOneWayPairsAndOneGroupOfThree) {
    using namespace levelname;
    const auto linked = [](const char* name) { return Loaded(name)->RoomRulesOf<ItemDispenser::Rules>().LinkedLevels; };
    EXPECT_EQ(linked(LevelNameWarpRoom8), (std::vector<std::string>{LevelNameTerminalRoomB}));
    EXPECT_EQ(linked(LevelNameArea1A), (std::vector<std::string>{LevelNameArea2A}));
    EXPECT_TRUE(linked(LevelNameArea2A).empty()) << "one way";
    EXPECT_EQ(linked(LevelNameArea9A), (std::vector<std::string>{LevelNameArea10A}));
    EXPECT_EQ(linked(LevelNameWarpRoom4), (std::vector<std::string>{LevelNameWarpRoom3, LevelNameWarpRoom5}));
    EXPECT_EQ(linked(LevelNameWarpRoom3), (std::vector<std::string>{LevelNameWarpRoom4, LevelNameWarpRoom5}));
}

TEST(RoomRulesTest, TheLaunchBaysFlightEndsOnTheFirstAreasSong) {
    EXPECT_STREQ(Loaded(levelname::LevelNameFlightRoom)->RoomRulesOf<FlightSequence::Rules>().LandingSong,
                 song::SongArea1);
}

// A room's station unlocks the destination the warp menu lists for that room, and no other.
TEST(RoomRulesTest, TheSelfUnlockingStationsUnlockTheirOwnRoomsDestination) {
    const WarpMenu menu;
    for (const int destination : {WarpStation::NearUnlock, WarpStation::FarUnlock}) {
        const std::string& name = menu.LevelNames[static_cast<size_t>(destination)];
        EXPECT_EQ(Loaded(name)->RoomRulesOf<WarpStation::Rules>().UnlocksItself, destination) << name;
    }
}

TEST(RoomRulesTest, TheGatehousesTwinIsItsSecondName) {
    using namespace levelname;
    EXPECT_EQ(Loaded(LevelNameGateRoom)->RoomRulesOf<ProximityGate::Rules>().TwinLevel, LevelNameGateRoomAlt);
}

}  // namespace
}  // namespace game
