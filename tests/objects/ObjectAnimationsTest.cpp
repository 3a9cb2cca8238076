// Level objects whose pictures play on their clocks, started as play starts them and stepped at 16 ms
// an update: the frame at a step's boundary and one update past it, and the end their animation
// keeps (the explosive charge's fuse holds its spent frame; the elevator car loops through all five).
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "objects/ObjectTestSupport.h"
#include "objects/features/ExplosiveCharge.h"
#include "objects/structures/Elevator.h"

namespace game {
namespace {

// The frame shown once so many updates have run.
struct FrameAfter {
    int Updates;
    int Frame;
};

struct KindCase {
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.Name; }
    const char* Name;
    std::function<std::shared_ptr<LevelObject>()> Start;
    std::vector<FrameAfter> Frames;  // in order of updates
};

class AnimatedObjectTest : public test::ObjectTest {
public:
    // The action key down this update, as a player lights the charge.
    static void PressAction() { Keys({fw::Keys::Space}); }
};

class ObjectAnimationTest : public AnimatedObjectTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ObjectAnimationTest, ShowsEachFrameForItsTimeAndKeepsItsEnd) {
    const KindCase& c = GetParam();
    const std::shared_ptr<LevelObject> object = c.Start();
    int updates = 0;
    for (const FrameAfter& f : c.Frames) {
        for (; updates < f.Updates; ++updates) object->Update(Time());
        EXPECT_EQ(object->Frame, f.Frame) << "after " << f.Updates << " updates";
    }
}

// Lit by the action key at the charge: its fuse steps every 80 ms, once the time is past 80 (six
// updates of 16, not five), up to the spent frame 8, which it then holds.
std::shared_ptr<LevelObject> LitCharge() {
    auto charge = std::make_shared<ExplosiveCharge>(fw::Vector2(512.0f, 512.0f));
    AnimatedObjectTest::PressAction();
    charge->OnTouch(Player::AxisHorizontal);
    return charge;
}

// The car's five frames loop every 500 ms: a step at 32 updates of 16 (512 ms), not 31 (496).
std::shared_ptr<LevelObject> IdleCar() { return std::make_shared<Elevator>(fw::Vector2(640.0f, 640.0f)); }

INSTANTIATE_TEST_SUITE_P(
    Kinds, ObjectAnimationTest,
    ::testing::Values(
        KindCase{"ExplosiveChargeFuse",
                 LitCharge,
                 {{0, ExplosiveCharge::FuseFrame},
                  {5, 1},
                  {6, 2},
                  {11, 2},
                  {12, 3},
                  {41, 7},
                  {42, ExplosiveCharge::SpentFrame},
                  {48, ExplosiveCharge::SpentFrame},
                  {49, ExplosiveCharge::SpentFrame},
                  {300, ExplosiveCharge::SpentFrame}}},
        KindCase{"ElevatorCar", IdleCar, {{31, 0}, {32, 1}, {64, 2}, {96, 3}, {127, 3}, {128, 4}, {159, 4}, {160, 0}}}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.Name; });

// Spent, the charge is not lit again by a second press: its fuse held the spent frame.
TEST_F(AnimatedObjectTest, ASpentChargeIsNotLitAgain) {
    const std::shared_ptr<LevelObject> charge = LitCharge();
    for (int i = 0; i < 100; ++i) charge->Update(Time());
    ASSERT_EQ(charge->Frame, ExplosiveCharge::SpentFrame);
    PressAction();
    charge->OnTouch(Player::AxisHorizontal);
    for (int i = 0; i < 6; ++i) charge->Update(Time());
    EXPECT_EQ(charge->Frame, ExplosiveCharge::SpentFrame);
}

}  // namespace
}  // namespace game
