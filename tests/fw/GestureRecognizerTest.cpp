/*
 * Plays finger movements through fw::input on a hand-set millisecond clock and checks which
 * gestures TouchPanel reports. Touch calls come first, then Frame(t) passes a frame at time t, and
 * the samples are read afterwards. Reading removes the samples, so a check sees just what was
 * queued since the last read. The mask of enabled gestures is shared state: the fixture sets the
 * game's value, and a test that needs another sets it before its finger goes down.
 */
#include <vector>

#include <gtest/gtest.h>

#include "fw/GestureRecognizer.h"
#include "fw/Input.h"
#include "fw/TouchPanel.h"

namespace fw {
namespace {

// What the game enables at start-up: every gesture but DoubleTap and Flick.
constexpr GestureType GameGestures = static_cast<GestureType>(893);

class GestureTest : public ::testing::Test {
protected:
    void SetUp() override {
        input::ResetAll();
        TouchPanel::EnabledGestures = GameGestures;
    }
    void TearDown() override { input::ResetAll(); }

    // Runs frames up to time t (ms) in 16 ms steps, then at t itself.
    void RunTo(int64_t t) {
        while (now_ + 16 < t) Frame(now_ + 16);
        // The loop stops when t is at most 16 ms ahead, so this frame lands exactly on t. Going
        // from 1000 to 1500, the loop's last frame is at 1496 and this one is at 1500.
        Frame(t);
    }
    // Touch calls made since the previous frame take this frame's time: a finger lifted just
    // before Frame(1100) gives a tap stamped 1100.
    void Frame(int64_t t) {
        now_ = t;
        input::NewFrame(t);
    }
    // Empties the queue, oldest sample first, so a second call without a new frame returns
    // nothing.
    std::vector<GestureSample> Read() {
        std::vector<GestureSample> out;
        while (TouchPanel::IsGestureAvailable()) out.push_back(TouchPanel::ReadGesture());
        return out;
    }
    // Goes through Read() and so empties the queue as well; use one or the other for the same
    // samples.
    std::vector<GestureType> Types() {
        std::vector<GestureType> out;
        for (const GestureSample& s : Read()) out.push_back(s.GestureType);
        return out;
    }

    // Time of the last frame, from which RunTo counts on. input::ResetAll does not touch it.
    int64_t now_ = 0;
};

// Ties the bare number in GameGestures to the named flags: the eight kinds joined must give
// exactly that value, so a changed enum value shows up here.
TEST(GestureTypeTest, GameValueEnablesAllButDoubleTapAndFlick) {
    const GestureType all[] = {GestureType::Tap,          GestureType::Hold,         GestureType::HorizontalDrag,
                               GestureType::VerticalDrag, GestureType::FreeDrag,     GestureType::Pinch,
                               GestureType::DragComplete, GestureType::PinchComplete};
    GestureType sum = GestureType::None;
    for (GestureType g : all) sum = sum | g;
    EXPECT_EQ(sum, GameGestures);
    EXPECT_FALSE(HasFlag(GameGestures, GestureType::DoubleTap));
    EXPECT_FALSE(HasFlag(GameGestures, GestureType::Flick));
}

TEST_F(GestureTest, QuickReleaseIsATapAtTheLiftPosition) {
    input::TouchDown(1, 300, 400);
    Frame(1000);
    input::TouchMove(1, 305, 398);  // a little wobble is still a tap
    input::TouchUp(1);
    Frame(1100);
    std::vector<GestureSample> g = Read();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].GestureType, GestureType::Tap);
    EXPECT_EQ(g[0].Position, Vector2(305, 398));
    EXPECT_EQ(g[0].Timestamp, 1100);
}

// The lift comes 516 ms after the touch, too late for a tap and too early for a hold, which needs
// a full second.
TEST_F(GestureTest, SlowReleaseIsNoTap) {
    input::TouchDown(1, 300, 400);
    Frame(1000);
    RunTo(1500);
    input::TouchUp(1);
    Frame(1516);
    EXPECT_TRUE(Read().empty());
}

TEST_F(GestureTest, DisabledGesturesAreNotReported) {
    TouchPanel::EnabledGestures = GestureType::Hold;
    input::TouchDown(1, 300, 400);
    Frame(16);
    input::TouchUp(1);
    Frame(32);
    EXPECT_TRUE(Read().empty());
    // With nothing enabled, even a finger held for almost two seconds, long enough for a hold,
    // must leave the queue empty.
    TouchPanel::EnabledGestures = GestureType::None;
    input::TouchDown(1, 300, 400);
    Frame(48);
    RunTo(2000);
    EXPECT_TRUE(Read().empty());
}

