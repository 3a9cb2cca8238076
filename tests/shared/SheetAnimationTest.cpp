#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "shared/SpriteSheet.h"

namespace {

using game::Advance;
using game::SheetAnimation;
using game::SheetClock;
using game::SheetEnd;
using game::SheetStep;
using game::SpriteSheet;
using game::StepDue;

// What the clock shows after one update.
struct Shown {
    int Frame;
    bool Stepped = false;
    bool Ended = false;
};

// An animation, the clock it starts from, the elapsed time of each update and what each shows.
struct ClockCase {
    friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.Name; }
    const char* Name;
    SheetAnimation Animation;
    SheetClock Start;
    std::vector<float> ElapsedMs;
    std::vector<Shown> Expected;
};

class SheetClockCaseTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(SheetClockCaseTest, StepsTheFrameAsTheAnimationSays) {
    const ClockCase& c = GetParam();
    ASSERT_EQ(c.ElapsedMs.size(), c.Expected.size());
    SheetClock clock = c.Start;
    for (size_t i = 0; i < c.ElapsedMs.size(); ++i) {
        const SheetStep step = Advance(clock, c.Animation, c.ElapsedMs[i]);
        EXPECT_EQ(clock.Frame, c.Expected[i].Frame) << "update " << i;
        EXPECT_EQ(step.Stepped, c.Expected[i].Stepped) << "update " << i;
        EXPECT_EQ(static_cast<bool>(step), step.Stepped) << "update " << i;
        EXPECT_EQ(step.Ended, c.Expected[i].Ended) << "update " << i;
    }
}

constexpr SheetAnimation FourLoop{.FrameMs = 50.0f, .Last = 3};
constexpr SheetAnimation ThreeHold{.FrameMs = 50.0f, .Last = 2, .End = SheetEnd::Hold};
constexpr SheetAnimation ThreeBounce{.FrameMs = 50.0f, .Last = 2, .End = SheetEnd::Bounce};

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetClockCaseTest,
    ::testing::Values(
        // The frame time itself is not enough: the time must pass it, and the next step's time
        // starts again at 0 however far past it went.
        ClockCase{"PassesTheFrameTime", FourLoop, {}, {50, 1, 50, 1}, {{0}, {1, true}, {1}, {2, true}}},
        ClockCase{"RestartsAtZero", FourLoop, {}, {60, 45, 10}, {{1, true}, {1}, {2, true}}},
        // At 60 frames a second: sixteen milliseconds an update, a step at the fourth.
        ClockCase{"SixteenAnUpdate", FourLoop, {}, {16, 16, 16, 16}, {{0}, {0}, {0}, {1, true}}},
        ClockCase{"AtMostOneStepAnUpdate", FourLoop, {}, {500, 0}, {{1, true}, {1}}},
        ClockCase{"LoopsToTheFirst", FourLoop, {.Frame = 2}, {51, 51, 51}, {{3, true}, {0, true, true}, {1, true}}},
        ClockCase{"LoopsWithinItsFrames", FourLoop.Between(2, 4), {.Frame = 4}, {51, 51}, {{2, true, true}, {3, true}}},
        // A frame set below the first (a pose the kind chose) runs on up into the loop.
        ClockCase{"RunsUpFromBelowTheFirst", FourLoop.Between(2, 4), {}, {51, 51}, {{1, true}, {2, true}}},
        ClockCase{"HoldsTheLast", ThreeHold, {.Frame = 1}, {51, 51, 51}, {{2, true}, {2, true, true}, {2, true, true}}},
        // A bounce shows each end frame for two steps.
        ClockCase{"Bounces",
                  ThreeBounce,
                  {},
                  {51, 51, 51, 51, 51, 51, 51},
                  {{1, true}, {2, true}, {2, true, true}, {1, true}, {0, true}, {0, true, true}, {1, true}}},
        ClockCase{"LoopsBackwards",
                  FourLoop,
                  {.Frame = 1, .Backwards = true},
                  {51, 51, 51},
                  {{0, true}, {3, true, true}, {2, true}}},
        ClockCase{"HoldsTheFirstBackwards",
                  ThreeHold,
                  {.Frame = 1, .Backwards = true},
                  {51, 51},
                  {{0, true}, {0, true, true}}},
        // The default: a single frame that never changes.
        ClockCase{"StandsStill", SheetAnimation{}, {}, {16, 16}, {{0, true, true}, {0, true, true}}}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return info.param.Name; });

