// The game itself, headless and in this process: a new game, then the swarm nest under the vent
// shaft. The hoppers and hornets are drawn from their sheets and a hornet wakes as the player walks
// under it; a shot kills the hopping gunner, which lets its hoppers out; further in, the sentry and the
// mortar carrier show, and the mortar shot down lets its rider out. Screenshots go to the test's
// folder for a look.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "combat/RapidShot.h"
#include "enemies/contact/DartingHornet.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/HoppingGunner.h"
#include "enemies/shooters/MortarCarrier.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "player/Player.h"
#include "shell/MainGame.h"

namespace game {
namespace {

constexpr int DoorToTheNest = 164;

class SwarmNestRunTest : public test::InProcessRun {
protected:
    SwarmNestRunTest() : InProcessRun("enemies-swarm-nest") {}

    template <typename T>
    static std::shared_ptr<T> First() {
        for (const auto& foe : MainGame::CurrentLevel->Foes)
            if (auto found = std::dynamic_pointer_cast<T>(foe)) return found;
        return nullptr;
    }
    template <typename T>
    static int Count() {
        int n = 0;
        for (const auto& foe : MainGame::CurrentLevel->Foes) n += dynamic_cast<T*>(foe.get()) && foe->Alive ? 1 : 0;
        return n;
    }
    // A strong shot flying into the foe from its left.
    static void ShootAt(const Enemy& foe) {
        MainGame::Projectiles.push_back(
            std::make_shared<RapidShot>(foe.Position - fw::Vector2(48.0f, 0.0f), fw::Vector2(16.0f, 0.0f), 0));
    }
};

TEST_F(SwarmNestRunTest, TheNestsFoesShowAHornetWakesAndKilledCarriersLetTheirFoesOut) {
    ASSERT_TRUE(StartNewGame(5, true));
    ASSERT_TRUE(EnterLevel("swarm_nest.tmx", DoorToTheNest));
    Player& player = *MainGame::PlayerInstance;
    Steps(20);
    ASSERT_TRUE(StepUntil([&] { return DrawsOf(asset::AssetSwarmHopperSheet) > 0; }, 60));
    EXPECT_GT(DrawsOf(asset::AssetDartingHornetSheet), 0);

    // Under the first hornet: it wakes within three of its 120 ms steps.
    player.Position.X = 12 * 64.0f;
    auto hornet = First<DartingHornet>();
    ASSERT_TRUE(hornet);
    ASSERT_TRUE(StepUntil([&] { return hornet->Row == DartingHornet::Active; }, 60));
    Steps(20);
    Screenshot("hoppers_and_hornet");

    // The hopping gunner: shot down, it lets four hoppers out.
    player.Position.X = 18 * 64.0f;
    auto gunner = First<HoppingGunner>();
    ASSERT_TRUE(gunner);
    Steps(10);
    const int hoppers = Count<SwarmHopper>();
    gunner->Health = 1;
    ShootAt(*gunner);
    ASSERT_TRUE(StepUntil([&] { return !gunner->Alive; }, 30));
    EXPECT_GE(Count<SwarmHopper>(), hoppers + 4 - 1) << "its hoppers are out (one may already be shot or gone)";
    Steps(10);
    Screenshot("gunner_down");

    // Further in: the sentry and the mortar carrier; the mortar shot down lets its rider out.
    player.Position.X = 44 * 64.0f;
    ASSERT_TRUE(StepUntil([&] { return DrawsOf(asset::AssetSentrySheet) > 0; }, 60));
    auto mortar = First<MortarCarrier>();
    ASSERT_TRUE(mortar);
    Steps(20);
    Screenshot("sentry_and_mortar");
    const int gunners = Count<HoppingGunner>();
    mortar->Health = 1;
    ShootAt(*mortar);
    ASSERT_TRUE(StepUntil([&] { return !mortar->Alive; }, 30));
    EXPECT_EQ(Count<HoppingGunner>(), gunners + 1);
    Steps(10);
    Screenshot("mortar_down");
}

}  // namespace
}  // namespace game
