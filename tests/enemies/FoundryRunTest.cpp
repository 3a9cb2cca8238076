// The game itself, headless and in this process: a new game, then the foundry past the foe gallery,
// where the turrets, the beam drone, the crates from their chutes, the hatch carrier and the armoured
// gunner are drawn from their sheets; a crate dropped over the pit falls through it and is gone.
// Screenshots go to the test's folder for a look.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "enemies/contact/FallingCrate.h"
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

constexpr int EntryDoor = 61;
constexpr float Tile = 64.0f;
// Rows of the works' map (tools/rooms/foundry.py) the player stands in.
constexpr float WorksRow = 12;    // the floor by the door and the far works
constexpr float CastingRow = 14;  // the casting floor, two steps down

class FoundryRunTest : public test::InProcessRun {
protected:
    FoundryRunTest() : InProcessRun("enemies-foundry") {}
    // The player put down on the floor at a cell, then frames until the sheet is drawn.
    bool StandAndSee(float column, float row, const char* sheet, int limit) {
        Player& player = *MainGame::PlayerInstance;
        player.Position = {column * Tile, row * Tile};
        player.Velocity = {0.0f, 0.0f};
        player.Health = player.MaxHealth;
        return StepUntil([&] { return DrawsOf(sheet) > 0; }, limit);
    }

    // Frames for the camera to catch up with him.
    void Settle() {
        for (int n = 0; n < 40; ++n) game.Step();
    }
};

TEST_F(FoundryRunTest, EveryFoeOfTheWorksShowsAndACrateFallsThroughThePit) {
    ASSERT_TRUE(StartNewGame(5, true));
    ASSERT_TRUE(EnterLevel("foundry.tmx", EntryDoor));
    for (int n = 0; n < 20; ++n) game.Step();

    ASSERT_TRUE(StandAndSee(10, WorksRow, asset::AssetFixedTurretSheet, 150));
    Settle();
    Screenshot("turrets");
    EXPECT_TRUE(StandAndSee(26, CastingRow, asset::AssetBeamDroneSheet, 150));
    Settle();
    Screenshot("drone");

    // By the crate run: a crate slides out of a chute within one drop interval.
    Level& level = *MainGame::CurrentLevel;
    ASSERT_TRUE(StandAndSee(41, CastingRow, asset::AssetFallingCrate, 200));
    std::shared_ptr<FallingCrate> dropped;
    for (const auto& foe : level.Foes)
        if (auto crate = std::dynamic_pointer_cast<FallingCrate>(foe)) dropped = crate;
    ASSERT_TRUE(dropped);
    ASSERT_TRUE(StepUntil([&] { return !dropped->Emerging(); }, 40));
    for (int n = 0; n < 8; ++n) game.Step();
    Screenshot("crates");
    // One from the chute over the pit falls through it and leaves the foe list.
    auto overPit = std::make_shared<FallingCrate>(fw::Vector2(46 * Tile + 32.0f, 7 * Tile - 32.0f));
    level.Foes.push_back(overPit);
    ASSERT_TRUE(StepUntil([&] { return !overPit->Alive; }, 200));
    EXPECT_GT(overPit->Position.Y, 16 * Tile);  // gone below the map, not burst on a floor

    EXPECT_TRUE(StandAndSee(54, WorksRow, asset::AssetHatchCarrierSheet, 150));
    Settle();
    Screenshot("carrier");
    EXPECT_TRUE(StandAndSee(60, WorksRow, asset::AssetArmouredGunnerSheet, 150));
    Settle();
    Screenshot("gunner");
}

}  // namespace
}  // namespace game
