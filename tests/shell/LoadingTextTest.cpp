/*
 * Checks that the loading text is picked from a frame counter in steps of twenty frames and stays
 * on its seventh step from 120 on, and that the counter is wrapped separately.
 */
#include <gtest/gtest.h>

#include "names/TextNames.h"
#include "shell/LoadingText.h"

namespace {

TEST(LoadingTextTest, StepsEveryTwentyFramesAndStartsOverAfter180) {
    using namespace game::text;
    struct Case {
        int Counter;
        const char* Text;
    } cases[] = {{0, TextLoadingStep1},  {19, TextLoadingStep1},  {20, TextLoadingStep2},  {59, TextLoadingStep3},
                 {99, TextLoadingStep5}, {100, TextLoadingStep6}, {120, TextLoadingStep7}, {500, TextLoadingStep7}};
    for (const Case& c : cases) EXPECT_EQ(game::LoadingText::ForCounter(c.Counter), c.Text) << c.Counter;
    for (int c : {0, 119, 180}) {
        int k = c;
        game::LoadingText::Wrap(k);
        EXPECT_EQ(k, c);
    }
    // 181 goes back to 0, while 180 itself is kept.
    int k = 181;
    game::LoadingText::Wrap(k);
    EXPECT_EQ(k, 0);
}

}  // namespace
