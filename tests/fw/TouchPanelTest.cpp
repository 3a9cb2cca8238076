/*
 * Checks how finger events become the touch list that TouchPanel hands out. Down, move and up
 * events show in that list once input::NewFrame runs, so a test feeds events, steps a frame and
 * then reads the states. A touch goes through Pressed, Moved and Released on successive frames
 * before it disappears. The input state is global, so the fixture resets it before and after each
 * test.
 */
#include <gtest/gtest.h>

#include "fw/Input.h"
#include "fw/TouchPanel.h"

namespace fw {
namespace {

class TouchPanelTest : public ::testing::Test {
protected:
    void SetUp() override { input::ResetAll(); }
    void TearDown() override { input::ResetAll(); }

    int64_t now_ = 0;
    // Steps the clock by 16 and starts a frame at that time, then returns the touches of that
    // frame. Events must be fed before the call to show in its result.
    TouchCollection Frame() {
        now_ += 16;
        input::NewFrame(now_);
        return TouchPanel::GetState();
    }
};

TEST_F(TouchPanelTest, TouchGoesPressedMovedReleasedThenGone) {
    input::TouchDown(7, 100, 200);
    TouchCollection t = Frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].State, TouchLocationState::Pressed);
    EXPECT_EQ(t[0].Position, Vector2(100, 200));
    const int id = t[0].Id;

    t = Frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].State, TouchLocationState::Moved) << "held without motion still reports Moved";
    EXPECT_EQ(t[0].Id, id);

    input::TouchMove(7, 150, 210);
    t = Frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].State, TouchLocationState::Moved);
    EXPECT_EQ(t[0].Position, Vector2(150, 210));

    input::TouchUp(7);
    t = Frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].State, TouchLocationState::Released);
    EXPECT_EQ(t[0].Position, Vector2(150, 210));

    // Released lasts a single frame; the next one drops the touch.
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TouchPanelTest, StateIsStableUntilTheNextFrame) {
    input::TouchDown(1, 10, 10);
    // The finger is down, but no frame has started since, so the list is still empty.
    EXPECT_TRUE(TouchPanel::GetState().empty());
    Frame();
    input::TouchMove(1, 50, 50);
    EXPECT_EQ(TouchPanel::GetState()[0].Position, Vector2(10, 10));
}

TEST_F(TouchPanelTest, TouchLiftedInItsFirstFrameIsStillSeenPressed) {
    input::TouchDown(1, 10, 10);
    input::TouchUp(1);
    TouchCollection t = Frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].State, TouchLocationState::Pressed);
    // Down and up arrived together, yet they are spread over two frames so that a quick tap is not
    // lost.
    t = Frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].State, TouchLocationState::Released);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TouchPanelTest, FingersKeepPressOrderAndEachTouchGetsItsOwnId) {
    input::TouchDown(2, 20, 20);
    input::TouchDown(1, 10, 10);
    TouchCollection t = Frame();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Position, Vector2(20, 20));
    EXPECT_EQ(t[1].Position, Vector2(10, 10));
    EXPECT_NE(t[0].Id, t[1].Id);
    const int firstId = t[0].Id;

    // The same finger number going down again later is a new touch.
    input::TouchUp(2);
    // Reports finger 2 as Released. The following frame drops it, which moves finger 1 to index 0
    // and puts the new touch at index 1.
    Frame();
    input::TouchDown(2, 30, 30);
    t = Frame();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].State, TouchLocationState::Pressed);
    EXPECT_NE(t[1].Id, firstId);
}

TEST_F(TouchPanelTest, EventsForUnknownFingersAreIgnored) {
    input::TouchMove(5, 1, 1);
    input::TouchUp(6);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TouchPanelTest, PositionsAreScaledToTheDisplaySize) {
    input::SetBackBufferSize(2048, 1536);
    TouchPanel::DisplayWidth = 1024;
    TouchPanel::DisplayHeight = 768;
    input::TouchDown(1, 400, 300);
    Frame();
    // The back buffer is twice the display size on both axes, so (400, 300) becomes (200, 150).
    EXPECT_EQ(TouchPanel::GetState()[0].Position, Vector2(200, 150));
    EXPECT_EQ(TouchPanel::GetBackBufferState()[0].Position, Vector2(400, 300));
}

TEST_F(TouchPanelTest, NoDisplaySizeReportsBackBufferPixels) {
    input::SetBackBufferSize(1024, 768);
    input::TouchDown(1, 400, 300);
    Frame();
    EXPECT_EQ(TouchPanel::GetState()[0].Position, Vector2(400, 300));
}

TEST_F(TouchPanelTest, FingersBeyondTheLimitAreIgnored) {
    // Presses five distinct fingers too many, all before one frame.
    for (int i = 0; i < TouchPanel::MaxTouches + 5; ++i) input::TouchDown(i, static_cast<float>(i), 0);
    EXPECT_EQ(Frame().Count(), TouchPanel::MaxTouches);
}

TEST_F(TouchPanelTest, ReleaseAllLiftsEveryFinger) {
    input::TouchDown(1, 10, 10);
    input::TouchDown(2, 20, 20);
    Frame();
    input::ReleaseAll();
    TouchCollection t = Frame();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].State, TouchLocationState::Released);
    EXPECT_EQ(t[1].State, TouchLocationState::Released);
}

}  // namespace
}  // namespace fw
