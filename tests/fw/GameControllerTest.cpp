/*
 * Sends invented controller events in through fw::input and checks how GameController shows them:
 * the list of controllers, the profile's buttons, triggers, sticks and d-pad, the pause callback
 * and the table of element names. The tests share one input state, so the fixture resets it before
 * and after each of them. A profile is live: a test fetches it once, and later events show in the
 * same object without a frame step between.
 */
#include <gtest/gtest.h>

#include "fw/GameController.h"
#include "fw/Input.h"

namespace fw {
namespace {

class GameControllerTest : public ::testing::Test {
protected:
    void SetUp() override { input::ResetAll(); }
    void TearDown() override { input::ResetAll(); }

    // Null while no controller is connected, otherwise the profile of the first controller in the
    // list.
    std::shared_ptr<const ExtendedGamepad> Pad() {
        auto list = GameController::Controllers();
        return list.empty() ? nullptr : list.front()->GetExtendedGamepad();
    }
};

TEST_F(GameControllerTest, ConnectingAndDisconnecting) {
    EXPECT_FALSE(GameController::IsConnected());
    input::ControllerConnected(true);
    input::ControllerConnected(true);  // the same controller again
    EXPECT_TRUE(GameController::IsConnected());
    ASSERT_EQ(GameController::Controllers().size(), 1u);
    auto controller = GameController::Controllers().front();
    EXPECT_TRUE(controller->IsAttached());
    // The link back has to be locked first, so a profile does not by itself keep its controller
    // alive.
    EXPECT_EQ(Pad()->Controller.lock(), controller);

    input::ControllerButton("a", true);
    // Taken before the disconnect, because afterwards the list is empty and Pad() gives null.
    auto kept = Pad();
    input::ControllerConnected(false);
    EXPECT_TRUE(GameController::Controllers().empty());
    EXPECT_FALSE(controller->IsAttached());
    EXPECT_TRUE(kept->ButtonA.IsPressed) << "a profile kept by the game keeps its last values";
}

TEST_F(GameControllerTest, ButtonsAndTriggersReachTheProfile) {
    ASSERT_TRUE(input::ControllerButton("a", true)) << "connects the injected controller";
    ASSERT_TRUE(input::ControllerButton("RightShoulder", true));
    // The press threshold lies somewhere between the two pressures used here, 0.1 and 0.6; the
    // test does not fix it more closely.
    ASSERT_TRUE(input::ControllerAxis("lefttrigger", 0.6f));
    ASSERT_TRUE(input::ControllerAxis("righttrigger", 0.1f));
    auto pad = Pad();
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->ButtonA.IsPressed);
    EXPECT_FALSE(pad->ButtonB.IsPressed);
    EXPECT_TRUE(pad->RightShoulder.IsPressed);
    EXPECT_FALSE(pad->LeftShoulder.IsPressed);
    EXPECT_TRUE(pad->LeftTrigger.IsPressed);
    EXPECT_FLOAT_EQ(pad->LeftTrigger.Value, 0.6f);
    EXPECT_FALSE(pad->RightTrigger.IsPressed) << "light pressure is below the press threshold";

    // A trigger answers to its name as a button too, and this release clears the press that the
    // axis value had set.
    input::ControllerButton("lefttrigger", false);
    EXPECT_FALSE(pad->LeftTrigger.IsPressed);
    input::ControllerButton("a", false);
    EXPECT_FALSE(pad->ButtonA.IsPressed);
}

TEST_F(GameControllerTest, StickAxesPointUpAndDPadGivesAxes) {
    input::ControllerAxis("leftx", 0.75f);
    input::ControllerAxis("lefty", -1.0f);  // SDL: pushed away from the player
    auto pad = Pad();
    EXPECT_FLOAT_EQ(pad->LeftThumbstick.XAxis.Value, 0.75f);
    EXPECT_FLOAT_EQ(pad->LeftThumbstick.YAxis.Value, 1.0f);
    // The directions follow from the axis values: 1.0 upwards and 0.75 to the right both count as
    // pressed.
    EXPECT_TRUE(pad->LeftThumbstick.Up.IsPressed);
    EXPECT_TRUE(pad->LeftThumbstick.Right.IsPressed);
    EXPECT_FALSE(pad->LeftThumbstick.Down.IsPressed);

    input::ControllerAxis("leftx", 5.0f);  // out of range
    EXPECT_FLOAT_EQ(pad->LeftThumbstick.XAxis.Value, 1.0f);

    input::ControllerButton("dpup", true);
    input::ControllerButton("dpleft", true);
    EXPECT_TRUE(pad->DPad.Up.IsPressed);
    EXPECT_TRUE(pad->DPad.Left.IsPressed);
    EXPECT_FALSE(pad->DPad.Right.IsPressed);
    // The d-pad's axes are made from its buttons, with left as -1 and up as +1.
    EXPECT_FLOAT_EQ(pad->DPad.XAxis.Value, -1.0f);
    EXPECT_FLOAT_EQ(pad->DPad.YAxis.Value, 1.0f);
}

TEST_F(GameControllerTest, PauseHandlerRunsOncePerPressOfStartOrGuide) {
    input::ControllerConnected(true);
    auto controller = GameController::Controllers().front();
    int calls = 0;
    controller->ControllerPausedHandler = [&calls](GameController&) { ++calls; };
    input::ControllerButton("start", true);
    input::ControllerButton("start", true);  // still down: no second call
    EXPECT_EQ(calls, 1);
    input::ControllerButton("start", false);
    EXPECT_EQ(calls, 1);
    input::ControllerButton("start", true);
    EXPECT_EQ(calls, 2);
    // Start is still held from its second press, yet guide counts as a press of its own.
    input::ControllerButton("guide", true);
    EXPECT_EQ(calls, 3);
    input::ControllerButton("a", true);
    EXPECT_EQ(calls, 3);
}

TEST_F(GameControllerTest, UnknownNamesAreRefused) {
    EXPECT_FALSE(input::ControllerButton("jump", true));
    EXPECT_FALSE(input::ControllerAxis("", 1.0f));
    // The name has to be checked before the controller is connected, or a refused event would
    // leave one in the list.
    EXPECT_TRUE(GameController::Controllers().empty()) << "nothing connects for a bad name";
}

TEST_F(GameControllerTest, NamesIncludeSdlNamesAndFriendlyOnes) {
    struct Case {
        const char* name;
        ControllerElement element;
    };
    // Short names, long names and different letter cases must all lead to the same elements.
    const Case cases[] = {
        {"a", ControllerElement::A},
        {"ButtonB", ControllerElement::B},
        {"DPadUp", ControllerElement::DPadUp},
        {"dpright", ControllerElement::DPadRight},
        {"LB", ControllerElement::LeftShoulder},
        {"rt", ControllerElement::RightTrigger},
        {"START", ControllerElement::Start},
        {"lefty", ControllerElement::LeftY},
    };
    for (const Case& c : cases) EXPECT_EQ(GameController::ElementFromName(c.name), c.element) << c.name;
}

}  // namespace
}  // namespace fw
