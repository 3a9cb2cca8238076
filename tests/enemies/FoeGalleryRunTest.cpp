// The game itself, headless and in this process: a new game from the title, then the foe gallery,
// where the turret over the bridge and the nest over the gallery are drawn from their sheets; a
// player's shot kills a turret in the real frame and the player collects what it dropped. Screenshots
// go to the test's folder for a look.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "combat/Pickup.h"
#include "combat/RapidShot.h"
#include "enemies/shooters/BobbingTurret.h"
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

constexpr int DoorToTheGallery = 40;
// Cells of the hall's map (tools/rooms/foe_gallery.py).
constexpr int LandingRow = 13;  // the door's landing and the bridge on from it
constexpr int BridgeMiddle = 21;
constexpr int LadderTopRow = 7;  // the gallery up the ladder, under the nest
constexpr int MiddleColumn = 46;
constexpr int CameraFramesInTheGallery = 40;

class FoeGalleryRunTest : public test::InProcessRun {
protected:
    FoeGalleryRunTest() : InProcessRun("enemies-foe-gallery") {}
};

TEST_F(FoeGalleryRunTest, FoesShowAndAShotTurretDropsLootThePlayerCollects) {
    ASSERT_TRUE(StartNewGame(3, true));
    ASSERT_TRUE(EnterLevel("foe_gallery.tmx", DoorToTheGallery));
    Player& player = *MainGame::PlayerInstance;
    for (int n = 0; n < 30; ++n) game.Step();  // out of the door and standing

    // Out on the bridge over the court, under the turret: it is drawn from its own sheet.
    player.Position.X = BridgeMiddle * 64.0f;
    ASSERT_TRUE(StepUntil([&] { return DrawsOf(asset::AssetBobbingTurretSheet) > 0; }, 120));
    for (int n = 0; n < 20; ++n) game.Step();
    Screenshot("bridge");
    // Up on the gallery, under the nest: it is drawn from its own sheet too.
    player.Position = {MiddleColumn * 64.0f, LadderTopRow * 64.0f};
    player.Velocity = {0.0f, 0.0f};
    ASSERT_TRUE(StepUntil([&] { return DrawsOf(asset::AssetFlyerNest) > 0; }, 120));
    for (int n = 0; n < 20; ++n) game.Step();
    Screenshot("gallery");

    // Back by the door on the landing, and frames for the camera to follow him there: a shot out of
    // its view is gone.
    player.Position = {6 * 64.0f, LandingRow * 64.0f};
    player.Velocity = {0.0f, 0.0f};
    for (int n = 0; n < CameraFramesInTheGallery; ++n) game.Step();

    // A turret hovering just above his gun, hit by one shot: each kill rolls for loot (health, energy,
    // throwables or money), so turrets keep coming until one drops money.
    Level& level = *MainGame::CurrentLevel;
    player.Money = 0;
    const auto isMoney = [](const std::shared_ptr<Pickup>& p) { return p->Kind == 4 || p->Kind == 5; };
    bool dropped = false;
    for (int tries = 0; tries < 30 && !dropped; ++tries) {
        auto turret = std::make_shared<BobbingTurret>(player.Position + fw::Vector2(320.0f, -8.0f));
        turret->Velocity = {0.0f, 0.0f};
        turret->ShotCooldown = 1000;
        turret->Health = 1;
        level.Foes.push_back(turret);
        MainGame::Projectiles.push_back(
            std::make_shared<RapidShot>(player.Position + fw::Vector2(64.0f, 24.0f), fw::Vector2(16.0f, 0.0f), 0));
        ASSERT_TRUE(StepUntil([&] { return !turret->Alive; }, 60)) << "try " << tries;
        dropped = std::any_of(MainGame::Pickups.begin(), MainGame::Pickups.end(), isMoney);
    }
    ASSERT_TRUE(dropped);
    Screenshot("kill");
    // He follows each drop to where it lands and picks it up, on the landing or down in the court
    // below its edge, where a drop thrown far enough falls.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (MainGame::Pickups.empty()) return true;
            // His body box (its corner his position), centred on the drop (its position its centre).
            player.Position = MainGame::Pickups.front()->Position - fw::Vector2(32.0f, 32.0f);
            player.Velocity = {0.0f, 0.0f};
            return false;
        },
        240));
    EXPECT_GT(player.Money, 0);
}

}  // namespace
}  // namespace game
