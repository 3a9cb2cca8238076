// The game itself, headless and in this process: a level change whose level cannot be loaded (a door
// to a missing room, a warp to a destination without its station's room) leaves play where it was:
// the same level, the picture back from black, and a player who walks when the keys are held.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "../level/LevelTestSupport.h"
#include "InProcessRun.h"
#include "fw/ContentManager.h"
#include "fw/Log.h"
#include "level/Level.h"
#include "names/LogNames.h"
#include "progress/ProgressRecord.h"
#include "ui/WarpMenu.h"

namespace game {
namespace {

constexpr const char* MissingRoom = "no_such_room.tmx";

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
    MainGame::NextLevelName = MissingRoom;
    MainGame::NextEntryId = 1;
    MainGame::SwitchPending = true;
    Steps(2);
    EXPECT_EQ(player.Position, before);
    EXPECT_TRUE(PlayGoesOnIn(level));

    // A warp: the player rises out of the level, whose change then fails.
    WarpMenu& menu = *MainGame::WarpMenuInstance;
    menu.LevelNames[4] = MissingRoom;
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

// The camp's right-hand exit leads to a room that is missing. Walking into it asks once; held
// against it, the player stays in the room (he does not walk on off the playfield, which would
// reload the room from its file, build the exit anew and ask again and again); turned back and in
// again, it asks again.
TEST_F(FailedLoadRunTest, AnExitToAMissingLevelIsShutUntilThePlayerTurnsBack) {
    static constexpr int HeldFrames = 1200;
    ASSERT_TRUE(StartNewGame(6));
    const std::string level = MainGame::CurrentLevelName();
    const std::string root = MainGame::Content->RootDirectory();
    std::filesystem::create_directories(dir / "content" / "maps");
    {
        std::ifstream in(std::filesystem::path(root) / "maps" / level);
        std::stringstream text;
        text << in.rdbuf();
        std::string t = text.str();
        const std::string exit = "value=\"mossy_steps.tmx\"";
        ASSERT_NE(t.find(exit), std::string::npos);
        t.replace(t.find(exit), exit.size(), std::string("value=\"") + MissingRoom + "\"");
        std::ofstream(dir / "content" / "maps" / level) << t;
    }
    MainGame::Content->SetRootDirectory((dir / "content").string());
    Player& player = *MainGame::PlayerInstance;
    MainGame::ProgressRecordInstance->CheckpointLevel = level;
    MainGame::ProgressRecordInstance->CheckpointPosition = fw::Vector2(3000.0f, player.Position.Y);
    ASSERT_TRUE(EnterLevel(level, -1));
    const std::shared_ptr<Level> room = MainGame::CurrentLevel;
    test::LogCapture log;
    const std::string asked = std::string(log::LogLevelLoadStart) + MissingRoom;
    fw::input::KeyDown(fw::Keys::Right);
    Steps(HeldFrames);
    fw::input::KeyUp(fw::Keys::Right);
    EXPECT_EQ(log.Count(asked), 1);
    EXPECT_TRUE(MainGame::CurrentLevel == room) << "the room was not built again";
    EXPECT_EQ(log.Count(log::LogLevelLoadStart), 1);
    const float heldAt = player.Position.X;
    fw::input::KeyDown(fw::Keys::Left);
    Steps(60);
    fw::input::KeyUp(fw::Keys::Left);
    EXPECT_LT(player.Position.X, heldAt - 64.0f) << "he can turn back";
    fw::input::KeyDown(fw::Keys::Right);
    Steps(120);
    fw::input::KeyUp(fw::Keys::Right);
    EXPECT_EQ(log.Count(asked), 2) << "in again: it asks again";
    MainGame::Content->SetRootDirectory(root);
}

}  // namespace
}  // namespace game
