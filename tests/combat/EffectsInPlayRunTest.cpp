// The game itself, headless and in this process: a new game from the title reaches the start room,
// where pickups dropped over the player fall, are drawn from their sheet and are collected in the
// real frame, and then his death burst tumbles onto the floor. Screenshots of both go to the test's
// folder for a look.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "combat/Pickup.h"
#include "combat/TumblingDebris.h"
#include "fw/GraphicsDevice.h"
#include "fw/RunOptions.h"
#include "fw/SpriteBatch.h"
#include "gameplay/GameplayScreen.h"
#include "names/AssetNames.h"
#include "player/Player.h"
#include "shell/MainGame.h"
#include "ui/TitleScreen.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class EffectsInPlayRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(EMBER_TEST_TMP) / "combat-effects-in-play";
        fs::remove_all(dir);
        fs::create_directories(dir / "docs");
    }
    void TearDown() override { game.Shutdown(); }
    // Steps until the condition holds; false after `limit` frames.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int n = 0; n < limit; ++n) {
            if (done()) return true;
            game.Step();
        }
        return done();
    }
    // Draws of the last frame cut from the texture of that name.
    static int DrawsOf(const std::string& texture) {
        int n = 0;
        for (const fw::DrawRecord& r : MainGame::Batch->Recorded()) n += r.Texture == texture ? 1 : 0;
        return n;
    }
    bool Playing() const {
        return dynamic_cast<GameplayScreen*>(game.CurrentScreen.get()) && !MainGame::LevelLoading &&
               !MainGame::SwitchPending && MainGame::FadeAlpha == 0 && MainGame::PlayerInstance;
    }

    fs::path dir;
    MainGame game;
};

TEST_F(EffectsInPlayRunTest, DroppedPickupsAreCollectedAndTheDeathBurstSettles) {
    fw::RunOptions options;
    options.Headless = true;
    options.Deterministic = true;
    options.Seed = 1;
    options.DocumentsDir = (dir / "docs").string();
    ASSERT_TRUE(game.Start(options));
    MainGame::Batch->SetRecording(true);  // the checks read the frame's draws
    ASSERT_TRUE(StepUntil(
        [&] {
            return dynamic_cast<TitleScreen*>(game.CurrentScreen.get()) && !MainGame::LevelLoading &&
                   MainGame::FadeAlpha == 0;
        },
        600));
    TitleScreen::Instance(&game)->StartNewGame();
    ASSERT_TRUE(StepUntil([&] { return Playing(); }, 600));
    Player& player = *MainGame::PlayerInstance;
    ASSERT_TRUE(StepUntil([&] { return player.OnGround; }, 120));

    // Three small health pickups fall onto the standing player, as loot thrown from above him.
    player.Health = 5;
    for (int i = 0; i < 3; ++i)
        MainGame::Pickups.push_back(
            std::make_shared<Pickup>(player.Position + fw::Vector2(32.0f + 12.0f * static_cast<float>(i - 1), -160.0f),
                                     fw::Vector2(0.0f, 0.0f), 2, 2));
    game.Step();
    EXPECT_EQ(DrawsOf(asset::AssetPickupSheet), 3);
    for (int n = 0; n < 8; ++n) game.Step();
    game.Device()->SaveBackBufferPng((dir / "pickups.png").string());
    EXPECT_TRUE(StepUntil([] { return MainGame::Pickups.empty(); }, 120));
    EXPECT_EQ(player.Health, 8);

    // His death throws his remains, which land and lie on the floor of the room.
    player.Die();
    for (int n = 0; n < 40; ++n) game.Step();
    game.Device()->SaveBackBufferPng((dir / "death.png").string());
    ASSERT_GT(MainGame::Debris.size(), 40u);
    int settled = 0;
    for (const auto& d : MainGame::Debris) settled += d->Settled ? 1 : 0;
    EXPECT_GT(settled, 0);
    EXPECT_GT(DrawsOf(std::string(asset::AssetDebrisFolder) + "000"), 0);
}

}  // namespace
}  // namespace game
