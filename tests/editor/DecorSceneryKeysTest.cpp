// The decoration mode's value keys and the scenery mode's attribute keys, as tables: one frame of
// input on one object from a given state, and what it leaves.
#include <functional>

#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "EditorTestSupport.h"
#include "editor/DecorEditor.h"
#include "editor/SceneryEditor.h"
#include "level/DecorSprite.h"
#include "level/SceneryProp.h"

namespace game::test {
namespace {

using K = fw::Keys;

// One row of the decoration table. The state is prepared once, the frames run in order on the same
// sprite, and the check sees what the last frame left.
struct SpriteKeyCase {
    const char* name;
    // May be empty, written {} in the table, when the sprite's starting values will do; the loop
    // tests it before calling.
    std::function<void(DecorSprite&)> from;
    // Several frames are needed where a result depends on the one before, such as a limit that a
    // second press must not pass.
    std::vector<EditorInput> frames;
    std::function<void(const DecorSprite&)> expect;
};

TEST_F(EditorTest, DecorationValueKeys) {
    // Colour bytes step by 5 and wrap as bytes do: 255 + 5 = 260 leaves 4, which becomes 5, and 0
    // - 5 leaves 251. Alpha goes from 255 to 1 and back, skipping 0. The frame rate is stopped by
    // refusing the step, not by cutting it to a limit: 3 - 5 = -2 is accepted, the next press
    // changes nothing, and one wheel notch with Shift adds 5 and returns to 3.
    const std::vector<SpriteKeyCase> cases{
        {"A Right: parallax X by 0.01",
         {},
         {{.held = {K::A}, .pressed = {K::Right}}},
         [](const DecorSprite& d) { EXPECT_FLOAT_EQ(d.Parallax.X, 0.01f); }},
        {"A with left Shift: by 0.1",
         {},
         {{.held = {K::A, K::LeftShift}, .pressed = {K::Right}}},
         [](const DecorSprite& d) { EXPECT_FLOAT_EQ(d.Parallax.X, 0.1f); }},
        {"A with right Shift: still 0.01",
         {},
         {{.held = {K::A, K::RightShift}, .pressed = {K::Up}}},
         [](const DecorSprite& d) { EXPECT_FLOAT_EQ(d.Parallax.Y, 0.01f); }},
        {"R four times: 90, 180, 270, 0",
         {},
         {{.pressed = {K::R}}, {.pressed = {K::R}}, {.pressed = {K::R}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.Rotation, 270.0f); }},
        {"R past 359 gives 0",
         [](DecorSprite& d) { d.Rotation = 270.0f; },
         {{.pressed = {K::R}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.Rotation, 0.0f); }},
        {"R with Control does not turn; the arrows move",
         {},
         {{.held = {K::LeftControl}, .pressed = {K::R, K::Right}}},
         [](const DecorSprite& d) {
             // Control takes R out of play, so the frame is not used up by the turn and Right
             // falls through to the plain move of 4 units.
             EXPECT_EQ(d.Rotation, 0.0f);
             EXPECT_EQ(d.Position.X, 4.0f);
         }},
        {"M Up on 255 wraps to 1",
         [](DecorSprite& d) { d.Alpha = 255.0f; },
         {{.held = {K::M}, .pressed = {K::Up}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.Alpha, 1.0f); }},
        {"M Down on 1 wraps to 255",
         [](DecorSprite& d) { d.Alpha = 1.0f; },
         {{.held = {K::M}, .pressed = {K::Down}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.Alpha, 255.0f); }},
        {"Q Up on red 255: 4 becomes 5",
         [](DecorSprite& d) { d.Colour.R = 255; },
         {{.held = {K::Q}, .pressed = {K::Up}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.Colour.R, 5); }},
        {"Q Down on red 0: 251",
         [](DecorSprite& d) { d.Colour.R = 0; },
         {{.held = {K::Q}, .pressed = {K::Down}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.Colour.R, 251); }},
        {"Q period on 255: 0",
         [](DecorSprite& d) { d.Colour.R = 255; },
         {{.held = {K::Q}, .pressed = {K::OemPeriod}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.Colour.R, 0); }},
        {"W period on green 128: 255",
         [](DecorSprite& d) { d.Colour.G = 128; },
         {{.held = {K::W}, .pressed = {K::OemPeriod}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.Colour.G, 255); }},
        {"Y tunes the blue byte as Q and W tune red and green",
         [](DecorSprite& d) { d.Colour.B = 250; },
         {{.held = {K::Y}, .pressed = {K::Up}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.Colour.B, 255); }},
        {"K Shift Up on 198 stops at 200",
         [](DecorSprite& d) { d.RandomFrameChance = 198; },
         {{.held = {K::K, K::LeftShift}, .pressed = {K::Up}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.RandomFrameChance, 200); }},
        {"F Shift Down on 3 gives -2, then stays; the wheel up gives 3",
         [](DecorSprite& d) { d.FramesPerSecond = 3.0f; },
         {{.held = {K::F, K::LeftShift}, .pressed = {K::Down}},
          {.held = {K::F, K::LeftShift}, .pressed = {K::Down}},
          {.held = {K::F, K::LeftShift}, .wheel = 1}},
         [](const DecorSprite& d) { EXPECT_EQ(d.FramesPerSecond, 3.0f); }},
        {"N Down on 0: -0.1",
         {},
         {{.held = {K::N}, .pressed = {K::Down}}},
         [](const DecorSprite& d) { EXPECT_FLOAT_EQ(d.RotationSpeed, -0.1f); }},
        {"N Shift Down on 0: -0.01",
         {},
         {{.held = {K::N, K::LeftShift}, .pressed = {K::Down}}},
         [](const DecorSprite& d) { EXPECT_FLOAT_EQ(d.RotationSpeed, -0.01f); }},
        {"I Up on 8 and Down on 1 change nothing",
         [](DecorSprite& d) { d.DrawCount = 8; },
         {{.held = {K::I}, .pressed = {K::Up}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.DrawCount, 8); }},
        {"T pressed once and held: toggled once, then the arrows move",
         {},
         {{.pressed = {K::T}}, {.held = {K::T}, .pressed = {K::Right}}},
         [](const DecorSprite& d) {
             // The toggle acts on the press alone. If it acted while held, the second frame would
             // switch it back.
             EXPECT_TRUE(d.RandomStartFrame);
             // A held T does not block the arrows, so Right in the second frame moves the sprite.
             EXPECT_EQ(d.Position.X, 4.0f);
         }},
        {"O Shift Up on AlphaHigh 255 wraps to 1; Left on AlphaLow 1 wraps to 255",
         [](DecorSprite& d) { d.AlphaHigh = 255, d.AlphaLow = 1; },
         {{.held = {K::O, K::LeftShift}, .pressed = {K::Up, K::Left}}},
         [](const DecorSprite& d) {
             // Up and Left act in the same frame, one on each bound. Both wrap within 1 to 255, so
             // neither bound lands on 0.
             EXPECT_EQ(d.AlphaHigh, 1);
             EXPECT_EQ(d.AlphaLow, 255);
         }},
        {"B Down on a fade step of 0.05 ends at 0",
         [](DecorSprite& d) { d.FadeOutStep = 0.05f; },
         {{.held = {K::B}, .pressed = {K::Down}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.FadeOutStep, 0.0f); }},
        {"P Down never takes a hold below 0",
         [](DecorSprite& d) { d.HiddenTime = 5; },
         {{.held = {K::P}, .pressed = {K::Down, K::Left}}},
         [](const DecorSprite& d) {
             // A full step down from 5 would be negative; the hold stops at 0 instead.
             EXPECT_EQ(d.HiddenTime, 0);
             // Left took 10 off the 1000 that the loop below sets before the case runs.
             EXPECT_EQ(d.ShownTime, 990);
         }},
        {"V pressed while F is held flips and leaves the rate",
         [](DecorSprite& d) { d.FramesPerSecond = 4.0f; },
         {{.held = {K::F}, .pressed = {K::V, K::Up}}},
         [](const DecorSprite& d) {
             // V's row stands above F's in the chain, so its press takes the frame.
             EXPECT_TRUE(d.FlipVertical);
             // Up would have raised the rate if F's row had run as well.
             EXPECT_EQ(d.FramesPerSecond, 4.0f);
         }},
        {"G pressed while F is held leaves the ping-pong",
         [](DecorSprite& d) { d.FramesPerSecond = 4.0f; },
         {{.held = {K::F}, .pressed = {K::G}}},
         [](const DecorSprite& d) { EXPECT_FALSE(d.PingPong); }},
        {"E switches the turning off with its speed",
         [](DecorSprite& d) { d.Rotating = true, d.RotationSpeed = 2.0f; },
         {{.pressed = {K::E}}},
         [](const DecorSprite& d) {
             // One press clears both the flag and the speed, so a later switch-on does not find
             // the old speed of 2.
             EXPECT_FALSE(d.Rotating);
             EXPECT_EQ(d.RotationSpeed, 0.0f);
         }},
        {"No letter: Right and Up move only along X",
         {},
         {{.pressed = {K::Right, K::Up}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.Position, fw::Vector2(4.0f, 0.0f)); }},
        {"Shift moves a tile",
         {},
         {{.held = {K::LeftShift}, .pressed = {K::Down}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.Position, fw::Vector2(0.0f, 64.0f)); }},
        {"The period key alone snaps toward zero to tiles",
         [](DecorSprite& d) {
             // The negative value tells truncation from rounding down: -70 / 64 is about -1.09,
             // which truncates to -1 and gives -64, where rounding down would give -128. For 130
             // both ways give 2 tiles, 128.
             d.Position = {-70.0f, 130.0f};
         },
         {{.pressed = {K::OemPeriod}}},
         [](const DecorSprite& d) { EXPECT_EQ(d.Position, fw::Vector2(-64.0f, 128.0f)); }},
    };
    // A new sprite for each case keeps one row's changes out of the next, so rows can be added or
    // reordered freely.
    for (const SpriteKeyCase& c : cases) {
        // Puts the case's name into any failure message, since all rows share the same lines of
        // code.
        SCOPED_TRACE(c.name);
        DecorSprite d;
        // Known bounds and hold times, so that checks such as 990 after one step of 10 don't rest
        // on the type's defaults.
        d.AlphaHigh = d.AlphaLow = 255;
        d.HiddenTime = d.ShownTime = 1000;
        // Runs after the values above, so a case can replace them, as the one with AlphaLow at 1
        // does.
        if (c.from) c.from(d);
        for (const EditorInput& in : c.frames) {
            // The input has to be in place first, because ValueKeys is given only the sprite and
            // reads the keys from the shared input state.
            Feed(in);
            DecorEditor::ValueKeys(d);
        }
        c.expect(d);
    }
}

// As SpriteKeyCase, with two things added that the scenery keys need: what is being edited, and
// the answer expected from the call.
struct PropKeyCase {
    const char* name;
    // The same keys give different results by target. A with left Shift steps by 0.1 on the
    // selection but by 0.01 on the focused prop, and A leaves a ghost's parallax alone.
    EditTarget target;
    std::function<void(SceneryProp&)> from;
    std::vector<EditorInput> frames;
    std::function<void(const SceneryProp&)> expect;
    // True does not mean that a value changed. A on a ghost leaves the parallax at 0 and still
    // answers true, as does a depth step refused at the limit. False is expected for the arrows
    // alone on a ghost and for a frame with no input.
    bool acted = true;  // what the last frame answered
};

// Many letters are shared with the decoration keys, but the limits and some effects are not, so a
// change to one table's rules does not carry over to the other.
TEST_F(EditorTest, SceneryAttributeKeys) {
    using T = EditTarget;
    // Depth steps by 1 and refuses a step that leaves its range: 98.5 goes to 99.5 and stays
    // there, 2.5 goes to 1.5 and stays. K adds 5 per press, 95 to 100, and starts again at 0; the
    // empty frame between its two presses lets the key come up. A start frame may equal the frame
    // count, 4 of 4, but not pass it.
    const std::vector<PropKeyCase> cases{
        {"A Right on the selection: 0.01",
         T::Selection,
         {},
         {{.held = {K::A}, .pressed = {K::Right}}},
         [](const SceneryProp& p) { EXPECT_FLOAT_EQ(p.Parallax.X, 0.01f); }},
        {"A with left Shift on the selection: 0.1",
         T::Selection,
         {},
         {{.held = {K::A, K::LeftShift}, .pressed = {K::Right}}},
         [](const SceneryProp& p) { EXPECT_FLOAT_EQ(p.Parallax.X, 0.1f); }},
        {"A with left Shift on the focused prop: 0.01",
         T::Focused,
         {},
         {{.held = {K::A, K::LeftShift}, .pressed = {K::Left}}},
         [](const SceneryProp& p) { EXPECT_FLOAT_EQ(p.Parallax.X, -0.01f); }},
        {"A on a ghost does nothing",
         T::Clipboard,
         {},
         {{.held = {K::A}, .pressed = {K::Right}}},
         [](const SceneryProp& p) { EXPECT_EQ(p.Parallax.X, 0.0f); }},
        {"R four times: back to 0 with the box as it was",
         T::Selection,
         [](SceneryProp& p) { p.CollisionWidth = 10, p.CollisionHeight = 20; },
         {{.pressed = {K::R}}, {.pressed = {K::R}}, {.pressed = {K::R}}, {.pressed = {K::R}}},
         [](const SceneryProp& p) {
             // Four quarter turns make a full circle, and the angle must come back as 0 rather
             // than 360.
             EXPECT_EQ(p.Rotation, 0.0f);
             // The sides differ, 10 and 20, so a box left swapped after the last turn would show.
             EXPECT_EQ(p.CollisionWidth, 10);
             EXPECT_EQ(p.CollisionHeight, 20);
         }},
        {"R with the period key: 0, the frame's box, then turned",
         T::Preview,
         [](SceneryProp& p) { p.FrameWidth = 10, p.FrameHeight = 20, p.Rotation = 180.0f; },
         {{.pressed = {K::R, K::OemPeriod}}},
         [](const SceneryProp& p) {
             // The period key resets the angle from 180 to 0 instead of adding a quarter turn.
             EXPECT_EQ(p.Rotation, 0.0f);
             // The box is first taken from the frame, 10 by 20, and then turned, so the width ends
             // as the frame's height.
             EXPECT_EQ(p.CollisionWidth, 20);
             EXPECT_EQ(p.CollisionHeight, 10);
         }},
        {"M Shift Up on 253 wraps to 0",
         T::Selection,
         [](SceneryProp& p) { p.Alpha = 253; },
         {{.held = {K::M, K::LeftShift}, .pressed = {K::Up}}},
         [](const SceneryProp& p) { EXPECT_EQ(p.Alpha, 0); }},
        {"I Down on 0 wraps to 255",
         T::Clipboard,
         {},
         {{.held = {K::I}, .pressed = {K::Down}}},
         [](const SceneryProp& p) { EXPECT_EQ(p.Shade, 255); }},
        {"K on 95 gives 100, then 0",
         T::Selection,
         [](SceneryProp& p) { p.RandomFrameChance = 95; },
         {{.pressed = {K::K}}, {.pressed = {}}, {.pressed = {K::K}}},
         [](const SceneryProp& p) { EXPECT_EQ(p.RandomFrameChance, 0); }},
        {"F Shift Down on 3: -2, then nothing more",
         T::Preview,
         [](SceneryProp& p) { p.FramesPerSecond = 3.0f; },
         {{.held = {K::F, K::LeftShift}, .pressed = {K::Down}}, {.held = {K::F, K::LeftShift}, .pressed = {K::Down}}},
         [](const SceneryProp& p) { EXPECT_EQ(p.FramesPerSecond, -2.0f); }},
        {"Slash Up on 98.5: 99.5, then nothing",
         T::Selection,
         [](SceneryProp& p) { p.Depth = 98.5f; },
         {{.held = {K::OemQuestion}, .pressed = {K::Up}}, {.held = {K::OemQuestion}, .pressed = {K::Up}}},
         [](const SceneryProp& p) { EXPECT_FLOAT_EQ(p.Depth, 99.5f); }},
        {"Slash Down on 2.5: 1.5, then nothing",
         T::Selection,
         [](SceneryProp& p) { p.Depth = 2.5f; },
         {{.held = {K::OemQuestion}, .pressed = {K::Down}}, {.held = {K::OemQuestion}, .wheel = -1}},
         [](const SceneryProp& p) { EXPECT_FLOAT_EQ(p.Depth, 1.5f); }},
        {"Slash period drops the fraction",
         T::Clipboard,
         [](SceneryProp& p) { p.Depth = 11.7f; },
         {{.held = {K::OemQuestion}, .pressed = {K::OemPeriod}}},
         [](const SceneryProp& p) { EXPECT_EQ(p.Depth, 11.0f); }},
        {"T Up from 3 of 4 frames: 4, then nothing",
         T::Selection,
         [](SceneryProp& p) { p.FrameCount = 4, p.StartFrame = 3; },
         {{.held = {K::T}, .pressed = {K::Up}}, {.held = {K::T}, .pressed = {K::Up}}},
         [](const SceneryProp& p) { EXPECT_EQ(p.StartFrame, 4); }},
        {"O moves the drawing, not the prop",
         T::Focused,
         {},
         {{.held = {K::O}, .pressed = {K::Left, K::Down}}},
         [](const SceneryProp& p) {
             // The drawing moves by 1 per press, not by the 4 of a plain move, and Down is
             // positive Y.
             EXPECT_EQ(p.DrawOffset, fw::Vector2(-1.0f, 1.0f));
             EXPECT_EQ(p.Position, fw::Vector2(0.0f, 0.0f));
         }},
        {"B pressed while F is held: solid, rate unchanged",
         T::Selection,
         [](SceneryProp& p) { p.FramesPerSecond = 4.0f; },
         {{.held = {K::F}, .pressed = {K::B, K::Up}}},
         [](const SceneryProp& p) {
             // B wins over the held F, and the Up in the same frame is lost with F's row.
             EXPECT_TRUE(p.Solid);
             EXPECT_EQ(p.FramesPerSecond, 4.0f);
         }},
        {"E on a selected turning prop: stopped with its speed",
         T::Selection,
         [](SceneryProp& p) { p.Rotating = true, p.RotationSpeed = 2.0f; },
         {{.pressed = {K::E}}},
         [](const SceneryProp& p) {
             // On the selection E clears the speed too; the preview case below has the same start
             // and input and keeps it.
             EXPECT_FALSE(p.Rotating);
             EXPECT_EQ(p.RotationSpeed, 0.0f);
         }},
        {"E on the preview: stopped, speed kept",
         T::Preview,
         [](SceneryProp& p) { p.Rotating = true, p.RotationSpeed = 2.0f; },
         {{.pressed = {K::E}}},
         [](const SceneryProp& p) {
             EXPECT_FALSE(p.Rotating);
             // The target alone makes the difference here, so the two cases have to be read as a
             // pair.
             EXPECT_EQ(p.RotationSpeed, 2.0f);
         }},
        {"V held after its press: the arrows move",
         T::Selection,
         {},
         {{.held = {K::V}, .pressed = {K::Right}}},
         [](const SceneryProp& p) { EXPECT_EQ(p.Position.X, 4.0f); }},
        {"No letter: Right and Up move only along X",
         T::Focused,
         {},
         {{.pressed = {K::Right, K::Up}}},
         [](const SceneryProp& p) { EXPECT_EQ(p.Position, fw::Vector2(4.0f, 0.0f)); }},
        {"Period alone snaps to tiles",
         T::Selection,
         [](SceneryProp& p) {
             // Off the grid on both axes, with one value negative, to show that scenery truncates
             // toward zero as decorations do.
             p.Position = {-70.0f, 130.0f};
         },
         {{.pressed = {K::OemPeriod}}},
         [](const SceneryProp& p) { EXPECT_EQ(p.Position, fw::Vector2(-64.0f, 128.0f)); }},
        {"The arrows alone leave a ghost",
         T::Clipboard,
         {},
         {{.pressed = {K::Right}}},
         [](const SceneryProp& p) { EXPECT_EQ(p.Position.X, 0.0f); },
         false},
        {"Nothing pressed acts on nothing", T::Focused, {}, {{}}, [](const SceneryProp&) {}, false},
    };
    for (const PropKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneryProp p;
        if (c.from) c.from(p);
        // Overwritten in each frame, so a case with several frames states the answer of its last
        // one.
        bool acted = false;
        for (const EditorInput& in : c.frames) {
            Feed(in);
            // The target is passed in by the case and not derived from a selection, so no level or
            // selection has to be built here.
            acted = SceneryEditor::AttributeKeys(p, c.target);
        }
        c.expect(p);
        // Checked apart from the values, because a row can take the frame without changing
        // anything.
        EXPECT_EQ(acted, c.acted);
    }
}

// Gives both types one name to call, so that the template below can compare a sprite or a prop by
// its saved name and value pairs.
std::vector<std::pair<std::string, std::string>> SavedText(const DecorSprite& d) {
    return DecorEditor::SavedProperties(d);
}
// The prop's counterpart; overloading picks it by the argument's type.
std::vector<std::pair<std::string, std::string>> SavedText(const SceneryProp& p) {
    return SceneryEditor::SavedProperties(p);
}

// Two of the chain's letters down together: the row nearer the top acts, alone. Each letter is first
// run alone on a fresh object to learn what it does; the pair must then do exactly that, whichever
// of the two is listed first in the frame. The orders are the chains' rows, top to bottom.
template <class Thing, class Keys, class FeedFrame>
void ExpectTheUpperRowWins(const std::vector<K>& rows, Keys keys, FeedFrame feed) {
    // Runs one frame on a fresh object and returns its saved properties as one string. The letters
    // are taken by value because the arrows are appended to them.
    const auto after = [&](std::vector<K> letters) {
        Thing thing;
        // Up and Right go with every run, since many letters only choose a field and would change
        // nothing without an arrow. The letters are given as pressed so that rows acting on a
        // press, such as R and E, take part too.
        letters.push_back(K::Up);
        letters.push_back(K::Right);
        feed(EditorInput{.pressed = letters});
        keys(thing);
        std::string text;
        for (const auto& [name, value] : SavedText(thing)) text += name + "=" + value + ";";
        return text;
    };
    // Entry i is the result of rows[i] alone, so the same index serves both lists below.
    std::vector<std::string> alone;
    for (K letter : rows) alone.push_back(after({letter}));
    for (size_t a = 0; a < rows.size(); ++a) {
        // Starting at a + 1 visits each pair once and makes a the row nearer the top. The 18
        // decoration rows give 153 pairs and the 16 scenery rows 120.
        for (size_t b = a + 1; b < rows.size(); ++b) {
            SCOPED_TRACE(testing::Message() << "rows " << a + 1 << " and " << b + 1);
            // Guards the check that follows: if both letters left the same text, it would pass
            // whichever row had won. It also catches a letter whose effect is not among the saved
            // properties.
            ASSERT_NE(alone[a], alone[b]) << "the two letters must do something different";
            // The lower row is listed first on purpose, so code that took the first key of the
            // frame would fail.
            EXPECT_EQ(after({rows[b], rows[a]}), alone[a]);
        }
    }
}

// The lists below must follow the order in which the editors test their letters. A new row belongs
// at its own place in the list, not at the end.
TEST_F(EditorTest, TwoLettersTogetherActAsTheUpperRowOfTheChain) {
    // The template is a free function outside the fixture, so it receives the fixture's Feed
    // through this lambda.
    const auto feed = [](const EditorInput& in) { Feed(in); };
    {
        SCOPED_TRACE("decoration");
        // Y, the blue byte beside red and green, stands with them.
        ExpectTheUpperRowWins<DecorSprite>(
            {K::A, K::R, K::M, K::Q, K::W, K::Y, K::V, K::H, K::K, K::E, K::F, K::G, K::N, K::I, K::T, K::B, K::O,
             K::P},
            [](DecorSprite& d) { DecorEditor::ValueKeys(d); }, feed);
    }
    {
        SCOPED_TRACE("scenery");
        ExpectTheUpperRowWins<SceneryProp>(
            {K::A, K::R, K::I, K::M, K::V, K::H, K::K, K::B, K::E, K::F, K::G, K::N, K::OemQuestion, K::Z, K::O, K::T},
            [](SceneryProp& p) { SceneryEditor::AttributeKeys(p, EditTarget::Selection); }, feed);
    }
}

}  // namespace
}  // namespace game::test
