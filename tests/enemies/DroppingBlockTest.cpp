// The dropping block on a fixture grid: what triggers it, the trembling, its growing fall through
// one-way cells onto a solid floor, the rest with the camera shake, the climb home, and how it
// carries, pushes and crushes the player.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "enemies/contact/BounceFoe.h"
#include "level/CollisionValues.h"

namespace game::test {
namespace {

class DroppingBlockTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        block = std::make_shared<BounceFoe>(fw::Vector2(1000.0f, 500.0f));
        Cell(12, 15, collision::OneWay);  // it drops through this
        Cell(14, 15, collision::Solid);   // and lands here, its bottom at 896
    }
    std::shared_ptr<BounceFoe> block;
};

TEST_F(DroppingBlockTest, TriggersOnlyWithThePlayerBelowItsCentreInsideTheBand) {
    const struct {
        fw::Vector2 Player;
        bool Triggers;
    } cases[] = {
        {{849.0f, 700.0f}, true},  {{848.0f, 700.0f}, false},   // his x + 56 against the band's left end
        {{1087.0f, 700.0f}, true}, {{1088.0f, 700.0f}, false},  // his x + 8 against its right end
        {{1000.0f, 501.0f}, true}, {{1000.0f, 500.0f}, false},  // his top level with its centre
    };
    for (const auto& k : cases) {
        block = std::make_shared<BounceFoe>(fw::Vector2(1000.0f, 500.0f));
        player->Position = k.Player;
        block->Update(Time());
        EXPECT_EQ(block->State == BounceFoeState::Trembling, k.Triggers) << k.Player.X << "," << k.Player.Y;
    }
}

TEST_F(DroppingBlockTest, TremblesHalfASecondThenFallsFasterEachFrameThroughOneWayCells) {
    block->State = BounceFoeState::Trembling;
    block->StateTimer = BounceFoe::TrembleMs;
    for (int i = 0; i < 32; ++i) block->Update(Time());
    EXPECT_EQ(block->State, BounceFoeState::Trembling);
    EXPECT_GE(block->Frame, 1);
    EXPECT_LE(block->Frame, 2);
    block->Update(Time());  // the timer ran out last update: it lets go now
    ASSERT_EQ(block->State, BounceFoeState::Falling);
    EXPECT_EQ(block->Frame, 3);
    EXPECT_FLOAT_EQ(block->Velocity.Y, 1.0f);
    // 1.3 to the power n after the n-th frame, held once it first reaches 15.
    float expected = 1.0f;
    for (int n = 1; n <= 11; ++n) {
        block->Update(Time());
        expected *= 1.3f;
        EXPECT_NEAR(block->Velocity.Y, expected, 1e-3f) << n;
    }
    EXPECT_NEAR(block->Velocity.Y, 17.92f, 0.01f);
    block->Update(Time());
    EXPECT_NEAR(block->Velocity.Y, 17.92f, 0.01f);
    for (int i = 0; i < 40 && block->State == BounceFoeState::Falling; ++i) block->Update(Time());
    EXPECT_EQ(block->State, BounceFoeState::Landed);
    EXPECT_FLOAT_EQ(block->Position.Y, 832.0f);  // on the solid cell, not the one-way one
    EXPECT_EQ(block->Velocity.Y, 0.0f);
    EXPECT_EQ(block->Frame, 6);
}

TEST_F(DroppingBlockTest, RestsShakingTheCameraThenClimbsHomeAndSettles) {
    block->State = BounceFoeState::Landed;
    block->Position.Y = 832.0f;
    block->Update(Time());
    EXPECT_FLOAT_EQ(block->ShakeAmount, BounceFoe::ShakeStrength - BounceFoe::ShakeFade);
    EXPECT_GT(MainGame::CameraInstance->ShakeStrength, 0.0f);
    for (int i = 0; i < 61; ++i) block->Update(Time());
    EXPECT_EQ(block->State, BounceFoeState::Landed);  // 992 ms
    block->Update(Time());
    ASSERT_EQ(block->State, BounceFoeState::Rising);
    EXPECT_EQ(block->Frame, 8);
    // The first lift step does not move it; from the second on it climbs, its speed capped near 10.6.
    for (int i = 0; i < 5; ++i) block->Update(Time());
    EXPECT_FLOAT_EQ(block->Position.Y, 832.0f);
    float fastest = 0.0f;
    int frames = 0;
    while (block->State == BounceFoeState::Rising && frames++ < 200) {
        block->Update(Time());
        fastest = std::min(fastest, block->Velocity.Y);
    }
    EXPECT_EQ(block->State, BounceFoeState::Settling);
    EXPECT_FLOAT_EQ(block->Position.Y, 500.0f);
    EXPECT_NEAR(fastest, -std::pow(1.3f, 9.0f), 0.01f);
    for (int i = 0; i < 60 && block->State == BounceFoeState::Settling; ++i) block->Update(Time());
    EXPECT_EQ(block->State, BounceFoeState::Waiting);
    EXPECT_EQ(block->Frame, 0);
}

TEST_F(DroppingBlockTest, CarriesPushesAndCrushesThePlayer) {
    const struct {
        fw::Vector2 Player;
        bool OnGround, HeadBump;
        bool Dies;
        fw::Vector2 After;
    } cases[] = {
        {{968.0f, 520.0f}, true, false, true, {968.0f, 520.0f}},    // it comes down on him standing
        {{888.0f, 520.0f}, true, false, false, {888.0f, 564.0f}},   // only his frame's outer 16 units under it
        {{968.0f, 520.0f}, false, false, false, {968.0f, 564.0f}},  // in the air: held under it
        {{968.0f, 380.0f}, false, false, false, {968.0f, 372.0f}},  // on top: carried
        {{968.0f, 380.0f}, false, true, true, {968.0f, 380.0f}},    // squeezed against a ceiling
    };
    for (const auto& k : cases) {
        player = std::make_shared<Player>();
        MainGame::PlayerInstance = player;
        player->Position = k.Player;
        player->OnGround = k.OnGround;
        player->HeadBump = k.HeadBump;
        block->OnStoodOn();
        EXPECT_EQ(player->DeathTimer >= 1.0f, k.Dies) << k.Player.Y;
        EXPECT_EQ(player->Position, k.After) << k.Player.Y;
        if (!k.Dies && k.Player.Y < 500.0f) {
            EXPECT_TRUE(player->OnGround && player->Bounced);
        }
    }
    for (const float x : {1001.0f, 999.0f}) {
        player->Position = {x, 500.0f};
        block->TouchPlayer();
        EXPECT_FLOAT_EQ(player->Position.X, x > 1000.0f ? 1056.0f : 880.0f);
    }
}

TEST_F(DroppingBlockTest, HeadBumpUnderTheFallingBlockCostsOneDeathOnly) {
    // Squeezed and standing under it at once: the head bump ends the contact after the first death.
    player->Position = {968.0f, 520.0f};
    player->OnGround = true;
    player->HeadBump = true;
    block->OnStoodOn();
    const float timer = player->DeathTimer;
    EXPECT_GE(timer, 1.0f);
    block->OnStoodOn();  // a later contact in the same dying frame changes nothing
    EXPECT_FLOAT_EQ(player->DeathTimer, timer);
}

TEST_F(DroppingBlockTest, ShotsEndOnItWithoutHarm) {
    auto shot = AddShot({1000.0f, 500.0f}, 50);
    block->TakeHit(*shot);
    EXPECT_FALSE(shot->Alive);
    EXPECT_EQ(block->Health, 10);
    block->Die();
    EXPECT_TRUE(block->Alive);
}

}  // namespace
}  // namespace game::test
