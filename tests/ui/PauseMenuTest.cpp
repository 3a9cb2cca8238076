/*
 * Drives the pause menu one frame at a time with simulated keys, taps and controller snapshots,
 * then checks three things: the menu's own fields, the globals it changes and the draw records it
 * leaves. Input goes through an update, while drawing is a separate step that reads the menu and
 * the progress record as they stand, so a test can set a field by hand and look at the picture at
 * once. The menu, the map view, the volumes and the title request live in MainGame, so values
 * carry over between steps of a test unless they are set again.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fw/SignedInGamer.h"
#include "names/AcquiredItem.h"
#include "names/TextNames.h"
#include "progress/Achievements.h"
#include "shared/ControllerSnapshot.h"
#include "ui/AchievementsView.h"
#include "ui/MapView.h"
#include "ui/PauseMenu.h"
#include "ui/UiTestSupport.h"

namespace game {
namespace {

class PauseMenuTest : public test::UiTest {
protected:
    // The base fixture is set up first, then the menu is put in MainGame as well as in the
    // fixture, so code that goes through the global works on the object the tests inspect. Each
    // test starts with the menu already open at its item list.
    void SetUp() override {
        UiTest::SetUp();
        menu = std::make_shared<PauseMenu>();
        MainGame::PauseMenuInstance = menu;
        MainGame::MapViewInstance = std::make_shared<MapView>();
        menu->Open();
    }
    // Drops the globals before the base fixture is taken down. The fixture's own pointer still
    // keeps the menu alive until the fixture itself is destroyed.
    void TearDown() override {
        MainGame::PauseMenuInstance.reset();
        MainGame::MapViewInstance.reset();
        UiTest::TearDown();
    }
    // One frame with these keys pressed (and, when given, a tap).
    void Frame(std::initializer_list<fw::Keys> keys = {}, fw::Vector2 tap = {-1.0f, -1.0f}) {
        Keys(keys);
        // A negative X stands for no tap, which is why the default is (-1, -1).
        if (tap.X >= 0.0f) {
            Tap(tap.X, tap.Y);
        } else {
            NoTap();
        }
        menu->Update(Time());
        // Releasing keys and tap after the update makes the next call a fresh press. The quit test
        // depends on it: two calls with Enter in a row must count as two presses.
        Keys({});
        NoTap();
    }
    // A tap point on row k of the item list, level with the top of its label: Item(4) is (600,
    // 410).
    static fw::Vector2 Item(int k) { return {600.0f, 230.0f + 45.0f * static_cast<float>(k)}; }
    // Records a draw without an update before it, so fields set by hand just before are what gets
    // drawn.
    std::vector<fw::DrawRecord> Draw() {
        return Recorded([this](fw::SpriteBatch& b) { menu->Draw(b); }, true);
    }
    // Fills the log with n messages whose ids run from 1 to 40 and then repeat. The list is
    // changed in place, so an open text log page sees the new count on its next update or draw.
    void Notes(int n) {
        auto& ids = MainGame::ProgressRecordInstance->CollectedNotes;
        ids.clear();
        for (int i = 0; i < n; ++i) ids.push_back(1 + i % 40);
    }
    // Same for the items, with ids from 0 to 49, repeating past fifty.
    void Items(int n) {
        auto& ids = MainGame::ProgressRecordInstance->AcquiredItems;
        ids.clear();
        for (int i = 0; i < n; ++i) ids.push_back(i % 50);
    }
    std::shared_ptr<PauseMenu> menu;
};

TEST_F(PauseMenuTest, OpeningClearsEverythingButTheTextLogScroll) {
    EXPECT_EQ(menu->ListScroll, 200);
    EXPECT_EQ(menu->Labels[5], "");
    menu->MenuDepth = 1;
    menu->Page = 3;
    menu->GridSelection = 9;
    menu->GridFirst = 6;
    menu->ListSelection = 4;
    menu->HighlightRow = 2;
    // The scroll is the one field set here that has to survive: 80 is neither the 200 of a new
    // menu nor a value opening may put back.
    menu->ListScroll = 80;
    // Opened twice, since opening a menu that is already open must give the same result.
    menu->Open();
    menu->Open();
    EXPECT_TRUE(menu->IsOpen);
    EXPECT_EQ(menu->MenuDepth, 0);
    EXPECT_EQ(menu->Page, 0);
    EXPECT_EQ(menu->GridSelection, 0);
    EXPECT_EQ(menu->GridFirst, 0);
    EXPECT_EQ(menu->ListSelection, 0);
    EXPECT_EQ(menu->HighlightRow, 0);
    EXPECT_EQ(menu->ListScroll, 80);
}

// Each row: the inputs of one frame from the item list, and where the menu is afterwards.
TEST_F(PauseMenuTest, ItemListNavigationByTouchKeysAndController) {
    const struct {
        const char* What;
        std::vector<std::vector<fw::Keys>> Frames;
        // From 0 up, the item to tap; -1 is no tap and -2 is a tap on the close button. The tap
        // comes in a frame of its own after the key frames.
        int TapItem;
        bool Open;
        // Depth 0 is the item list and 1 is inside a page. The map has its own view, so choosing
        // it sets Page to 2 while the depth stays 0. In the wrapping case, Up goes from row 0 to
        // the quit row 5, the second Up to row 4, and Enter opens page 4.
        int Depth, Page;
        bool Map;
    } cases[] = {
        {"tap text log", {}, 1, true, 1, 1, false},
        {"tap map", {}, 2, true, 0, 2, true},
        {"tap items", {}, 3, true, 1, 3, false},
        {"tap sound", {}, 4, true, 1, 4, false},
        {"tap achievements signed out", {}, 0, true, 0, 0, false},
        {"enter on the first item signed out", {{fw::Keys::Enter}}, -1, true, 0, 0, false},
        {"down enter", {{fw::Keys::Down}, {fw::Keys::Enter}}, -1, true, 1, 1, false},
        {"up up enter wraps past the quit row",
         {{fw::Keys::Up}, {fw::Keys::Up}, {fw::Keys::Enter}},
         -1,
         true,
         1,
         4,
         false},
        {"down down space", {{fw::Keys::Down}, {fw::Keys::Down}, {fw::Keys::Space}}, -1, true, 0, 2, true},
        {"pause key closes", {{fw::Keys::P}}, -1, false, 0, 0, false},
        {"escape closes", {{fw::Keys::Escape}}, -1, false, 0, 0, false},
        {"close button", {}, -2, false, 0, 0, false},
    };
    for (const auto& c : cases) {
        menu->Open();
        // The map view is a separate object shared by all the cases, so its flag is cleared by
        // hand; otherwise a map opened by one case could be counted for the next.
        MainGame::MapViewInstance->IsOpen = false;
        for (const auto& keys : c.Frames) {
            // An empty previous state makes the key a new press in each frame, even when the same
            // key comes twice in a row as in the wrapping case.
            InputState::PreviousKeyboardState = fw::KeyboardState();
            InputState::CurrentKeyboardState = fw::KeyboardState();
            // The state is built anew for each key, so a frame in the table can hold one key; a
            // second would replace the first.
            for (fw::Keys key : keys) InputState::CurrentKeyboardState = fw::KeyboardState({key});
            NoTap();
            menu->Update(Time());
        }
        if (c.TapItem >= 0) Frame({}, Item(c.TapItem));
        if (c.TapItem == -2) Frame({}, {1080.0f, 600.0f});
        EXPECT_EQ(menu->IsOpen, c.Open) << c.What;
        EXPECT_EQ(menu->MenuDepth, c.Depth) << c.What;
        EXPECT_EQ(menu->Page, c.Page) << c.What;
        EXPECT_EQ(MainGame::MapViewInstance->IsOpen, c.Map) << c.What;
    }
}

TEST_F(PauseMenuTest, BackStepsFromAPageToTheListThenCloses) {
    MainGame::SoundVolume = 70.0f;
    Frame({}, Item(4));
    // Stops here if the page did not open, because the next key would then close the menu instead
    // of stepping back.
    ASSERT_EQ(menu->MenuDepth, 1);
    Frame({fw::Keys::P});
    EXPECT_TRUE(menu->IsOpen);
    EXPECT_EQ(menu->MenuDepth, 0);
    EXPECT_EQ(menu->Page, 4);
    EXPECT_EQ(menu->HighlightRow, 4);  // the keys carry on from the page left
    Frame({fw::Keys::Escape});
    EXPECT_FALSE(menu->IsOpen);
}

TEST_F(PauseMenuTest, ACloseAndAnItemTapInOneFrameLandOnTheTappedPage) {
    Frame({}, Item(1));
    ASSERT_EQ(menu->Page, 1);
    // The key steps back from page 1 to the list and the tap opens page 3 in the same update. If
    // the step back came last, the menu would end at depth 0.
    Keys({fw::Keys::P});
    Tap(Item(3).X, Item(3).Y);
    menu->Update(Time());
    EXPECT_EQ(menu->MenuDepth, 1);
    EXPECT_EQ(menu->Page, 3);
}

TEST_F(PauseMenuTest, TextLogRowsSelectByTapAndKeysAndTheScrollStaysInRange) {
    Notes(20);
    Frame({}, Item(1));
    // Rows are 30 high and start at the scroll value, 200 here: y is 295, and (295 - 200) / 30
    // gives row 3.
    Frame({}, {200.0f, 200.0f + 30.0f * 3 + 5.0f});
    EXPECT_EQ(menu->ListSelection, 3);
    Frame({}, {431.0f, 215.0f});  // just outside the area
    EXPECT_EQ(menu->ListSelection, 3);
    // More presses than rows, so the selection has to stop at the last one, 19, rather than wrap
    // as the item list does.
    for (int i = 0; i < 30; ++i) Frame({fw::Keys::Down});
    EXPECT_EQ(menu->ListSelection, 19);
    // At -70 the last row runs from 500 to 530, so its bottom meets the bottom of the list area.
    EXPECT_EQ(menu->ListScroll, 530 - 30 * 20);  // -70, the end of the list
    for (int i = 0; i < 30; ++i) Frame({fw::Keys::Up});
    EXPECT_EQ(menu->ListSelection, 0);
    EXPECT_EQ(menu->ListScroll, 200);
    // Below the last row nothing is selected: not the row just under it, nor one further down.
    Notes(3);
    // y 350 would be row 5 of a log that now has three, so the selection stays where the Up keys
    // left it.
    Frame({}, {200.0f, 200.0f + 30.0f * 5});
    EXPECT_EQ(menu->ListSelection, 0);
    Frame({}, {200.0f, 200.0f + 30.0f * 1 + 5.0f});
    EXPECT_EQ(menu->ListSelection, 1);
    Frame({}, {200.0f, 200.0f + 30.0f * 3 + 1.0f});  // the first row past the three
    EXPECT_EQ(menu->ListSelection, 1);
    // y 289 is the last pixel line of row 2, which runs from 260 to 289; the tap before, at 291,
    // already falls in row 3.
    Frame({}, {200.0f, 200.0f + 30.0f * 2 + 29.0f});  // the last row's bottom
    EXPECT_EQ(menu->ListSelection, 2);
}

TEST_F(PauseMenuTest, GridCellsSelectByTapAndKeysWithinTheItems) {
    Items(10);
    Frame({}, Item(3));
    // Six cells to a row, 112 apart across and 104 apart down: column 2 of row 1 is 1 * 6 + 2 = 8.
    Frame({}, {140.0f + 112.0f * 2 + 5.0f, 180.0f + 104.0f + 5.0f});  // index 8
    EXPECT_EQ(menu->GridSelection, 8);
    Frame({}, {140.0f + 112.0f * 5 + 5.0f, 180.0f + 104.0f + 5.0f});  // index 11: no item
    EXPECT_EQ(menu->GridSelection, 8);
    Frame({fw::Keys::Right});
    EXPECT_EQ(menu->GridSelection, 9);
    // With ten items, index 9 is the last, so Right stays there. Up then takes off a whole row, 9
    // - 6 = 3.
    Frame({fw::Keys::Right});
    EXPECT_EQ(menu->GridSelection, 9);
    Frame({fw::Keys::Up});
    EXPECT_EQ(menu->GridSelection, 3);
    Frame({fw::Keys::Left});
    EXPECT_EQ(menu->GridSelection, 2);
}

TEST_F(PauseMenuTest, SoundPageChangesVolumesByTapAndKeysInTensWithinRange) {
    MainGame::MusicVolume = 100.0f;
    MainGame::SoundVolume = 0.0f;
    Frame({}, Item(4));
    // On each row x 710 lowers and x 800 raises the volume; music is at y 320 and sound 50 below
    // it.
    Frame({}, {800.0f, 320.0f});  // music up at 100
    EXPECT_EQ(MainGame::MusicVolume, 100.0f);
    Frame({}, {710.0f, 320.0f});
    EXPECT_EQ(MainGame::MusicVolume, 90.0f);
    Frame({}, {710.0f, 370.0f});  // sound down at 0
    EXPECT_EQ(MainGame::SoundVolume, 0.0f);
    // The tap on the sound row did not move the keys' row: Left still changes the music, from 90
    // to 80. It takes a Down to bring the keys to the sound.
    Frame({fw::Keys::Left});
    EXPECT_EQ(MainGame::MusicVolume, 80.0f);
    Frame({fw::Keys::Down});
    Frame({fw::Keys::Right});
    EXPECT_EQ(MainGame::SoundVolume, 10.0f);
}

TEST_F(PauseMenuTest, TheItemListDrawsSixLabelsUnderTheMenuTitle) {
    const auto all = Draw();
    EXPECT_EQ(WithText(all, text::TextPauseTitle).size(), 1u);
    // The sixth label is the quit row, whose text does not come from Labels; the quit test checks
    // it at y 455.
    for (int k = 0; k < 5; ++k) {
        const auto label = WithText(all, menu->Labels[static_cast<size_t>(k)]);
        ASSERT_EQ(label.size(), 1u) << k;
        EXPECT_EQ(label[0].Position.Y, 230.0f + 45.0f * static_cast<float>(k));
    }
}

TEST_F(PauseMenuTest, GridDrawsTwentyFourCellsAndBarsForTheNextRow) {
    // The grid shows four rows of six. With 30 items, the first 24 are cells and items 24 to 29
    // show as six bars below; with 26, two bars are left. Selecting item 24 moves the first cell
    // on by one row to 6, so items 6 to 29 are cells and the row above gives six bars.
    const struct {
        int Items, Selection, Cells, BarsBelow, BarsAbove, First;
    } cases[] = {{30, 0, 24, 6, 0, 0}, {26, 0, 24, 2, 0, 0}, {30, 24, 24, 0, 6, 6}, {5, 0, 5, 0, 0, 0}};
    for (const auto& c : cases) {
        Items(c.Items);
        menu->Open();
        Frame({}, Item(3));
        // Set after the page is open, since opening clears it. No update follows, so it is the
        // draw itself that brings GridFirst along to the selection, and GridFirst has to be read
        // after it.
        menu->GridSelection = c.Selection;
        const auto all = Draw();
        EXPECT_EQ(menu->GridFirst, c.First) << c.Items;
        int cells = 0;
        int below = 0;
        int above = 0;
        // Cells and bars share one texture and are told apart by their source rectangle. A cell
        // uses the full height of 24; a bar is a strip 3 high, the top edge of the texture for a
        // row below and the bottom edge, 21 to 24, for a row above. The selected cell's extra
        // frame must match neither alpha, or the count would be one too high.
        for (const fw::DrawRecord& r : WithTexture(all, "ui/menu_cell")) {
            if (r.Source->Height == 24 && r.Color.A == 80) ++cells;
            if (r.Source->Height == 24 && r.Color.A == 150) ++cells;
            if (r.Source->Height == 3 && r.Source->Y == 0) ++below;
            if (r.Source->Height == 3 && r.Source->Y == 21) ++above;
        }
        EXPECT_EQ(cells, c.Cells) << c.Items;
        EXPECT_EQ(below, c.BarsBelow) << c.Items;
        EXPECT_EQ(above, c.BarsAbove) << c.Items;
    }
}

TEST_F(PauseMenuTest, GridIdsOutsideTheItemTableShowNothing) {
    // One id above the table and one below zero. The cells are still drawn, as the items count,
    // but no icon may be looked up for them.
    MainGame::ProgressRecordInstance->AcquiredItems = {9999, -4};
    Frame({}, Item(3));
    const auto all = Draw();
    EXPECT_TRUE(WithTexture(all, "player/item_icons").empty());
    EXPECT_EQ(WithTexture(all, "ui/menu_cell").size(), 3u);  // two frames and the selected one's
}

TEST_F(PauseMenuTest, TextLogRowsThumbAndCutNames) {
    Notes(11);
    Frame({}, Item(1));
    auto all = Draw();
    EXPECT_TRUE(WithTexture(all, "fade").empty());  // no thumb
    // Eleven rows of 30 fill the 330 between 200 and 530 exactly; the twelfth is the first that
    // needs a thumb. The page stays open and is not updated, so the draw has to read the new count
    // itself.
    Notes(12);
    all = Draw();
    const auto thumb = WithTexture(all, "fade");
    ASSERT_EQ(thumb.size(), 1u);
    EXPECT_EQ(thumb[0].Source->Height, 284);
    EXPECT_EQ(thumb[0].Position.Y, 200.0f);
    // A row whose top is at 189 is not drawn, one at 190 is.
    for (int scroll : {189, 190}) {
        // The scroll is the y of the first row's top, so this puts row 0 exactly on either side of
        // the limit.
        menu->ListScroll = scroll;
        int rowsAtTop = 0;
        for (const fw::DrawRecord& r : Draw())
            if (r.Position.X == 168.0f && r.Position.Y == static_cast<float>(scroll)) ++rowsAtTop;
        EXPECT_EQ(rowsAtTop, scroll == 190 ? 1 : 0) << scroll;
    }
    for (const fw::DrawRecord& r : Draw()) {
        if (r.Position.X == 168.0f) {
            // Names start at x 168 and are cut to 250, so they end by 418, before the scroll bar
            // at 428.
            EXPECT_LE(MainGame::MenuFont->MeasureString(r.Text).X, 250.0f) << r.Text;
        }
    }
}

// The scroll bar (its grey track) shows only when there is more to scroll to than the log's rows.
TEST_F(PauseMenuTest, TheTextLogsScrollBarShowsOnlyWhenTheLogScrolls) {
    const auto track = [this] {
        int n = 0;
        for (const fw::DrawRecord& r : WithTexture(Draw(), "blank"))
            if (r.Position == fw::Vector2(428.0f, 200.0f)) ++n;
        return n;
    };
    Frame({}, Item(1));
    // The page is opened once and the log is changed under it, from empty up to the first count
    // that overflows.
    for (const auto& [notes, shown] : {std::pair{0, 0}, {3, 0}, {11, 0}, {12, 1}}) {
        Notes(notes);
        EXPECT_EQ(track(), shown) << notes << " messages";
    }
}

// The sixth row leaves play for the title, asked once and done the second time, by keys, by a
// controller's d-pad and A, or by taps; moving away or backing out takes the question back.
TEST_F(PauseMenuTest, TheQuitRowAsksOnceThenLeavesForTheTitle) {
    const auto label = [this](const char* text) { return WithText(Draw(), text); };
    ASSERT_EQ(label(text::TextPauseQuit).size(), 1u);
    EXPECT_EQ(label(text::TextPauseQuit)[0].Position.Y, 230.0f + 45.0f * 5.0f);
    Frame({fw::Keys::Up});  // from the first item up to the last row
    EXPECT_EQ(menu->HighlightRow, PauseMenu::ItemQuit);
    Frame({fw::Keys::Enter});
    EXPECT_TRUE(menu->QuitAsked);
    EXPECT_EQ(label(text::TextPauseQuitConfirm).size(), 1u);
    EXPECT_TRUE(menu->IsOpen);
    EXPECT_FALSE(MainGame::BackToTitleRequest);
    // Down wraps from the last row to the first and Up returns to it, so the next Enter has to ask
    // again instead of leaving.
    Frame({fw::Keys::Down});  // away: the question goes
    EXPECT_FALSE(menu->QuitAsked);
    Frame({fw::Keys::Up});
    Frame({fw::Keys::Enter});
    Frame({fw::Keys::Enter});
    EXPECT_FALSE(menu->IsOpen);
    EXPECT_TRUE(MainGame::BackToTitleRequest);

    // A controller: the d-pad up to the row, A twice.
    MainGame::BackToTitleRequest = false;
    // Leaving closed the menu. Opening it also puts the highlight back on the first item, so a
    // single Up reaches the quit row.
    menu->Open();
    const auto pad = [this](const std::function<void(ControllerSnapshot&)>& press) {
        ControllerSnapshot now;
        press(now);
        InputState::CurrentSnapshot = now;
        // A released previous snapshot turns the button into a new press, so the two presses of A
        // count as two. Both snapshots are dropped afterwards so that later frames run on keys and
        // taps alone.
        InputState::PreviousSnapshot = ControllerSnapshot();
        Frame();
        InputState::CurrentSnapshot.reset();
        InputState::PreviousSnapshot.reset();
    };
    pad([](ControllerSnapshot& s) { s.DPad.Up = true; });
    pad([](ControllerSnapshot& s) { s.ButtonA = true; });
    pad([](ControllerSnapshot& s) { s.ButtonA = true; });
    EXPECT_TRUE(MainGame::BackToTitleRequest);

    // Taps: twice on the row; a cancel between takes the question back.
    MainGame::BackToTitleRequest = false;
    menu->Open();
    Frame({}, Item(5));
    EXPECT_TRUE(menu->QuitAsked);
    // Cancel does not merely withdraw the question and stay on the list: it closes the menu, and
    // the next opening starts with nothing asked.
    Frame({fw::Keys::Escape});
    EXPECT_FALSE(menu->IsOpen) << "cancel closes the menu";
    menu->Open();
    EXPECT_FALSE(menu->QuitAsked);
    Frame({}, Item(5));
    Frame({}, Item(5));
    EXPECT_TRUE(MainGame::BackToTitleRequest);
}

// The footer under the text log, read from left to right, counts the messages found.
TEST_F(PauseMenuTest, TextLogFooterCountsTheMessagesFound) {
    for (int n : {0, 3, 12}) {
        Notes(n);
        // Goes back to the item list for each count, since the tap that follows is meant for the
        // list and not for an open page.
        menu->Open();
        Frame({}, Item(1));
        std::vector<fw::DrawRecord> footer;
        for (const fw::DrawRecord& r : Draw())
            if (!r.Text.empty() && r.Position.Y == 584.0f) footer.push_back(r);
        // The order of the draw calls does not matter, so the parts are put in reading order by x
        // before they are joined.
        std::sort(footer.begin(), footer.end(),
                  [](const fw::DrawRecord& a, const fw::DrawRecord& b) { return a.Position.X < b.Position.X; });
        std::string line;
        for (const fw::DrawRecord& r : footer) line += (line.empty() ? "" : " ") + r.Text;
        EXPECT_EQ(line, "Messages found: " + std::to_string(n) + " so far");
        // Each part begins after the one before it has ended.
        for (size_t i = 1; i < footer.size(); ++i) {
            const float end = footer[i - 1].Position.X + MainGame::MenuFont->MeasureString(footer[i - 1].Text).X;
            EXPECT_GT(footer[i].Position.X, end) << footer[i].Text;
        }
    }
}

TEST_F(PauseMenuTest, SoundPageShowsOneValuePerRowTheKeysRowBetweenArrows) {
    MainGame::MusicVolume = 80.0f;
    MainGame::SoundVolume = 30.0f;
    Frame({}, Item(4));
    // The volumes read as the options page writes them.
    const std::string music = "80%";
    const std::string effects = "30%";
    for (int row : {0, 1}) {
        // The keys' row shows its value between the prefix and the closing, the other row shows it
        // bare. The text match is on the whole string, so the marked value must not turn up bare
        // as well.
        menu->HighlightRow = row;
        const auto all = Draw();
        EXPECT_EQ(WithText(all, text::TextSoundMusic).size(), 1u);
        const std::string marked =
            std::string(text::TextVolumePrefix) + (row == 0 ? music : effects) + text::TextVolumeClosing;
        EXPECT_EQ(WithText(all, marked).size(), 1u) << row;
        EXPECT_EQ(WithText(all, row == 0 ? effects : music).size(), 1u) << row;
        EXPECT_TRUE(WithText(all, row == 0 ? music : effects).empty()) << row;
    }
}

// What a page writes stays readable: no text drawn over another, all of it inside the panel.
TEST_F(PauseMenuTest, PageTextsNeverOverlapAndStayInsideThePanel) {
    MainGame::ProgressRecordInstance->AcquiredItems = {AcquiredItem::GrenadeLauncher, AcquiredItem::BlueKey,
                                                       AcquiredItem::FirstSong, AcquiredItem::EnergyTank};
    // The panel spans x 90 to 1190 and ends at y 644.
    const fw::Rectangle panel(90, 124, 1100, 520);
    for (int page : {3, 4}) {
        for (int pick : {0, 1, 2, 3}) {
            menu->Open();
            Frame({}, Item(page));
            // Both are set after the page is opened, which would reset them. Each of the four
            // items is selected once on the item page; pick % 2 goes over the two rows of the
            // sound page.
            menu->GridSelection = pick;
            menu->HighlightRow = pick % 2;
            const auto texts = Texts(Draw());
            for (size_t i = 0; i < texts.size(); ++i) {
                const TextBox a = BoxOf(texts[i]);
                if (texts[i].Position.Y > 100.0f) {  // the title sits in its bar above the panel
                    EXPECT_GE(a.Left, static_cast<float>(panel.X)) << texts[i].Text;
                    EXPECT_LE(a.Right, static_cast<float>(panel.X + panel.Width)) << texts[i].Text;
                    EXPECT_LE(a.Bottom, static_cast<float>(panel.Y + panel.Height)) << texts[i].Text;
                }
                // Starting at i + 1 compares each pair once and no text with itself. The title
                // takes part here too, though it is exempt from the panel check.
                for (size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(a.Overlaps(BoxOf(texts[j]))) << texts[i].Text << " / " << texts[j].Text;
            }
        }
    }
}

// The achievements view lists every achievement by its title and description, never by its
// service id, whether or not any has been awarded, and scrolls through all of them.
TEST_F(PauseMenuTest, AchievementsViewListsEveryAchievementByItsTexts) {
    std::set<std::string> titles;
    for (int n = 1; n <= Achievements::Count; ++n) {
        EXPECT_FALSE(std::string(Achievements::TitleOf(n)).empty()) << n;
        EXPECT_FALSE(std::string(Achievements::DescriptionOf(n)).empty()) << n;
        titles.insert(Achievements::TitleOf(n));
    }
    // A set drops duplicates, so this holds only if no two achievements share a title.
    EXPECT_EQ(titles.size(), static_cast<size_t>(Achievements::Count));
    std::filesystem::create_directories(EMBER_TEST_TMP);
    const auto file = std::filesystem::path(EMBER_TEST_TMP) / "ui-pause-achievements.txt";
    // A file left by an earlier run must not bring its awards into this one.
    std::filesystem::remove(file);
    MainGame::Gamer = std::make_shared<fw::SignedInGamer>(file.string());
    MainGame::AchievementsInstance = std::make_shared<Achievements>();
    const int earned = Achievement::FoundTheBombBag;
    // Achievement numbers start at 1 and the flags at 0, hence the - 1. The award is recorded with
    // the gamer as well, so both sides agree on it.
    MainGame::AchievementsInstance->Unlocked[static_cast<size_t>(earned - 1)] = true;
    MainGame::Gamer->AwardAchievement(Achievements::IdOf(earned));
    MainGame::Gamer->ShowAchievements();
    // The view is headed as the item that opened it, as every page is, not as the list under it.
    const auto headed = Draw();
    EXPECT_EQ(WithText(headed, menu->Labels[PauseMenu::ItemGameCenter]).size(), 1u);
    EXPECT_TRUE(WithText(headed, text::TextPauseTitle).empty());
    std::set<std::string> seen;
    // One draw before each Down, Count + 1 draws in all, which is enough to reach the end even if
    // a press moves by a single entry. Presses past the end must leave the view open.
    for (int step = 0; step <= Achievements::Count; ++step) {
        const auto texts = Texts(Draw());
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].Text.find("ach."), std::string::npos) << texts[i].Text;
            seen.insert(texts[i].Text);
            for (size_t j = i + 1; j < texts.size(); ++j)  // nothing of the menu shows through
                EXPECT_FALSE(BoxOf(texts[i]).Overlaps(BoxOf(texts[j]))) << texts[i].Text << " / " << texts[j].Text;
        }
        Frame({fw::Keys::Down});
        EXPECT_TRUE(MainGame::Gamer->AchievementsViewVisible());
    }
    for (int n = 1; n <= Achievements::Count; ++n) {
        // Whole strings are looked up, so a title or description that was drawn cut short would
        // count as not seen.
        EXPECT_TRUE(seen.count(Achievements::TitleOf(n))) << n;
        EXPECT_TRUE(seen.count(Achievements::DescriptionOf(n))) << n;
    }
    // The unlocked one is bright, a locked one grey.
    MainGame::AchievementsInstance->ViewFirst = 20;
    const auto all = Draw();
    // 27 is the achievement unlocked above and 26 its locked neighbour; the scroll was set by hand
    // to have both on screen.
    ASSERT_EQ(WithText(all, Achievements::TitleOf(27)).size(), 1u);
    EXPECT_EQ(WithText(all, Achievements::TitleOf(27))[0].Color, fw::Color::Yellow());
    EXPECT_NE(WithText(all, Achievements::TitleOf(26))[0].Color, fw::Color::Yellow());
    // Signs the gamer out before its file is deleted, and leaves nobody signed in for tests that
    // expect that.
    MainGame::Gamer.reset();
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace game