TEST(SheetClockTest, ReachingTheFrameTimeIsEnoughWhenTheAnimationSaysSo) {
    SheetAnimation reaching = FourLoop;
    reaching.StepsAtFrameMs = true;
    SheetClock clock;
    EXPECT_TRUE(Advance(clock, reaching, 50.0f));
    EXPECT_EQ(clock.Frame, 1);
    EXPECT_FALSE(Advance(clock, reaching, 49.0f));
    EXPECT_TRUE(Advance(clock, reaching, 1.0f));
    EXPECT_EQ(clock.Frame, 2);
}

TEST(SheetClockTest, KeepsTheRemainderWhenTheAnimationSaysSo) {
    SheetAnimation carrying = FourLoop;
    carrying.KeepsRemainder = true;
    SheetClock clock;
    EXPECT_TRUE(Advance(clock, carrying, 60.0f));
    EXPECT_FLOAT_EQ(clock.FrameTimer, 10.0f);
    EXPECT_TRUE(Advance(clock, carrying, 45.0f));  // 55: due, where a restart at 0 would wait
    EXPECT_FLOAT_EQ(clock.FrameTimer, 5.0f);
    EXPECT_EQ(clock.Frame, 2);
    // A long update still takes one step; the rest waits for the next updates.
    EXPECT_TRUE(Advance(clock, carrying, 200.0f));
    EXPECT_FLOAT_EQ(clock.FrameTimer, 155.0f);
    EXPECT_EQ(clock.Frame, 3);
}

// A clock that waits keeps its time and steps at once when its frame time is its own again.
TEST(SheetClockTest, AWaitingClockRunsOnAndStepsAtOnceAfterwards) {
    SheetClock clock{.Frame = 1};
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Advance(clock, FourLoop.WithFrameMs(game::NeverMs), 16.0f));
    EXPECT_FLOAT_EQ(clock.FrameTimer, 80.0f);
    EXPECT_EQ(clock.Frame, 1);
    EXPECT_TRUE(Advance(clock, FourLoop, 0.0f));
    EXPECT_EQ(clock.Frame, 2);
}

TEST(SheetClockTest, StepDueTimesWithoutTouchingAFrame) {
    SheetClock clock{.Frame = 2};
    EXPECT_FALSE(StepDue(clock, FourLoop, 50.0f));
    EXPECT_FLOAT_EQ(clock.FrameTimer, 50.0f);
    EXPECT_TRUE(StepDue(clock, FourLoop, 0.5f));
    EXPECT_FLOAT_EQ(clock.FrameTimer, 0.0f);
    EXPECT_EQ(clock.Frame, 2);
}

TEST(SheetClockTest, ASheetCarriesItsAnimation) {
    constexpr SpriteSheet Still{.FrameWidth = 16, .FrameHeight = 16};
    static_assert(!Still.Animation.Animated());
    constexpr SpriteSheet Flame = Still.WithAnimation(FourLoop);
    static_assert(Flame.Animation.Animated() && Flame.Animation.Count() == 4);
    static_assert(Flame.WithScale(2.0f).Animation.Last == 3);
    static_assert(Flame.Animation.Reversed().Reverse && !Flame.Animation.Reversed(false).Reverse);
    SheetClock clock{.Frame = 3};
    EXPECT_TRUE(Advance(clock, Flame, 51.0f).Ended);
    EXPECT_EQ(clock.Frame, 0);
}

// The verbs at a step's boundary and one past it, for each way an animation ends and for rows on a
// shared clock. Frame time 48 ms: three updates of 16 reach it, and a step needs the time past it.
constexpr float StepMs = 48.0f;
constexpr SheetAnimation Loop3{.FrameMs = StepMs, .Last = 2};
constexpr SheetAnimation Hold3{.FrameMs = StepMs, .Last = 2, .End = SheetEnd::Hold};
constexpr SheetAnimation Bounce3{.FrameMs = StepMs, .Last = 2, .End = SheetEnd::Bounce};

