/*
 * Checks the development start screen and the debug keys by hand-set state and direct calls, with
 * no running game loop. The fixture builds a game and the editors, a test names a current level
 * where it needs one, and key presses go in as a pair of keyboard states before RunDebugKeys reads
 * them. A level load that a key or toggle may start is joined before the results are checked. Much
 * of what is checked lives in static members of MainGame, not in the fixture's own game object.
 */
#include <gtest/gtest.h>

#include "editor/DecorEditor.h"
#include "editor/EnemyEditor.h"
#include "editor/LevelObjectEditor.h"
#include "editor/SceneryEditor.h"
#include "fw/Log.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shell/DevStartScreen.h"
#include "shell/MainGame.h"

namespace {

using game::MainGame;

class DeveloperTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<MainGame>();
        MainGame::CameraInstance = std::make_shared<game::Camera>(MainGame::VirtualResolutionInstance);
        MainGame::SceneryEditorMode = std::make_shared<game::SceneryEditor>();
        MainGame::DecorEditorMode = std::make_shared<game::DecorEditor>();
        MainGame::LevelObjectEditorMode = std::make_shared<game::LevelObjectEditor>();
        MainGame::EnemyEditorMode = std::make_shared<game::EnemyEditor>();
        MainGame::GameplayIdle = true;
    }
    // Makes a bare level that has a name and nothing else; no level file is read, so a test can
    // stand in any level by name.
    void Current(const std::string& name) {
        auto level = std::make_shared<game::Level>();
        level->Name = name;
        MainGame::CurrentLevel = level;
    }
    // One active frame's debug keys with these keys down now and none before.
    void Press(std::initializer_list<fw::Keys> keys) {
        // With the earlier state empty, each key given counts as newly pressed, so calling Press
        // again with the same key is a second press and not a hold.
        game_->KeyboardBefore = fw::KeyboardState();
        game_->KeyboardNow = fw::KeyboardState(keys);
        game_->RunDebugKeys();
        game_->JoinLevelLoad();
    }
    std::unique_ptr<MainGame> game_;
};

TEST_F(DeveloperTest, TheStartScreenWaitsASecondThenClearsTheFlagOnce) {
    MainGame::PlayerInstance = std::make_shared<game::Player>();
    auto screen = game::DevStartScreen::Instance(game_.get());
    fw::GameTime frame;
    // These updates use up the wait and must change nothing; the one after them clears the flag
    // and asks for the gameplay screen.
    for (int i = 0; i < game::DevStartScreen::WaitFrames; ++i) screen->Update(frame);
    EXPECT_TRUE(MainGame::DevelopmentFlag);
    EXPECT_EQ(game_->NextScreen, nullptr);
    screen->Update(frame);
    EXPECT_FALSE(MainGame::DevelopmentFlag);
    EXPECT_EQ(MainGame::NextLevelName, game::levelname::LevelNameDevStart);
    EXPECT_EQ(MainGame::NextEntryId, -1);
    EXPECT_EQ(game_->NextScreen, game::GameplayScreen::Instance(game_.get()));
    // Emptied by hand so that a second request from the next update would show.
    game_->NextScreen.reset();
    screen->Update(frame);
    EXPECT_EQ(game_->NextScreen, nullptr);
    // The developer start level cannot be mistaken for the start level by a containment test.
    EXPECT_EQ(std::string(game::levelname::LevelNameDevStart).find(game::levelname::LevelNameStart), std::string::npos);
}

TEST_F(DeveloperTest, F7AddsTenSecondsAndWrapsAboveThreeMinutes) {
    // Eighteen presses of 10000 ms make exactly 180000, which is still kept; the nineteenth would
    // make 190000 and gives 0 instead.
    for (int i = 1; i <= 18; ++i) Press({fw::Keys::F7});
    EXPECT_EQ(MainGame::DebugCountdown, 180000.0f);
    Press({fw::Keys::F7});
    EXPECT_EQ(MainGame::DebugCountdown, 0.0f);
    game_->KeyboardBefore = fw::KeyboardState({fw::Keys::F7});
    game_->KeyboardNow = fw::KeyboardState({fw::Keys::F7});
    game_->RunDebugKeys();  // held, not pressed
    EXPECT_EQ(MainGame::DebugCountdown, 0.0f);
}

TEST_F(DeveloperTest, UWithoutAnEditorDoesNothingAndTogglingTwiceRestoresTheView) {
    Current("mossy_steps.tmx");
    Press({fw::Keys::U});
    EXPECT_TRUE(game_->ReturnLevelName.empty());
    EXPECT_FALSE(MainGame::LevelLoading);

    auto& decor = *MainGame::DecorEditorMode;
    auto& enemy = *MainGame::EnemyEditorMode;
    // Two editors are on at once to show that a toggle exchanges the view of just one of them.
    decor.Enabled = enemy.Enabled = true;
    decor.ViewPosition = fw::Vector2(100.0f, 200.0f);
    decor.Zoom = 0.5f;
    enemy.ViewPosition = fw::Vector2(7.0f, 7.0f);
    MainGame::FixedLevelViewPosition = fw::Vector2(1.0f, 2.0f);
    MainGame::FixedLevelViewZoom = 2.0f;
    game_->ToggleEditorLevel();
    game_->JoinLevelLoad();
    EXPECT_EQ(game_->ReturnLevelName, "mossy_steps.tmx");
    EXPECT_EQ(decor.ViewPosition, fw::Vector2(1.0f, 2.0f));  // only the first active editor exchanges
    EXPECT_EQ(decor.Zoom, 2.0f);
    EXPECT_EQ(enemy.ViewPosition, fw::Vector2(7.0f, 7.0f));
    // Moved while in the editor level, so the second exchange can be told from the first: the
    // level view must end at 50, 60 and not at its old 1, 2.
    decor.ViewPosition = fw::Vector2(50.0f, 60.0f);
    Current(std::string(game::levelname::LevelNameEditor) + ".tmx");
    game_->ToggleEditorLevel();
    game_->JoinLevelLoad();
    EXPECT_EQ(decor.ViewPosition, fw::Vector2(100.0f, 200.0f));
    EXPECT_EQ(decor.Zoom, 0.5f);
    EXPECT_EQ(MainGame::FixedLevelViewPosition, fw::Vector2(50.0f, 60.0f));
}

TEST_F(DeveloperTest, ControlLReloadsTheCurrentLevelAndNothingWithoutOne) {
    int loads = 0;
    fw::Log::SetQuiet(true);
    // A match at position 0 means the line begins with the load message, so each such line adds
    // one to the count.
    fw::Log::SetSink([&loads](const std::string& line) { loads += line.rfind(game::log::LogLoadLevel, 0) == 0; });
    Press({fw::Keys::LeftControl, fw::Keys::L});  // no current level: nothing
    Current("previous.tmx");
    Press({fw::Keys::L});  // L alone needs Control
    EXPECT_EQ(loads, 0);
    Press({fw::Keys::LeftControl, fw::Keys::L});
    Press({fw::Keys::RightControl, fw::Keys::R});
    // The sink holds a reference to the local counter, so it is taken out before the test returns.
    fw::Log::SetSink({});
    fw::Log::SetQuiet(false);
    EXPECT_EQ(loads, 2);
    // previous.tmx has no file: each load fell back to it and cleared its flags
    EXPECT_FALSE(MainGame::LevelLoading);
    EXPECT_EQ(MainGame::CurrentLevelName(), "previous.tmx");
}

}  // namespace
