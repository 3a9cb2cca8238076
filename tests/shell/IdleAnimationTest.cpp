#include <gtest/gtest.h>

#include "fw/Random.h"
#include "shell/IdleAnimation.h"

namespace {

// Runs one animation of the given variant from its first frame to the still picture and counts
// the frames shown.
int FramesShown(int variant) {
    fw::Random random(1);
    int frame = 0, frameMs = 0, loops = 0, wait = 1500;
    int shown = 1;
    for (int step = 0; step < 10000 && frame >= 0; ++step) {
        const int before = frame;
        game::IdleAnimation::Step(variant, frame, frameMs, loops, wait, 16, random);
        if (frame != before && frame >= 0) ++shown;
    }
    return frame == -1 ? shown : -1;
}

TEST(IdleAnimationTest, EachVariantPlaysItsLoopsThenReturnsToTheStill) {
    EXPECT_EQ(FramesShown(0), 15);               // frames 0..14
    EXPECT_EQ(FramesShown(1), 14 + 2 * 10 + 1);  // 0..13, twice back to 4, then 14
    EXPECT_EQ(FramesShown(2), 11 + 9 * 2);       // 0..10, nine loops of 9..10
}

TEST(IdleAnimationTest, WaitsThenStartsAVariantFromTheGenerator) {
    fw::Random random(7);
    int variant = 0, frame = -1, frameMs = 0, loops = 0, wait = 20;
    game::IdleAnimation::Step(variant, frame, frameMs, loops, wait, 16, random);
    EXPECT_EQ(frame, -1);
    EXPECT_EQ(wait, 4);
    game::IdleAnimation::Step(variant, frame, frameMs, loops, wait, 16, random);
    EXPECT_EQ(frame, -1);
    game::IdleAnimation::Step(variant, frame, frameMs, loops, wait, 16, random);
    EXPECT_EQ(frame, 0);
    EXPECT_GE(wait, 1000);
    EXPECT_LT(wait, 2000);
    EXPECT_GE(variant, 0);
    EXPECT_LE(variant, 2);
    // A frame lasts until more than 130 ms have gathered.
    for (int i = 0; i < 8; ++i) game::IdleAnimation::Step(variant, frame, frameMs, loops, wait, 16, random);
    EXPECT_EQ(frame, 0);
    game::IdleAnimation::Step(variant, frame, frameMs, loops, wait, 16, random);
    EXPECT_EQ(frame, 1);
}

}  // namespace
