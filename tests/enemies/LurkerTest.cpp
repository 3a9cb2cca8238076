// The lurker that nothing can hurt: its two-frame flicker, the shots it swallows, its touch.
#include <memory>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "enemies/contact/Lurker.h"
#include "world/EnemyCatalog.h"

namespace game::test {
namespace {

// Drives a lurker by hand with chosen time steps, shots and an explosion, then reads its fields
// and the player's health; a last check looks it up by name in the enemy catalog.
class LurkerTest : public FoeTest {};

// The frame steps only once more than 100 ms have gathered, and wraps from 1 to 0.
TEST_F(LurkerTest, ItFlickersBetweenTwoFramesEveryHundredMilliseconds) {
    Lurker lurker({600.0f, 600.0f});
    // The gathered time restarts from zero at a step: after 101 ms turns the frame to 0, a further
    // 100 ms is not yet enough, so the spare 1 ms was dropped. The 200 ms update steps once, not
    // twice.
    const struct {
        int Ms;
        int Frame;
    } steps[] = {{50, 0}, {50, 0}, {1, 1}, {101, 0}, {100, 0}, {1, 1}, {0, 1}, {200, 0}};
    for (const auto& s : steps) {
        lurker.Update(Time(s.Ms));
        EXPECT_EQ(lurker.Frame, s.Frame) << s.Ms;
    }
    EXPECT_EQ(lurker.Position, fw::Vector2(600.0f, 600.0f)) << "it never moves";
}

TEST_F(LurkerTest, ShotsEndOnItWithoutHarmAndItsTouchHurtsByTwo) {
    Lurker lurker({600.0f, 600.0f});
    for (int i = 0; i < 5; ++i) {
        auto shot = AddShot({600.0f, 600.0f}, 50);
        lurker.TakeHit(*shot);
        EXPECT_FALSE(shot->Alive);
        // A shot of 50 against a health of 10 would show as a death by this update.
        lurker.Update(Time());
    }
    EXPECT_EQ(lurker.Health, 10);
    EXPECT_FLOAT_EQ(lurker.HitFlash, 0.0f);
    EXPECT_TRUE(lurker.Alive);
    lurker.OnAreaHit();
    lurker.Update(Time());
    EXPECT_TRUE(lurker.Alive) << "an explosion leaves it too";
    const int health = player->Health;
    lurker.TouchPlayer();
    EXPECT_EQ(player->Health, health - 2);
}

TEST_F(LurkerTest, ALevelFileCanPlaceItButTheEditorsListLeavesItOut) {
    const auto foe = EnemyCatalog::Create("Foe145");
    EXPECT_NE(std::dynamic_pointer_cast<Lurker>(foe), nullptr);
    EXPECT_EQ(foe->Facing, -1);
    EXPECT_EQ(foe->Size, fw::Vector2(64.0f, 64.0f));
    for (const char* name : EnemyCatalog::Names()) EXPECT_STRNE(name, "Foe145");
}

}  // namespace
}  // namespace game::test
