/*
 * Checks the on-screen gamepad from both sides: touches fed through the input layer are read back
 * as a GamePadState for player one, and drawing is read back from a recording SpriteBatch. The
 * layout lives in static members of VirtualGamepad, which the fixture fills before each test and
 * single tests then alter. A touch needs a new frame before it counts, while changes to the layout
 * apply the next time the state is read.
 */
#include <gtest/gtest.h>

#include "fw/GamePad.h"
#include "fw/Input.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "fw/VirtualGamepad.h"

namespace fw {
namespace {

// Builds a button whose touch area starts at the given top-left position and is w by h in size.
// The texture rectangle supplies that size even though no texture is set.
ButtonDefinition Def(Buttons button, Vector2 position, int w, int h, bool enabled = true) {
    ButtonDefinition d;
    d.Button = button;
    d.Position = position;
    d.TextureRect = {0, 0, w, h};
    d.Enabled = enabled;
    return d;
}

// A part of the game's own layout: A, a disabled X, the d-pad Up, a trigger, and the thumbstick.
class VirtualGamepadTest : public ::testing::Test {
protected:
    // Also called in the middle of tests to start over with a fresh layout and no fingers. It
    // leaves now_ alone, so the clock keeps moving forward.
    void SetUp() override {
        input::ResetAll();
        VirtualGamepad::Visible = true;
        VirtualGamepad::ButtonDefinitions = {
            Def(Buttons::A, {884, 613}, 122, 121),   Def(Buttons::X, {796, 590}, 90, 89, false),
            Def(Buttons::DPadUp, {17, 536}, 50, 49), Def(Buttons::LeftTrigger, {725, 598}, 65, 64),
            Def(Buttons::Start, {416, 665}, 58, 49),
        };
        ThumbStickDefinition stick;
        // The stick's position is its centre, unlike a button's, which is its top-left corner. The
        // 216-wide base gives it a radius of 108.
        stick.Position = {128, 617};
        stick.TextureRect = {0, 0, 64, 64};
        stick.BaseRect = {0, 0, 216, 216};
        VirtualGamepad::LeftThumbStickDefinition = stick;
    }
    void TearDown() override { input::ResetAll(); }

    void Frame() { input::NewFrame(now_ += 16); }
    // Puts finger 1 down at p, steps one frame and returns player one's state. It uses the same
    // finger number each time, so a test that calls it again first lifts the finger or resets the
    // input.
    GamePadState TouchAt(Vector2 p) {
        input::TouchDown(1, p.X, p.Y);
        Frame();
        return GamePad::GetState(PlayerIndex::One);
    }

