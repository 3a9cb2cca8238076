// The game itself, headless and in this process: a new game from the title, then through the spike
// gully's door into the rover's course, whose floor travels. The player walks to the crawler, boards
// it with the action key, drives it up onto the jukebox's dais and down the far side, shoots the
// shatter blocks away, smashes the ground and climbs out. Screenshots go to the test's folder.
#include <memory>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "fw/Input.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/ArenaBackdrop.h"
#include "objects/features/Jukebox.h"
#include "objects/features/RideableVehicle.h"
#include "objects/structures/ShatterBlock.h"
#include "player/Player.h"
#include "shell/MainGame.h"

namespace game {
namespace {

constexpr int DoorToTheRun = 81;
constexpr const char* MapOfTheRun = "rover_run.tmx";
constexpr float DaisRight = 15 * 64.0f;  // the dais ends at column 15

class RoverRunRunTest : public test::InProcessRun {
protected:
    RoverRunRunTest() : InProcessRun("objects-rover-run") {}
};

TEST_F(RoverRunRunTest, ThePlayerBoardsTheCrawlerDrivesTheCourseAndClimbsOut) {
    ASSERT_TRUE(StartNewGame(5));
    ASSERT_TRUE(EnterLevel(MapOfTheRun, DoorToTheRun));  // as the door in the spike gully asks for it
    Level& level = *MainGame::CurrentLevel;
    Player& player = *MainGame::PlayerInstance;
    const auto vehicle = levelquery::First<RideableVehicle>(level);
    ASSERT_TRUE(vehicle);
    EXPECT_TRUE(levelquery::First<Jukebox>(level));
    EXPECT_TRUE(levelquery::First<ArenaBackdrop>(level));
    Steps(30);  // out of the door and standing
    Screenshot("arrive");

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
    Screenshot("mounted");

    // Right to the dais, which stops it; a jump takes it up and over.
    fw::input::KeyDown(fw::Keys::Right);
    ASSERT_TRUE(StepUntil([&] { return vehicle->Parameter.X == 0.0f && vehicle->Position.X > 500.0f; }, 240));
    Tap(fw::Keys::Z);
    ASSERT_TRUE(StepUntil([&] { return vehicle->Position.X > DaisRight && vehicle->OnGround; }, 300));
    Screenshot("over_the_dais");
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
    Screenshot("blocks_gone");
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
    Screenshot("climbed_out");
}

}  // namespace
}  // namespace game
