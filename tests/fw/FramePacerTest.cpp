// Real-time pacing: fixed steps, catch-up when drawing is slow, bounded, then time let go.
#include <gtest/gtest.h>

#include "fw/FramePacer.h"
#include "fw/GameTime.h"

namespace {

constexpr int64_t Step = fw::TargetElapsedTime.Ticks() * 100;  // 1/60 s in nanoseconds
constexpr int64_t Ms = 1000000;

TEST(FramePacer, FastDrawsGetOneUpdateEachAndWaitForTheNext) {
    fw::FramePacer pacer(Step);
    EXPECT_EQ(pacer.UpdatesDue(0), 1);
    EXPECT_EQ(pacer.UpdatesDue(5 * Ms), 0);
    EXPECT_EQ(pacer.WaitNanoseconds(), Step - 5 * Ms);
    EXPECT_EQ(pacer.UpdatesDue(Step), 1);
    EXPECT_EQ(pacer.UpdatesDue(2 * Step), 1);
}

// Draws that take 40 ms: the game keeps the clock's pace with two or three updates per draw.
TEST(FramePacer, SlowDrawsAreCaughtUpWithSeveralUpdates) {
    fw::FramePacer pacer(Step);
    int updates = pacer.UpdatesDue(0);
    int draws = 1;
    for (int64_t now = 40 * Ms; now <= 3000 * Ms; now += 40 * Ms) {
        const int due = pacer.UpdatesDue(now);
        EXPECT_GE(due, 2);
        EXPECT_LE(due, 3);
        updates += due;
        ++draws;
    }
    EXPECT_NEAR(updates, 180 + 1, 1);  // three seconds of game time in three seconds
    EXPECT_EQ(draws, 76);
    EXPECT_EQ(pacer.SlippedNanoseconds(), 0);
}

// A stall of a second: a few updates, then the rest is let go instead of racing through it.
TEST(FramePacer, CatchUpIsBoundedAndTheRestSlips) {
    fw::FramePacer pacer(Step);
    pacer.UpdatesDue(0);
    EXPECT_EQ(pacer.UpdatesDue(1000 * Ms), fw::FramePacer::MaxUpdatesPerDraw);
    EXPECT_EQ(pacer.SlippedNanoseconds(), (60 - fw::FramePacer::MaxUpdatesPerDraw) * Step);
    // From there the game keeps the clock's pace again.
    EXPECT_EQ(pacer.UpdatesDue(1000 * Ms + 5 * Ms), 0);
    EXPECT_EQ(pacer.UpdatesDue(1000 * Ms + 2 * Step), 2);
}

}  // namespace
