// The game itself, headless and in this process: a new game from the title, then the hive under the
// lower caverns. The nest lifts its lid and lets its gunners out, the gunner on guard and the shuttle
// are drawn from their sheets; a player's shot stops the shuttle and the player lands on it and stands
// there unhurt. Screenshots go to the test's folder for a look.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "combat/RapidShot.h"
#include "enemies/contact/ShuttleHazard.h"
#include "enemies/shooters/LevelGunner.h"
#include "enemies/spawners/SpawnerNest.h"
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

constexpr int DoorToTheDeepHive = 44;

template <class T>
std::shared_ptr<T> FirstInDeep(const Level& level) {
    for (const auto& foe : level.Foes)
        if (auto t = std::dynamic_pointer_cast<T>(foe)) return t;
    return nullptr;
}

class HiveDeepRunTest : public test::InProcessRun {
protected:
    HiveDeepRunTest() : InProcessRun("enemies-hive-deep") {}
};

TEST_F(HiveDeepRunTest, TheNestReleasesGunnersAndAShotShuttleCarriesThePlayer) {
    ASSERT_TRUE(StartNewGame(5, true));
    ASSERT_TRUE(EnterLevel("hive_deep.tmx", DoorToTheDeepHive));
    Player& player = *MainGame::PlayerInstance;
    Level& level = *MainGame::CurrentLevel;
    player.Invulnerable = 100000;  // the gunners' bursts must not knock him about while he watches
    for (int n = 0; n < 20; ++n) game.Step();

    // Walked up to the nest, its next wave due: the lid lifts and two gunners come out.
    auto nest = FirstInDeep<SpawnerNest>(level);
    ASSERT_TRUE(nest);
    player.Position.X = nest->Position.X - 320.0f;
    nest->IntervalTimer = static_cast<float>(nest->ReleaseInterval) - 20.0f;
    const size_t before = level.Foes.size();
    ASSERT_TRUE(StepUntil([&] { return nest->LidOpening > 0; }, 30));
    EXPECT_EQ(level.Foes.size(), before + 2);
    ASSERT_TRUE(StepUntil([&] { return nest->LidOpening == SpawnerNest::LidOpen; }, 90));
    EXPECT_GT(DrawsOf(asset::AssetSpawnerNestInner), 0);
    EXPECT_GT(DrawsOf(asset::AssetSpawnerNestLid), 0);
    EXPECT_GT(DrawsOf(asset::AssetLevelGunnerSheet), 0);
    Screenshot("nest");
    // Out of the nest, the gunners hunt him.
    for (int n = 0; n < 120; ++n) game.Step();
    auto gunner = std::dynamic_pointer_cast<LevelGunner>(level.Foes[before]);
    ASSERT_TRUE(gunner);
    EXPECT_EQ(gunner->EmergeFrames, 0);
    EXPECT_TRUE(gunner->Alerted);
    Screenshot("gunners");

    // The gunners are sent away (the screen drops them) so that only the shuttle can touch him.
    for (const auto& foe : level.Foes)
        if (std::dynamic_pointer_cast<LevelGunner>(foe)) foe->Alive = false;
    nest->IntervalTimer = 0.0f;

    // By the shuttle: one shot stops it, and he drops onto it and stands there.
    auto shuttle = FirstInDeep<ShuttleHazard>(level);
    ASSERT_TRUE(shuttle);
    player.Position = {shuttle->Position.X - 300.0f, 14 * 64.0f};
    for (int n = 0; n < 60; ++n) game.Step();  // the camera catches up with him
    MainGame::Projectiles.push_back(std::make_shared<RapidShot>(
        fw::Vector2(shuttle->Position.X - 100.0f, shuttle->Position.Y), fw::Vector2(16.0f, 0.0f), 0));
    ASSERT_TRUE(StepUntil([&] { return shuttle->StunTimer > 0.0f; }, 30));
    EXPECT_EQ(shuttle->Health, 10);
    player.Invulnerable = 0;
    const int health = player.Health;
    player.Position = {shuttle->Position.X - 32.0f, shuttle->Position.Y - 24.0f - 64.0f - 40.0f};
    player.Velocity = {0.0f, 0.0f};
    for (int n = 0; n < 40; ++n) game.Step();
    EXPECT_TRUE(player.OnGround);
    EXPECT_NEAR(player.Position.Y, shuttle->Position.Y - 24.0f - 64.0f, 8.0f);
    EXPECT_EQ(player.Health, health);
    EXPECT_GT(DrawsOf(asset::AssetShuttleSheet), 0);
    Screenshot("shuttle");
}

}  // namespace
}  // namespace game
