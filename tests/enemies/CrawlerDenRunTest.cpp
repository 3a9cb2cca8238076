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

constexpr int kDenDoor = 47;

class CrawlerDenRunTest : public test::InProcessRun {
protected:
    CrawlerDenRunTest() : InProcessRun("enemies-crawler-den") {}
};

TEST_F(CrawlerDenRunTest, TheDensFoesShowAndAShotInTheWalkersBackKillsIt) {
    ASSERT_TRUE(StartNewGame(5, true));
    // Through the den's door, as the door in the gallery asks for it.
    ASSERT_TRUE(EnterLevel("crawler_den.tmx", kDenDoor));
    Player& player = *MainGame::PlayerInstance;
    for (int n = 0; n < 30; ++n) game.Step();

    player.Position.X = 20 * 64.0f;
    ASSERT_TRUE(StepUntil([&] { return DrawsOf(asset::AssetShieldWalkerSheet) > 0; }, 120));
    for (int n = 0; n < 10; ++n) game.Step();
    EXPECT_GT(DrawsOf(asset::AssetDroppingBlockSheet), 0);
    EXPECT_GT(DrawsOf(asset::AssetPopUpShooterSheet), 0);  // drawn wherever it is
    Screenshot("den");
    // Further in, by the hanging rock and the bouncer's end.
    player.Position.X = 36 * 64.0f;
    ASSERT_TRUE(StepUntil([&] { return DrawsOf(asset::AssetWallCrawlerSheet) > 0; }, 120));
    for (int n = 0; n < 10; ++n) game.Step();
    EXPECT_GT(DrawsOf(asset::AssetDiagonalBouncerSheet), 0);
    Screenshot("rock");
    player.Position.X = 8 * 64.0f;

    // The walker: one strong shot into its back, travelling the way it faces.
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
