#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "combat/Pickup.h"
#include "shell/MainGame.h"

namespace game {
namespace {

// A process starts with no service in the shared state; the game object's construction and the
// tests' reset each put the application's in place, so a kind that drops loot or saves reaches the
// shell's rules whichever of them came last.
TEST(ServicesTest, LootAndSavesReachTheApplicationAfterTheGameIsMadeOrTheStateReset) {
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
        // The list's start-up values, before either runs.
        GameState::LootServiceInstance = nullptr;
        GameState::SaveServiceInstance = nullptr;
        c.Start();
        GameState::DropPickup(2, fw::Vector2(100.0f, 100.0f));
        EXPECT_EQ(GameState::Pickups.size(), 2u);
        EXPECT_EQ(GameState::PickupDropCount, 1);
        // A prepared save's name is the slot code's to judge: one in the content's folder, none above.
        EXPECT_TRUE(GameState::PreparedSaveNameAllowed("prepared_start"));
        EXPECT_FALSE(GameState::PreparedSaveNameAllowed("../outside"));
    }
}

}  // namespace
}  // namespace game
