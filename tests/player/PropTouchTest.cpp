/*
 * Checks how Player::TouchProp settles a player against a solid piece of scenery, one axis per
 * call: "y" for landing or bumping from below, "x" for the sides. SetUp gives the tests a prop at
 * (200, 300) with collision size 16 by 8. The expected places fit a box 64 wide and 32 high, four
 * times those sizes.
 */
#include <gtest/gtest.h>

#include "level/SceneryProp.h"
#include "player/Player.h"
#include "shared/InputState.h"

namespace game {
namespace {

class PropTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        prop.Solid = true;
        prop.Position = {200, 300};
        prop.CollisionWidth = 16;
        prop.CollisionHeight = 8;
        // The input state is static and outlives a test, so a held key would shift the side
        // distances.
        InputState::CurrentKeyboardState = fw::KeyboardState();
        InputState::CurrentPadState = fw::GamePadState();
    }
    void TearDown() override { InputState::CurrentKeyboardState = fw::KeyboardState(); }
    SceneryProp prop;
    Player player;
};

TEST_F(PropTouchTest, LandingOnTopAndBumpingFromBelow) {
    player.Position = {190, 250};
    player.Velocity = {3, 6};
    player.Boosting = true;
    player.DoubleJumpUsed = true;
    player.TouchProp(prop, "y");
    EXPECT_TRUE(player.OnGround);
    EXPECT_FALSE(player.Boosting);
    EXPECT_FALSE(player.DoubleJumpUsed);
    EXPECT_EQ(player.Position.Y, 300.0f - 64.0f);
    EXPECT_EQ(player.Velocity, fw::Vector2(3, 0));
    EXPECT_EQ(player.FallTerm, 1.0f);

    // The landing above set this flag; left on, it would spoil the last check.
    player.OnGround = false;
    player.Position = {190, 320};
    player.Velocity = {0, -20};
    player.TouchProp(prop, "y");
    EXPECT_EQ(player.Position.Y, 300.0f + 32.0f);
    EXPECT_EQ(player.Velocity.Y, -12.0f);
    EXPECT_FALSE(player.OnGround);
}

TEST_F(PropTouchTest, SideContactPushesThePlayerOut) {
    // From the right, in the air: pushed to the prop's right face, touching a wall on his left.
    player.Position = {250, 280};
    player.Velocity = {-5, 2};
    player.TouchProp(prop, "x");
    EXPECT_EQ(player.Position.X, 200.0f + 64.0f - 8.0f);
    // Sideways speed is dropped, and the fall of 2 becomes a rise of 4.
    EXPECT_EQ(player.Velocity, fw::Vector2(0, -4));
    EXPECT_TRUE(player.WallLeft);
    // From the left in the air: 57 units left of the prop, 56 while right is held.
    player.Position = {150, 280};
    player.Velocity = {5, 2};
    player.TouchProp(prop, "x");
    EXPECT_EQ(player.Position.X, 200.0f - 57.0f);
    EXPECT_TRUE(player.WallRight);
    InputState::CurrentKeyboardState = fw::KeyboardState({InputState::RightKey});
    // The touch before moved him to 143, so he is put back for the second distance.
    player.Position = {150, 280};
    player.TouchProp(prop, "x");
    EXPECT_EQ(player.Position.X, 200.0f - 56.0f);
}

TEST_F(PropTouchTest, APropThatIsNotSolidNeverMovesThePlayer) {
    prop.Solid = false;
    player.Position = {190, 250};
    player.TouchProp(prop, "y");
    player.TouchProp(prop, "x");
    EXPECT_EQ(player.Position, fw::Vector2(190, 250));
    EXPECT_FALSE(player.OnGround);
}

}  // namespace
}  // namespace game
