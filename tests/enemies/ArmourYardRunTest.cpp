// The game itself, headless and in this process: a new game, then the armour yard off the foe
// gallery, walked from the drill ground to the watch platform: the volley gunner, the hatchery and its
// hatchlings, the hovering gunner and both heavy gunners are drawn from their sheets, and a bomb
// dropped by the player ends the standing heavy gunner, whose wreck lets a carrier loose. Screenshots
// go to the test's folder for a look.
#include <memory>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "enemies/shooters/HoppingGunner.h"
#include "enemies/shooters/StandingHeavyGunner.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shell/MainGame.h"

namespace game {
namespace {

constexpr int DoorToTheYard = 136;
// Rows of the yard's map (tools/rooms/armour_yard.py) the player stands in.
constexpr int DrillGroundRow = 16;
constexpr int MoundRow = 14;
constexpr int RampartRow = 8;
constexpr int WatchPlatformRow = 10;
constexpr int ShieldedFrames = 30;

class ArmourYardRunTest : public test::InProcessRun {
protected:
    ArmourYardRunTest() : InProcessRun("enemies-armour-yard") {}

    // Keeps the player whole: the run looks at the foes, not at how long he lasts among them.
    static void Shielded(Player& player) {
        player.Health = player.MaxHealth;
        player.Invulnerable = ShieldedFrames;
    }
    // Puts the player on the floor at the cell and waits for a draw from the sheet.
    bool WalkTo(int column, int row, const char* sheet, int frames) {
        Player& player = *MainGame::PlayerInstance;
        player.Position = {static_cast<float>(column) * 64.0f, static_cast<float>(row) * 64.0f};
        player.Velocity = {0.0f, 0.0f};
        return StepUntil(
            [&] {
                Shielded(player);
                return DrawsOf(sheet) > 0;
            },
            frames);
    }
};

TEST_F(ArmourYardRunTest, TheYardsFoesShowAndABombAtItsFeetEndsTheHeavyGunner) {
    ASSERT_TRUE(StartNewGame(7, true));
    ASSERT_TRUE(EnterLevel("armour_yard.tmx", DoorToTheYard));
    Steps(20);
    ASSERT_TRUE(WalkTo(16, DrillGroundRow, asset::AssetVolleyGunnerSheet, 120));
    Screenshot("volley_gunner");
    // The hatchery lets its first swarm out within half a second of coming into view.
    ASSERT_TRUE(WalkTo(37, MoundRow, asset::AssetHatchlingSheet, 120));
    EXPECT_GT(DrawsOf(asset::AssetHatcherySheet), 0);
    Steps(20);
    Screenshot("hatchery");
    ASSERT_TRUE(WalkTo(19, RampartRow, asset::AssetPatrollingHeavyGunnerSheet, 120));
    EXPECT_GT(DrawsOf(asset::AssetBossGunnerSheet), 0);  // the hovering gunner wears the boss gunner's sheet
    Screenshot("twin");

    Level& level = *MainGame::CurrentLevel;
    std::shared_ptr<StandingHeavyGunner> heavy;
    for (const auto& foe : level.Foes)
        if (auto h = std::dynamic_pointer_cast<StandingHeavyGunner>(foe)) heavy = h;
    ASSERT_TRUE(heavy);
    // A cell short of it, facing it, with bombs in hand.
    Player& player = *MainGame::PlayerInstance;
    ASSERT_TRUE(WalkTo(54, WatchPlatformRow, asset::AssetStandingHeavyGunnerSheet, 120));
    player.Facing = 1;
    player.HasThrow = true;
    player.Throwables = player.MaxThrowables = 3;
    ASSERT_TRUE(StepUntil(
        [&] {
            Shielded(player);
            return MainGame::CameraInstance->Position.X > heavy->Position.X - 512.0f;
        },
        240));
    Screenshot("heavy_gunner");
    // Shots glance off it: the bomb goes down at its feet.
    fw::input::KeyDown(fw::Keys::Down);
    Tap(fw::Keys::V);
    fw::input::KeyUp(fw::Keys::Down);
    EXPECT_EQ(player.Throwables, 2);
    ASSERT_TRUE(StepUntil(
        [&] {
            Shielded(player);
            return !heavy->Alive;
        },
        240));
    int carriers = 0;
    for (const auto& foe : level.Foes) carriers += dynamic_cast<HoppingGunner*>(foe.get()) ? 1 : 0;
    EXPECT_EQ(carriers, 1);
    Steps(6);
    Screenshot("heavy_gunner_down");
}

}  // namespace
}  // namespace game
