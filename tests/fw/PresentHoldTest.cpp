// A window whose swaps the display does not pace: frames are shown at a steady point of their step.
#include <vector>

#include <gtest/gtest.h>

#include "StepClock.h"
#include "fw/PresentHold.h"

namespace {

using step_clock::Ms;
using step_clock::Step;
constexpr int64_t Latest = Step - fw::PresentHold::ShowingNanoseconds;

// Frames drawn in the given times, one a step: when each is shown, from its update's due time.
std::vector<int64_t> ShownAt(const std::vector<int64_t>& drawingTimes) {
    fw::PresentHold hold(Step);
    std::vector<int64_t> shown;
    for (size_t i = 0; i < drawingTimes.size(); ++i) {
        const int64_t due = static_cast<int64_t>(i) * Step;
        const int64_t drawn = due + drawingTimes[i];
        shown.push_back(drawn + hold.WaitBeforeShowing(due, drawn) - due);
    }
    return shown;
}

TEST(PresentHold, QuickFramesAfterASlowOneShowWhereItShowed) {
    const std::vector<int64_t> shown = ShownAt({12 * Ms, 4 * Ms, 7 * Ms, 5 * Ms});
    for (int64_t at : shown) EXPECT_EQ(at, 12 * Ms + fw::PresentHold::SlackNanoseconds);
}

TEST(PresentHold, ASlowerFrameMovesThePointLaterAtOnce) {
    const std::vector<int64_t> shown = ShownAt({5 * Ms, 5 * Ms, 9 * Ms, 5 * Ms});
    EXPECT_EQ(shown[0], 5 * Ms + fw::PresentHold::SlackNanoseconds);
    EXPECT_EQ(shown[1], 5 * Ms + fw::PresentHold::SlackNanoseconds);
    EXPECT_EQ(shown[2], 9 * Ms + fw::PresentHold::SlackNanoseconds);
    EXPECT_EQ(shown[3], 9 * Ms + fw::PresentHold::SlackNanoseconds);
}

// The point never leaves too little of the step to show the frame in; a frame drawn past it, or
// past its whole step, shows at once.
TEST(PresentHold, ThePointStaysInsideTheStepAndLateFramesDoNotWait) {
    const std::vector<int64_t> shown = ShownAt({Latest - 100'000, 3 * Ms, Latest + Ms, 2 * Step, 1 * Ms});
    EXPECT_EQ(shown[0], Latest);
    EXPECT_EQ(shown[1], Latest);
    EXPECT_EQ(shown[2], Latest + Ms);
    EXPECT_EQ(shown[3], 2 * Step);
    EXPECT_EQ(shown[4], Latest);
}

// A slow frame counts for RecentFrames frames, its own included; then the point comes back.
TEST(PresentHold, ASlowFrameIsForgottenAfterTheRecentFrames) {
    std::vector<int64_t> times(fw::PresentHold::RecentFrames + 1, 4 * Ms);
    times[0] = 10 * Ms;
    const std::vector<int64_t> shown = ShownAt(times);
    EXPECT_EQ(shown[fw::PresentHold::RecentFrames - 1], 10 * Ms + fw::PresentHold::SlackNanoseconds);
    EXPECT_EQ(shown[fw::PresentHold::RecentFrames], 4 * Ms + fw::PresentHold::SlackNanoseconds);
}

// A frame that reports its drawing before its due time (a clock read early) waits from the due time.
TEST(PresentHold, ADrawingEndBeforeTheDueTimeCountsAsNoTime) {
    fw::PresentHold hold(Step);
    EXPECT_EQ(hold.WaitBeforeShowing(10 * Ms, 9 * Ms), Ms + fw::PresentHold::SlackNanoseconds);
}

}  // namespace
