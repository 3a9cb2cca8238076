// The game itself, headless and in this process: a new game, then the beam hall beside the lower
// caverns, where the launcher sends its flyer across and the segmented foe snakes round the hall
// (the player's shots cut its segments until it dies in the real frame), the bomber drops on the
// player and the beam foes fire. Screenshots go to the test's folder for a look.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "combat/RapidShot.h"
#include "enemies/contact/LaunchedFlyer.h"
#include "enemies/contact/SegmentedBouncer.h"
#include "enemies/shooters/BeamWalker.h"
#include "enemies/shooters/HangingBomber.h"
#include "fw/GraphicsDevice.h"
#include "fw/RunOptions.h"
#include "fw/SpriteBatch.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "player/Player.h"
#include "shell/MainGame.h"
#include "ui/TitleScreen.h"

namespace game {
namespace {

constexpr int DoorToTheBeamHall = 62;
// Cells of the hall's map (tools/rooms/beam_hall.py) where the player stands to meet each foe.
constexpr int ShelfColumn = 33;  // the rock shelf in the chamber, the launcher in view
constexpr int ShelfRow = 12;
constexpr int BomberColumn = 15;  // the door's ledge, under the low rock
constexpr int LedgeRow = 9;
constexpr int HovererColumn = 23;  // the chamber's floor, under the hoverer
constexpr int ChamberRow = 18;
constexpr int TerraceColumn = 49;  // the upper terrace, on the walker's beat
constexpr int TerraceRow = 7;
constexpr int FarFloorColumn = 58;  // the floor under the terrace, past the shooter's beat
constexpr int FarFloorRow = 14;
constexpr int CameraFramesInTheHall = 40;  // for the camera to catch up with him

class BeamHallRunTest : public test::InProcessRun {
protected:
    BeamHallRunTest() : InProcessRun("enemies-beam-hall") {}

    template <class T>
    std::shared_ptr<T> FirstFoe() const {
        for (const auto& foe : MainGame::CurrentLevel->Foes)
            if (auto f = std::dynamic_pointer_cast<T>(foe)) return f;
        return nullptr;
    }
};

TEST_F(BeamHallRunTest, TheLauncherSendsAFlyerAndShotsCutTheSegmentedFoeDown) {
    ASSERT_TRUE(StartNewGame(5, true));
    ASSERT_TRUE(EnterLevel("beam_hall.tmx", DoorToTheBeamHall));
    Player& player = *MainGame::PlayerInstance;
    player.Health = player.MaxHealth;

    // Up on the shelf: the launcher comes into view and a flyer sets off across.
    player.Position = {ShelfColumn * 64.0f, ShelfRow * 64.0f};
    ASSERT_TRUE(StepUntil([&] { return FirstFoe<LaunchedFlyer>() != nullptr; }, 120));
    Steps(8);
    EXPECT_GT(DrawsOf(asset::AssetLaunchedFlyerRotor), 0);
    EXPECT_GT(DrawsOf(asset::AssetSegmentedBouncerSheet), 0);  // drawn wherever it is
    Screenshot("launcher");

    // The segmented foe: follow it with the camera and put a shot on its first segment each frame.
    std::shared_ptr<SegmentedBouncer> snake = FirstFoe<SegmentedBouncer>();
    ASSERT_TRUE(snake);
    bool shotTaken = false;
    const bool cut = StepUntil(
        [&] {
            if (!snake->Alive) return true;
            // The picture first: it shows the frame just drawn, before the player is moved.
            if (snake->SegmentCount < 10 && !shotTaken) {
                Screenshot("segments");
                shotTaken = true;
            }
            const fw::Vector2 at = snake->Trail[static_cast<size_t>(SegmentedBouncer::TrailIndexOf(0))];
            player.Position = at + fw::Vector2(-200.0f, 0.0f);
            player.Health = player.MaxHealth;
            MainGame::Projectiles.push_back(std::make_shared<RapidShot>(at, fw::Vector2(0.0f, 0.0f), 0));
            return false;
        },
        400);
    EXPECT_TRUE(cut);
    EXPECT_LT(snake->SegmentCount, 2);
    Screenshot("snake_down");
}

TEST_F(BeamHallRunTest, TheBomberDropsOnThePlayerAndTheBeamFoesShowWhereHeWalks) {
    ASSERT_TRUE(StartNewGame(5, true));
    ASSERT_TRUE(EnterLevel("beam_hall.tmx", DoorToTheBeamHall));
    Player& player = *MainGame::PlayerInstance;
    const auto stand = [&](int column, int row) {
        player.Position = {static_cast<float>(column * 64), static_cast<float>(row * 64)};
        player.Velocity = {0.0f, 0.0f};
        player.Health = player.MaxHealth;
    };
    // Under the bomber's thread: it drops, lands and throws.
    stand(BomberColumn, LedgeRow);
    auto bomber = FirstFoe<HangingBomber>();
    ASSERT_TRUE(bomber);
    ASSERT_TRUE(StepUntil([&] { return bomber->Cooldown > 0; }, 120));
    EXPECT_GT(DrawsOf(asset::AssetHangingBomberRope), 0);
    Screenshot("bomber");
    bomber->Health = 1;
    MainGame::Projectiles.push_back(std::make_shared<RapidShot>(bomber->Position, fw::Vector2(0.0f, 0.0f), 0));
    ASSERT_TRUE(StepUntil([&] { return !bomber->Alive; }, 10));

    // Down on the chamber's floor, under the hoverer.
    stand(HovererColumn, ChamberRow);
    ASSERT_TRUE(StepUntil(
        [&] {
            player.Health = player.MaxHealth;
            return DrawsOf(asset::AssetBeamHovererSheet) > 0;
        },
        60));
    Steps(CameraFramesInTheHall);
    Screenshot("hoverer");

    // Up on the terrace, on the walker's beat: its barrage starts on the camera's focus.
    stand(TerraceColumn, TerraceRow);
    auto walker = FirstFoe<BeamWalker>();
    ASSERT_TRUE(walker);
    ASSERT_TRUE(StepUntil(
        [&] {
            player.Health = player.MaxHealth;
            return walker->Row == BeamWalker::Firing && walker->Frame > BeamWalker::FirstBeamDrawFrame;
        },
        240));
    EXPECT_GT(DrawsOf(asset::AssetBeamWalkerBeam), 0);
    Screenshot("walker");

    stand(FarFloorColumn, FarFloorRow);
    ASSERT_TRUE(StepUntil([&] { return DrawsOf(asset::AssetDeflectingShooterSheet) > 0; }, 60));
    Steps(20);
    Screenshot("deflector");
}

}  // namespace
}  // namespace game
