#include <gtest/gtest.h>

#include "fw/Input.h"
#include "fw/Keyboard.h"

namespace fw {
namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { input::ResetAll(); }
    void TearDown() override { input::ResetAll(); }
};

TEST_F(KeyboardTest, DefaultStateHoldsNothing) {
    KeyboardState s;
    EXPECT_TRUE(s.GetPressedKeys().empty());
    EXPECT_TRUE(s.IsKeyUp(Keys::A));
    EXPECT_TRUE(Keyboard::GetState().GetPressedKeys().empty());
}

TEST_F(KeyboardTest, StateChangesOnlyAtFrameStart) {
    input::KeyDown(Keys::Z);
    EXPECT_TRUE(Keyboard::GetState().IsKeyUp(Keys::Z)) << "not before the frame starts";
    input::NewFrame(16);
    EXPECT_TRUE(Keyboard::GetState().IsKeyDown(Keys::Z));
    input::KeyUp(Keys::Z);
    EXPECT_TRUE(Keyboard::GetState().IsKeyDown(Keys::Z)) << "stable within the frame";
    input::NewFrame(33);
    EXPECT_TRUE(Keyboard::GetState().IsKeyUp(Keys::Z));
}

TEST_F(KeyboardTest, EdgesAcrossFrames) {
    KeyboardState previous = Keyboard::GetState();
    input::KeyDown(Keys::Space);
    input::NewFrame(16);
    KeyboardState current = Keyboard::GetState();
    EXPECT_TRUE(current.IsKeyDown(Keys::Space) && previous.IsKeyUp(Keys::Space)) << "pressed edge";

    previous = current;
    input::NewFrame(33);
    current = Keyboard::GetState();
    EXPECT_TRUE(current.IsKeyDown(Keys::Space) && previous.IsKeyDown(Keys::Space)) << "held, no new edge";

    previous = current;
    input::KeyUp(Keys::Space);
    input::NewFrame(50);
    current = Keyboard::GetState();
    EXPECT_TRUE(current.IsKeyUp(Keys::Space) && previous.IsKeyDown(Keys::Space)) << "released edge";
}

TEST_F(KeyboardTest, TapShorterThanAFrameIsSeenForOneFrame) {
    input::KeyDown(Keys::P);
    input::KeyUp(Keys::P);
    input::NewFrame(16);
    EXPECT_TRUE(Keyboard::GetState().IsKeyDown(Keys::P));
    input::NewFrame(33);
    EXPECT_TRUE(Keyboard::GetState().IsKeyUp(Keys::P));
}

TEST_F(KeyboardTest, PressedKeysComeInCodeOrder) {
    input::KeyDown(Keys::Z);
    input::KeyDown(Keys::Left);
    input::KeyDown(Keys::Space);
    input::NewFrame(16);
    EXPECT_EQ(Keyboard::GetState().GetPressedKeys(), (std::vector<Keys>{Keys::Space, Keys::Left, Keys::Z}));
}

TEST_F(KeyboardTest, CodesOutsideTheTableAreNeverDown) {
    input::KeyDown(static_cast<Keys>(999));
    input::KeyDown(static_cast<Keys>(-5));
    input::KeyDown(Keys::None);
    input::NewFrame(16);
    KeyboardState s = Keyboard::GetState();
    EXPECT_FALSE(s.IsKeyDown(static_cast<Keys>(999)));
    EXPECT_FALSE(s.IsKeyDown(static_cast<Keys>(-5)));
    EXPECT_FALSE(s.IsKeyDown(Keys::None));
    EXPECT_TRUE(s.GetPressedKeys().empty());
}

TEST_F(KeyboardTest, ReleaseAllLetsGoOfHeldKeys) {
    input::KeyDown(Keys::Left);
    input::NewFrame(16);
    input::ReleaseAll();
    input::NewFrame(33);
    EXPECT_TRUE(Keyboard::GetState().IsKeyUp(Keys::Left));
}

}  // namespace
}  // namespace fw
