/*
 * Parses small text scripts of timed input events and replays them into the input state that a
 * game reads. A script is parsed first; then each frame's events are applied and that input frame
 * is started, after which the tests look at Keyboard, Mouse, TouchPanel or GameController. Parse
 * and LoadFile answer with a string: empty for success, otherwise the problem. Window events take
 * another path: they are asked for by frame through FocusAt.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "fw/GameController.h"
#include "fw/Input.h"
#include "fw/InputScript.h"
#include "fw/Keyboard.h"
#include "fw/Mouse.h"
#include "fw/TouchPanel.h"

namespace fw {
namespace {

// The input state is shared by the whole process, so it is reset on both sides of a test: a key or
// pad left over would show up in the next one.
class InputScriptTest : public ::testing::Test {
protected:
    void SetUp() override { input::ResetAll(); }
    void TearDown() override { input::ResetAll(); }

    // Applies the script's frame, then starts that frame.
    void Run(const InputScript& s, int64_t frame) {
        // The events go in before the frame starts, because the state the tests read changes at
        // NewFrame. The other way round, each event would show a frame late.
        s.ApplyFrame(frame);
        input::NewFrame(frame * 16);
    }
};

TEST_F(InputScriptTest, GoodLinesParse) {
    struct Case {
        const char* text;
        size_t events;
    };
    // A tap counts as two events, its press and its release. Device, action and key words are read
    // in any letter case, tabs separate words, and a carriage return at the end is ignored. A key
    // may be given by its code: 90 is Z. Triggers pass both as a button (lefttrigger) and as an
    // axis (righttrigger).
    const Case cases[] = {
        {"", 0},
        {"# only a comment\n\n   \n", 0},
        {"1 key down Left", 1},
        {"1 KEY DOWN left  # trailing comment", 1},
        {"3 key up Space\r\n", 1},
        {"5 key tap Z", 2},
        {"5 key tap 90", 2},
        {"2 mouse move 10.5 -3", 1},
        {"2 mouse down left\n2 mouse up right\n2 mouse down middle", 3},
        {"4 mouse wheel -120", 1},
        {"1\ttouch\tdown\t0\t512\t700", 1},
        {"1 touch move 3 1e3 2", 1},
        {"1 touch up 3", 1},
        {"0 pad connect\n9 pad disconnect", 2},
        {"1 pad down a\n2 pad up DPadUp\n3 pad down lefttrigger", 3},
        {"1 pad axis lefty -1\n1 pad axis righttrigger 0.5", 2},
        {"1 window blur\n9 WINDOW focus", 2},
    };
    for (const Case& c : cases) {
        InputScript s;
        EXPECT_EQ(s.Parse(c.text), "") << c.text;
        EXPECT_EQ(s.EventCount(), c.events) << c.text;
    }
}

TEST_F(InputScriptTest, BadLinesNameTheLineAndTheProblem) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"x key down A", "line 1: bad frame number 'x'"},
        {"-1 key down A", "line 1: bad frame number '-1'"},
        {"# fine\n1 key", "line 2: incomplete event"},
        {"1 key down", "line 1: missing words after 'down'"},
        {"1 key press A", "line 1: unknown key action 'press'"},
        {"1 key down Hyper", "line 1: unknown key 'Hyper'"},
        {"1 key down None", "line 1: unknown key 'None'"},
        {"1 key down A B", "line 1: unexpected 'B'"},
        {"1 mouse move 10", "line 1: missing words after '10'"},
        {"1 mouse move 10 nan", "line 1: bad position 'nan'"},
        {"1 mouse move 1e9 0", "line 1: bad position '1e9'"},
        {"1 mouse down thumb", "line 1: unknown mouse button 'thumb'"},
        {"1 mouse wheel 1.5", "line 1: bad wheel delta '1.5'"},
        {"1 mouse click left", "line 1: unknown mouse action 'click'"},
        {"1 touch down 1 10", "line 1: missing words after '10'"},
        {"1 touch down -2 10 10", "line 1: bad touch id '-2'"},
        {"1 touch tap 1", "line 1: unknown touch action 'tap'"},
        {"1 touch up 1 5", "line 1: unexpected '5'"},
        {"1 pad down jump", "line 1: unknown pad button 'jump'"},
        {"1 pad down leftx", "line 1: unknown pad button 'leftx'"},
        {"1 pad axis a 0.5", "line 1: unknown pad axis 'a'"},
        {"1 pad axis leftx 2", "line 1: bad axis value '2' (-1..1)"},
        {"1 pad connect now", "line 1: unexpected 'now'"},
        {"1 window close", "line 1: unknown window action 'close'"},
        {"1 window blur now", "line 1: unexpected 'now'"},
        {"1 joystick down a", "line 1: unknown device 'joystick' (key, mouse, touch, pad or window)"},
    };
    for (const Case& c : cases) {
        InputScript s;
        EXPECT_EQ(s.Parse(c.text), c.error) << c.text;
        EXPECT_EQ(s.EventCount(), 0u) << "a failed parse leaves the script empty: " << c.text;
    }
}

TEST_F(InputScriptTest, FramesInAnyOrderEventsInFileOrder) {
    InputScript s;
    // The line for frame 1 stands between two for frame 3, so the replay has to go by frame number
    // and not by place in the file.
    ASSERT_EQ(s.Parse("3 touch move 1 50 60\n"
                      "1 touch down 1 10 20\n"
                      "3 touch move 1 70 80\n"
                      "5 touch up 1\n"),
              "");
    EXPECT_EQ(s.LastFrame(), 5);
    Run(s, 1);
    EXPECT_EQ(TouchPanel::GetBackBufferState()[0].Position, Vector2(10, 20));
    Run(s, 2);
    Run(s, 3);
    // Both moves of frame 3 are applied before its single NewFrame, so (50, 60) is never seen.
    EXPECT_EQ(TouchPanel::GetBackBufferState()[0].Position, Vector2(70, 80)) << "the later line wins";
    Run(s, 4);
    Run(s, 5);
    // A released touch is still listed in the frame of its release, which is why index 0 can be
    // read here.
    EXPECT_EQ(TouchPanel::GetBackBufferState()[0].State, TouchLocationState::Released);
}

TEST_F(InputScriptTest, KeyTapIsDownForOneFrame) {
    InputScript s;
    // The press belongs to frame 2 and the release to frame 3, though the script names only frame
    // 2.
    ASSERT_EQ(s.Parse("2 key tap Enter"), "");
    Run(s, 1);
    EXPECT_TRUE(Keyboard::GetState().IsKeyUp(Keys::Enter));
    Run(s, 2);
    EXPECT_TRUE(Keyboard::GetState().IsKeyDown(Keys::Enter));
    Run(s, 3);
    EXPECT_TRUE(Keyboard::GetState().IsKeyUp(Keys::Enter));
}

TEST_F(InputScriptTest, MouseAndPadEventsReachTheirServices) {
    InputScript s;
    ASSERT_EQ(s.Parse("1 mouse move 100.4 200.6\n1 mouse down right\n1 mouse wheel 240\n"
                      "1 pad connect\n2 pad down b\n2 pad axis leftx 0.5\n"),
              "");
    Run(s, 1);
    MouseState m = Mouse::GetState();
    // Script positions may have fractions but the state holds whole pixels, rounded to the
    // nearest: 100.4 gives 100 and 200.6 gives 201.
    EXPECT_EQ(m.X, 100);
    EXPECT_EQ(m.Y, 201);
    EXPECT_EQ(m.RightButton, ButtonState::Pressed);
    EXPECT_EQ(m.ScrollWheelValue, 240);
    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_EQ(GameController::Controllers().size(), 1u);
    // Fetched once in frame 1 and read again after frame 2: the pad object shows current values,
    // not a snapshot.
    auto pad = GameController::Controllers().front()->GetExtendedGamepad();
    EXPECT_FALSE(pad->ButtonB.IsPressed);
    Run(s, 2);
    EXPECT_TRUE(pad->ButtonB.IsPressed);
    EXPECT_FLOAT_EQ(pad->LeftThumbstick.XAxis.Value, 0.5f);
}

TEST_F(InputScriptTest, WindowFocusEventsAreTheGamesToApply) {
    InputScript s;
    ASSERT_EQ(s.Parse("2 window blur\n4 window blur\n4 window focus\n4 key down A\n"), "");
    // No value means the frame has no window event, which differs from false (blur) and true
    // (focus).
    EXPECT_FALSE(s.FocusAt(1).has_value());
    EXPECT_EQ(s.FocusAt(2), std::optional<bool>(false));
    EXPECT_EQ(s.FocusAt(4), std::optional<bool>(true)) << "the frame's last window event decides";
    // The blur in the same frame does not keep the key event from arriving.
    Run(s, 4);
    EXPECT_TRUE(Keyboard::GetState().IsKeyDown(Keys::A));
}

TEST_F(InputScriptTest, LoadsFilesAndReportsUnreadableOnes) {
    namespace fs = std::filesystem;
    // The random suffix keeps test runs at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("input-script-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    fs::path file = dir / "run.txt";
    {
        // The inner block closes the stream, so the text is on disk before LoadFile reads it.
        std::ofstream out(file);
        out << "# a short run\n1 key down Right\n40 key up Right\n";
    }
    InputScript s;
    EXPECT_EQ(s.LoadFile(file.string()), "");
    EXPECT_EQ(s.EventCount(), 2u);

    fs::path missing = dir / "missing.txt";
    EXPECT_EQ(s.LoadFile(missing.string()), "cannot read " + missing.string());
    // The script held two events from the first load; a failed read drops them.
    EXPECT_EQ(s.EventCount(), 0u);
    {
        std::ofstream out(file);
        out << "1 key down Right\n2 key down Nowhere\n";
    }
    EXPECT_EQ(s.LoadFile(file.string()), "line 2: unknown key 'Nowhere'");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace fw
