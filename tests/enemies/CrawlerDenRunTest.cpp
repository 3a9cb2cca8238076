// The game itself, headless and in this process: a new game, then the crawler den behind the foe
// gallery, where the shield walker, the dropping block, the pop-up shooter, the wall crawler and the
// bouncer are drawn from their sheets; a shot into the walker's back kills it in the real frame.
// Screenshots go to the test's folder for a look.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "combat/RapidShot.h"
#include "enemies/contact/ShieldWalker.h"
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

constexpr int DoorToTheDen = 47;
// Cells of the den's map (tools/rooms/crawler_den.py) where the player stands to meet its foes.
constexpr int CavernColumn = 24;  // the cavern's floor: the walker ahead, the block behind
constexpr int CavernRow = 15;
constexpr int SecondLedgeColumn = 38;  // the second ledge, past the crawler's rock
constexpr int SecondLedgeRow = 11;
constexpr int PocketColumn = 50;  // the bouncer's pocket
constexpr int PocketRow = 13;
constexpr int CameraFramesInTheDen = 40;  // for the camera to catch up with him

class CrawlerDenRunTest : public test::InProcessRun {
protected:
    CrawlerDenRunTest() : InProcessRun("enemies-crawler-den") {}
    // Puts him down on the floor at the cell, whole, and waits for a draw from the sheet.
    bool StandAndSee(int column, int row, const char* sheet, int frames) {
        Player& player = *MainGame::PlayerInstance;
        player.Position = {static_cast<float>(column) * 64.0f, static_cast<float>(row) * 64.0f};
        player.Velocity = {0.0f, 0.0f};
        return StepUntil(
            [&] {
                player.Health = player.MaxHealth;
                return DrawsOf(sheet) > 0;
            },
            frames);
    }
};

TEST_F(CrawlerDenRunTest, TheDensFoesShowAndAShotInTheWalkersBackKillsIt) {
    ASSERT_TRUE(StartNewGame(5, true));
    // Through the den's door, as the door in the gallery asks for it.
    ASSERT_TRUE(EnterLevel("crawler_den.tmx", DoorToTheDen));
    for (int n = 0; n < 30; ++n) game.Step();

    // Down on the cavern's floor, the walker's beat ahead and the tunnel's block behind.
    ASSERT_TRUE(StandAndSee(CavernColumn, CavernRow, asset::AssetShieldWalkerSheet, 120));
    Steps(CameraFramesInTheDen);
    EXPECT_GT(DrawsOf(asset::AssetDroppingBlockSheet), 0);
    EXPECT_GT(DrawsOf(asset::AssetPopUpShooterSheet), 0);  // drawn wherever it is
    Screenshot("den");
    // Up on the far ledge, by the hanging rock the crawler circles.
    ASSERT_TRUE(StandAndSee(SecondLedgeColumn, SecondLedgeRow, asset::AssetWallCrawlerSheet, 120));
    Steps(CameraFramesInTheDen);
    Screenshot("rock");
    // In the pocket the bouncer keeps to.
    ASSERT_TRUE(StandAndSee(PocketColumn, PocketRow, asset::AssetDiagonalBouncerSheet, 120));
    Steps(CameraFramesInTheDen);
    Screenshot("pocket");

    // Back on the cavern's floor, the walker in view: one strong shot into its back, travelling the
    // way it faces.
    ASSERT_TRUE(StandAndSee(CavernColumn, CavernRow, asset::AssetShieldWalkerSheet, 120));
    Steps(CameraFramesInTheDen);
    Level& level = *MainGame::CurrentLevel;
    std::shared_ptr<ShieldWalker> walker;
    for (const auto& foe : level.Foes)
        if (auto w = std::dynamic_pointer_cast<ShieldWalker>(foe)) walker = w;
    ASSERT_TRUE(walker);
    walker->Health = 1;
    const float facing = static_cast<float>(walker->Facing);
    MainGame::Projectiles.push_back(std::make_shared<RapidShot>(walker->Position + fw::Vector2(-facing * 48.0f, 0.0f),
                                                                fw::Vector2(facing * 16.0f, 0.0f), 0));
    ASSERT_TRUE(StepUntil([&] { return !walker->Alive; }, 30));
    Screenshot("walker_down");
}

}  // namespace
}  // namespace game