TEST_F(GestureTest, HoldingStillForASecondIsOneHoldAndNoTap) {
    input::TouchDown(1, 50, 60);
    Frame(0);
    // The hold is timed from the frame that saw the touch, here 0, so 984 is still too early and
    // 1000 is just enough.
    RunTo(984);
    EXPECT_TRUE(Read().empty());
    Frame(1000);
    std::vector<GestureSample> g = Read();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].GestureType, GestureType::Hold);
    EXPECT_EQ(g[0].Position, Vector2(50, 60));
    EXPECT_EQ(g[0].Timestamp, 1000);
    RunTo(3000);
    input::TouchUp(1);
    Frame(3016);
    EXPECT_TRUE(Read().empty()) << "hold is reported once and the release is no tap";
}

TEST_F(GestureTest, HorizontalDragLocksToItsAxisAndCompletes) {
    input::TouchDown(1, 100, 100);
    Frame(16);
    input::TouchMove(1, 160, 105);
    Frame(32);
    input::TouchMove(1, 200, 130);
    Frame(48);
    Frame(64);  // no movement, no sample
    input::TouchUp(1);
    Frame(80);
    std::vector<GestureSample> g = Read();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].GestureType, GestureType::HorizontalDrag);
    EXPECT_EQ(g[0].Delta, Vector2(60, 0));
    // The lock applies to Delta alone: the 5 pixels of vertical movement are missing there, but
    // Position is where the finger really is.
    EXPECT_EQ(g[0].Position, Vector2(160, 105));
    EXPECT_EQ(g[1].GestureType, GestureType::HorizontalDrag);
    EXPECT_EQ(g[1].Delta, Vector2(40, 0)) << "vertical movement is dropped once locked";
    EXPECT_EQ(g[2].GestureType, GestureType::DragComplete);
    EXPECT_EQ(g[2].Position, Vector2(200, 130));
}

TEST_F(GestureTest, DragKindFollowsTheFirstMovement) {
    struct Case {
        GestureType enabled;
        Vector2 to;
        GestureType expected;
        Vector2 delta;
    };
    // Mostly vertical movement locks to that axis and a diagonal one is free. In the last two
    // cases the movement is horizontal but HorizontalDrag is not enabled, so it is reported as a
    // free drag instead of being lost.
    const Case cases[] = {
        {GameGestures, {100, 40}, GestureType::VerticalDrag, {0, -60}},
        {GameGestures, {140, 140}, GestureType::FreeDrag, {40, 40}},
        {GestureType::FreeDrag, {160, 100}, GestureType::FreeDrag, {60, 0}},
        {GestureType::FreeDrag | GestureType::VerticalDrag, {160, 100}, GestureType::FreeDrag, {60, 0}},
    };
    for (const Case& c : cases) {
        // The previous case left finger 1 down and its clock at 32, so the touches must be cleared
        // before the same finger and times are used again.
        input::ResetAll();
        TouchPanel::EnabledGestures = c.enabled;
        input::TouchDown(1, 100, 100);
        Frame(16);
        input::TouchMove(1, c.to.X, c.to.Y);
        Frame(32);
        std::vector<GestureSample> g = Read();
        ASSERT_EQ(g.size(), 1u) << c.to.X << "," << c.to.Y;
        EXPECT_EQ(g[0].GestureType, c.expected) << c.to.X << "," << c.to.Y;
        EXPECT_EQ(g[0].Delta, c.delta) << c.to.X << "," << c.to.Y;
    }
}

// The first sample must include the distance covered before the drag was recognised, or the sum
// would fall short. The steps are (10,5), (20,15), (5,40) and (-55,20), which add up to (-20,80).
TEST_F(GestureTest, DragDeltasAddUpToTheWholeMovement) {
    TouchPanel::EnabledGestures = GestureType::FreeDrag;
    input::TouchDown(1, 0, 0);
    Frame(16);
    const Vector2 path[] = {{10, 5}, {30, 20}, {35, 60}, {-20, 80}};
    int64_t t = 16;
    for (Vector2 p : path) {
        input::TouchMove(1, p.X, p.Y);
        Frame(t += 16);
    }
    Vector2 sum;
    for (const GestureSample& s : Read()) sum += s.Delta;
    EXPECT_EQ(sum, Vector2(-20, 80));
}

