// The game itself, headless and in this process: a new game from the title, then through the spike
// gully's door into the rover's course, whose floor travels. The player walks to the crawler, boards
// it with the action key, drives it up onto the jukebox's dais and down the far side, shoots the
// shatter blocks away, smashes the ground and climbs out. Screenshots go to the test's folder.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "fw/GraphicsDevice.h"
#include "fw/Input.h"
#include "fw/RunOptions.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/ArenaBackdrop.h"
#include "objects/features/Jukebox.h"
#include "objects/features/RideableVehicle.h"
#include "objects/structures/ShatterBlock.h"
#include "player/Player.h"
#include "shell/MainGame.h"
#include "ui/TitleScreen.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr int kRoverDoor = 81;
constexpr const char* kRoverRun = "rover_run.tmx";
constexpr float kDaisRight = 15 * 64.0f;  // the dais ends at column 15

class RoverRunRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(EMBER_TEST_TMP) / "objects-rover-run";
        fs::remove_all(dir);
        fs::create_directories(dir / "docs");
    }
    void TearDown() override {
        fw::input::ReleaseAll();
        game.Shutdown();
    }
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int n = 0; n < limit; ++n) {
            if (done()) return true;
            game.Step();
        }
        return done();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) game.Step();
    }
    // Down for one frame, then up.
    void Tap(fw::Keys key) {
        fw::input::KeyDown(key);
        game.Step();
        fw::input::KeyUp(key);
        game.Step();
    }
    bool Playing() const {
        return dynamic_cast<GameplayScreen*>(game.CurrentScreen.get()) && !MainGame::LevelLoading &&
               !MainGame::SwitchPending && MainGame::FadeAlpha == 0 && MainGame::PlayerInstance;
    }
    void Shot(const char* name) { game.Device()->SaveBackBufferPng((dir / name).string()); }

    fs::path dir;
    MainGame game;
};

TEST_F(RoverRunRunTest, ThePlayerBoardsTheCrawlerDrivesTheCourseAndClimbsOut) {
    fw::RunOptions options;
    options.Headless = true;
    options.Deterministic = true;
    options.Seed = 5;
    options.DocumentsDir = (dir / "docs").string();
    ASSERT_TRUE(game.Start(options));
    ASSERT_TRUE(StepUntil(
        [&] {
            return dynamic_cast<TitleScreen*>(game.CurrentScreen.get()) && !MainGame::LevelLoading &&
                   MainGame::FadeAlpha == 0;
        },
        600));
    TitleScreen::Instance(&game)->StartNewGame();
    ASSERT_TRUE(StepUntil([&] { return Playing(); }, 600));
    ASSERT_TRUE(StepUntil([&] { return !MainGame::PlayerInstance->Warping; }, 600));
    // Through the rover's door, as the door in the spike gully asks for it.
    MainGame::NextLevelName = kRoverRun;
    MainGame::NextEntryId = kRoverDoor;
    MainGame::SwitchPending = true;
    ASSERT_TRUE(StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == kRoverRun; }, 600));
    Level& level = *MainGame::CurrentLevel;
    Player& player = *MainGame::PlayerInstance;
    const auto vehicle = levelquery::First<RideableVehicle>(level);
    ASSERT_TRUE(vehicle);
    EXPECT_TRUE(levelquery::First<Jukebox>(level));
    EXPECT_TRUE(levelquery::First<ArenaBackdrop>(level));
    Steps(30);  // out of the door and standing
    Shot("arrive.png");

    // Up to the crawler, then the action key.
    fw::input::KeyDown(fw::Keys::Right);
    ASSERT_TRUE(StepUntil([&] { return vehicle->PromptAlpha > 0.0f; }, 120));
    fw::input::KeyUp(fw::Keys::Right);
    Steps(10);
    ASSERT_TRUE(player.OnGround);
    Tap(fw::Keys::Space);
    ASSERT_TRUE(player.Riding);
    ASSERT_TRUE(StepUntil([&] { return vehicle->State == RideableVehicle::Idle; }, 240));
    // Set inside it by the vehicle each frame (his own update then lets him settle a little).
    EXPECT_NEAR(player.Position.X, vehicle->Position.X + 32.0f, 8.0f);
    EXPECT_NEAR(player.Position.Y, vehicle->Position.Y + 32.0f, 16.0f);
    Steps(12);
    Shot("mounted.png");

    // Right to the dais, which stops it; a jump takes it up and over.
    fw::input::KeyDown(fw::Keys::Right);
    ASSERT_TRUE(StepUntil([&] { return vehicle->Parameter.X == 0.0f && vehicle->Position.X > 500.0f; }, 240));
    Tap(fw::Keys::Z);
    ASSERT_TRUE(StepUntil([&] { return vehicle->Position.X > kDaisRight && vehicle->OnGround; }, 300));
    Shot("over_the_dais.png");
    fw::input::KeyUp(fw::Keys::Right);
    Steps(10);

    // Volleys at the shatter blocks ahead until both are gone, then the smash.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!levelquery::FirstWhere<ShatterBlock>(level, [](const ShatterBlock& b) { return b.Alive; }))
                return true;
            Tap(fw::Keys::X);
            Steps(18);
            return false;
        },
        600));
    Shot("blocks_gone.png");
    Tap(fw::Keys::C);
    EXPECT_EQ(vehicle->State, RideableVehicle::Smashing);
    Steps(40);
    EXPECT_EQ(vehicle->State, RideableVehicle::Idle);
    EXPECT_TRUE(player.Riding);

    // Out again: the leaving animation lets him go.
    Tap(fw::Keys::Space);
    ASSERT_TRUE(StepUntil([&] { return !player.Riding; }, 240));
    EXPECT_FALSE(player.ControlsLocked);
    Steps(20);
    Shot("climbed_out.png");
}

}  // namespace
}  // namespace game