    int64_t now_ = 0;
};

TEST_F(VirtualGamepadTest, TouchesPressOnlyEnabledButtonsTheyLandOn) {
    struct Case {
        Vector2 at;
        Buttons expected;
    };
    // A starts at (884, 613) and is 122 by 121, so it covers x from 884 up to but not including
    // 1006, and y up to 734.
    const Case cases[] = {
        {{900, 650}, Buttons::A},        {{884, 613}, Buttons::A},      // top-left corner is inside
        {{1005.9f, 733.9f}, Buttons::A}, {{1006, 650}, Buttons::None},  // right edge is outside
        {{840, 630}, Buttons::None},                                    // on X, which is disabled
        {{40, 560}, Buttons::DPadUp},    {{750, 620}, Buttons::LeftTrigger},
        {{440, 690}, Buttons::Start},    {{600, 300}, Buttons::None},
    };
    for (const Case& c : cases) {
        // Each case needs finger 1 to go down anew, so the touch of the case before is cleared
        // first.
        input::ResetAll();
        SetUp();
        GamePadState s = TouchAt(c.at);
        EXPECT_TRUE(s.IsConnected);
        EXPECT_EQ(s.PressedButtons(), c.expected) << c.at.X << "," << c.at.Y;
    }
}

TEST_F(VirtualGamepadTest, ButtonKindsFillTheirPartsOfTheState) {
    input::TouchDown(1, 40, 560);   // d-pad Up
    input::TouchDown(2, 750, 620);  // left trigger
    input::TouchDown(3, 900, 650);  // A
    Frame();
    GamePadState s = GamePad::GetState(PlayerIndex::One);
    EXPECT_EQ(s.DPad.Up, ButtonState::Pressed);
    EXPECT_EQ(s.DPad.Down, ButtonState::Released);
    EXPECT_EQ(s.Triggers.Left, 1.0f);
    EXPECT_EQ(s.Triggers.Right, 0.0f);
    EXPECT_EQ(s.Buttons.A, ButtonState::Pressed);
    EXPECT_EQ(s.Buttons.B, ButtonState::Released);
    // The two flags are combined, and both buttons are down.
    EXPECT_TRUE(s.IsButtonDown(Buttons::A | Buttons::DPadUp));
    EXPECT_FALSE(GamePad::GetState(PlayerIndex::Two).IsConnected);
}

TEST_F(VirtualGamepadTest, EnablingAButtonTakesEffectAtOnce) {
    EXPECT_EQ(TouchAt({840, 630}).Buttons.X, ButtonState::Released);
    VirtualGamepad::FindButton(Buttons::X)->Enabled = true;
    // No frame passes between the two reads. The finger already resting on X counts as soon as the
    // button is enabled, because hits are worked out against the current layout.
    EXPECT_EQ(GamePad::GetState(PlayerIndex::One).Buttons.X, ButtonState::Pressed);
}

TEST_F(VirtualGamepadTest, ReleasedTouchesPressNothing) {
    TouchAt({900, 650});
    input::TouchUp(1);
    Frame();
    EXPECT_EQ(GamePad::GetState(PlayerIndex::One).Buttons.A, ButtonState::Released);
}

TEST_F(VirtualGamepadTest, HiddenPadIsDisconnectedAndIgnoresTouches) {
    VirtualGamepad::Visible = false;
    GamePadState s = TouchAt({900, 650});
    EXPECT_FALSE(s.IsConnected);
    EXPECT_EQ(s.Buttons.A, ButtonState::Released);
}

TEST_F(VirtualGamepadTest, ScaleGrowsTheTouchArea) {
    VirtualGamepad::FindButton(Buttons::Start)->Scale = 2.0f;
    // Start is 58 wide from x = 416, so it normally ends at 474. Doubled from its top-left corner
    // it reaches 532, which takes in x = 520.
    EXPECT_EQ(TouchAt({520, 700}).Buttons.Start, ButtonState::Pressed);
}

TEST_F(VirtualGamepadTest, ThumbstickFollowsTheFingerThatTookIt) {
    GamePadState s = TouchAt({128 + 54, 617});
    // The finger is 54 right of the centre, half of the 108 radius, hence 0.5.
    EXPECT_FLOAT_EQ(s.ThumbSticks.Left.X, 0.5f);
    EXPECT_FLOAT_EQ(s.ThumbSticks.Left.Y, 0.0f);

    // Dragged far above: full deflection, up positive; still held though far from the ring.
    input::TouchMove(1, 128, 617 - 400);
    // The offset of 400 is far past the radius of 108, so it is held at 1. Screen y grows
    // downwards, so the sign is flipped for the stick.
    Frame();
    s = GamePad::GetState(PlayerIndex::One);
    EXPECT_FLOAT_EQ(s.ThumbSticks.Left.X, 0.0f);
    EXPECT_FLOAT_EQ(s.ThumbSticks.Left.Y, 1.0f);
    EXPECT_TRUE(s.IsButtonDown(Buttons::LeftThumbstickUp));

    input::TouchUp(1);
    Frame();
    EXPECT_EQ(GamePad::GetState(PlayerIndex::One).ThumbSticks.Left, Vector2::Zero());
}

TEST_F(VirtualGamepadTest, ThumbstickIgnoresFarTouchesAndTouchesOnButtons) {
    // This touch is 472 to the right of the stick's centre, well outside its radius.
    EXPECT_EQ(TouchAt({600, 600}).ThumbSticks.Left, Vector2::Zero());
    input::ResetAll();
    SetUp();
    // The d-pad Up button lies inside the stick's reach; a finger on it is the button only.
    GamePadState s = TouchAt({40, 560});
    // The finger is 88 left of and 57 above the centre, a distance of about 105, so it would have
    // taken the stick had the button not claimed it.
    EXPECT_EQ(s.ThumbSticks.Left, Vector2::Zero());
    EXPECT_EQ(s.DPad.Up, ButtonState::Pressed);
}

TEST_F(VirtualGamepadTest, ResetIgnoresFingersUntilTheyLift) {
    EXPECT_EQ(TouchAt({900, 650}).Buttons.A, ButtonState::Pressed);
    VirtualGamepad::Reset();
    // The finger is still down, but the reset makes the pad ignore it at once, and the next frame
    // does not bring it back.
    EXPECT_EQ(GamePad::GetState(PlayerIndex::One).Buttons.A, ButtonState::Released);
    Frame();
    EXPECT_EQ(GamePad::GetState(PlayerIndex::One).Buttons.A, ButtonState::Released);
    input::TouchUp(1);
    // The first frame reports the lifted touch as Released and the second drops it, so the press
    // that follows is a new touch.
    Frame();
    Frame();
    EXPECT_EQ(TouchAt({900, 650}).Buttons.A, ButtonState::Pressed);
}

TEST_F(VirtualGamepadTest, PostedChangesRunAtTheNextFrame) {
    bool ran = false;
    // The callback holds a reference to the local flag, so it has to run before the test returns;
    // the Frame() below sees to that.
    VirtualGamepad::Post([&ran] {
        ran = true;
        VirtualGamepad::Visible = false;
    });
    EXPECT_FALSE(ran);
    Frame();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(VirtualGamepad::Visible);
}

TEST_F(VirtualGamepadTest, DrawMarksPressedHighlightedAndDisabledButtons) {
    auto tex = std::make_shared<Texture2D>("pad", 128, 128);
    for (ButtonDefinition& b : VirtualGamepad::ButtonDefinitions) b.Texture = tex;
    VirtualGamepad::FindButton(Buttons::Start)->Highlight = true;
    VirtualGamepad::Background = tex;
    VirtualGamepad::BackgroundRect = {0, 0, 1024, 266};
    VirtualGamepad::BackgroundPosition = {0, 524};
    TouchAt({900, 650});   // A pressed
    // Called directly because Frame() would step by only 16. Finger 1 is not lifted, so A is still
    // pressed in this later frame.
    input::NewFrame(500);  // the highlight's brightest moment

    // The batch gets no device; with recording on, the draws can be read back in the order they
    // were made. The buttons follow the order of ButtonDefinitions.
    SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    VirtualGamepad::Draw(batch);
    batch.End();
    const std::vector<DrawRecord>& r = batch.Recorded();
    // Background, five buttons; the stick has no textures here.
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].Position, Vector2(0, 524));
    EXPECT_EQ(r[1].Color, VirtualGamepad::PressedColor);  // A
    EXPECT_EQ(r[2].Color, VirtualGamepad::DimmedColor);   // X, disabled
    EXPECT_EQ(r[3].Color, VirtualGamepad::NormalColor);   // d-pad Up
    EXPECT_EQ(r[5].Position, Vector2(416, 665));          // Start, highlighted
    // A highlight stands out: brighter and warmer than a plain button.
    EXPECT_GT(r[5].Color.R, VirtualGamepad::NormalColor.R + 90);
    EXPECT_LT(r[5].Color.B, r[5].Color.G);