TEST_F(GestureTest, PinchReportsBothFingersAndCompletesWhenOneLifts) {
    input::TouchDown(1, 100, 100);
    input::TouchDown(2, 200, 100);
    Frame(16);
    EXPECT_TRUE(Read().empty()) << "no movement yet";
    input::TouchMove(2, 220, 100);
    Frame(32);
    std::vector<GestureSample> g = Read();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].GestureType, GestureType::Pinch);
    EXPECT_EQ(g[0].Position, Vector2(100, 100));
    EXPECT_EQ(g[0].Position2, Vector2(220, 100));
    // The finger that stayed still is reported too, with no movement, as one moving finger is
    // enough for a pinch sample.
    EXPECT_EQ(g[0].Delta, Vector2(0, 0));
    EXPECT_EQ(g[0].Delta2, Vector2(20, 0));

    input::TouchUp(1);
    Frame(48);
    EXPECT_EQ(Types(), std::vector<GestureType>{GestureType::PinchComplete});
    input::TouchUp(2);
    Frame(64);
    EXPECT_TRUE(Read().empty()) << "the finger left after a pinch is no tap";
}

TEST_F(GestureTest, SecondFingerEndsADragBeforeThePinch) {
    input::TouchDown(1, 100, 100);
    Frame(16);
    input::TouchMove(1, 200, 100);
    Frame(32);
    // The second finger lands in the same frame in which the first moves on. That movement belongs
    // to the pinch, so there is one HorizontalDrag, from the frame before, and the drag is
    // completed before the pinch is reported.
    input::TouchDown(2, 400, 400);
    input::TouchMove(1, 210, 100);
    Frame(48);
    EXPECT_EQ(Types(),
              (std::vector<GestureType>{GestureType::HorizontalDrag, GestureType::DragComplete, GestureType::Pinch}));
}

TEST_F(GestureTest, DoubleTapAndFlickWhenEnabled) {
    TouchPanel::EnabledGestures = GestureType::Tap | GestureType::DoubleTap;
    input::TouchDown(1, 50, 50);
    Frame(16);
    input::TouchUp(1);
    Frame(32);
    // Lands 68 ms after the first lift and 2 pixels away, near enough in time and place to pair
    // with it. The second lift then gives a DoubleTap in place of another Tap.
    input::TouchDown(1, 52, 50);
    Frame(100);
    input::TouchUp(1);
    Frame(116);
    EXPECT_EQ(Types(), (std::vector<GestureType>{GestureType::Tap, GestureType::DoubleTap}));

    TouchPanel::EnabledGestures = GestureType::Flick;
    input::TouchDown(1, 0, 0);
    Frame(200);
    input::TouchMove(1, 100, 0);
    Frame(216);
    input::TouchMove(1, 200, 0);
    input::TouchUp(1);
    Frame(232);
    Frame(248);
    std::vector<GestureSample> g = Read();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].GestureType, GestureType::Flick);
    // Delta is a speed here, not a distance: the finger moves 200 pixels in all, but 100 in a 16
    // ms frame is 6250 a second.
    EXPECT_GT(g[0].Delta.X, 1000.0f);
}

TEST_F(GestureTest, UnreadGesturesAreBounded) {
    TouchPanel::EnabledGestures = GestureType::Tap;
    int64_t t = 0;
    // Quick frames, so that none of them grows old enough to expire.
    for (int i = 0; i < TouchPanel::MaxQueuedGestures + 10; ++i) {
        input::TouchDown(1, 10, 10);
        Frame(t += 4);
        input::TouchUp(1);
        Frame(t += 4);
    }
    // Ten taps more than the queue holds were made. The test checks how many remain, not which
    // ones were dropped.
    EXPECT_EQ(Read().size(), static_cast<size_t>(TouchPanel::MaxQueuedGestures));
    // Reading from an empty queue gives a sample of type None.
    EXPECT_EQ(TouchPanel::ReadGesture().GestureType, GestureType::None);
}

TEST_F(GestureTest, GesturesNobodyReadsExpire) {
    input::TouchDown(1, 100, 100);
    Frame(16);
    input::TouchMove(1, 200, 100);
    Frame(32);
    input::TouchUp(1);
    Frame(48);
    // The drag sample from 32 and its completion from 48 are 968 and 952 ms old by now, just
    // inside the second.
    RunTo(1000);
    EXPECT_EQ(Types().size(), 2u) << "still there within a second";

    input::TouchDown(1, 100, 100);
    Frame(1016);
    input::TouchMove(1, 200, 100);
    Frame(1032);
    // The drag sample from 1032 is 1068 ms old at the end and gone. The finger has also rested for
    // over a second, so an empty queue shows that a stopped drag does not turn into a hold.
    RunTo(2100);
    EXPECT_TRUE(Read().empty());
}

}  // namespace
}  // namespace fw
