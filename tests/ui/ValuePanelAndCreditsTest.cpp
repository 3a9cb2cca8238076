/*
 * Drives the value panel and the credits roll one simulated frame at a time and checks the state
 * and the draws that result. Each fixture's Frame sets the keys, runs one Update with a chosen
 * elapsed time and releases the keys again, so a press lasts exactly one update. Tests then read
 * the object's fields directly, or record a Draw call and search the records by text, font or
 * texture. Several credits tests go through Start first, because scrolling and skipping begin only
 * after the opening; others write the fields by hand to reach a late state at once.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "names/LevelNames.h"
#include "names/TextNames.h"
#include "ui/CreditsSequence.h"
#include "ui/UiTestSupport.h"
#include "ui/ValuePanel.h"

namespace game {
namespace {

class ValuePanelTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        panel = std::make_shared<ValuePanel>();
        panel->IsOpen = true;
    }
    // Releasing the keys afterwards keeps a press from leaking into a later update or draw.
    void Frame(std::initializer_list<fw::Keys> keys) {
        Keys(keys);
        panel->Update(Time());
        Keys({});
    }
    std::shared_ptr<ValuePanel> panel;
};

// Right and Left move by 15 lines, Down and Up by 150, and the result is held between 0 and the
// page's cap. 7120 + 15 = 7135 is cut to 7124, 10 - 15 = -5 is raised to 0, and 8400 + 150 = 8550
// is cut to 8504, while 300 - 150 = 150 needs no limit.
TEST_F(ValuePanelTest, DirectionsPageWithinTheCaps) {
    const struct {
        int Page, Start;
        fw::Keys Key;
        int Expected;
    } cases[] = {{1, 7120, fw::Keys::Right, 7124}, {1, 10, fw::Keys::Left, 0},      {3, 8400, fw::Keys::Down, 8504},
                 {2, 300, fw::Keys::Up, 150},      {2, 8000, fw::Keys::Down, 8009}, {1, 0, fw::Keys::Right, 15}};
    for (const auto& c : cases) {
        panel->Page = c.Page;
        // One panel serves all cases, so each sets the page and all three lines anew and does not
        // depend on the case before it.
        panel->FirstLine = panel->SecondLine = panel->ThirdLine = c.Start;
        Frame({c.Key});
        const int value = c.Page == 1 ? panel->FirstLine : (c.Page == 2 ? panel->SecondLine : panel->ThirdLine);
        EXPECT_EQ(value, c.Expected) << c.Page << " " << c.Start;
    }
}

// On page 0 the Right key moves nothing, but values out of range are still pulled in: 9000 to 7124
// and -5 to 0.
TEST_F(ValuePanelTest, PageZeroOnlyAppliesTheCapsAndCancelClosesFirst) {
    panel->Page = 0;
    panel->FirstLine = 9000;
    panel->ThirdLine = -5;
    Frame({fw::Keys::Right});
    EXPECT_EQ(panel->FirstLine, 7124);
    EXPECT_EQ(panel->ThirdLine, 0);
    panel->Page = 1;
    panel->FirstLine = 30;
    // Both keys go down in the same frame. The line stays at 30 instead of moving to 45, which
    // shows that cancel is handled before paging.
    Frame({fw::Keys::Escape, fw::Keys::Right});
    EXPECT_FALSE(panel->IsOpen);
    EXPECT_EQ(panel->Page, 0);
    EXPECT_EQ(panel->FirstLine, 30);
}

TEST_F(ValuePanelTest, FileLinesClampBelowAndAreEmptyPastTheEndOrWithoutAFile) {
    const std::string path = std::string(EMBER_TEST_TMP) + "/panel_lines.txt";
    std::filesystem::create_directories(EMBER_TEST_TMP);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the first read. The folder has to exist by then, since opening a stream does not create it.
    std::ofstream(path) << "one\ntwo\nthree\n";
    EXPECT_EQ(ValuePanel::FileLine(path, -1), "one");
    EXPECT_EQ(ValuePanel::FileLine(path, 0), "one");
    EXPECT_EQ(ValuePanel::FileLine(path, 2), "three");
    EXPECT_EQ(ValuePanel::FileLine(path, 3), "");
    EXPECT_EQ(ValuePanel::FileLine(path + ".missing", 0), "");
}

TEST_F(ValuePanelTest, ThePageShowsFifteenLinesTwentySevenApartAndItsNumber) {
    panel->Page = 2;
    panel->SecondLine = 30;
    const auto all = Recorded([&](fw::SpriteBatch& b) { panel->Draw(b); }, true);
    std::vector<float> rows;
    for (const fw::DrawRecord& r : all)
        if (r.Texture == "fonts/small" && r.Position.X == 160.0f) rows.push_back(r.Position.Y);
    ASSERT_EQ(rows.size(), 15u);
    // The rows run from 160 down to 160 + 27 * 14 = 538.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], 160.0f + 27.0f * static_cast<float>(i));
    // The page number shown counts from one, so page 2 appears as 3.
    EXPECT_EQ(WithText(all, std::string(text::TextPanelPagePrefix) + "3" + text::TextPanelPageSuffix2).size(), 1u);
    // The first line shown is the file's line 30 (index 29).
    EXPECT_EQ(all.size() > 0, true);
    EXPECT_EQ(WithText(all, ValuePanel::FileLine(test::SourceContent() + "/panel/tables.txt", 29)).size(), 1u);
}

class CreditsTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        credits = std::make_shared<CreditsSequence>();
        // The sequence is also reachable through MainGame, as in the game; TearDown drops that
        // shared pointer before the base fixture clears the rest.
        MainGame::CreditsInstance = credits;
        credits->Reset();
    }
    void TearDown() override {
        MainGame::CreditsInstance.reset();
        UiTest::TearDown();
    }
    void Frame(std::initializer_list<fw::Keys> keys = {}, int ms = 16) {
        Keys(keys);
        credits->Update(Time(ms));
        Keys({});
    }
    // Through the opening and the pause.
    void Start() {
        // An opening step takes more than 50 ms, so each 51 ms frame advances exactly one, and
        // nine of them finish the opening. The pause then outlasts 999 ms but is over at 999 + 16
        // = 1015.
        for (int i = 0; i < 9; ++i) Frame({}, 51);
        // A fatal assertion needs a function returning void, and it leaves Start, not the test
        // that called it.
        ASSERT_EQ(credits->openingStep, 9);
        Frame({}, 999);
        Frame({}, 16);
    }
    std::shared_ptr<CreditsSequence> credits;
};

// A dropped or added entry shifts all that follow it, so the sizes, the blank lines and the
// repeated entries at fixed indices together show that the tables are still aligned. Indices count
// from zero: 27 is the short list's last entry.
TEST_F(CreditsTest, TheTablesHaveTheirSizesBlanksAndRepeats) {
    EXPECT_EQ(credits->shortList.size(), 28u);
    EXPECT_EQ(credits->mainLines.size(), 45u);
    EXPECT_EQ(credits->longList.size(), 296u);
    EXPECT_EQ(credits->fixedLines.size(), 17u);
    for (size_t i : {4u, 8u, 15u, 18u, 21u}) EXPECT_TRUE(credits->mainLines[i].empty()) << i;
    EXPECT_EQ(credits->longList[142], credits->longList[143]);
    EXPECT_EQ(credits->longList[48], credits->mainLines[27]);
    EXPECT_EQ(credits->longList[289], credits->shortList[27]);
}

TEST_F(CreditsTest, TheOpeningStepsThenPausesThenScrolls) {
    Frame({}, 50);
    EXPECT_EQ(credits->openingStep, 0);
    Frame({}, 1);
    EXPECT_EQ(credits->openingStep, 1);
    Frame({fw::Keys::Enter}, 16);  // a confirm during the opening leaves no hint
    EXPECT_FALSE(credits->skipHintShown);
    for (int i = 0; i < 8; ++i) Frame({}, 51);
    EXPECT_EQ(credits->openingStep, 9);
    EXPECT_EQ(credits->scroll.Y, 0.0f);
    Frame({}, 999);
    EXPECT_EQ(credits->scroll.Y, 0.0f);  // still pausing
    Frame({}, 16);
    // The frame that ends the pause does not scroll yet; this second one makes the first move of
    // 1.
    Frame({}, 16);
    EXPECT_EQ(credits->scroll.Y, -1.0f);
    // With Down held the roll moves 4 in a frame, from -1 to -5.
    Frame({fw::Keys::Down});
    EXPECT_EQ(credits->scroll.Y, -5.0f);
    for (int i = 0; i < 5; ++i) Frame({fw::Keys::Up});
    EXPECT_EQ(credits->scroll.Y, 0.0f);  // never above 0
}

TEST_F(CreditsTest, TwoConfirmsSkipAndAHintTimesOut) {
    Start();
    Frame({fw::Keys::Enter});
    EXPECT_TRUE(credits->skipHintShown);
    // 188 frames of 16 ms add up to just over three seconds, enough for the hint to go out.
    for (int i = 0; i < 188; ++i) Frame();  // 3008 ms
    EXPECT_FALSE(credits->skipHintShown);
    // After the timeout this counts as a first confirm again: it brings back the hint and requests
    // no switch. Only the next one, with the hint showing, skips.
    Frame({fw::Keys::Enter});
    EXPECT_TRUE(credits->skipHintShown);
    EXPECT_FALSE(MainGame::SwitchPending);
    Frame({fw::Keys::Enter});
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameCredits);
    EXPECT_EQ(MainGame::NextEntryId, 666);
    // While a switch is pending confirm does nothing.
    credits->skipHintShown = false;
    Frame({fw::Keys::Enter});
    EXPECT_FALSE(credits->skipHintShown);
}

TEST_F(CreditsTest, TheEndComesOnlyBelowTheLastOffsetAndOnce) {
    Start();
    // Placed at the last offset itself, which is not yet the end: this frame moves on to -11101,
    // and the frame after it requests the switch.
    credits->scroll.Y = -11100.0f;
    Frame();
    EXPECT_FALSE(MainGame::SwitchPending);
    EXPECT_EQ(credits->scroll.Y, -11101.0f);
    Frame();
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_TRUE(credits->active);  // the next level load clears it
    // A marker value: a second request would overwrite it, so finding it unchanged proves the end
    // fires once.
    MainGame::NextLevelName = "elsewhere.tmx";
    Frame();
    EXPECT_EQ(MainGame::NextLevelName, "elsewhere.tmx");
    // Stopping rewinds it, so the next start plays the opening again.
    credits->Stop();
    EXPECT_FALSE(credits->active);
    EXPECT_EQ(credits->openingStep, 0);
    EXPECT_EQ(credits->scroll.Y, 0.0f);
}

TEST_F(CreditsTest, StarsStayInRangeAndHoldAtTheBounds) {
    // One step of the rate would take the first star to 1.0098 and the second to -0.0098, so they
    // are held at 1 and 0. The third has 500 ms of hold left and only counts down, to 500 - 16 =
    // 484.
    credits->starBrightness = {0.99f, 0.01f, 0.5f, 0.5f};
    credits->starRate = {0.0198f, -0.0198f, 0.0f, 0.0f};
    credits->starHold = {0, 0, 500, 0};
    Frame();
    EXPECT_EQ(credits->starBrightness[0], 1.0f);
    EXPECT_EQ(credits->starBrightness[1], 0.0f);
    // On reaching a bound a star gets a new hold time and a new rate; these vary, so only their
    // ranges are checked.
    for (int k : {0, 1}) {
        EXPECT_GE(credits->starHold[k], 200);
        EXPECT_LE(credits->starHold[k], 999);
        EXPECT_NE(credits->starRate[k], 0.0f);
        EXPECT_LE(std::abs(credits->starRate[k]), 0.0198f);
    }
    EXPECT_EQ(credits->starHold[2], 484);
    // Long enough, at 32 seconds of simulated time, for the stars to go through many holds and new
    // rates.
    for (int i = 0; i < 2000; ++i) Frame();
    for (float b : credits->starBrightness) {
        EXPECT_GE(b, 0.0f);
        EXPECT_LE(b, 1.0f);
    }
}

// The opening picture is a sheet of 320 by 180 cells, five to a row. Step 4 is the last cell of
// the first row at x = 4 * 320 = 1280, step 5 starts the second row, and step 8 sits at x = 3 *
// 320 = 960 there.
TEST_F(CreditsTest, DrawShowsTheOpeningFrameThenTheRoll) {
    auto draw = [&] { return Recorded([&](fw::SpriteBatch& b) { credits->Draw(b); }, true); };
    const struct {
        int Step;
        fw::Rectangle Source;
    } frames[] = {{4, {1280, 0, 320, 180}}, {5, {0, 180, 320, 180}}, {8, {960, 180, 320, 180}}};
    for (const auto& f : frames) {
        credits->openingStep = f.Step;
        const auto all = draw();
        // Fatal, because the next line indexes the first record.
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(*all[0].Source, f.Source);
    }
    // Step 9 is past the opening. No Update has run, so the scroll is still 0 and the positions
    // below are plain offsets from the centre at 360.
    credits->openingStep = 9;
    const auto all = draw();
    EXPECT_EQ(WithTexture(all, "credits/backdrop").size(), 1u);
    const auto first = WithText(all, credits->fixedLines[0]);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Position.Y, 360.0f - 180.0f);
    EXPECT_EQ(first[0].Color, fw::Color::Yellow());
    // The last pair of the long list sits 10760 below the centre.
    const auto last = WithText(all, credits->longList[295]);
    ASSERT_FALSE(last.empty());
    // The same text may occur more than once in the roll, so the last match is the one measured.
    EXPECT_EQ(last.back().Position.Y, 360.0f + 10760.0f);
    EXPECT_TRUE(WithText(all, text::TextCreditsSkip).empty());
    credits->skipHintShown = true;
    EXPECT_EQ(WithText(draw(), text::TextCreditsSkip).size(), 1u);
}

}  // namespace
}  // namespace game
