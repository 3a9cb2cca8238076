// What each room's load gives the kinds in it: every rule is given by exactly the rooms listed for it,
// under those names, and by no other row of the room table.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue/FlightSequence.h"
#include "enemies/shooters/Sentry.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/SplittingObject.h"
#include "objects/features/WarpStation.h"
#include "objects/structures/DropEntrance.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/TransportCapsule.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/LevelSetup.h"
#include "rooms/Room.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"
#include "ui/WarpMenu.h"

namespace game {
namespace {

// The level of that name as a load leaves it: read, made current, set up.
std::shared_ptr<Level> Loaded(const std::string& name) {
    MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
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
// set-ups of the citadel's split, the ride's end and the core's arena (each under both its names).
const std::vector<Rule>& Rules() {
    using namespace levelname;
    static const std::vector<Rule> rules = {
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
    };
    return rules;
}

TEST(RoomRulesTest, EachRuleIsGivenByItsRoomsAndByNoOtherRoom) {
    std::vector<std::string> names;
    for (const rooms::Room& room : rooms::All()) names.emplace_back(room.LevelName);
    names.emplace_back("elsewhere.tmx");
    for (const Rule& rule : Rules())
        for (const std::string& room : rule.Rooms)
            EXPECT_NE(std::find(names.begin(), names.end(), room), names.end()) << rule.What << ": " << room;
    for (const std::string& name : names) {
        const std::shared_ptr<Level> level = Loaded(name);
        for (const Rule& rule : Rules())
            EXPECT_EQ(rule.Given(*level), rule.Rooms.contains(name)) << rule.What << " in " << name;
    }
}

// The value the gatehouse's rule carries: its twin is its second name.
TEST(RoomRulesTest, TheGatehousesTwinIsItsSecondName) {
    using namespace levelname;
    EXPECT_EQ(Loaded(LevelNameGateRoom)->RoomRulesOf<ProximityGate::Rules>().TwinLevel, LevelNameGateRoomAlt);
}

}  // namespace
}  // namespace game
