#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "combat/Pickup.h"
#include "shell/MainGame.h"

namespace game {
namespace {

// A process starts with no service in the shared state; the game object's construction and the
// tests' reset each put the application's in place, so a kind that drops loot reaches the shell's
// rules whichever of them came last.
TEST(ServicesTest, LootReachesTheApplicationAfterTheGameIsMadeOrTheStateReset) {
    struct Case {
        const char* Name;
        std::function<void()> Start;
    };
    const Case cases[] = {
        {"game object made", [] { MainGame game; }},
        {"shared state reset", [] { MainGame::ResetSharedState(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MainGame::ResetSharedState();
        GameState::LootServiceInstance = nullptr;  // the list's start-up value, before either runs
        c.Start();
        GameState::DropPickup(2, fw::Vector2(100.0f, 100.0f));
        EXPECT_EQ(GameState::Pickups.size(), 2u);
        EXPECT_EQ(GameState::PickupDropCount, 1);
    }
}

}  // namespace
}  // namespace game
