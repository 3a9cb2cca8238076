/*
 * Follows key events into the keyboard state that a game reads. KeyDown and KeyUp record what
 * happened, NewFrame makes it the state of the new frame, and Keyboard::GetState hands that state
 * out. A KeyboardState kept from an earlier frame does not change, so comparing two of them shows
 * presses and releases. The fixture resets the shared input state around each test so that none
 * starts with a key held.
 */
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

// F11 and Alt+Enter are the window's own keys, from a keyboard or a script alike: they switch the
// window's mode and never reach the game (Enter alone does; the Alt held for the switch does too).
TEST_F(KeyboardTest, F11AndAltEnterSwitchTheWindowModeAndReachNoGame) {
    int switches = 0;
    // The handler refers to the local counter, so it has to be removed before this test returns.
    input::SetWindowModeHandler([&switches] { ++switches; });
    input::KeyDown(Keys::F11);
    input::KeyUp(Keys::F11);
    input::NewFrame(16);
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(Keyboard::GetState().IsKeyUp(Keys::F11));
    input::KeyDown(Keys::Enter);
    input::NewFrame(32);
    EXPECT_EQ(switches, 1) << "Enter alone is the game's";
    EXPECT_TRUE(Keyboard::GetState().IsKeyDown(Keys::Enter));
    input::KeyUp(Keys::Enter);
    input::KeyDown(Keys::RightAlt);
    // Enter was let go just above, so this is a new press made while Alt is held, all within one
    // frame.
    input::KeyDown(Keys::Enter);
    input::NewFrame(48);
    EXPECT_EQ(switches, 2);
    EXPECT_TRUE(Keyboard::GetState().IsKeyUp(Keys::Enter)) << "no confirm in the menus";
    EXPECT_TRUE(Keyboard::GetState().IsKeyDown(Keys::RightAlt));
    input::SetWindowModeHandler(nullptr);
    input::KeyDown(Keys::F11);  // no window to switch: nothing happens
    input::NewFrame(64);
    EXPECT_EQ(switches, 2);
}

TEST_F(KeyboardTest, DefaultStateHoldsNothing) {
    KeyboardState s;
    EXPECT_TRUE(s.GetPressedKeys().empty());
    EXPECT_TRUE(s.IsKeyUp(Keys::A));
    EXPECT_TRUE(Keyboard::GetState().GetPressedKeys().empty());
}

// Events between two frame starts leave the current state alone, so code that asks twice in a
// frame gets the same answer.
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
    // No event comes in this frame: a key stays down until its release arrives.
    input::NewFrame(33);
    current = Keyboard::GetState();
    EXPECT_TRUE(current.IsKeyDown(Keys::Space) && previous.IsKeyDown(Keys::Space)) << "held, no new edge";

    previous = current;
    input::KeyUp(Keys::Space);
    input::NewFrame(50);
    current = Keyboard::GetState();
    EXPECT_TRUE(current.IsKeyUp(Keys::Space) && previous.IsKeyDown(Keys::Space)) << "released edge";
}

// Press and release both arrive before the frame at 16. Taken together they would cancel out and
// the press would be lost, so the release shows one frame later, at 33.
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
    // Pressed as Z (90), Left (37), Space (32), the keys come back sorted by code: 32, 37, 90.
    EXPECT_EQ(Keyboard::GetState().GetPressedKeys(), (std::vector<Keys>{Keys::Space, Keys::Left, Keys::Z}));
}

TEST_F(KeyboardTest, CodesOutsideTheTableAreNeverDown) {
    // One code above the table, one below it, and None, which stands for no key: pressing them
    // leaves no trace, and asking about them gives false.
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
    // No KeyUp is sent for Left; ReleaseAll alone has to end the press, seen once the next frame
    // starts.
    input::ReleaseAll();
    input::NewFrame(33);
    EXPECT_TRUE(Keyboard::GetState().IsKeyUp(Keys::Left));
}

}  // namespace
}  // namespace fw