    // Hidden: nothing drawn.
    VirtualGamepad::Visible = false;
    // Records outlast End(), so without this the six from the first pass would still be there.
    batch.ClearRecorded();
    batch.Begin();
    VirtualGamepad::Draw(batch);
    batch.End();
    EXPECT_TRUE(batch.Recorded().empty());
}

TEST_F(VirtualGamepadTest, DrawPutsTheKnobWhereTheFingerHoldsIt) {
    auto knob = std::make_shared<Texture2D>("knob", 64, 64);
    auto ring = std::make_shared<Texture2D>("ring", 216, 216);
    auto ringHeld = std::make_shared<Texture2D>("ring-held", 216, 216);
    // A reference into the static layout, so the textures set here are the ones Draw uses. SetUp
    // must have assigned the stick before this dereference.
    ThumbStickDefinition& stick = *VirtualGamepad::LeftThumbStickDefinition;
    stick.Texture = knob;
    stick.BaseTexture = ring;
    stick.ActiveBaseTexture = ringHeld;
    stick.ActiveBaseRect = {0, 0, 216, 216};
    // With no buttons left, only the ring and the knob are recorded, ring first so that the knob
    // lies on top.
    VirtualGamepad::ButtonDefinitions.clear();

    SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    VirtualGamepad::Draw(batch);
    batch.End();
    ASSERT_EQ(batch.Recorded().size(), 2u);
    EXPECT_EQ(batch.Recorded()[0].Texture, "ring");
    EXPECT_EQ(batch.Recorded()[1].Position, Vector2(128, 617)) << "the knob rests at the centre";

    // An offset of 54 right and 27 up is about 60 long, inside the radius of 108, so the knob is
    // drawn exactly at the finger.
    TouchAt({128 + 54, 617 - 27});
    batch.ClearRecorded();
    batch.Begin();
    VirtualGamepad::Draw(batch);
    batch.End();
    ASSERT_EQ(batch.Recorded().size(), 2u);
    EXPECT_EQ(batch.Recorded()[0].Texture, "ring-held");
    // Half of 216 each way, which centres the ring on the stick's position.
    EXPECT_EQ(batch.Recorded()[0].Origin, Vector2(108, 108));
    EXPECT_EQ(batch.Recorded()[1].Position, Vector2(128 + 54, 617 - 27));
}

}  // namespace
}  // namespace fw
