// The camp and its rooms: the camp market (its summoning spot and its late scenery), the market's stall and
// cellar, the camp's records and the old terminal the camp's elder sends the player to first.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/NpcSummonSpot.h"
#include "objects/features/TextTerminal.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/LevelSetup.h"

namespace game::roomtest {
namespace {

// Runs the level set-up on rooms of the camp and checks what it adds to, takes out of or swaps in
// the shared level_. What it does depends on the room, the progress record and the development
// flag, so each test prepares those and the object or scenery lists first, calls LevelSetup::Run
// and then counts what is left by type. level_ carries its contents from one run to the next
// within a test, which is why the lists are cleared or assigned anew between cases.
TEST_F(RoomObjectsSetupTest, TerminalRoomsGetOneTerminalInEitherConfiguration) {
    struct Case {
        const char* room;
        bool developmentFlag;
        int terminals;
    };
    // The flag matters for the second room alone: it has a terminal with the flag set and none
    // without, while the first room has one both ways. The last row is a room that gets none.
    const Case cases[] = {{levelname::LevelNameTerminalRoom, true, 1},
                          {levelname::LevelNameTerminalRoom, false, 1},
                          {levelname::LevelNameTerminalRoomB, true, 1},
                          {levelname::LevelNameTerminalRoomB, false, 0},
                          {"mossy_steps.tmx", false, 0}};
    for (const Case& c : cases) {
        // A terminal left over from the row before would be counted again here.
        level_.Objects.clear();
        MainGame::DevelopmentFlag = c.developmentFlag;
        LevelSetup::Run(Room(c.room));
        const auto terminals = AllOf<TextTerminal>(level_);
        ASSERT_EQ(static_cast<int>(terminals.size()), c.terminals) << c.room << " flag " << c.developmentFlag;
        if (!terminals.empty()) {
            EXPECT_EQ(terminals[0]->Position, fw::Vector2(388.0f, 324.0f));
            EXPECT_FALSE(terminals[0]->Persist);  // the editor never writes it into the file
            EXPECT_EQ(terminals[0]->Kind, kind::KindTextTerminal);
        }
    }
}

TEST_F(RoomObjectsSetupTest, ShopItemsLeaveOnceTheirItemIsOwned) {
    // 0 stands for an item neither room sells, so both pickups must stay; 3 and 5 each take a
    // pickup from one room and leave the other room whole.
    for (int owned : {0, 3, 5}) {
        for (const char* room : {levelname::LevelNameShopItem3Room, levelname::LevelNameShopItem5Room}) {
            // Two pickups, so that a set-up that empties the whole list fails: a sold item leaves
            // 1, not 0.
            level_.Objects = {std::make_shared<ItemPickup>(fw::Vector2(0.0f, 0.0f)),
                              std::make_shared<ItemPickup>(fw::Vector2(64.0f, 0.0f))};
            Progress().AcquiredItems = {owned};
            LevelSetup::Run(Room(room));
            // The std::string makes this a comparison of text, not of pointers. Owning 3 in the
            // room of item 5 gives false, and both pickups stay.
            const bool gone = (room == std::string(levelname::LevelNameShopItem3Room) && owned == 3) ||
                              (room == std::string(levelname::LevelNameShopItem5Room) && owned == 5);
            EXPECT_EQ(CountOf<ItemPickup>(level_), gone ? 1 : 2) << room << " owning " << owned;
        }
    }
}

TEST_F(RoomObjectsSetupTest, WarpRoom8SummonsAtTheCoresFallAndShowsItsLateSceneryAfter) {
    story::SetStoryProgressForTests(Progress(), StoryBeat::CoreGuardianDefeated);
    LevelSetup::Run(Room(levelname::LevelNameWarpRoom8));
    ASSERT_EQ(CountOf<NpcSummonSpot>(level_), 1);
    EXPECT_EQ(AllOf<NpcSummonSpot>(level_)[0]->Position, fw::Vector2(1660.0f, 1280.0f));

    // The summoning spot of the first run has to go, or the count of 0 below would say nothing
    // about the second run.
    level_.Objects.clear();
    auto light = Prop(kind::KindSceneryMachineLight, fw::Vector2(1.0f, 1.0f));
    // Speed and frame start away from 0, so the zeros checked below can only come from the set-up.
    light->FramesPerSecond = 9.0f;
    light->Frame = 3;
    // The kind carries an ending of its own, so the set-up has to find it by a part of the name
    // and not by the whole.
    auto replaced = Prop(std::string(kind::KindPartReplacedProp) + "-lamp", fw::Vector2(300.0f, 200.0f));
    replaced->Depth = 33.5f;
    replaced->Parallax = fw::Vector2(0.25f, 0.5f);
    const auto& machines = kind::KindSceneryMachines;
    // Seven pieces go in: the four machines leave, the light and the flame stay and one prop is
    // swapped, which makes 3. Two machines stand side by side, so a removal that skips the piece
    // after an erased one would show.
    level_.Scenery = {Prop(machines[0], {}),
                      replaced,
                      Prop(machines[1], {}),
                      light,
                      Prop(machines[2], {}),
                      Prop(machines[3], {}),
                      Prop(kind::KindScenerySmallFlame, {})};
    story::SetStoryProgressForTests(Progress(), StoryBeat::SentBackToTheWorkshop);
    LevelSetup::Run(Room(levelname::LevelNameWarpRoom8));
    EXPECT_EQ(CountOf<NpcSummonSpot>(level_), 0);
    ASSERT_EQ(level_.Scenery.size(), 3u);
    // The same object is still in the list: the light is switched off in place, not replaced.
    EXPECT_EQ(level_.Scenery[0], light);
    EXPECT_EQ(light->FramesPerSecond, 0.0f);
    EXPECT_EQ(light->Frame, 0);
    EXPECT_EQ(level_.Scenery[1]->Kind, kind::KindScenerySmallFlame);
    const auto& swapped = level_.Scenery[2];  // the replacement goes to the end of the list
    EXPECT_EQ(swapped->Kind, kind::KindScenerySpentProp);
    EXPECT_EQ(swapped->Position, fw::Vector2(300.0f, 200.0f));
    EXPECT_EQ(swapped->Depth, 33.5f);
    EXPECT_EQ(swapped->Parallax, fw::Vector2(0.25f, 0.5f));
}

}  // namespace
}  // namespace game::roomtest
