/*
 * Checks that the random generator is repeatable, stays in range and can be shared. A given seed
 * must always produce the same numbers, and a saved position must continue them, so several tests
 * compare one run with another. Generators made without a seed differ from each other, unless
 * SeedDefaults makes the whole series of them repeatable.
 */
#include <algorithm>
#include <climits>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "fw/Random.h"

namespace {

// The sequences of the classic subtractive generator; a change here changes every seeded run.
TEST(RandomTest, SeededSequencesArePinned) {
    struct Case {
        int seed;
        int first[3];
    } cases[] = {
        {0, {1559595546, 1755192844, 1649316166}},
        {42, {1434747710, 302596119, 269548474}},
        {1, {534011718, 237820880, 1002897798}},
        {-7, {822959691, 1871007331, 1419354884}},
    };
    for (const auto& c : cases) {
        fw::Random r(c.seed);
        for (int expected : c.first) EXPECT_EQ(r.Next(), expected) << c.seed;
    }
}

TEST(RandomTest, ReseedRestartsTheSequence) {
    fw::Random a(1234);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(a.Next(1000));
    a.Seed(1234);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Next(1000), first[static_cast<size_t>(i)]);
    fw::Random b(-1234);  // the sign of a seed does not matter
    for (int i = 0; i < 100; ++i) EXPECT_EQ(b.Next(1000), first[static_cast<size_t>(i)]);
}

// Restored, a generator gives again what it gave after the save, whatever was drawn in between and
// however far (past the state table's wrap of 55 draws); a second generator takes the position too.
TEST(RandomTest, RestoredPositionRepeatsTheNumbersAfterTheSave) {
    // The counts place the save just before, on and just after the wrap at 55, and the 120 draws
    // that follow pass the wrap again from any of them.
    for (int drawnBefore : {0, 1, 54, 55, 56, 200}) {
        fw::Random a(99);
        for (int i = 0; i < drawnBefore; ++i) a.Next();
        const fw::Random::Position saved = a.Save();
        std::vector<int> after;
        for (int i = 0; i < 120; ++i) after.push_back(a.Next(1000));
        a.Restore(saved);
        // This generator starts from another seed, so it can match only if the position carries
        // everything that decides the next numbers.
        fw::Random b(7);
        b.Restore(saved);
        for (int i = 0; i < 120; ++i) {
            EXPECT_EQ(a.Next(1000), after[static_cast<size_t>(i)]) << drawnBefore << " " << i;
            EXPECT_EQ(b.Next(1000), after[static_cast<size_t>(i)]) << drawnBefore << " " << i;
        }
    }
}

TEST(RandomTest, ExtremeSeedsAreUsable) {
    // INT_MIN has no positive counterpart in an int, so dropping its sign needs special care.
    // Results must stay below INT_MAX, which is itself excluded.
    for (int seed : {INT_MIN, INT_MAX, 161803398, -161803398}) {
        fw::Random r(seed);
        for (int i = 0; i < 1000; ++i) {
            int v = r.Next();
            ASSERT_GE(v, 0);
            ASSERT_LT(v, INT_MAX);
        }
    }
}

// An empty or reversed range returns its minimum, so (10, 2) gives 10. With a single argument the
// lower bound is 0, even for -3.
TEST(RandomTest, DegenerateRangesAnswerTheirLowerBound) {
    fw::Random r(5);
    struct Case {
        int min, max, expected;
    } cases[] = {{3, 3, 3}, {10, 2, 10}, {-5, -5, -5}, {INT_MAX, INT_MIN, INT_MAX}};
    for (const auto& c : cases) EXPECT_EQ(r.Next(c.min, c.max), c.expected) << c.min << ".." << c.max;
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(-3), 0);
    EXPECT_EQ(r.Next(1), 0);
    EXPECT_EQ(r.Next(7, 8), 7);
}

TEST(RandomTest, ValuesStayInRangeAndCoverIt) {
    fw::Random r(99);
    struct Case {
        int min, max;
    } cases[] = {{0, 6}, {-3, 3}, {-1000000, 1000000}, {INT_MIN, INT_MAX}, {INT_MIN, 0}, {-1, INT_MAX}};
    for (const auto& c : cases) {
        // Each starts at the opposite extreme, so the first draw replaces both.
        int64_t lo = INT64_MAX, hi = INT64_MIN;
        for (int i = 0; i < 20000; ++i) {
            int v = r.Next(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            lo = std::min<int64_t>(lo, v);
            hi = std::max<int64_t>(hi, v);
        }
        // Widened before subtracting: INT_MIN to INT_MAX spans 4294967295, which does not fit an
        // int.
        int64_t span = int64_t{c.max} - c.min;
        // Both ends of the range are reached (to within a thousandth of it).
        EXPECT_LE(lo - c.min, span / 1000 + 1) << c.min << ".." << c.max;
        // For 0 to 6 the allowance is 6 / 1000 + 1 = 1, so a 4 or a 5 must turn up. For the range
        // of two million it is 2001.
        EXPECT_LE(int64_t{c.max} - 1 - hi, span / 1000 + 1) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, SmallRangesAreRoughlyUniform) {
    fw::Random r(2024);
    int counts[10] = {};
    // Each digit is expected 10000 times, and the limits allow 5 percent either way. The fixed
    // seed makes the outcome the same on every run.
    for (int i = 0; i < 100000; ++i) ++counts[r.Next(10)];
    for (int c : counts) {
        EXPECT_GT(c, 9500);
        EXPECT_LT(c, 10500);
    }
    for (int i = 0; i < 10000; ++i) {
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

TEST(RandomTest, ClockSeededGeneratorsDiffer) {
    fw::Random a, b;
    int same = 0;
    // A chance match is allowed; ten in a row would mean both generators began alike.
    for (int i = 0; i < 10; ++i) same += a.Next() == b.Next();
    EXPECT_LT(same, 10);
}

TEST(RandomTest, SeededDefaultsRepeatPerRunAndDifferPerGenerator) {
    auto firsts = [] {
        // Seeding again restarts the series handed to unseeded generators, so the order in which a
        // and b are constructed decides their numbers.
        fw::Random::SeedDefaults(5);
        fw::Random a;
        fw::Random b;
        return std::make_pair(a.Next(), b.Next());
    };
    const auto run = firsts();
    EXPECT_NE(run.first, run.second);
    EXPECT_EQ(firsts(), run);
}

// Shared between threads, the generator hands out exactly the values of one sequential run.
TEST(RandomTest, SharedAcrossThreadsLosesNoDraw) {
    constexpr int Threads = 4, Draws = 5000;
    fw::Random shared(77);
    // Sized before the threads start, so each worker appends to its own vector and the generator
    // is the only thing they share.
    std::vector<std::vector<int>> seen(Threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < Draws; ++i) seen[static_cast<size_t>(t)].push_back(shared.Next());
        });
    for (auto& w : workers) w.join();
    std::vector<int> all;
    for (auto& s : seen) all.insert(all.end(), s.begin(), s.end());
    fw::Random sequential(77);
    std::vector<int> expected;
    for (int i = 0; i < Threads * Draws; ++i) expected.push_back(sequential.Next());
    // Which thread gets which number varies, so order is removed before comparing. A draw lost or
    // handed out twice among the 20000 would still show.
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);
}

}  // namespace
