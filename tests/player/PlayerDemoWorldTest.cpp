// The player against a real room of the demo world: the spike pit of the Mossy Steps kills him and
// the checkpoint reload brings him back, through the level load the transition step runs.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "fw/ContentManager.h"
#include "fw/GameTime.h"
#include "fw/KeyboardState.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "shared/Camera.h"
#include "shared/InputState.h"
#include "shell/MainGame.h"

namespace game {
namespace {

class PlayerDemoWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        content_ = std::make_unique<fw::ContentManager>(std::string(EMBER_SOURCE_DIR) + "/content");
        MainGame::Content = content_.get();
        game_ = std::make_unique<MainGame>();
        MainGame::CameraInstance = std::make_shared<Camera>(MainGame::VirtualResolutionInstance);
        MainGame::PlayerInstance = std::make_shared<Player>();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        MainGame::GameplayIdle = true;
        MainGame::SwitchPending = false;
    }
    void Frame() {
        fw::GameTime time;
        time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
        MainGame::PlayerInstance->Update(time);
    }

    std::unique_ptr<fw::ContentManager> content_;
    std::unique_ptr<MainGame> game_;
};

TEST_F(PlayerDemoWorldTest, SpikePitKillsAndTheCheckpointReloadBringsHimBack) {
    const std::string room = "mossy_steps.tmx";
    Player& player = *MainGame::PlayerInstance;
    ProgressRecord& progress = *MainGame::ProgressRecordInstance;
    ASSERT_TRUE(game_->LoadLevel(0, room));
    const std::shared_ptr<Level> level = MainGame::CurrentLevel;
    ASSERT_NE(level, nullptr);
    // The room's checkpoint is where he entered, as a checkpoint object would record it.
    progress.CheckpointLevel = room;
    progress.CheckpointPosition = player.Position;
    const fw::Vector2 checkpoint = player.Position;

    // Drop him into the first spike cell of the room.
    int spikeRow = -1;
    int spikeColumn = -1;
    for (int r = 0; r < level->Collision.Rows() && spikeRow < 0; ++r)
        for (int c = 0; c < level->Collision.Columns() && spikeRow < 0; ++c)
            if (level->Collision(r, c) == collision::Spikes) {
                spikeRow = r;
                spikeColumn = c;
            }
    ASSERT_GE(spikeRow, 1) << "the room has a spike pit";
    player.Position = {64.0f * static_cast<float>(spikeColumn), 64.0f * static_cast<float>(spikeRow - 1)};
    for (int i = 0; i < 30 && player.DeathTimer <= 0.0f; ++i) Frame();
    ASSERT_GT(player.DeathTimer, 0.0f);
    EXPECT_TRUE(level->MarkedForReload());
    EXPECT_EQ(level->Name, room);

    // Two seconds of dying, then the checkpoint level is asked for; the load takes the life.
    for (int i = 0; i < 200 && !MainGame::SwitchPending; ++i) Frame();
    ASSERT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::NextLevelName, room);
    EXPECT_EQ(MainGame::NextEntryId, -1);
    EXPECT_EQ(player.Lives, 5);

    ASSERT_TRUE(game_->LoadLevel(MainGame::NextEntryId, MainGame::NextLevelName));
    MainGame::SwitchPending = false;
    EXPECT_EQ(MainGame::CurrentLevel->Name, room);
    EXPECT_EQ(player.Position, checkpoint);
    EXPECT_EQ(player.Lives, 4);
    EXPECT_EQ(player.Health, player.MaxHealth);
    EXPECT_FLOAT_EQ(player.DeathTimer, 0.0f);
    EXPECT_FLOAT_EQ(player.RespawnTimer, 1001.0f);

    // He arrives, stands on the floor and stays alive.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_LE(player.RespawnTimer, 0.0f);
    EXPECT_FLOAT_EQ(player.DeathTimer, 0.0f);
    EXPECT_TRUE(player.OnGround);
    EXPECT_EQ(player.Lives, 4);
    EXPECT_FALSE(MainGame::SwitchPending);
}

}  // namespace
}  // namespace game
