// Real-time pacing: fixed steps, catch-up when drawing is slow, bounded, then time let go.
#include <gtest/gtest.h>

#include "StepClock.h"
#include "fw/FramePacer.h"

namespace {

using step_clock::Ms;
using step_clock::Step;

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

// The due time of the last update handed out: a frame that starts late knows how late it is, also
// after catching up and after time was let go.
TEST(FramePacer, TheLastUpdatesDueTimeIsKept) {
    fw::FramePacer pacer(Step);
    pacer.UpdatesDue(7 * Ms);
    EXPECT_EQ(pacer.DueNanoseconds(), 7 * Ms);
    EXPECT_EQ(pacer.UpdatesDue(7 * Ms + Step + 3 * Ms), 1);
    EXPECT_EQ(pacer.DueNanoseconds(), 7 * Ms + Step);
    EXPECT_EQ(pacer.UpdatesDue(7 * Ms + 3 * Step + Ms), 2);
    EXPECT_EQ(pacer.DueNanoseconds(), 7 * Ms + 3 * Step);
    const int64_t stalled = 7 * Ms + 3 * Step + 1000 * Ms;
    EXPECT_EQ(pacer.UpdatesDue(stalled), fw::FramePacer::MaxUpdatesPerDraw);
    EXPECT_GT(pacer.DueNanoseconds(), stalled - Step);
    EXPECT_LE(pacer.DueNanoseconds(), stalled);
}

}  // namespace
