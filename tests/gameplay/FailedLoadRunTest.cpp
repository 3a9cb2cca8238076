// The game itself, headless and in this process: a level change whose level cannot be loaded (a door
// to a missing room, a warp to a destination without its station's room) leaves play where it was:
// the same level, the picture back from black, and a player who walks when the keys are held.
#include <string>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "fw/Log.h"
#include "ui/WarpMenu.h"

namespace game {
namespace FailedLoadRunTestFile {
namespace {

constexpr const char* kMissingRoom = "no_such_room.tmx";

class FailedLoadRunTest : public test::InProcessRun {
protected:
    FailedLoadRunTest() : InProcessRun("gameplay-failed-load") {}

    // Play goes on in the level it was in, seen (the fade gone), with the player free to walk.
    ::testing::AssertionResult PlayGoesOnIn(const std::string& level) {
        if (!StepUntil([&] { return Playing(); }, ScreenFrameLimit))
            return ::testing::AssertionFailure() << "play did not come back";
        if (MainGame::CurrentLevelName() != level)
            return ::testing::AssertionFailure() << "the level is " << MainGame::CurrentLevelName();
        Steps(30);
        if (MainGame::FadeAlpha != 0) return ::testing::AssertionFailure() << "the screen stays dark";
        if (!PlayerMovesOnKeys()) return ::testing::AssertionFailure() << "the player does not move";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(FailedLoadRunTest, ADoorOrAWarpToAMissingLevelLeavesThePlayerWhereHeWas) {
    ASSERT_TRUE(StartNewGame(6));
    const std::string level = MainGame::CurrentLevelName();
    Player& player = *MainGame::PlayerInstance;

    // A door's request.
    const fw::Vector2 before = player.Position;
    MainGame::NextLevelName = kMissingRoom;
    MainGame::NextEntryId = 1;
    MainGame::SwitchPending = true;
    Steps(2);
    EXPECT_EQ(player.Position, before);
    EXPECT_TRUE(PlayGoesOnIn(level));

    // A warp: the player rises out of the level, whose change then fails.
    WarpMenu& menu = *MainGame::WarpMenuInstance;
    menu.LevelNames[4] = kMissingRoom;
    menu.Unlocked[4] = true;
    menu.Selected = 4;
    menu.IsOpen = true;
    player.WarpTarget = fw::Vector2(player.Position.X, -64.0f);
    const float floor = player.Position.Y;
    menu.Travel();
    ASSERT_TRUE(player.Warping);
    ASSERT_TRUE(StepUntil([&] { return !player.Warping; }, ScreenFrameLimit));
    EXPECT_TRUE(PlayGoesOnIn(level));
    EXPECT_FALSE(player.Warping);
    EXPECT_FALSE(menu.IsOpen);
    EXPECT_NEAR(player.Position.Y, floor, 64.0f);
}

}  // namespace
}  // namespace FailedLoadRunTestFile
}  // namespace game