// One update: the time it brings, taken by Advance, or run on the shared clock (RunClock) before
// the row steps on it with no time of its own.
struct VerbUpdate {
    float Ms;
    bool Row = false;
};

struct VerbCase {
    friend void PrintTo(const VerbCase& c, std::ostream* os) { *os << c.Name; }
    const char* Name;
    SheetAnimation Animation;
    SheetClock Start;
    std::vector<VerbUpdate> Updates;
    std::vector<Shown> Expected;
};

class SheetVerbCaseTest : public ::testing::TestWithParam<VerbCase> {};

TEST_P(SheetVerbCaseTest, StepsAtTheBoundaryOnlyOnceThePast) {
    const VerbCase& c = GetParam();
    ASSERT_EQ(c.Updates.size(), c.Expected.size());
    SheetClock clock = c.Start;
    for (size_t i = 0; i < c.Updates.size(); ++i) {
        SheetStep step;
        if (c.Updates[i].Row) {
            game::RunClock(clock, c.Updates[i].Ms);
            step = Advance(clock, c.Animation);
        } else {
            step = Advance(clock, c.Animation, c.Updates[i].Ms);
        }
        EXPECT_EQ(clock.Frame, c.Expected[i].Frame) << "update " << i;
        EXPECT_EQ(step.Stepped, c.Expected[i].Stepped) << "update " << i;
        EXPECT_EQ(step.Ended, c.Expected[i].Ended) << "update " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Verbs, SheetVerbCaseTest,
    ::testing::Values(
        // At the frame time the last frame still shows; one past, the loop starts again at its first.
        VerbCase{"LoopAtTheEnd", Loop3, {.Frame = 2}, {{16}, {16}, {16}, {1}}, {{2}, {2}, {2}, {0, true, true}}},
        VerbCase{"LoopPlayedReversed",
                 Loop3.Reversed(),
                 {.Frame = 1},
                 {{StepMs}, {1}, {49}, {49}},
                 {{1}, {0, true}, {2, true, true}, {1, true}}},
        // A hold's step past the end falls due as any other and keeps the end frame.
        VerbCase{"HoldAtTheEnd",
                 Hold3,
                 {.Frame = 1},
                 {{StepMs}, {1}, {StepMs}, {1}, {49}},
                 {{1}, {2, true}, {2}, {2, true, true}, {2, true, true}}},
        VerbCase{"HoldPlayedReversed", Hold3.Reversed(), {.Frame = 0}, {{StepMs}, {1}}, {{0}, {0, true, true}}},
        // A bounce shows the end frame a step more, then plays back.
        VerbCase{"BounceAtTheEnd",
                 Bounce3,
                 {.Frame = 2},
                 {{StepMs}, {1}, {49}, {49}, {49}},
                 {{2}, {2, true, true}, {1, true}, {0, true}, {0, true, true}}},
        VerbCase{"BouncePlayedReversed",
                 Bounce3.Reversed(),
                 {.Frame = 0},
                 {{49}, {49}, {49}},
                 {{0, true, true}, {1, true}, {2, true}}},
        // A row on the shared clock: the same boundary, its time run once an update.
        VerbCase{"RowStepAtTheBoundary",
                 Loop3,
                 {.Frame = 0},
                 {{16, true}, {16, true}, {16, true}, {1, true}, {0, true}},
                 {{0}, {0}, {0}, {1, true}, {1}}}),
    [](const ::testing::TestParamInfo<VerbCase>& info) { return info.param.Name; });

// Two rows on one clock: the update's time is added once, a row that ends hands on to the next in
// the same update without a second share, and an update with no step keeps the time.
TEST(SheetClockTest, RowsOnOneClockShareTheUpdatesTime) {
    constexpr SheetAnimation Fire{.FrameMs = 50.0f, .Last = 1};
    constexpr SheetAnimation Walk{.FrameMs = 30.0f, .Last = 3};
    SheetClock clock{.Frame = 1};
    game::RunClock(clock, 51.0f);
    ASSERT_TRUE(Advance(clock, Fire).Ended);
    EXPECT_FALSE(Advance(clock, Walk)) << "the walk's row takes no time of this update";
    EXPECT_EQ(clock.Frame, 0);
    game::RunClock(clock, 20.0f);
    game::RunClock(clock, 20.0f);  // two updates standing in no row
    EXPECT_FLOAT_EQ(clock.FrameTimer, 40.0f);
    EXPECT_TRUE(StepDue(clock, Walk));
    EXPECT_FLOAT_EQ(clock.FrameTimer, 0.0f);
}

// A pose starts at its frame from a whole step's time (or from a given time), or, on a shared
// clock, with the time running on; a frame stepped on another clock's timing takes a step at once.
TEST(SheetClockTest, APoseStartsAndAFrameStepsOnAnotherClock) {
    SheetClock clock{.FrameTimer = 30.0f, .Frame = 2};
    game::Show(clock, 0);
    EXPECT_EQ(clock.Frame, 0);
    EXPECT_FLOAT_EQ(clock.FrameTimer, 30.0f);
    game::Restart(clock, 1);
    EXPECT_EQ(clock.Frame, 1);
    EXPECT_FLOAT_EQ(clock.FrameTimer, 0.0f);
    game::Restart(clock, 1, 40.0f);
    EXPECT_TRUE(Advance(clock, FourLoop, 11.0f)) << "40 + 11 is past 50";
    EXPECT_EQ(clock.Frame, 2);
    SheetClock cell{.Frame = 3};
    EXPECT_TRUE(game::StepFrame(cell, FourLoop));
    EXPECT_EQ(cell.Frame, 0);
    EXPECT_FLOAT_EQ(cell.FrameTimer, 0.0f) << "a step alone takes no time";
    game::Show(cell, 5);  // a frame past the loop (a hit) runs into it at the next step
    EXPECT_TRUE(game::StepFrame(cell, FourLoop));
    EXPECT_EQ(cell.Frame, 0);
}

// A plain timer, for a rule that keeps no frame, falls due as a clock's step does.
TEST(SheetClockTest, APlainTimerFallsDueAsAClocksStepDoes) {
    float ms = 0.0f;
    EXPECT_FALSE(StepDue(ms, FourLoop, 50.0f)) << "50 is not past 50";
    EXPECT_TRUE(StepDue(ms, FourLoop, 1.0f));
    EXPECT_FLOAT_EQ(ms, 0.0f) << "the next step's time starts at 0";
    EXPECT_FALSE(StepDue(ms, FourLoop, 50.0f));
    EXPECT_TRUE(StepDue(ms, FourLoop, 0.5f));
}

struct CycleCase {
    const char* Name;
    game::SheetCycle Cycle;
    std::vector<int> ElapsedMs;
    std::vector<int> Times;   // the clock after each update
    std::vector<int> Frames;  // the frame read then
    std::vector<int> TwoOn;   // and two frames on
};

// A cycle starts again past its length or, when told, on reaching it; a clock standing on the end
// reads one frame past the others, which a strip of frames wraps.
TEST(SheetCycleTest, RunsRoundAndReadsTheFrameOffTheTime) {
    const std::vector<CycleCase> cases{
        {"past the end", {.FrameMs = 50, .LengthMs = 200}, {100, 100, 1}, {100, 200, 0}, {2, 4, 0}, {4, 6, 2}},
        {"at the end",
         {.FrameMs = 50, .LengthMs = 200, .EndsAtLength = true},
         {100, 99, 1},
         {100, 199, 0},
         {2, 3, 0},
         {4, 5, 2}},
        {"a strip wraps",
         {.FrameMs = 60, .LengthMs = 420, .Frames = 7},
         {360, 60, 1},
         {360, 420, 0},
         {6, 0, 0},
         {1, 2, 2}},
    };
    for (const CycleCase& c : cases) {
        SheetClock clock;
        for (size_t i = 0; i < c.ElapsedMs.size(); ++i) {
            game::RunCycle(clock, c.Cycle, c.ElapsedMs[i]);
            EXPECT_FLOAT_EQ(clock.FrameTimer, static_cast<float>(c.Times[i])) << c.Name << ", update " << i;
            EXPECT_EQ(clock.Frame, c.Frames[i]) << c.Name << ", update " << i;
            EXPECT_EQ(c.Cycle.FrameAt(clock, 2), c.TwoOn[i]) << c.Name << ", update " << i;
        }
    }
}

}  // namespace
