/*
 * These tests run the per-room level script against the global game state it reads and writes. The
 * fixture installs a new player and progress record and clears the camera request and any pending
 * level change. A test then picks a room and story value with In, calls Update or Step, and checks
 * the player, camera, fade or level request.
 */
#include "level/LevelScript.h"

#include <gtest/gtest.h>

#include "level/Level.h"
#include "level/LevelTestSupport.h"
#include "player/Player.h"
#include "shell/Camera.h"
#include "shell/LevelNames.h"
#include "shell/ProgressRecord.h"

namespace game {
namespace {

using namespace levelname;

class LevelScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        MainGame::PlayerInstance = std::make_shared<Player>();
        MainGame::CameraZoneSettings = CameraRequest();
        MainGame::SwitchPending = false;
        MainGame::NextLevelName.clear();
    }
    void TearDown() override {
        MainGame::PlayerInstance.reset();
        MainGame::CameraZoneSettings = CameraRequest();
        MainGame::NextLevelName.clear();
    }
    // Installs a new level but leaves the player and camera request as they are, so effects carry
    // over between calls in one test. The playfield's first column, 2, feeds the expected player
    // position in the boss room. SetUp must have created the progress record first.
    void In(const std::string& name, int story) {
        auto level = std::make_shared<Level>();
        level->Name = name;
        level->PlayfieldColumn = 2;
        level->PlayfieldWidth = 30;
        MainGame::CurrentLevel = level;
        MainGame::ProgressRecordInstance->StoryProgress = story;
    }
    Player& P() { return *MainGame::PlayerInstance; }

    test::SharedStateGuard state_;
    LevelScript script_;
};

TEST_F(LevelScriptTest, CameraHoldsAndOffsetsByRoomAndStory) {
    // Offset and target start non-zero so that each room shows which one it clears: the terminal
    // room only the offset, the still camera room the target as well.
    P().CameraOffset = P().CameraOffsetTarget = fw::Vector2(5.0f, 5.0f);
    In(LevelNameTerminalRoom, 0);
    script_.Update();
    EXPECT_EQ(P().CameraOffset, fw::Vector2(0.0f, 0.0f));
    EXPECT_EQ(P().CameraOffsetTarget, fw::Vector2(5.0f, 5.0f));
    In(LevelNameStillCameraRoom, 0);
    script_.Update();
    EXPECT_EQ(P().CameraOffsetTarget, fw::Vector2(0.0f, 0.0f));

    // Story 36 comes first because In does not clear the request. With Active seen false here, the
    // true value at 37 must come from the script.
    In(LevelNameGateBossBRoom, 36);
    script_.Update();
    EXPECT_FALSE(MainGame::CameraZoneSettings.Active);
    In(LevelNameGateBossBRoom, 37);
    script_.Update();
    EXPECT_TRUE(MainGame::CameraZoneSettings.Active);
    EXPECT_EQ(MainGame::CameraZoneSettings.Position, fw::Vector2(808.0f, 360.0f));
    EXPECT_EQ(MainGame::CameraZoneSettings.Smoothing, 0.105f);
    In(LevelNameGateBossBRoom, 35);
    script_.Update();
    EXPECT_EQ(P().Position.X, 2.0f * 64.0f + 64.0f);
    In(LevelNameAmbushRoom, 44);
    script_.Update();
    EXPECT_EQ(P().LookHoldTimer, 250);
    EXPECT_EQ(MainGame::CameraZoneSettings.Position, fw::Vector2(1212.0f, 1296.0f));
}

TEST_F(LevelScriptTest, CreditsFadeInThenLowerThePlayerToTheFloor) {
    In(LevelNameCredits, 0);
    P().Position = fw::Vector2(40.0f, 1397.0f);
    MainGame::LevelTime = 1999.0f;
    MainGame::FadeAlpha = 0;
    script_.Update();
    EXPECT_EQ(MainGame::FadeAlpha, 255);
    EXPECT_EQ(P().Position, fw::Vector2(1280.0f, 1397.0f));
    // One millisecond earlier the player was centred but not lowered. From 2000 on, each step
    // lowers the player by 2 and stops at 1400: 1397, 1399, then 1400 rather than 1401.
    MainGame::LevelTime = 2000.0f;
    script_.Timer = 100;
    script_.Step(16);
    EXPECT_EQ(script_.Timer, 84);
    EXPECT_EQ(P().Position.Y, 1399.0f);
    script_.Step(16);
    EXPECT_EQ(P().Position.Y, 1400.0f);
}

TEST_F(LevelScriptTest, LeavingTheBoss85RoomRequestsTheNextRoomOnce) {
    In(LevelNameBoss85Room, 0);
    MainGame::CameraInstance = std::make_shared<Camera>(MainGame::VirtualResolutionInstance);
    P().Position = fw::Vector2(700.0f, 300.0f);
    P().ControlsLocked = true;
    script_.Update();
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::NextLevelName, LevelNameSplitterRoomB);
    EXPECT_EQ(MainGame::NextEntryId, 9);
    EXPECT_EQ(P().Position.X, MainGame::CameraInstance->Position.X + 660.0f);
    // A different name stands in for a request already made. If the script asked again while
    // SwitchPending is set, it would overwrite this name.
    MainGame::NextLevelName = "other.tmx";
    script_.Update();  // a change is already pending
    EXPECT_EQ(MainGame::NextLevelName, "other.tmx");
}

TEST_F(LevelScriptTest, OtherLevelsAreLeftAlone) {
    // Story 44 triggers the ambush room's camera, so an unchanged state here shows that the room
    // name has to match too.
    In("mossy_steps.tmx", 44);
    P().Position = fw::Vector2(10.0f, 20.0f);
    script_.Update();
    EXPECT_EQ(P().Position, fw::Vector2(10.0f, 20.0f));
    EXPECT_FALSE(MainGame::CameraZoneSettings.Active);
    EXPECT_FALSE(MainGame::SwitchPending);
}

}  // namespace
}  // namespace game
