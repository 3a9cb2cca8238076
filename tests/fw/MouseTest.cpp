/*
 * Feeds raw mouse events to the input layer and checks what Mouse::GetState shows, which changes
 * only when NewFrame is called. Input state is global, so the fixture clears it before and after
 * each test.
 */
#include <gtest/gtest.h>

#include "fw/Input.h"
#include "fw/Mouse.h"

namespace fw {
namespace {

class MouseTest : public ::testing::Test {
protected:
    void SetUp() override { input::ResetAll(); }
    void TearDown() override { input::ResetAll(); }
};

TEST_F(MouseTest, PositionButtonsAndWheelAreTakenAtFrameStart) {
    input::MouseMove(300, 200);
    input::MouseButton(1, true);
    input::MouseWheel(120);
    // Wheel steps within a frame add up: 120 + 120 = 240.
    input::MouseWheel(120);
    EXPECT_EQ(Mouse::GetState(), MouseState{}) << "nothing before the frame starts";
    input::NewFrame(16);
    MouseState s = Mouse::GetState();
    EXPECT_EQ(s.X, 300);
    EXPECT_EQ(s.Y, 200);
    EXPECT_EQ(s.RightButton, ButtonState::Pressed);
    EXPECT_EQ(s.LeftButton, ButtonState::Released);
    EXPECT_EQ(s.MiddleButton, ButtonState::Released);
    EXPECT_EQ(s.ScrollWheelValue, 240);
}

TEST_F(MouseTest, ClickShorterThanAFrameIsSeenForOneFrame) {
    input::MouseButton(0, true);
    // Press and release arrive before the same frame. The release must wait for the next one, or
    // the click would be lost.
    input::MouseButton(0, false);
    input::NewFrame(16);
    EXPECT_EQ(Mouse::GetState().LeftButton, ButtonState::Pressed);
    input::NewFrame(33);
    EXPECT_EQ(Mouse::GetState().LeftButton, ButtonState::Released);
}

TEST_F(MouseTest, UnknownButtonNumbersAreIgnored) {
    input::MouseButton(3, true);
    input::MouseButton(-1, true);
    input::NewFrame(16);
    EXPECT_EQ(Mouse::GetState(), MouseState{});
}

}  // namespace
}  // namespace fw
