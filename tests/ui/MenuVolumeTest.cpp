#include <gtest/gtest.h>

#include "ui/MenuVolume.h"

namespace game {
namespace {

// The menus step from the value they find and stay inside the range.
TEST(MenuVolumeTest, StepsFromTheValueFoundAndStaysInTheRange) {
    struct Case {
        float From;
        int Step;
        float To;
    };
    const Case cases[] = {{33.0f, 10, 43.0f}, {33.0f, -10, 23.0f}, {97.0f, 10, 100.0f}, {4.0f, -10, 0.0f}};
    for (const Case& c : cases) EXPECT_EQ(menu::SteppedVolume(c.From, c.Step), c.To) << c.From << " by " << c.Step;
}

}  // namespace
}  // namespace game
