/*
 * Drives a TitleScreen through hand-made frames and checks what it leaves behind: its own fields,
 * the static state of MainGame and InputState, the slot files on disk and the records of what it
 * draws. A typical test places the title on a page with the panel at rest, feeds one Frame for
 * each press or tap, then reads fields or asks Draw for the picture. Because so much of the state
 * is static, tests that loop over cases put back what the previous case may have changed. A slot
 * file written by a test reaches the title's cards only after MainGame::LoadProgress, so the usual
 * order is save, load, page, frame, check. PreparedSavesTest adds a content folder of its own on
 * top, for the page that starts games from ready-made files.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SavedSlots.h"
#include "TestFiles.h"
#include "dialogue/FlightSequence.h"
#include "fw/SignedInGamer.h"
#include "fw/Storage.h"
#include "fw/Texture2D.h"
#include "gameplay/GameplayScreen.h"
#include "names/AcquiredItem.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "progress/Achievements.h"
#include "progress/SlotData.h"
#include "progress/SlotSummary.h"
#include "progress/StorySteps.h"
#include "shared/ControllerSnapshot.h"
#include "shared/KeyDisplayNames.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"
#include "ui/CreditsSequence.h"
#include "ui/PauseMenu.h"
#include "ui/TitleDrawing.h"
#include "ui/TitleLogo.h"
#include "ui/TitleScreen.h"
#include "ui/UiTestSupport.h"
#include "ui/WarpMenu.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// One frame's input: keys going down, a controller's buttons and a lifted touch.
struct Input {
    // Several keys may go down in the same frame. Frame empties the previous keyboard state, so
    // each key listed here counts as newly pressed, also when the frame before held the same one.
    std::vector<fw::Keys> keys;
    // Edits a fresh, idle snapshot in place; a null function leaves the controller untouched for
    // that frame.
    std::function<void(ControllerSnapshot&)> pad;
    // A negative X means that no touch was lifted. Frame looks at X alone, so a tap at X 0 still
    // counts and Y takes no part in the decision.
    fw::Vector2 tap{-1.0f, -1.0f};
};

Input Key(fw::Keys k) { return Input{{k}, nullptr, {-1.0f, -1.0f}}; }
Input TapAt(float x, float y) { return Input{{}, nullptr, {x, y}}; }
Input PadA() {
    return Input{{}, [](ControllerSnapshot& s) { s.ButtonA = true; }, {-1.0f, -1.0f}};
}
Input PadB() {
    return Input{{}, [](ControllerSnapshot& s) { s.ButtonB = true; }, {-1.0f, -1.0f}};
}
Input PadY() {
    return Input{{}, [](ControllerSnapshot& s) { s.ButtonY = true; }, {-1.0f, -1.0f}};
}

// Gives each test an emptied documents folder, new menu objects and a title built with no game
// behind it. Tests that check which screen is asked for next need a MainGame, so they build one
// and a title that points to it.
class TitleScreenTest : public test::UiTest {
protected:
    // The base set-up runs first because the lines below change what it provides. The documents
    // folder is redirected before the title is built and before a test can write a slot, which
    // keeps the saves of one test away from the others.
    void SetUp() override {
        UiTest::SetUp();
        // The view reaches 500 past the 1280 by 720 picture on each side: 500 + 1280 + 500 = 2280
        // wide and 500 + 720 + 500 = 1720 high.
        camera->View = fw::Rectangle(-500, -500, 2280, 1720);
        // The folder is named after the test alone, without its suite. Test names must therefore
        // stay distinct across the fixtures that share this set-up, or two tests would empty and
        // fill the same folder.
        dir_ = fs::path(EMBER_TEST_TMP) /
               (std::string("ui-title-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files of an earlier run are still here, since TearDown deletes nothing. Without this
        // step an old slot file could turn a card that a test expects to be empty into a used one.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "docs");
        fw::Storage::SetDocumentsFolder((dir_ / "docs").string());
        MainGame::WarpMenuInstance = std::make_shared<WarpMenu>();
        MainGame::CreditsInstance = std::make_shared<CreditsSequence>();
        MainGame::PauseMenuInstance = std::make_shared<PauseMenu>();
        MainGame::FlightSequenceInstance = std::make_shared<FlightSequence>();
        title = std::make_shared<TitleScreen>(nullptr);
    }
    // Undoes the set-up in reverse order, the storage folder first and the base last. The files
    // stay on disk, where they can be looked at after a failure, until the next run of the same
    // test removes them.
    void TearDown() override {
        fw::Storage::SetDocumentsFolder("");
        UiTest::TearDown();
    }

    // The page shown with its panel arrived and no fade running.
    void OnPage(int page) {
        // Writes the field directly, so nothing that a page does when it is entered through the
        // menu takes place. A test that needs such a value, such as the prologue's first step or
        // the picked row, sets it after this call.
        title->page = page;
        title->revealTime = 1000.0f;
        // Both halves of the fade are cleared because tests call this in loops, where the case
        // before may have ended with a fade under way, and a running fade makes the pages ignore
        // input.
        title->fadeLevel = 0;
        title->fadingOut = false;
        // Indexed by the page number, so the page must lie from 0 to 8. The entries for pages 3 to
        // 6 and 8 are the rest sizes that ThePanelStepsToEachPagesRest expects; if a page's rest
        // changes, both places must follow.
        const fw::Vector2 sizes[9] = {{290, 160}, {290, 160}, {290, 160}, {1170, 580}, {970, 580},
                                      {850, 520}, {850, 660}, {0, 0},     {-50, 0}};
        title->panelSize = sizes[page];
        // Page 2, the main menu, sits low in the picture and the others are centred at 360. The
        // options and prologue pages rest at other heights (380 and 600), so on those two the
        // first frames still move the centre.
        title->panelCenter = fw::Vector2(640.0f, page == 2 ? 620.0f : 360.0f);
    }
    // One title frame with that input.
    void Frame(const Input& in = {}, int ms = 16) {
        // Emptying the cue record at the start of the frame leaves it holding this frame's cues
        // afterwards, which is what CuePlayed depends on.
        MainGame::RecentCueNames.clear();
        MainGame::RecentCueFrames.clear();
        // An empty previous state turns each key of the input into a new press. It also means that
        // this helper cannot express a held key: a test that needs one sets both states by hand
        // and calls Update itself.
        InputState::PreviousKeyboardState = fw::KeyboardState();
        InputState::CurrentKeyboardState = fw::KeyboardState();
        for (fw::Keys k : in.keys) InputState::CurrentKeyboardState.Set(k, true);
        // The snapshot starts idle and the previous one is idle too, so a button set by the input
        // is a fresh press, just like a key.
        ControllerSnapshot now;
        if (in.pad) in.pad(now);
        InputState::CurrentSnapshot = now;
        InputState::PreviousSnapshot = ControllerSnapshot();
        if (in.tap.X >= 0.0f) {
            Tap(in.tap.X, in.tap.Y);
        } else {
            NoTap();
        }
        // The screen is updated once, after the whole input is in place. The length matters to the
        // fades, the timers and the lapsing skip prompt; 16 ms is the default.
        title->Update(Time(ms));
        // The input is taken back after the update, so that a test which goes on with a direct
        // call to Update starts from an idle keyboard, controller and touch instead of repeating
        // the last press.
        InputState::CurrentKeyboardState = fw::KeyboardState();
        InputState::CurrentSnapshot = ControllerSnapshot();
        NoTap();
    }
    // Whether the frames run by `act` played the cue (in their last frame).
    bool CuePlayed(const std::function<void()>& act, const char* cue) {
        // The action must run first, since it is what fills the record. Each Frame empties the
        // record again, so when the action runs several frames only the cues of the last one are
        // found.
        act();
        for (const std::string& n : MainGame::RecentCueNames)
            if (n == cue) return true;
        return false;
    }
    // Writes a slot in the game's own file format, so loading goes through the same reading as a
    // real save. Only the file changes: the cards keep their old summaries until LoadProgress
    // runs. A failed ASSERT here ends this helper, not the calling test, which then fails on its
    // own checks.
    void SaveSlot(int slot, int lives = 7, const std::string& level = levelname::LevelNameStart) {
        SlotData d;
        // The fourth text is the lives, made from the same number as the field below so that the
        // two agree. The last three are the counts that a card shows as pips. Other tests look for
        // "today" and "12%" in the picture, so changing these texts breaks them.
        d.Summary = {"today", "1h", "12%", std::to_string(lives), "12", "6", "4"};
        d.Lives = lives;
        d.MaxHealth = 12;
        d.StoryProgress = StoryBeat::WickGaveHisGift;
        d.CheckpointLevel = level;
        d.VisitedLevels = {level};
        // One item that is easy to recognise: a continue must leave the record with exactly this
        // item, whatever the game held before.
        d.AcquiredItems = {AcquiredItem::BombBag};
        ASSERT_TRUE(fw::Storage::WriteAllBytes(SaveFolder::SlotPath(slot), SlotFile::Write(d, SavePassphrase::Get())));
    }
    // Draws without an update in between. A test can therefore set a field such as the blink timer
    // and see exactly that moment, as no time passes before the picture is recorded.
    std::vector<fw::DrawRecord> Draw() {
        return Recorded([this](fw::SpriteBatch& b) { title->Draw(b); }, false);
    }

    fs::path dir_;
    std::shared_ptr<TitleScreen> title;
};

// ---- Main menu --------------------------------------------------------------------------------------

TEST_F(TitleScreenTest, MainMenuNavigationByTouchKeysAndController) {
    // Each case starts on the first item. The near misses fix the items' edges: x 825 and y 615
    // are already outside, and y 620 falls in the gap before the second item. Touch acts on an
    // item without moving the highlight, so tapping the second one opens page 5 with index 0,
    // while Down and Space open it with index 1. Up from 0 gives 2 and Down from 2 gives 0, so
    // there are three items.
    const struct {
        const char* What;
        std::vector<Input> Frames;
        int Page, Index;
    } cases[] = {
        {"tap the first item", {TapAt(460, 570)}, 3, 0},
        {"tap the second item", {TapAt(700, 650)}, 5, 0},
        {"right edge is outside", {TapAt(825, 590)}, 2, 0},
        {"bottom edge is outside", {TapAt(600, 615)}, 2, 0},
        {"between the items", {TapAt(600, 620)}, 2, 0},
        {"escape opens the saved games", {Key(fw::Keys::Escape)}, 6, 0},
        {"down moves the highlight", {Key(fw::Keys::Down)}, 2, 1},
        {"up wraps to the last item", {Key(fw::Keys::Up)}, 2, 2},
        {"down from the last wraps", {Key(fw::Keys::Up), Key(fw::Keys::Down)}, 2, 0},
        {"enter acts on the first item", {Key(fw::Keys::Enter)}, 3, 0},
        {"down then space opens options", {Key(fw::Keys::Down), Key(fw::Keys::Space)}, 5, 1},
        {"the pad's A acts like enter", {PadA()}, 3, 0},
        {"enter on achievements signed out does nothing", {Key(fw::Keys::Up), Key(fw::Keys::Enter)}, 2, 2},
    };
    for (const auto& c : cases) {
        title->mainMenuIndex = 0;
        // Starts on slot 2 so that the later check for slot 1 means something: with no game saved,
        // opening the slot page must move the choice back to the first card.
        MainGame::CurrentSlot = 2;
        OnPage(TitleScreen::PageMainMenu);
        for (const Input& in : c.Frames) Frame(in);
        EXPECT_EQ(title->page, c.Page) << c.What;
        EXPECT_EQ(title->mainMenuIndex, c.Index) << c.What;
        if (c.Page == 3) {
            EXPECT_EQ(MainGame::CurrentSlot, 1) << c.What;
        }
    }
}

// What start-up could not read of the settings and achievements files shows over the menu, a line
// each, until the player acts on the menu.
TEST_F(TitleScreenTest, TheMenuTellsOfUnreadableDeviceFilesUntilThePlayerActsOnIt) {
    const std::vector<std::string> notices = {"settings notice", "achievements notice"};
    // The order of the two actions matters, because the highlight is not put back between the
    // passes. The first Down goes from 0 to 1, where Enter opens the options. The second goes from
    // 1 to 2, the achievements item, where Enter would do nothing while signed out, so Escape has
    // to be the one used there.
    for (const Input& act : {Key(fw::Keys::Enter), Key(fw::Keys::Escape)}) {
        MainGame::DeviceFileNotices = notices;
        OnPage(TitleScreen::PageMainMenu);
        // Moving the highlight is not yet acting on the menu, so both notices must still be drawn
        // after this frame.
        Frame(Key(fw::Keys::Down));
        for (const std::string& line : notices) EXPECT_EQ(WithText(Draw(), line).size(), 1u) << line;
        Frame(act);
        EXPECT_NE(title->page, TitleScreen::PageMainMenu);
        EXPECT_TRUE(MainGame::DeviceFileNotices.empty());
    }
}

// The menu takes input only when three conditions hold together: its panel has arrived, the
// title's own fade is over and the game's fade is over. Each entry of the list breaks one of them
// and leaves the other two in order, so a failure points at a single condition.
TEST_F(TitleScreenTest, MainMenuIgnoresInputUntilThePanelAndFadesAreDone) {
    const std::function<void()> closers[] = {
        [this] { title->panelSize.X = 500.0f; },  // still shrinking toward the menu's width
        [this] { title->fadeLevel = 20; },
        [] { MainGame::FadeAlpha = 10; },
    };
    for (const auto& close : closers) {
        OnPage(TitleScreen::PageMainMenu);
        // OnPage resets the panel and the title's fade but not this value, so it is cleared by
        // hand before the case's own condition is set. Otherwise an alpha left at 10 could be what
        // blocks the input in another case.
        MainGame::FadeAlpha = 0;
        close();
        // This point lies on the first item and Enter would act on the same one, so with the menu
        // open either would lead to the slot page. The condition has to hold through both frames.
        Frame(TapAt(600, 590));
        Frame(Key(fw::Keys::Enter));
        EXPECT_EQ(title->page, TitleScreen::PageMainMenu);
    }
}

// The highlighted item is drawn twice while the marks show, once plain and once between its marks.
// WithText compares the whole text, which is why the plain word is found exactly once although the
// marked copy contains it. At a blink time of 100 both copies are there; at 800 only the plain one
// is.
TEST_F(TitleScreenTest, MainMenuLabelFollowsTheSlotsAndTheHighlightBlinks) {
    OnPage(TitleScreen::PageMainMenu);
    title->cursorBlinkTimer = 100.0f;
    auto all = Draw();
    EXPECT_EQ(WithText(all, text::TextMenuStart).size(), 1u);
    EXPECT_EQ(WithText(all, std::string(text::TextMarkLeft) + text::TextMenuStart + text::TextMarkRight).size(), 1u);
    // One saved game in whichever slot is enough to change the first item's word. The third slot
    // is used here, so a check of the first card alone would not pass.
    MainGame::SlotSummaries[2].Exists = true;
    title->cursorBlinkTimer = 800.0f;
    all = Draw();
    EXPECT_EQ(WithText(all, text::TextMenuContinue).size(), 1u);
    EXPECT_TRUE(WithText(all, std::string(text::TextMarkLeft) + text::TextMenuContinue + text::TextMarkRight).empty());
}

// The achievements view takes the menu's place: no item of the menu under it shows past its edge,
// the blinking highlight of its item least of all.
TEST_F(TitleScreenTest, TheAchievementsViewHidesTheMenuUnderIt) {
    const auto file = dir_ / "gamer.txt";
    // Creating the gamer makes the player signed in, which the achievements item needs before
    // Enter opens its view. The pointer is static and is released at the end, since other tests
    // count on a signed-out menu.
    MainGame::Gamer = std::make_shared<fw::SignedInGamer>(file.string());
    MainGame::AchievementsInstance = std::make_shared<Achievements>();
    OnPage(TitleScreen::PageMainMenu);
    title->mainMenuIndex = 2;
    Frame(Key(fw::Keys::Enter));
    ASSERT_TRUE(MainGame::Gamer->AchievementsViewVisible());
    for (const float blink : {0.0f, 100.0f, 650.0f}) {
        title->cursorBlinkTimer = blink;  // the highlight's time to show
        const auto all = Draw();
        EXPECT_TRUE(WithText(all, title::Marked(text::TextMenuGameCenter)).empty()) << blink;
        EXPECT_TRUE(WithText(all, text::TextMenuOptions).empty()) << blink;
        // The view's heading uses the same text as the menu item. One match therefore means the
        // heading alone; two would mean that the menu's item still shows under it.
        EXPECT_EQ(WithText(all, text::TextMenuGameCenter).size(), 1u) << "the view's heading alone";
    }
    // Escape on the bare main menu would open the saved games. That the menu is back after this
    // frame shows that the open view took the key for itself.
    Frame(Key(fw::Keys::Escape));
    EXPECT_FALSE(MainGame::Gamer->AchievementsViewVisible());
    title->cursorBlinkTimer = 100.0f;
    EXPECT_EQ(WithText(Draw(), title::Marked(text::TextMenuGameCenter)).size(), 1u) << "the menu is back";
    MainGame::Gamer.reset();
}

// The options page marks the row its keys act on all the time (its rows do not blink), and writes
// the volumes as the pause menu's sound page does.
TEST_F(TitleScreenTest, TheOptionsMarkerStaysAndTheVolumesReadAsThePauseMenus) {
    // The two volumes differ so that each percentage can belong to one row only and a swapped pair
    // would be noticed.
    MainGame::MusicVolume = 80.0f;
    MainGame::SoundVolume = 30.0f;
    OnPage(TitleScreen::PageOptions);
    // The times lie on both sides of the point where the main menu's highlight disappears (shown
    // at 650, gone at 800 in the tests above). A marker that blinked in the same way would be
    // missing in at least one of the pictures.
    for (const float blink : {0.0f, 500.0f, 699.0f, 700.0f, 850.0f, 999.0f}) {
        title->cursorBlinkTimer = blink;
        const auto all = Draw();
        EXPECT_EQ(WithText(all, text::TextMarkLeft).size(), 1u) << blink;
        // Each volume appears in two separate texts, the bare value and the value between its
        // arrows. The match is on the whole text, so each of the four is expected once.
        for (const char* value : {"80%", "30%", "< 80% >", "< 30% >"})
            EXPECT_EQ(WithText(all, value).size(), 1u) << value;
    }
}

// The menu's box fits its items, the widest between its highlight marks, whatever page the box
// shrinks or grows from, and stays on the screen.
TEST_F(TitleScreenTest, MainMenuBoxFitsItsItems) {
    const auto file = dir_ / "gamer.txt";
    MainGame::Gamer = std::make_shared<fw::SignedInGamer>(file.string());  // signed in: three items
    const struct {
        fw::Vector2 Size, Centre;
    } from[] = {{{290, 160}, {640, 580}}, {{1170, 580}, {640, 360}}, {{850, 520}, {640, 380}}};
    // The box arrives from different pages, wider or narrower and higher or lower than its rest,
    // and must end up fitting in each case. The last two starts are the rest boxes of the slot
    // page and the options page.
    for (const auto& f : from) {
        for (int highlighted = 0; highlighted < 3; ++highlighted) {
            OnPage(TitleScreen::PageMainMenu);
            title->panelSize = f.Size;
            title->panelCenter = f.Centre;
            // Forty idle frames give the box time to settle; the longest motion that the panel
            // test measures takes 29.
            for (int i = 0; i < 40; ++i) Frame();
            // Highlight and blink time are set after the idle frames, with no further update
            // before the drawing, so the marked copy is sure to be in the picture. It is the
            // widest text the box has to hold.
            title->mainMenuIndex = highlighted;
            title->cursorBlinkTimer = 100.0f;  // the marks show
            const float left = title->panelCenter.X - title->panelSize.X / 2.0f;
            const float top = title->panelCenter.Y - title->panelSize.Y / 2.0f;
            EXPECT_LE(top + title->panelSize.Y, 720.0f);
            int items = 0;
            for (const fw::DrawRecord& r : Texts(Draw())) {
                // Searches inside the text instead of comparing it whole, so that the copy between
                // the marks is measured as well.
                const bool item = r.Text.find(text::TextMenuStart) != std::string::npos ||
                                  r.Text.find(text::TextMenuOptions) != std::string::npos ||
                                  r.Text.find(text::TextMenuGameCenter) != std::string::npos;
                if (!item) continue;  // the backdrop's captions are not the menu's
                ++items;
                const TextBox b = BoxOf(r);
                EXPECT_GE(b.Left, left) << r.Text;
                EXPECT_LE(b.Right, left + title->panelSize.X) << r.Text;
                EXPECT_GE(b.Top, top) << r.Text;
                EXPECT_LE(b.Bottom, top + title->panelSize.Y) << r.Text;
            }
            EXPECT_EQ(items, 4) << "three items and the highlighted one's marked copy";
        }
    }
    MainGame::Gamer.reset();
}

// The character page shows each character in the suit the chosen sprite set wears in play:
// the left portrait (the standard set) and the right one (the other set).
TEST_F(TitleScreenTest, CharacterPortraitsWearTheirSuitsFromPlay) {
    const std::string root = test::SourceContent() + "/";
    const struct {
        const char* Portrait;
        const char* Body;
    } pairs[] = {{"title/hero_a.png", "player/body_a.png"}, {"title/hero_b.png", "player/body_b.png"}};
    // The pixels lie row after row, so row 12, column 12 is at 12 * width + 12; in a sheet 100
    // wide that is index 1212. Portrait and body may have different widths, and each index uses
    // its own. The colours must match exactly, so recolouring one image means recolouring the
    // other.
    for (const auto& p : pairs) {
        const auto portrait = fw::Texture2D::FromFile(p.Portrait, root + p.Portrait);
        const auto body = fw::Texture2D::FromFile(p.Body, root + p.Body);
        ASSERT_TRUE(portrait && body) << p.Portrait;
        // The middle of the chest: the portrait's rest cell and the body sheet's standing cell.
        const fw::Color suitShown = portrait->GetData()[static_cast<size_t>(12 * portrait->Width() + 12)];
        const fw::Color suitPlayed = body->GetData()[static_cast<size_t>(12 * body->Width() + 12)];
        EXPECT_EQ(suitShown, suitPlayed) << p.Portrait;
    }
}

// ---- Intro --------------------------------------------------------------------------------------

TEST_F(TitleScreenTest, IntroRevealsCoversThenStartsTheMenuOnceTheLevelBehindHasLoaded) {
    // The limit of 400 stops the loop should the page never change; the exact count is checked
    // below.
    int frames = 0;
    while (title->page == TitleScreen::PageIntroReveal && frames < 400) {
        Frame(Key(fw::Keys::Enter));  // the intro cannot be cut short
        ++frames;
    }
    // Traced from 0: 163 frames of 8 ms reach 1304, the first value past 1300, and the 164th frame
    // moves on to the cover.
    EXPECT_EQ(frames, 164);  // 8 ms of reveal a frame up to 1300, then one frame to notice
    EXPECT_TRUE(title->introCuePlayed);
    // While the level behind is still loading the cover must wait, however long that takes; a
    // hundred frames stand for a slow load.
    MainGame::LevelLoading = true;
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(title->page, TitleScreen::PageIntroCover);
    // Holding the old player keeps it alive, so the new one cannot be given the same address and
    // the comparison below is reliable.
    const std::shared_ptr<Player> before = MainGame::PlayerInstance;
    MainGame::BossDefeatFlag = true;  // left set by the last game's ending
    MainGame::HudVisible = false;
    MainGame::LevelLoading = false;
    Frame();
    EXPECT_EQ(title->page, TitleScreen::PageMainMenu);
    EXPECT_FALSE(MainGame::BossDefeatFlag);
    EXPECT_TRUE(MainGame::HudVisible);
    EXPECT_NE(MainGame::PlayerInstance, before);
    // The reveal time had passed 1300 before the cover; by the time the menu has started it must
    // have come back down to 200 or less.
    EXPECT_LE(title->revealTime, 200.0f);
}

// ---- Hidden sequence ----------------------------------------------------------------------------

TEST_F(TitleScreenTest, HiddenSequenceKeepsTheTenNewestAndLatchesOnce) {
    OnPage(TitleScreen::PageSlots);
    title->panelSize.X = 0.0f;   // the slot page does not act: only the symbols are collected
    Frame(Key(fw::Keys::Left));  // a stray symbol first
    // Each frame widens the slot page's panel again, by about 40 going by the motion test (290 to
    // 1170 in 22 frames). The 21 key frames of this test bring it to about 840, still short of its
    // rest, so the arrows and letters go on being collected without acting on the cards.
    const fw::Keys sequence[] = {fw::Keys::Up,    fw::Keys::Up,   fw::Keys::Down,  fw::Keys::Down, fw::Keys::Left,
                                 fw::Keys::Right, fw::Keys::Left, fw::Keys::Right, fw::Keys::B,    fw::Keys::A};
    bool accepted = false;
    // CuePlayed stands before the "or" on purpose. The other way round, the remaining keys would
    // no longer be pressed once the cue had been heard.
    for (fw::Keys k : sequence) accepted = CuePlayed([&] { Frame(Key(k)); }, cue::CueTitleSecret) || accepted;
    EXPECT_TRUE(title->hiddenSequenceEntered);
    // Eleven symbols were entered and ten are kept. The newest is at the front, hence the 'a' at
    // index 0, and the stray first one has dropped off the far end.
    EXPECT_EQ(title->hiddenSequence.size(), 10u);
    EXPECT_EQ(title->hiddenSequence[0], 'a');
    // The same keys again give no second cue, since the sequence counts once until Reset clears
    // both the latch and the collected symbols.
    for (fw::Keys k : sequence) EXPECT_FALSE(CuePlayed([&] { Frame(Key(k)); }, cue::CueTitleSecret));
    title->Reset();
    EXPECT_FALSE(title->hiddenSequenceEntered);
    EXPECT_TRUE(title->hiddenSequence.empty());
}

// ---- Slot page ----------------------------------------------------------------------------------

TEST_F(TitleScreenTest, SlotPageNavigationByTouchKeysAndController) {
    // Only slot 2 holds a game, so the cases can compare a used card with empty ones on either
    // side. A tap on another card selects it and a tap on the selected card acts: an empty one
    // leads to page 4, the character page, and a used one starts the fade into its game.
    SaveSlot(2);
    MainGame::LoadProgress();
    const struct {
        const char* What;
        std::vector<Input> Frames;
        int Page, Slot;
        bool Erase, Starting;
    } cases[] = {
        {"tap card 2 selects it", {TapAt(500, 300)}, 3, 2, false, false},
        {"tap the selected empty slot", {TapAt(200, 300)}, 4, 1, false, false},
        {"tap the selected used slot", {TapAt(500, 300), TapAt(500, 300)}, 3, 2, false, true},
        {"back button", {TapAt(1100, 600)}, 2, 1, false, false},
        {"erase on an empty slot does nothing", {TapAt(905, 600)}, 3, 1, false, false},
        {"erase on a used slot asks", {TapAt(500, 300), TapAt(905, 600)}, 3, 2, true, false},
        {"right selects the next card", {Key(fw::Keys::Right)}, 3, 2, false, false},
        {"left stops at the first card", {Key(fw::Keys::Left)}, 3, 1, false, false},
        {"enter on the empty slot", {Key(fw::Keys::Enter)}, 4, 1, false, false},
        {"right enter continues", {Key(fw::Keys::Right), Key(fw::Keys::Enter)}, 3, 2, false, true},
        {"escape goes back", {Key(fw::Keys::Escape)}, 2, 1, false, false},
        {"the pad's B goes back", {PadB()}, 2, 1, false, false},
        {"delete asks to erase", {Key(fw::Keys::Right), Key(fw::Keys::Delete)}, 3, 2, true, false},
        {"the pad's Y asks to erase", {Key(fw::Keys::Right), PadY()}, 3, 2, true, false},
        {"no to the question keeps it", {Key(fw::Keys::Right), PadY(), Key(fw::Keys::Escape)}, 3, 2, false, false},
        {"the question blocks the cards", {Key(fw::Keys::Right), PadY(), TapAt(200, 300)}, 3, 2, true, false},
    };
    for (const auto& c : cases) {
        // The selected slot and the open question carry over from one case to the next, so both
        // are put back; OnPage clears the fade that a starting case leaves running.
        MainGame::CurrentSlot = 1;
        title->erasePending = false;
        OnPage(TitleScreen::PageSlots);
        for (const Input& in : c.Frames) Frame(in);
        EXPECT_EQ(title->page, c.Page) << c.What;
        EXPECT_EQ(MainGame::CurrentSlot, c.Slot) << c.What;
        EXPECT_EQ(title->erasePending, c.Erase) << c.What;
        EXPECT_EQ(title->fadingOut, c.Starting) << c.What;
        // Index 1 is slot 2, as the summaries count from 0 and the slots from 1. It must exist
        // after each case: putting the question, declining it or tapping past it must not erase
        // anything.
        EXPECT_TRUE(MainGame::SlotSummaries[1].Exists) << c.What;
    }
}

// Once a used card has been confirmed, its game is on the way. Changing the slot, leaving the page
// or opening the erase question during the fade would make the title load something other than
// what was confirmed, so each of these inputs has to be ignored.
TEST_F(TitleScreenTest, SlotPageTakesNoInputWhileTheStartFadeRuns) {
    SaveSlot(1);
    SaveSlot(2);
    MainGame::LoadProgress();
    OnPage(TitleScreen::PageSlots);
    Frame(TapAt(200, 300));
    ASSERT_TRUE(title->fadingOut);
    for (const Input& in : {TapAt(500, 300), TapAt(905, 600), TapAt(1100, 600), Key(fw::Keys::Right),
                            Key(fw::Keys::Escape), Key(fw::Keys::Delete)}) {
        // One millisecond a frame keeps the fade far from its end through the six inputs, so what
        // is tested is the running fade and not the start that follows it.
        Frame(in, 1);
        EXPECT_EQ(title->page, TitleScreen::PageSlots);
        EXPECT_EQ(MainGame::CurrentSlot, 1);
        EXPECT_FALSE(title->erasePending);
    }
}

// Erasing takes two steps: the button only puts the question, and confirm then removes both the
// file and the summary. Slot 3 was the only one saved, so after the erase no card may show a
// health row.
TEST_F(TitleScreenTest, ErasingASlotRemovesItsFilesAndShowsItEmpty) {
    SaveSlot(3);
    MainGame::LoadProgress();
    OnPage(TitleScreen::PageSlots);
    MainGame::CurrentSlot = 3;
    Frame(TapAt(905, 600));
    ASSERT_TRUE(title->erasePending);
    auto all = Draw();
    EXPECT_EQ(WithText(all, text::TextEraseLine1).size(), 1u);
    EXPECT_EQ(WithText(all, text::TextSlotYes).size(), 1u);
    Frame(Key(fw::Keys::Enter));
    EXPECT_FALSE(title->erasePending);
    EXPECT_FALSE(MainGame::SlotSummaries[2].Exists);
    EXPECT_FALSE(fw::Storage::Exists(SaveFolder::SlotPath(3)));
    EXPECT_TRUE(WithText(Draw(), text::TextSlotHealth).empty());
}

// The slot page names the key of each of its two buttons under its word, Erase and Back, and in the
// erase question Yes and No: the keyboard's keys, the controller's buttons once it is in use, none
// under touch (the words are tapped). Each name sits under its word, inside the page's panel.
TEST_F(TitleScreenTest, TheSlotPageNamesTheKeysOfItsButtonsAndOfTheEraseQuestion) {
    SaveSlot(1);
    MainGame::LoadProgress();
    MainGame::CurrentSlot = 1;
    OnPage(TitleScreen::PageSlots);
    // Half the panel's height below its centre: 360 + 290 = 650 on the slot page, which the key
    // names under the buttons must not pass.
    const float panelBottom = title->panelCenter.Y + title->panelSize.Y / 2.0f;
    // Draws afresh on each call, so it sees the question or the buttons as just set. The word and
    // the key must each be found exactly once; then the key has to start at the same left edge as
    // the word, begin no higher than the word's end and finish within the panel.
    const auto under = [&](const char* word, const std::string& key) {
        const std::vector<fw::DrawRecord> all = Draw();
        const auto words = WithText(all, word);
        const auto keys = WithText(all, key);
        if (words.size() != 1u || keys.size() != 1u) return false;
        const TextBox w = BoxOf(words[0]);
        const TextBox k = BoxOf(keys[0]);
        return k.Left == w.Left && k.Top >= w.Bottom && k.Bottom <= panelBottom;
    };
    const struct {
        const char* What;
        bool Pad;
        std::string Erase, Yes, No;
    } cases[] = {{"keyboard", false, "Del", "Enter", "ESCAPE"},
                 {"controller", true, text::TextPadButtonErase, text::TextPadButtonConfirm, text::TextPadButtonBack}};
    // Back and No are answered by the same key, so one entry of the table serves both checks. They
    // never show together, because the question takes the place of the buttons.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        InputState::ControllerInUse = c.Pad;
        title->erasePending = false;
        EXPECT_TRUE(under(text::TextSlotErase, c.Erase));
        EXPECT_TRUE(under(text::TextMenuBack, c.No));
        title->erasePending = true;
        EXPECT_TRUE(under(text::TextSlotYes, c.Yes));
        EXPECT_TRUE(under(text::TextSlotNo, c.No));
    }
    // The input flags are static. The controller's is taken back before touch is tried, and touch
    // is taken back at the end of the test.
    InputState::ControllerInUse = false;
    InputState::TouchInUse = true;
    for (const bool question : {false, true}) {
        title->erasePending = question;
        const std::vector<fw::DrawRecord> all = Draw();
        for (const char* key : {"Del", "Enter", "ESCAPE"}) EXPECT_TRUE(WithText(all, key).empty()) << key;
        EXPECT_EQ(WithText(all, question ? text::TextSlotYes : text::TextSlotErase).size(), 1u);
    }
    InputState::TouchInUse = false;
}

// The summaries are set directly, with no file behind them, to show what a card does with texts it
// cannot use. The three counts of the second card fail in different ways: one is too large for a
// 32-bit number, one is negative and one has a letter after its digit.
TEST_F(TitleScreenTest, SlotCardsDrawEmptyFullAndHostileSummaries) {
    OnPage(TitleScreen::PageSlots);
    MainGame::SlotSummaries[0] = SlotSummary{true, "today", "1h", "12%", "3", "12", "6", "4"};
    // A damaged or hostile summary: counts that are not numbers or no game reaches show no pip.
    MainGame::SlotSummaries[1] = SlotSummary{true, "x", "y", "z", "1", "99999999999", "-5", "4x"};
    // Each pip is one record drawn from this sheet, so counting the records of the texture counts
    // the pips.
    const auto pips = [](const std::vector<fw::DrawRecord>& all) {
        size_t n = 0;
        for (const fw::DrawRecord& r : all)
            if (r.Texture == "ui/hud_sheet") ++n;
        return n;
    };
    auto all = Draw();
    // The 22 pips are those of the first card alone; the second card's counts must add none. Its
    // health label is still drawn, hence the two labels expected next.
    EXPECT_EQ(pips(all), 12u + 6u + 4u);
    EXPECT_EQ(WithText(all, text::TextSlotHealth).size(), 2u);
    EXPECT_EQ(WithText(all, "today").size(), 1u);
    EXPECT_EQ(WithText(all, "3").size(), 0u);  // the lives are not shown
    EXPECT_EQ(WithText(all, text::TextSlotHeadingUsed).size(), 1u);
    MainGame::CurrentSlot = 3;
    EXPECT_EQ(WithText(Draw(), text::TextSlotHeadingEmpty).size(), 1u);
    // The page's texts wait for the panel: at 899 of its 1170 the heading is not drawn yet.
    title->panelSize.X = 899.0f;
    EXPECT_TRUE(WithText(Draw(), text::TextSlotHeadingEmpty).empty());
}

// Every line of a full card stays inside its frame, the longest date the summary writes included
// (two-digit month, day and hour).
TEST_F(TitleScreenTest, SlotCardTextStaysInsideTheCard) {
    OnPage(TitleScreen::PageSlots);
    // The widest texts a summary is expected to hold, put in all three cards so that each card's
    // own position is tested.
    for (SlotSummary& s : MainGame::SlotSummaries)
        s = SlotSummary{true, "12/31/2026  11:59 PM", "99h 59m 59s", "100%", "3", "12", "6", "4"};
    // The cards start 364 apart and are 318 wide, which leaves a gap of 46: they span 121 to 439,
    // 485 to 803 and 849 to 1167. These are copies of the page's layout and have to change with
    // it.
    constexpr float CardLeft[3] = {121.0f, 485.0f, 849.0f};  // the cards' frames, as the page lays them out
    constexpr float CardWidth = 318.0f;
    int checked = 0;
    for (const fw::DrawRecord& r : Texts(Draw())) {
        const TextBox b = BoxOf(r);
        for (float left : CardLeft) {
            // A text belongs to the card whose span holds its left edge. The next test then keeps
            // the dates, known by their colon, and the completions, known by their percent sign.
            if (b.Left < left || b.Left > left + CardWidth) continue;
            if (r.Text.find(':') == std::string::npos && r.Text.find('%') == std::string::npos) continue;
            ++checked;
            EXPECT_LE(b.Right, left + CardWidth) << r.Text;
        }
    }
    // One date and one completion on each of three cards give six. The lower bound guards against
    // a loop that matched nothing and so passed without measuring.
    EXPECT_GE(checked, 6) << "the dates and the completions of three cards";
}

// The card's word on where its slot continues when that is not its place (the camp, the room's start),
// or that it cannot, is in the picture where the card is: inside the card's black inside, below the
// summary's rows and above the health row, over no other text of the card. Each word in all three
// cards, a full summary around it.
TEST_F(TitleScreenTest, TheCardsWordOnWhereItContinuesIsDrawnInsideTheCardBetweenItsRows) {
    OnPage(TitleScreen::PageSlots);
    constexpr float CardLeft[3] = {121.0f, 485.0f, 849.0f};  // the cards' frames, as the page lays them out
    constexpr float CardTop = 235.0f;
    constexpr float CardWidth = 318.0f;
    constexpr float CardHeight = 258.0f;
    // Inside this test the name hides the fixture's Frame function, so no frame can be run here
    // under that name; none is needed, as the summaries are set and drawn directly.
    constexpr float Frame = 4.0f;  // the frame's width around the black inside
    const struct {
        const char* Text;
        // A pointer to the flag lets a single loop set a different field for each word.
        bool SlotSummary::*Flag;
    } words[] = {{text::TextSlotContinuesInCamp, &SlotSummary::ContinuesInCamp},
                 {text::TextSlotContinuesAtEntry, &SlotSummary::ContinuesAtEntry},
                 {text::TextSlotContinuesNowhere, &SlotSummary::ContinuesNowhere}};
    for (const auto& word : words) {
        SCOPED_TRACE(word.Text);
        // The summary is built anew before its flag is set, so only one of the three flags is on
        // in each pass.
        for (SlotSummary& s : MainGame::SlotSummaries) {
            s = SlotSummary{true, "12/31/2026  11:59 PM", "99h 59m 59s", "100%", "3", "12", "6", "4"};
            s.*word.Flag = true;
        }
        const std::vector<fw::DrawRecord> all = Draw();
        const std::vector<fw::DrawRecord> lines = WithText(all, word.Text);
        const std::vector<fw::DrawRecord> completions = WithText(all, text::TextSlotCompletion);
        const std::vector<fw::DrawRecord> healths = WithText(all, text::TextSlotHealth);
        // Each text must appear once per card. The loop below pairs line, completion and health by
        // index, which relies on the page drawing its cards from left to right.
        ASSERT_EQ(lines.size(), 3u);
        ASSERT_EQ(completions.size(), 3u);
        ASSERT_EQ(healths.size(), 3u);
        for (size_t card = 0; card < 3; ++card) {
            const TextBox b = BoxOf(lines[card]);
            EXPECT_GE(b.Left, CardLeft[card] + Frame);
            EXPECT_LE(b.Right, CardLeft[card] + CardWidth - Frame);
            EXPECT_GE(b.Top, BoxOf(completions[card]).Bottom) << "below the summary's rows";
            EXPECT_LE(b.Bottom, BoxOf(healths[card]).Top) << "above the health row";
            EXPECT_GE(b.Top, CardTop + Frame);
            EXPECT_LE(b.Bottom, CardTop + CardHeight - Frame);
            // The word is compared with the other texts of the whole page, not just those of its
            // own card, so running into a neighbour would be found too. Its own three copies are
            // left out, since each would overlap itself.
            for (const fw::DrawRecord& other : Texts(all))
                if (other.Text != word.Text) EXPECT_FALSE(b.Overlaps(BoxOf(other))) << "over " << other.Text;
        }
    }
}

// A damaged slot: continuing it changes nothing of the game, keeps the file aside, and shows the
// notice, which only OK dismisses.
TEST_F(TitleScreenTest, AFailedContinueLeavesTheGameUntouchedAndShowsTheNotice) {
    SaveSlot(1, 7);
    MainGame::LoadProgress();
    ASSERT_TRUE(MainGame::SlotSummaries[0].Exists);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(1), bytes));
    // Flips some bits of one byte in the middle. The length stays the same and the byte is certain
    // to change. The summary was loaded before the damage, so the card looks usable and the fault
    // comes to light only when the game is continued.
    bytes[bytes.size() / 2] ^= 0x5a;
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SaveFolder::SlotPath(1), bytes));

    ProgressRecord& record = *MainGame::ProgressRecordInstance;
    // The running game is given values that differ from those in the file (lives 3 against 7,
    // health 17 against 12, other items and another story beat). If the failed load let even one
    // of them through, a check below would notice.
    record.AcquiredItems = {AcquiredItem::SpreadGun, AcquiredItem::BeamGun};
    story::SetStoryProgressForTests(record, StoryBeat::LandedAtTheBay);
    record.StoryFlag2 = true;
    player->Lives = 3;
    player->MaxHealth = 17;
    OnPage(TitleScreen::PageSlots);
    Frame(TapAt(200, 300));
    // Lets the fade run until the load has been tried. A failed load calls the fade off, so the
    // loop ends with a level of 0 and not with the full 255 of a start.
    for (int i = 0; i < 20 && title->fadingOut; ++i) Frame();
    EXPECT_EQ(title->fadeLevel, 0);
    EXPECT_TRUE(title->loadFailedNotice);
    // The failed slot counts from 0, so slot 1 is 0 here; -1 means that there is none.
    EXPECT_EQ(title->failedSlot, 0);
    EXPECT_FALSE(MainGame::SlotSummaries[0].Exists);
    EXPECT_FALSE(MainGame::SwitchPending);
    EXPECT_EQ(record.AcquiredItems, (std::vector<int>{AcquiredItem::SpreadGun, AcquiredItem::BeamGun}));
    EXPECT_EQ(record.StoryProgress, StoryBeat::LandedAtTheBay);
    EXPECT_TRUE(record.StoryFlag2);
    EXPECT_EQ(player->Lives, 3);
    EXPECT_EQ(player->MaxHealth, 17);
    EXPECT_FALSE(fw::Storage::Exists(SaveFolder::SlotPath(1)));
    EXPECT_TRUE(fw::Storage::Exists(SaveFolder::SlotPath(1) + ".damaged"));
    EXPECT_EQ(WithText(Draw(), text::TextFailedLine1).size(), 1u);

    Frame(TapAt(1100, 600));  // Back does not leave while the notice shows
    Frame(TapAt(500, 300));
    EXPECT_EQ(title->page, TitleScreen::PageSlots);
    EXPECT_EQ(MainGame::CurrentSlot, 1);
    Frame(Key(fw::Keys::Enter));
    EXPECT_FALSE(title->loadFailedNotice);
    EXPECT_EQ(title->failedSlot, -1);
}

// Here the damage is found earlier than in the test above, while the summaries are being loaded.
// The file is moved aside at that moment and the notice waits until the slot page is shown.
TEST_F(TitleScreenTest, ASlotWhoseSummaryCannotBeReadIsKeptAsideAndTheSlotPageSaysSo) {
    SaveSlot(2, 7);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(2), bytes));
    // Cuts the file to 40 bytes, so most of the save is gone. The copy set aside must hold exactly
    // these bytes, which shows that it was moved and not written anew.
    bytes.resize(40);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SaveFolder::SlotPath(2), bytes));
    MainGame::LoadProgress();
    EXPECT_FALSE(MainGame::SlotSummaries[1].Exists);
    EXPECT_FALSE(fw::Storage::Exists(SaveFolder::SlotPath(2)));
    std::vector<uint8_t> kept;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(2) + ".damaged", kept));
    EXPECT_EQ(kept, bytes);

    OnPage(TitleScreen::PageSlots);
    Frame();
    EXPECT_TRUE(title->loadFailedNotice);
    EXPECT_EQ(title->failedSlot, 1);
    EXPECT_EQ(WithText(Draw(), text::TextFailedLine1).size(), 1u);
    Frame(Key(fw::Keys::Enter));
    EXPECT_FALSE(title->loadFailedNotice);
    Frame();  // told once
    EXPECT_FALSE(title->loadFailedNotice);
}

// A damaged slot whose file could not be moved aside says so, and says it again whenever it is
// picked: no new game starts over the file it keeps.
TEST_F(TitleScreenTest, ADamagedSlotLeftInPlaceIsToldAndStartsNoNewGame) {
    // Builds the state by hand, with no file involved: the slot was found damaged, and moving it
    // aside failed as well. The card does not exist for the page, yet it must not be treated as an
    // ordinary empty one.
    MainGame::SlotSummaries[0] = SlotSummary{};
    MainGame::SlotSummaries[0].SetAside = true;
    MainGame::SlotSummaries[0].LeftInPlace = true;
    MainGame::CurrentSlot = 1;
    OnPage(TitleScreen::PageSlots);
    Frame();
    EXPECT_TRUE(title->loadFailedNotice);
    EXPECT_EQ(title->failedSlot, 0);
    EXPECT_EQ(WithText(Draw(), text::TextLeftInPlaceLine1).size(), 1u);
    // The two notices are told apart by their first line, because the player's file is in a
    // different place in each case.
    EXPECT_TRUE(WithText(Draw(), text::TextFailedLine1).empty());
    Frame(Key(fw::Keys::Enter));
    EXPECT_FALSE(title->loadFailedNotice);

    // On an empty card this press would open the character page and lead to a new game, whose
    // first save would go into this slot. It must bring the notice back instead.
    Frame(Key(fw::Keys::Enter));  // confirm on the picked card
    EXPECT_EQ(title->page, TitleScreen::PageSlots);
    EXPECT_TRUE(title->loadFailedNotice);
    EXPECT_EQ(WithText(Draw(), text::TextLeftInPlaceLine1).size(), 1u);
}

// Follows a continue from the tap to the request for a level. The slot is already selected, so a
// single tap confirms it. The second pass repeats this with the hidden sequence entered, which
// changes nothing but the lives.
TEST_F(TitleScreenTest, ContinuingASlotLoadsItAndAsksForItsLevel) {
    SaveSlot(2, 7, levelname::LevelNameStart);
    MainGame::LoadProgress();
    for (const bool hidden : {false, true}) {
        MainGame::CurrentSlot = 2;
        title->hiddenSequenceEntered = hidden;
        // None of these guns is in the file. That only the bomb bag is left afterwards shows that
        // the saved list replaces the current one instead of being added to it.
        MainGame::ProgressRecordInstance->AcquiredItems = {AcquiredItem::ScatterGun, AcquiredItem::BombGun,
                                                           AcquiredItem::AutoGun};
        MainGame::CreditsInstance->active = true;
        OnPage(TitleScreen::PageSlots);
        Frame(TapAt(500, 300));
        // Stops at full fade, or as soon as the fade is called off, with 20 frames as the upper
        // limit.
        for (int i = 0; i < 20 && title->fadingOut && title->fadeLevel < 255; ++i) Frame();
        EXPECT_EQ(title->fadeLevel, 255);
        EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameStart);
        // A continue asks for entry -1, where a new game asks for entry 42.
        EXPECT_EQ(MainGame::NextEntryId, -1);
        EXPECT_EQ(MainGame::ProgressRecordInstance->AcquiredItems, (std::vector<int>{AcquiredItem::BombBag}));
        EXPECT_FALSE(MainGame::CreditsInstance->active);
        // The file holds 7 lives and a continue adds one, which makes 8. With the hidden sequence
        // the result is 31: the 30 that a new game gets with it, and again one more.
        EXPECT_EQ(player->Lives, hidden ? 31 : 8);
    }
}

// Continue continues: the main menu's first item picks the slot saved last, so confirm there goes
// on with that game rather than starting a new one in slot 1.
TEST_F(TitleScreenTest, ContinuePicksTheSlotSavedLast) {
    SaveSlot(1);
    SaveSlot(3);
    // Sets the file's time explicitly. The two saves are written within moments of each other, so
    // their own times could be too close to tell which is newer.
    const auto age = [](int slot, int secondsAgo) {
        fs::last_write_time(SaveFolder::SlotPath(slot),
                            fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    };
    const struct {
        const char* What;
        int OlderSlot, NewerSlot, Picked;
    } cases[] = {{"slot 3 saved last", 1, 3, 3}, {"slot 1 saved last", 3, 1, 1}};
    for (const auto& c : cases) {
        age(c.OlderSlot, 3600);
        age(c.NewerSlot, 10);
        MainGame::LoadProgress();
        // Slot 2 is neither of the saved ones, so the right answer cannot be a value left from
        // before.
        MainGame::CurrentSlot = 2;
        title->mainMenuIndex = 0;
        OnPage(TitleScreen::PageMainMenu);
        Frame(Key(fw::Keys::Enter));
        ASSERT_EQ(title->page, TitleScreen::PageSlots) << c.What;
        EXPECT_EQ(MainGame::CurrentSlot, c.Picked) << c.What;
        // Enter on the menu changed the page, but its panel is still on the way. Placing it at
        // rest lets the next Enter act at once.
        OnPage(TitleScreen::PageSlots);
        Frame(Key(fw::Keys::Enter));
        EXPECT_TRUE(title->fadingOut) << c.What << ": the picked game continues";
        EXPECT_EQ(title->page, TitleScreen::PageSlots) << c.What << ": no character page, no new game";
    }
    // No game saved at all: slot 1, and confirm starts a new game there.
    fs::remove(SaveFolder::SlotPath(1));
    // With both files gone and the summaries loaded again, the menu has no newest slot to pick and
    // falls back to the first.
    fs::remove(SaveFolder::SlotPath(3));
    MainGame::LoadProgress();
    OnPage(TitleScreen::PageMainMenu);
    title->fadingOut = false;
    Frame(Key(fw::Keys::Enter));
    EXPECT_EQ(MainGame::CurrentSlot, 1);
}

// ---- Character page and the prologue -------------------------------------------------------------

TEST_F(TitleScreenTest, CharacterPageNavigationByTouchKeysAndController) {
    // Touch and keys confirm differently. The first tap on a frame chooses and the second
    // confirms, while Enter or the controller's A confirms at once. A choice made with the keys
    // does not count as the first tap, so a tap after it still only chooses. The frame at x 450
    // sets the variant to true and the one at x 750 sets it to false.
    const struct {
        const char* What;
        std::vector<Input> Frames;
        int Page;
        bool Primary;
    } cases[] = {
        {"a tap chooses", {TapAt(750, 300)}, 4, false},
        {"a second tap confirms", {TapAt(750, 300), TapAt(750, 300)}, 8, false},
        {"a tap on the other frame switches", {TapAt(750, 300), TapAt(450, 300)}, 4, true},
        {"keys choose but never leave", {Key(fw::Keys::Right), Key(fw::Keys::Left), Key(fw::Keys::Right)}, 4, false},
        {"a tap after a key choice only chooses", {Key(fw::Keys::Right), TapAt(750, 300)}, 4, false},
        {"enter confirms the chosen one", {Key(fw::Keys::Right), Key(fw::Keys::Enter)}, 8, false},
        {"the pad's A confirms", {PadA()}, 8, true},
        {"cancel goes back to the slots", {Key(fw::Keys::Escape)}, 3, true},
        {"back goes to the main menu", {TapAt(900, 600)}, 2, true},
    };
    for (const auto& c : cases) {
        // Each case begins with a clean title. The two choice flags are cleared as well, since a
        // tap remembered from the case before would turn the first tap of this one into a
        // confirmation.
        title->Reset();
        title->characterTouchChoice = title->characterConfirmed = false;
        MainGame::CharacterVariant = true;
        OnPage(TitleScreen::PageCharacter);
        for (const Input& in : c.Frames) Frame(in);
        EXPECT_EQ(title->page, c.Page) << c.What;
        EXPECT_EQ(MainGame::CharacterVariant, c.Primary) << c.What;
        if (c.Page == 8) {
            // Confirming must begin the prologue at its first step and first caption, whatever an
            // earlier run left in these fields.
            EXPECT_EQ(title->launchStep, 0) << c.What;
            EXPECT_EQ(title->captionIndex, 0) << c.What;
        }
    }
}

// The page opens with the current character's caption lit, before any key, and confirm at once
// starts with that character.
TEST_F(TitleScreenTest, CharacterPageOpensWithTheChosenCharacterLit) {
    for (const bool primary : {true, false}) {
        title->Reset();
        title->characterTouchChoice = title->characterConfirmed = false;
        MainGame::CharacterVariant = primary;
        OnPage(TitleScreen::PageCharacter);
        Frame();
        const auto all = Draw();
        const char* chosen = primary ? text::TextCharacterPrimary : text::TextCharacterAlternate;
        const char* other = primary ? text::TextCharacterAlternate : text::TextCharacterPrimary;
        int lit = 0;
        // Counts the yellow copies, so the caption may also be drawn in another colour, for
        // instance as a shadow, but must be lit exactly once. The other character's caption may
        // not be yellow at all.
        for (const fw::DrawRecord& r : WithText(all, chosen)) lit += r.Color == fw::Color::Yellow() ? 1 : 0;
        EXPECT_EQ(lit, 1) << primary;
        for (const fw::DrawRecord& r : WithText(all, other)) EXPECT_NE(r.Color, fw::Color::Yellow()) << primary;
        Frame(Key(fw::Keys::Enter));
        EXPECT_EQ(title->page, TitleScreen::PagePrologue) << primary;
        EXPECT_EQ(MainGame::CharacterVariant, primary);
    }
}

// Lets the whole prologue play with no input and counts its cues on the way, then checks where it
// ended. It must finish by itself with the same level and entry that StartNewGame asks for.
TEST_F(TitleScreenTest, PrologueRunsItsCaptionsAndLaunchThenStartsTheNewGame) {
    OnPage(TitleScreen::PageCharacter);
    Frame(Key(fw::Keys::Enter));
    ASSERT_EQ(title->page, TitleScreen::PagePrologue);
    int launchCues = 0, captionCues = 0, frames = 0;
    // Ends when a new screen is asked for or, further down, when the fade is complete. The limit
    // of 4000 frames keeps a prologue that hangs from blocking the test run.
    while (!MainGame::SwitchPending && frames < 4000) {
        // Update is called directly, so the cue record has to be emptied here for each frame;
        // otherwise a cue would be counted again in the frames after it.
        MainGame::RecentCueNames.clear();
        title->Update(Time());
        for (const std::string& n : MainGame::RecentCueNames) {
            launchCues += n == cue::CueTitleLaunch;
            captionCues += n == cue::CueTitleCaption;
        }
        ++frames;
        if (title->fadeLevel >= 255) break;
    }
    EXPECT_EQ(captionCues, 1);
    EXPECT_EQ(launchCues, 8);
    EXPECT_EQ(title->captionIndex, 5);
    // The craft has flown out over the top of the picture, and the panel has shrunk to a width at
    // which it is no longer drawn.
    EXPECT_LT(title->craftPosition.Y, 0.0f);
    EXPECT_LE(title->panelSize.X, 10.0f);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameStart);
    EXPECT_EQ(MainGame::NextEntryId, 42);
}

// Skipping needs two presses close together, so that a single accidental touch does not cost the
// player the prologue. The first only arms the skip and shows a prompt.
TEST_F(TitleScreenTest, TwoTapsSkipThePrologueAndOneLapses) {
    OnPage(TitleScreen::PagePrologue);
    // The page was set directly, so the values that the character page gives on confirming are
    // filled in here.
    title->launchStep = 0;
    title->captionIndex = 0;
    Frame(TapAt(10, 10));
    EXPECT_TRUE(title->skipArmed);
    EXPECT_EQ(WithText(Draw(), text::TextSkipPrompt).size(), 1u);
    // 190 frames of 16 ms are 3040 ms, after which the armed skip must have lapsed.
    for (int i = 0; i < 190; ++i) Frame();
    EXPECT_FALSE(title->skipArmed);
    Frame(TapAt(10, 10));
    // The second press need not be of the same kind: a tap arms the skip and a key completes it.
    Frame(Key(fw::Keys::Enter));
    EXPECT_TRUE(title->fadingOut);
    // The fade must be complete after these fifteen frames and the one before. At the launch's
    // slow rate of 5 a frame it would have reached only 80, so a skip has to use the quick fade.
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_EQ(title->fadeLevel, 255);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameStart);
}

// The slow fade divides the frame's time by three in whole numbers: 16 / 3 = 5 takes the level
// from 1 to 6. For 2 ms the division gives 0, which is raised to 1, so the level becomes 7 and
// very short frames cannot stall the fade. A frame of no length adds nothing.
TEST_F(TitleScreenTest, TheLaunchsSlowFadeRisesAThirdAsFastButAlwaysRises) {
    OnPage(TitleScreen::PagePrologue);
    title->fadeTargetPage = TitleScreen::PagePrologue;
    title->fadingOut = true;
    title->fadeLevel = 1;
    Frame({}, 16);
    EXPECT_EQ(title->fadeLevel, 6);
    Frame({}, 2);
    EXPECT_EQ(title->fadeLevel, 7);
    Frame({}, 0);
    EXPECT_EQ(title->fadeLevel, 7);
}

// ---- New game -----------------------------------------------------------------------------------

TEST_F(TitleScreenTest, ANewGameStartsFromScratchWhateverTheLastGameLeft) {
    // Declared before the screen that points to it, so it is also destroyed after that screen.
    MainGame game;
    auto screen = std::make_shared<TitleScreen>(&game);
    for (const bool hidden : {false, true}) {
        // Everything from here to the call is the remains of an earlier game, with each value
        // unlike the one a new game should have. A field that the start forgets to reset therefore
        // shows up in the checks below.
        ProgressRecord& record = *MainGame::ProgressRecordInstance;
        record.AcquiredItems = {AcquiredItem::AutoGun, AcquiredItem::SpreadGun};
        story::SetStoryProgressForTests(record, StoryBeat::SentBackThroughTheTunnels);
        record.StoryFlag12 = true;
        record.PlayHours = 4;
        player->MaxEnergy = player->Energy = 9;
        player->Lives = 2;
        player->HasThrow = true;
        MainGame::EndingCounter = 300;
        MainGame::CreditsInstance->active = true;
        MainGame::PauseMenuInstance->IsOpen = true;
        MainGame::WarpMenuInstance->Unlocked.fill(true);
        screen->characterConfirmed = screen->characterTouchChoice = true;
        screen->hiddenSequenceEntered = hidden;
        // Called directly, without the character page or the prologue, so only the reset itself is
        // tested.
        screen->StartNewGame();
        EXPECT_EQ(record.AcquiredItems, (std::vector<int>{AcquiredItem::UnlimitedLives}));
        EXPECT_EQ(record.StoryProgress, StoryBeat::NewGame);
        EXPECT_FALSE(record.StoryFlag12);
        EXPECT_EQ(record.PlayHours, 0);
        EXPECT_EQ(player->MaxEnergy, 0);
        EXPECT_EQ(player->MaxThrowables, 0);
        EXPECT_EQ(player->MaxHealth, 10);
        EXPECT_FALSE(player->HasThrow);
        // The hidden sequence doubles the starting lives from 15 to 30.
        EXPECT_EQ(player->Lives, hidden ? 30 : 15);
        EXPECT_EQ(MainGame::EndingCounter, 0);
        EXPECT_EQ(MainGame::HudCounterValue, 11000);
        EXPECT_FALSE(MainGame::CreditsInstance->active);
        EXPECT_FALSE(MainGame::PauseMenuInstance->IsOpen);
        for (bool unlocked : MainGame::WarpMenuInstance->Unlocked) EXPECT_FALSE(unlocked);
        EXPECT_FALSE(screen->characterConfirmed);
        EXPECT_FALSE(screen->characterTouchChoice);
        EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameStart);
        EXPECT_EQ(MainGame::NextEntryId, 42);
        EXPECT_TRUE(MainGame::SwitchPending);
        EXPECT_EQ(game.NextScreen, GameplayScreen::Instance(&game));
    }
}

// ---- Options and rebinding ----------------------------------------------------------------------

TEST_F(TitleScreenTest, OptionsNavigationByTouchKeysAndController) {
    // Row 1 is the music, row 2 the sound and row 3 the controls; Up from row 0 wraps to 3. One
    // step changes a volume by 10. A tap on a stepper works without moving the marker, which is
    // why the tapped cases still expect row 0, while Left and Right act on the marked row.
    const struct {
        const char* What;
        std::vector<Input> Frames;
        int Page, Row;
        float Music, Sound;
        bool Controls;
    } cases[] = {
        {"music up tap", {TapAt(850, 370)}, 5, 0, 90, 80, false},
        {"sound down tap", {TapAt(670, 420)}, 5, 0, 80, 70, false},
        {"down right steps the music", {Key(fw::Keys::Down), Key(fw::Keys::Right)}, 5, 1, 90, 80, false},
        {"down down left steps the sound",
         {Key(fw::Keys::Down), Key(fw::Keys::Down), Key(fw::Keys::Left)},
         5,
         2,
         80,
         70,
         false},
        {"up wraps to controls, enter opens them", {Key(fw::Keys::Up), Key(fw::Keys::Enter)}, 5, 3, 80, 80, true},
        {"confirm on the volume rows does nothing", {Key(fw::Keys::Down), Key(fw::Keys::Enter)}, 5, 1, 80, 80, false},
        {"back tap", {TapAt(900, 600)}, 2, 0, 80, 80, false},
        {"cancel leaves", {PadB()}, 2, 0, 80, 80, false},
    };
    for (const auto& c : cases) {
        // Both volumes start at 80, away from either end, so a step in each direction is free to
        // show.
        MainGame::MusicVolume = MainGame::SoundVolume = 80.0f;
        title->optionRow = 0;
        title->controlsViewOpen = false;
        OnPage(TitleScreen::PageOptions);
        for (const Input& in : c.Frames) Frame(in);
        EXPECT_EQ(title->page, c.Page) << c.What;
        EXPECT_EQ(title->optionRow, c.Row) << c.What;
        EXPECT_EQ(MainGame::MusicVolume, c.Music) << c.What;
        EXPECT_EQ(MainGame::SoundVolume, c.Sound) << c.What;
        EXPECT_EQ(title->controlsViewOpen, c.Controls) << c.What;
    }
    // The steppers stop at the ends of the range.
    MainGame::MusicVolume = 100.0f;
    MainGame::SoundVolume = 0.0f;
    OnPage(TitleScreen::PageOptions);
    Frame(TapAt(850, 370));
    Frame(TapAt(670, 420));
    EXPECT_EQ(MainGame::MusicVolume, 100.0f);
    EXPECT_EQ(MainGame::SoundVolume, 0.0f);
}

// A rebinding pass asks for the keys row by row. A key is refused if an earlier row of the pass
// has taken it or if it is reserved; a refusal plays the back cue, starts a timer and keeps
// waiting on the same row. The test goes through a whole pass, then starts a second one and
// cancels it.
TEST_F(TitleScreenTest, RebindingPassRefusesTakenAndReservedKeys) {
    OnPage(TitleScreen::PageOptions);
    title->controlsViewOpen = true;
    // OnPage gives the options box; the controls view rests at a larger size, so the panel is set
    // to that as if it had already grown.
    title->panelSize = fw::Vector2(1130.0f, 640.0f);
    InputState::PadActive = false;
    Frame(Key(fw::Keys::Space));
    ASSERT_TRUE(title->rebinding);
    // Row 1 (up) takes W; row 2 may not take W again, nor a key the view uses, nor the map key.
    Frame(Key(fw::Keys::W));
    EXPECT_EQ(InputState::UpKey, fw::Keys::W);
    // W is refused because row 1 has just taken it, the others because the view or the game keeps
    // them for itself. Row 2 must still be the one awaited after each attempt.
    for (fw::Keys refused : {fw::Keys::W, fw::Keys::Enter, fw::Keys::P, fw::Keys::M, fw::Keys::Space}) {
        EXPECT_TRUE(CuePlayed([&] { Frame(Key(refused)); }, cue::CueUiBack)) << fw::KeyName(refused);
        EXPECT_EQ(title->awaitedKeyRow, 2) << fw::KeyName(refused);
        EXPECT_GT(title->keyRefusedTimer, 0);
    }
    EXPECT_EQ(InputState::LeftKey, fw::Keys::Left);
    // A key a later row still holds is taken: that row will be asked for anew.
    Frame(Key(fw::Keys::Z));
    EXPECT_EQ(InputState::LeftKey, fw::Keys::Z);
    // With W and Z these ten make twelve keys, one for each row, so the pass ends with the last of
    // them.
    const fw::Keys rest[] = {fw::Keys::S,  fw::Keys::D,  fw::Keys::J, fw::Keys::K, fw::Keys::L,
                             fw::Keys::D1, fw::Keys::D2, fw::Keys::Q, fw::Keys::E, fw::Keys::R};
    for (fw::Keys k : rest) Frame(Key(k));
    EXPECT_FALSE(title->rebinding);
    EXPECT_EQ(InputState::TeleportKey, fw::Keys::R);
    EXPECT_EQ(InputState::DashKey, fw::Keys::Q);
    // Only the lowest new key of a frame counts, and a held one does not.
    Frame(Key(fw::Keys::Space));
    // Set by hand because Frame cannot express a held key: C is down in both states and X only in
    // the current one. The lower key, C, is the one looked at, and as it is not new the row keeps
    // waiting.
    InputState::PreviousKeyboardState = fw::KeyboardState({fw::Keys::C});
    InputState::CurrentKeyboardState = fw::KeyboardState({fw::Keys::C});
    InputState::CurrentKeyboardState.Set(fw::Keys::X, true);
    NoTap();
    title->Update(Time());
    EXPECT_EQ(title->awaitedKeyRow, 1);
    // Y is listed first, but G has the lower key code and wins, so the order in the list has no
    // influence.
    Frame(Input{{fw::Keys::Y, fw::Keys::G}, nullptr, {-1.0f, -1.0f}});
    EXPECT_EQ(InputState::UpKey, fw::Keys::G);
    // Cancel during a pass gives back the defaults and closes the view.
    Frame(Key(fw::Keys::Escape));
    EXPECT_FALSE(title->controlsViewOpen);
    EXPECT_FALSE(title->rebinding);
    EXPECT_EQ(InputState::UpKey, fw::Keys::Up);
    EXPECT_EQ(InputState::LeftKey, fw::Keys::Left);
}

// Two ways to reset or change the controls, each belonging to one device. F4 restores the
// keyboard's defaults, here bringing jump back to Z, and leaves the view open. The controller's Y
// switches the stick mode, but only while the controller is the active input.
TEST_F(TitleScreenTest, F4RestoresTheDefaultsAndThePadYSwitchesThePadLayout) {
    OnPage(TitleScreen::PageOptions);
    title->controlsViewOpen = true;
    InputState::JumpKey = fw::Keys::K;
    InputState::PadActive = false;
    Frame(Key(fw::Keys::F4));
    EXPECT_EQ(InputState::JumpKey, fw::Keys::Z);
    EXPECT_TRUE(title->controlsViewOpen);
    InputState::ThumbstickMode = true;
    Frame(PadY());  // the keyboard is in use: nothing
    EXPECT_TRUE(InputState::ThumbstickMode);
    InputState::PadActive = true;
    Frame(PadY());
    EXPECT_FALSE(InputState::ThumbstickMode);
    auto all = Draw();
    EXPECT_EQ(WithText(all, text::TextPadLayoutDpad).size(), 1u);
    InputState::PadActive = false;
    all = Draw();
    EXPECT_EQ(WithText(all, "Z").size(), 1u);
    EXPECT_EQ(WithText(all, "UP").size(), 1u);  // the up row's key by its display name
}

// The controls page shows the input in use: a controller's fixed buttons while it is, and the
// keyboard's keys (with the fixed pause and map keys) otherwise.
TEST_F(TitleScreenTest, TheControlsPageNamesTheControllersButtonsOrTheKeys) {
    OnPage(TitleScreen::PageOptions);
    title->controlsViewOpen = true;
    // The two flags are set against each other on purpose: the names on this page follow
    // ControllerInUse, even while PadActive is off.
    InputState::PadActive = false;
    InputState::ControllerInUse = true;
    auto all = Draw();
    for (const char* shown : {text::TextPadButtonDash, text::TextPadButtonPause, text::TextControllerRowPause,
                              text::TextPadButtonAction, text::TextPadButtonMove})
        EXPECT_EQ(WithText(all, shown).size(), 1u) << shown;
    EXPECT_TRUE(WithText(all, "Z").empty()) << "no keyboard key while the controller is in use";
    EXPECT_TRUE(WithText(all, text::TextKeyIdleHint).empty()) << "rebinding is the keyboard's";
    InputState::ControllerInUse = false;
    all = Draw();
    EXPECT_EQ(WithText(all, "Z").size(), 1u);
    EXPECT_EQ(WithText(all, text::TextKeyRowPause).size(), 1u);
    EXPECT_EQ(WithText(all, "P/ESCAPE").size(), 1u);
    EXPECT_EQ(WithText(all, text::TextKeyRowMap).size(), 1u);
    EXPECT_EQ(WithText(all, "M").size(), 1u);
    EXPECT_TRUE(WithText(all, text::TextPadButtonDash).empty());
}

// A controller's Start on the title (in the prologue, say) leaves no pause waiting for play.
TEST_F(TitleScreenTest, StartPressedOnTheTitleDoesNotPauseTheGameItBegins) {
    OnPage(TitleScreen::PagePrologue);
    // Stands for the controller's Start button: it leaves a request to pause that play would act
    // on later. A single title frame must use it up.
    InputState::TogglePauseFlag();
    Frame();
    EXPECT_FALSE(InputState::ControllerPausePending);
    EXPECT_FALSE(InputState::PausePressed());
}

// Key names scaled up from a tiny font are smeared: they take a font made at the size shown.
TEST_F(TitleScreenTest, ControlsKeyNamesAreDrawnAtTheirFontsOwnSize) {
    OnPage(TitleScreen::PageOptions);
    title->controlsViewOpen = true;
    InputState::PadActive = false;
    const auto all = Draw();
    for (const char* key : {"Z", "UP", "LEFT"}) {
        const auto names = WithText(all, key);
        ASSERT_EQ(names.size(), 1u) << key;
        // A scale of 1 means that the font is drawn at its own size, and the line spacing below
        // makes sure that this size is not tiny. Both checks are needed, because a small font at
        // scale 1 would be sharp but hard to read.
        EXPECT_EQ(names[0].Scale, fw::Vector2(1.0f, 1.0f)) << key;
        ASSERT_NE(FontOf(names[0]), nullptr) << key;
        EXPECT_GE(FontOf(names[0])->LineSpacing(), 24) << key;
    }
}

// Key names with no shorter form come back unchanged, including texts that are no key at all, such
// as "300". The lookup respects case: "Left" becomes "LEFT", but "left" stays as it is. The title
// and the pause menu must give the same result as the shared table, so that a key has one name
// throughout.
TEST_F(TitleScreenTest, KeyDisplayNames) {
    const struct {
        const char* Name;
        const char* Shown;
    } cases[] = {
        {"A", "A"},         {"D1", "D1"},        {"F4", "F4"},     {"Add", "Add"},
        {"OemMinus", "-"},  {"Subtract", "-"},   {"Divide", "/"},  {"OemQuestion", "/"},
        {"Decimal", "."},   {"OemPeriod", "."},  {"left", "left"}, {"Left", "LEFT"},
        {"Back", "Backsp"}, {"NumPad7", "Num7"}, {"300", "300"},   {"RightShift", "R-Shift"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyDisplayNames::Lookup(c.Name), c.Shown) << c.Name;
        EXPECT_EQ(title->KeyDisplayName(c.Name), c.Shown) << c.Name;
        EXPECT_EQ(MainGame::PauseMenuInstance->KeyDisplayName(c.Name), c.Shown) << c.Name;
    }
}

// ---- Prepared saves -----------------------------------------------------------------------------

class PreparedSavesTest : public TitleScreenTest {
protected:
    // The content folder is replaced after the base set-up has built the title, so the change
    // concerns what the title reads later: the prepared saves and the map of the level they
    // continue in.
    void SetUp() override {
        TitleScreenTest::SetUp();
        // The subfolder is there to be left out: one test expects it not to be listed and another
        // tries to start from it.
        fs::create_directories(dir_ / "content" / "saves" / "a_folder");
        // The level the prepared files continue in has its map (a start goes nowhere without one).
        fs::create_directories(dir_ / "content" / "maps");
        fs::copy_file(fs::path(test::SourceContent()) / "maps" / levelname::LevelNameStart,
                      dir_ / "content" / "maps" / levelname::LevelNameStart);
        // The fixture owns the manager, and MainGame holds only a plain pointer to it, so the
        // manager must stay alive for as long as the title may read content.
        contentManager_ = std::make_unique<fw::ContentManager>((dir_ / "content").string());
        MainGame::Content = contentManager_.get();
    }
    // Writes a ready-made save into the content folder, in the same format as a slot. The title
    // does not notice by itself: its list is filled by ListLevelFiles or by opening the page from
    // the menu.
    void Prepared(const std::string& name, int lives) {
        SlotData d = test::SlotHoldingLoadFigures("prepared", "0h", "50%", lives);
        d.StoryProgress = StoryBeat::WickGaveHisGift;
        d.CheckpointLevel = levelname::LevelNameStart;
        ASSERT_TRUE(fw::Storage::WriteAllBytes((dir_ / "content" / "saves" / name).string(),
                                               SlotFile::Write(d, SavePassphrase::Get())));
    }
    std::unique_ptr<fw::ContentManager> contentManager_;
};

TEST_F(PreparedSavesTest, TheListHoldsOnlyPlainFilesAndALinkOrFolderIsLeftOut) {
    // Written in reverse order, so that the expected list also shows that the names are sorted.
    Prepared("b_boss.sav", 5);
    Prepared("a_start.sav", 6);
    fs::create_symlink(dir_ / "content" / "saves" / "a_start.sav", dir_ / "content" / "saves" / "link.sav");
    // The target is relative to the link's own folder, so it leads from content/saves up to the
    // test's documents folder. Neither this link nor the one to a plain file may be listed, or a
    // save could be read from outside the folder.
    fs::create_symlink("../../docs", dir_ / "content" / "saves" / "outside");
    title->ListLevelFiles();
    EXPECT_EQ(title->preparedFiles, (std::vector<std::string>{"a_start.sav", "b_boss.sav"}));
}

TEST_F(PreparedSavesTest, HostileOrMissingNamesLeaveSlotThreeAlone) {
    SaveSlot(3, 9);
    std::vector<uint8_t> before;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(3), before));
    // Gives the first name below a file that really exists outside the saves folder, so that its
    // refusal does not merely come from a missing file.
    std::ofstream(dir_ / "docs" / "evil.sav") << "x";
    player->Lives = 4;
    for (const char* name : {"../../docs/evil.sav", "a_folder/x.sav", "/etc/passwd", "..", "missing.sav", "a_folder"}) {
        // Puts the name straight into the list, past the filter of ListLevelFiles, so the start
        // itself has to turn it down. After each attempt slot 3's bytes, the lives and the page
        // must be as before.
        title->preparedFiles = {name};
        title->preparedPick = 0;
        OnPage(TitleScreen::PagePrepared);
        Frame(Key(fw::Keys::Enter));
        std::vector<uint8_t> after;
        ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(3), after)) << name;
        EXPECT_EQ(after, before) << name;
        EXPECT_FALSE(MainGame::SwitchPending) << name;
        EXPECT_EQ(player->Lives, 4) << name;
        EXPECT_EQ(title->page, TitleScreen::PagePrepared) << name;
    }
}

// The page carries two kinds of message: a note on where slot 3's game will be kept, shown only
// while there is such a game, and the reason why a start failed. The file that cannot be read must
// leave the page open, and the good one must then start and set the old game aside.
TEST_F(PreparedSavesTest, ThePageSaysWhereSlotThreesGameGoesAndWhyAStartFailed) {
    Prepared("a_start.sav", 6);
    title->ListLevelFiles();
    OnPage(TitleScreen::PagePrepared);
    MainGame::LoadProgress();
    const std::string keptNote = std::string(text::TextPreparedKeepsSlot3) + "slot3.sav.replaced";
    EXPECT_TRUE(WithText(Draw(), keptNote).empty());  // slot 3 is empty: nothing to keep

    SaveSlot(3, 9);
    MainGame::LoadProgress();
    EXPECT_EQ(WithText(Draw(), keptNote).size(), 1u);

    // The list is filled by hand so that its first row names a file that is not there, while the
    // second is good.
    title->preparedFiles = {"missing.sav", "a_start.sav"};
    title->preparedPick = 0;
    Frame(Key(fw::Keys::Enter));
    Frame(Key(fw::Keys::Enter));  // yes, replace slot 3's game
    EXPECT_EQ(title->page, TitleScreen::PagePrepared);
    EXPECT_EQ(WithText(Draw(), text::TextPreparedUnreadable).size(), 1u);

    std::vector<uint8_t> before;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(3), before));
    title->preparedPick = 1;
    Frame(Key(fw::Keys::Enter));
    Frame(Key(fw::Keys::Enter));          // yes
    EXPECT_EQ(MainGame::CurrentSlot, 3);  // started
    std::vector<uint8_t> kept;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(3) + ".replaced", kept));
    EXPECT_EQ(kept, before);
}

// Picking a prepared save while slot 3 holds a game asks first, as the erase page does, naming that
// game as its card does (when it was saved, how far it has come) and where it will be kept. No (the
// cancel key, the controller's B, a tap on the word) leaves everything as it was and the page open;
// yes (confirm, A, a tap) starts the prepared game and keeps slot 3's aside. An empty slot 3 asks
// nothing.
TEST_F(PreparedSavesTest, APreparedStartAsksBeforeItReplacesSlotThreesGame) {
    Prepared("a_start.sav", 6);
    title->ListLevelFiles();
    MainGame::LoadProgress();
    // Uses the date and the completion that SaveSlot writes, so the question must take its words
    // from slot 3's summary and not from the prepared file.
    const std::string question = std::string(text::TextPreparedReplaceLead) + "today" + text::TextPreparedReplaceMid +
                                 "12%" + text::TextPreparedReplaceEnd;
    // Checks the state and the picture together: the question belongs to row 0 and is drawn
    // exactly once.
    const auto asked = [&] { return title->preparedAskingRow == 0 && WithText(Draw(), question).size() == 1u; };
    // Where the question's answers are drawn, to be tapped.
    const auto answerAt = [&](const char* word) {
        // Compares only the beginning of the text, as the answers carry a key name or further
        // words after the first one. The result is the middle of the drawn text. If nothing
        // matches it is a negative point, which Frame reads as no tap, and the check after it
        // fails.
        for (const fw::DrawRecord& r : Texts(Draw()))
            if (r.Text.rfind(word, 0) == 0) {
                const TextBox b = BoxOf(r);
                return fw::Vector2((b.Left + b.Right) / 2.0f, (b.Top + b.Bottom) / 2.0f);
            }
        return fw::Vector2(-1.0f, -1.0f);
    };
    SaveSlot(3, 9);
    MainGame::LoadProgress();
    std::vector<uint8_t> before;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(3), before));
    // Each answer is a function, not a ready input, because the tap's position can be found only
    // once the question is on the screen.
    const struct {
        const char* What;
        std::function<Input()> No;
    } noes[] = {{"Escape", [] { return Key(fw::Keys::Escape); }},
                {"the pad's B", [] { return PadB(); }},
                {"a tap on No", [&] {
                     const fw::Vector2 at = answerAt(text::TextSlotNo);
                     return TapAt(at.X, at.Y);
                 }}};
    for (const auto& no : noes) {
        SCOPED_TRACE(no.What);
        OnPage(TitleScreen::PagePrepared);
        title->preparedPick = 0;
        Frame(Key(fw::Keys::Enter));
        ASSERT_TRUE(asked());
        // Asking must not change the selected slot; it becomes 3 only when the game really starts.
        EXPECT_EQ(MainGame::CurrentSlot, 1);
        const std::string yes = title::WithAnswerKey(text::TextSlotYes, title::Answer::Yes) +
                                text::TextPreparedReplaceKeptAs + "slot3.sav.replaced";
        EXPECT_EQ(WithText(Draw(), yes).size(), 1u) << "yes names where slot 3's game goes";
        // The cancel key would normally leave this page. While the question is open it only
        // answers it, so the page must stay.
        Frame(no.No());
        EXPECT_EQ(title->preparedAskingRow, -1);
        EXPECT_EQ(title->page, TitleScreen::PagePrepared) << "no answers the question, it does not leave";
        EXPECT_EQ(MainGame::CurrentSlot, 1);
        std::vector<uint8_t> now;
        ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(3), now));
        EXPECT_EQ(now, before);
        EXPECT_FALSE(fw::Storage::Exists(SaveFolder::SlotPath(3) + ".replaced"));
    }
    OnPage(TitleScreen::PagePrepared);
    title->preparedPick = 0;
    Frame(Key(fw::Keys::Enter));
    ASSERT_TRUE(asked());
    const fw::Vector2 yesAt = answerAt(text::TextSlotYes);
    Frame(TapAt(yesAt.X, yesAt.Y));
    EXPECT_EQ(MainGame::CurrentSlot, 3);  // started
    std::vector<uint8_t> kept;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(3) + ".replaced", kept));
    EXPECT_EQ(kept, before);

    // Slot 3 empty: the pick starts at once.
    fs::remove(SaveFolder::SlotPath(3));
    MainGame::LoadProgress();
    MainGame::CurrentSlot = 1;
    OnPage(TitleScreen::PagePrepared);
    title->preparedPick = 0;
    // One press is enough here: with slot 3 empty nothing can be lost, so no question comes
    // between.
    Frame(PadA());
    EXPECT_EQ(title->preparedAskingRow, -1);
    EXPECT_EQ(MainGame::CurrentSlot, 3);
}

TEST_F(PreparedSavesTest, PageNavigationByTouchKeysAndController) {
    Prepared("a_start.sav", 6);
    Prepared("b_boss.sav", 5);
    title->ListLevelFiles();
    OnPage(TitleScreen::PagePrepared);
    Frame(TapAt(600, 180));  // row 1 at 130 + 45
    EXPECT_EQ(title->preparedPick, 1);
    Frame(Key(fw::Keys::Up));
    EXPECT_EQ(title->preparedPick, 0);
    Frame(TapAt(1000, 50));
    EXPECT_EQ(title->page, TitleScreen::PageMainMenu);
    // Leaving the page clears the pick, and -1 stands for no row.
    EXPECT_EQ(title->preparedPick, -1);
    OnPage(TitleScreen::PagePrepared);
    Frame(Key(fw::Keys::Down));
    Frame(PadB());
    EXPECT_EQ(title->page, TitleScreen::PageMainMenu);
    OnPage(TitleScreen::PagePrepared);
    // Row 0 covers y 130 up to 175, so 140 and 174 both hit it: the first tap picks the row and
    // the second starts it.
    Frame(TapAt(600, 140));
    Frame(TapAt(600, 174));  // the second tap on the picked row starts it
    EXPECT_EQ(MainGame::CurrentSlot, 3);
    EXPECT_EQ(player->Lives, 7);  // the file's six and the one a start grants
    EXPECT_TRUE(fw::Storage::Exists(SaveFolder::SlotPath(3)));
}

// A game continues alike from its card on the slot page and from the saved-games page (the prepared
// start): the same level and entry, the flight first once the craft was boarded (not at the story
// value before), the gameplay screen asked for, and the one life a continue gives.
TEST_F(PreparedSavesTest, AGameContinuesAlikeFromItsCardAndFromTheSavedGamesPage) {
    MainGame game;
    title = std::make_shared<TitleScreen>(&game);
    // What a start leaves behind, gathered so that both ways can be compared in one step. The
    // defaulted comparison includes each field, so a field added here is compared without further
    // work.
    struct Outcome {
        std::string Level;
        int Entry = 0;
        bool Flight = false;
        int Lives = 0;
        bool GameplayAsked = false;
        bool operator==(const Outcome&) const = default;
    };
    const auto outcome = [&] {
        // The next screen is also checked for being there at all; otherwise two null pointers
        // would count as equal and look like a request for the gameplay screen.
        return Outcome{
            MainGame::NextLevelName, MainGame::NextEntryId.load(), MainGame::FlightSequenceInstance->IsActive,
            player->Lives,
            MainGame::SwitchPending && game.NextScreen && game.NextScreen == MainGame::GameplayScreenInstance};
    };
    // What the last start left, so that each start shows what it sets.
    const auto leftOver = [&] {
        // Values that neither start should produce. Without them the second start could seem to
        // set something that was in fact left by the first.
        player->Lives = 2;
        MainGame::FlightSequenceInstance->IsActive = false;
        MainGame::NextLevelName = "unchanged";
        MainGame::NextEntryId = 9;
        MainGame::SwitchPending = false;
        game.NextScreen.reset();
    };
    // One value is the step just before the craft is boarded, one is the boarding itself, and the
    // others lie further to either side, so the point from which the flight plays is fixed from
    // both directions.
    for (const int story : {StoryBeat::WickGaveHisGift, StoryBeat::RepairingTheLaunchPad, StoryBeat::CraftBoarded,
                            StoryBeat::SentForTheGatehouseSwitch}) {
        SCOPED_TRACE(story);
        SlotData d = test::SlotHoldingLoadFigures("prepared", "0h", "50%", 6);
        d.StoryProgress = story;
        d.CheckpointLevel = levelname::LevelNameStart;
        d.AcquiredItems = {AcquiredItem::ChargeGun, AcquiredItem::ScatterGun};
        const std::vector<uint8_t> bytes = SlotFile::Write(d, SavePassphrase::Get());
        // The same bytes go into slot 1 and into the prepared file, so a difference in the outcome
        // can come only from the way the game is started.
        ASSERT_TRUE(fw::Storage::WriteAllBytes(SaveFolder::SlotPath(1), bytes));
        ASSERT_TRUE(fw::Storage::WriteAllBytes((dir_ / "content" / "saves" / "a_game.sav").string(), bytes));

        leftOver();
        MainGame::LoadProgress();
        MainGame::CurrentSlot = 1;
        OnPage(TitleScreen::PageSlots);
        Frame(Key(fw::Keys::Enter));  // on the selected first card
        for (int i = 0; i < 40 && title->fadingOut && title->fadeLevel < 255; ++i) Frame();
        ASSERT_EQ(MainGame::CurrentSlot, 1);
        const Outcome fromCard = outcome();

        leftOver();
        title->ListLevelFiles();
        OnPage(TitleScreen::PagePrepared);
        title->preparedPick = 0;
        Frame(Key(fw::Keys::Enter));
        // From the second start on slot 3 holds the game the first began: the page asks first.
        if (title->preparedAskingRow >= 0) Frame(Key(fw::Keys::Enter));
        ASSERT_EQ(MainGame::CurrentSlot, 3);
        const Outcome fromPage = outcome();

        // Tells only that something differs; the checks that follow name the field.
        EXPECT_TRUE(fromCard == fromPage);
        EXPECT_EQ(fromCard.Level, levelname::LevelNameStart);
        EXPECT_EQ(fromPage.Entry, -1);
        EXPECT_EQ(fromPage.Flight, story >= StoryBeat::CraftBoarded);
        EXPECT_EQ(fromCard.Flight, story >= StoryBeat::CraftBoarded);
        EXPECT_EQ(fromPage.Lives, 7);  // the file's six and the one a continue gives
        EXPECT_TRUE(fromCard.GameplayAsked);
        EXPECT_TRUE(fromPage.GameplayAsked);
    }
}

// Escape opens the saved-games page with its first row chosen, so Enter at once starts it; each row
// tells its save by name, place and story, and a file that does not read says so.
TEST_F(PreparedSavesTest, ThePageOpensOnTheFirstRowAndTellsEachSavesPlaceAndStory) {
    Prepared("01_a_start.sav", 6);
    Prepared("02_b_boss.sav", 5);
    // A file of the right kind by its name but not by its content. It keeps its row, so the player
    // sees that it is there and why it will not start.
    std::ofstream(dir_ / "content" / "saves" / "03_torn.sav") << "not a save";
    OnPage(TitleScreen::PageMainMenu);
    Frame(Key(fw::Keys::Escape));
    ASSERT_EQ(title->page, TitleScreen::PagePrepared);
    EXPECT_EQ(title->preparedPick, 0);
    // Enough idle frames for the panel to grow from the menu's box to this page's, which takes 17
    // in the motion test.
    for (int i = 0; i < 60; ++i) Frame();
    const auto all = Draw();
    // The row's name is made from the file's: the number in front and the extension are dropped,
    // underscores become spaces and the first letter is a capital. "01_a_start.sav" becomes "A
    // start", followed by the place and the completion. The first row stands between marks because
    // it is the picked one.
    const std::string rows[] = {title::Marked("A start: Start, 50%"), "B boss: Start, 50%",
                                std::string("Torn") + text::TextPreparedRowUnreadable};
    for (const std::string& row : rows) EXPECT_EQ(WithText(all, row).size(), 1u) << row;
    EXPECT_TRUE(WithText(all, "01_a_start.sav").empty());
    Frame(Key(fw::Keys::Enter));
    EXPECT_EQ(MainGame::CurrentSlot, 3);
    EXPECT_EQ(player->Lives, 7);  // the first file's six and the one a start grants
}

// Escape on the main menu opens the saved-games page: once its panel has arrived it lies within the
// picture, and the header bar, the heading, Back, the footer and every row drawn lie inside it, also
// with a list longer than the box and the last row picked by the keys.
TEST_F(PreparedSavesTest, EscapeOpensThePageWithItsHeaderAndRowsInsideThePanel) {
    // Twenty files, save_a to save_t, more than the box can show at once. The single letters keep
    // their sorted order plain.
    for (int i = 0; i < 20; ++i) Prepared("save_" + std::string(1, static_cast<char>('a' + i)) + ".sav", 6);
    SaveSlot(3);  // the footer says where slot 3's game goes
    MainGame::LoadProgress();
    OnPage(TitleScreen::PageMainMenu);
    Frame(Key(fw::Keys::Escape));
    ASSERT_EQ(title->page, TitleScreen::PagePrepared);
    for (int i = 0; i < 60; ++i) Frame();
    // At rest the box is 850 by 660 around (640, 360), which gives x from 215 to 1065 and y from
    // 30 to 690.
    const fw::Rectangle panel(static_cast<int>(title->panelCenter.X - title->panelSize.X / 2.0f),
                              static_cast<int>(title->panelCenter.Y - title->panelSize.Y / 2.0f),
                              static_cast<int>(title->panelSize.X), static_cast<int>(title->panelSize.Y));
    EXPECT_GE(panel.X, 0);
    EXPECT_GE(panel.Y, 0) << "the box's top is inside the picture";
    EXPECT_LE(panel.X + panel.Width, 1280);
    EXPECT_LE(panel.Y + panel.Height, 720) << "the box's foot is inside the picture";
    const auto inside = [&](float left, float top, float right, float bottom) {
        return left >= static_cast<float>(panel.X) && right <= static_cast<float>(panel.X + panel.Width) &&
               top >= static_cast<float>(panel.Y) && bottom <= static_cast<float>(panel.Y + panel.Height);
    };
    const auto textInside = [&](const fw::DrawRecord& r, const std::string& label) {
        // A text record names its font in the texture field. Only two fonts are told apart, the
        // counter font and otherwise the main one, and measuring with the wrong one would give a
        // wrong width.
        const std::shared_ptr<fw::SpriteFont>& font =
            r.Texture == MainGame::CounterFont->Name() ? MainGame::CounterFont : MainGame::MainFont;
        const fw::Vector2 size = font->MeasureString(label);
        // The origin is given in unscaled units, so it is multiplied by the scale before it is
        // taken from the position to find the left and top edges.
        const float left = r.Position.X - r.Origin.X * r.Scale.X;
        const float top = r.Position.Y - r.Origin.Y * r.Scale.Y;
        return ::testing::AssertionResult(inside(left, top, left + size.X * r.Scale.X, top + size.Y * r.Scale.Y))
               << label << " at " << left << "," << top << " size " << size.X * r.Scale.X << "x" << size.Y * r.Scale.Y
               << " panel " << panel.X << "," << panel.Y << " " << panel.Width << "x" << panel.Height;
    };
    for (const bool lastPicked : {false, true}) {
        if (lastPicked) {
            // Nineteen presses lead from row 0 to row 19. The twentieth must change nothing, which
            // shows that the list stops at its end and does not wrap as the main menu does.
            for (int press = 0; press < 20; ++press) Frame(Key(fw::Keys::Down));
            EXPECT_EQ(title->preparedPick, 19);
        }
        const std::vector<fw::DrawRecord> all = Draw();
        int bars = 0;
        // Header, footer and box share this texture. The bars are drawn into a destination
        // rectangle and the box is not, which is how they are told apart.
        for (const fw::DrawRecord& r : WithTexture(all, "blank")) {
            if (!r.Destination) continue;  // the box itself
            ++bars;
            const fw::Rectangle d = *r.Destination;
            EXPECT_TRUE(inside(static_cast<float>(d.X), static_cast<float>(d.Y), static_cast<float>(d.X + d.Width),
                               static_cast<float>(d.Y + d.Height)))
                << "a bar at " << d.X << "," << d.Y << " " << d.Width << "x" << d.Height;
        }
        EXPECT_EQ(bars, 2) << "the header and the footer";
        int rows = 0;
        for (const fw::DrawRecord& r : all) {
            if (r.Text.empty()) continue;
            const auto& labels = title->preparedLabels;
            rows += std::find(labels.begin(), labels.end(), r.Text) != labels.end() ? 1 : 0;
            EXPECT_TRUE(textInside(r, r.Text));
        }
        // The bounds only say that a fair part of the list shows but not the whole; the exact
        // number of rows is left to the page.
        EXPECT_GT(rows, 5);
        EXPECT_LT(rows, 20) << "a list longer than the box shows a part of it";
        // The picked row is drawn, between the marks, above the footer.
        const std::string picked = title::Marked(title->preparedLabels[static_cast<size_t>(title->preparedPick)]);
        ASSERT_EQ(WithText(all, picked).size(), 1u) << picked;
        const std::string note = std::string(text::TextPreparedKeepsSlot3) + "slot3.sav.replaced";
        ASSERT_EQ(WithText(all, note).size(), 1u);
        // The picked row needs about 40 of height, so its top must lie more than that above the
        // footer's note. Otherwise the last row would run into it when the list is scrolled to the
        // end.
        EXPECT_LT(WithText(all, picked).front().Position.Y + 40.0f, WithText(all, note).front().Position.Y);
    }
    // Back is where it is drawn: a tap on it goes back to the menu.
    const fw::DrawRecord back = WithText(Draw(), text::TextMenuBack).front();
    // Taps a little inside the word's own corner, so the test follows the drawing if Back is moved
    // and fails if the touch area does not move with it.
    Frame(TapAt(back.Position.X + 10.0f, back.Position.Y + 10.0f));
    EXPECT_EQ(title->page, TitleScreen::PageMainMenu);
}

// ---- Title logo ---------------------------------------------------------------------------------

TEST_F(TitleScreenTest, TheLogoStepsEverySixthFrameAndDriftsBetweenItsBounds) {
    // Checks the cell clock, the vertical drift and the drawing of the logo one after the other,
    // on an object of its own without a title page around it.
    TitleLogo logo;
    ASSERT_NE(logo.frameSheet, nullptr);
    std::vector<int> frames;
    for (int i = 0; i < 30; ++i) {
        logo.Update(Time(16));
        frames.push_back(logo.frameClock.Frame);
    }
    // 80 ms after five updates is still short of 81: the frame steps on every sixth, and wraps.
    EXPECT_EQ(frames[4], 0);
    // The sixth update brings the time to 96 ms, past 81. Index 23 is the fourth such step and
    // shows cell 0 again, so there are four cells.
    EXPECT_EQ(frames[5], 1);
    EXPECT_EQ(frames[11], 2);
    EXPECT_EQ(frames[23], 0);
    // One step from here would give 272.005, past the lower bound of 272. The logo must be set on
    // the bound and its direction turned.
    logo.position.Y = 271.995f;
    logo.bobStep = 0.01f;
    // The drift is counted per update and not per millisecond, which is why it moves even in a
    // frame of no length.
    logo.Update(Time(0));
    EXPECT_EQ(logo.position.Y, 272.0f);
    EXPECT_LT(logo.bobStep, 0.0f);
    logo.Update(Time(0));  // back inside: it keeps its way
    EXPECT_LT(logo.bobStep, 0.0f);
    EXPECT_LT(logo.position.Y, 272.0f);
    // The same at the upper bound: the step now points upward and would pass 248, so the logo
    // stops there and turns downward.
    logo.position.Y = 248.005f;
    logo.Update(Time(0));
    EXPECT_EQ(logo.position.Y, 248.0f);
    EXPECT_GT(logo.bobStep, 0.0f);
    const auto all = Recorded([&](fw::SpriteBatch& b) { logo.Draw(b); }, true);
    const auto drawn = WithTexture(all, "title/logo");
    ASSERT_EQ(drawn.size(), 1u);
    // The logo is drawn 16 above the position it keeps, and its cells of 100 by 62 are shown at
    // four times their size.
    EXPECT_EQ(drawn[0].Position, fw::Vector2(640.0f, 248.0f - 16.0f));
    EXPECT_EQ(drawn[0].Source, fw::Rectangle(100 * logo.frameClock.Frame, 0, 100, 62));
    EXPECT_EQ(drawn[0].Scale, fw::Vector2(4.0f, 4.0f));
}

// ---- Panel motion and backdrop ------------------------------------------------------------------

// Each page moves the panel by its own steps toward its rest; the frames each value takes from the
// usual page before show the steps and bounds (no clamping: a value may stop past its bound).
TEST_F(TitleScreenTest, ThePanelStepsToEachPagesRest) {
    // The frame counts fix the speed of each motion. From the main menu to the slots the width
    // grows by 880 in 22 frames, so 40 a frame, while the height grows by 420 in 21 and the centre
    // rises by 260 in 13, both 20 a frame. A count of 0 means that the value is at rest from the
    // start. Changing a step or a rest size means working these counts out again.
    const struct {
        const char* Name;
        int Page;
        bool Controls;
        fw::Vector2 FromSize;
        float FromY;
        fw::Vector2 RestSize;
        float RestY;
        int WidthFrames, HeightFrames, CentreFrames;
    } cases[] = {
        {"slots from the main menu", TitleScreen::PageSlots, false, {290, 160}, 620, {1170, 580}, 360, 22, 21, 13},
        {"character from the slots", TitleScreen::PageCharacter, false, {1170, 580}, 360, {970, 580}, 360, 5, 0, 0},
        {"options from the main menu", TitleScreen::PageOptions, false, {290, 160}, 620, {850, 520}, 380, 14, 12, 8},
        // From the menu's own box too, so that Back (y 600 to 630) stands inside the panel.
        {"options from the menu's own box",
         TitleScreen::PageOptions,
         false,
         {TitleScreen::MainMenuPanelWidth, TitleScreen::MainMenuPanelHeight},
         TitleScreen::MainMenuPanelCentreY,
         {850, 520},
         380,
         12,
         12,
         9},
        {"controls from the options", TitleScreen::PageOptions, true, {850, 520}, 380, {1130, 640}, 380, 7, 4, 0},
        {"options from the controls", TitleScreen::PageOptions, false, {1130, 640}, 380, {850, 520}, 380, 7, 4, 0},
        // Within the picture, its header and Back with it.
        {"prepared from the main menu", TitleScreen::PagePrepared, false, {290, 160}, 620, {850, 660}, 360, 14, 17, 9},
        {"prepared from the menu's own box",
         TitleScreen::PagePrepared,
         false,
         {TitleScreen::MainMenuPanelWidth, TitleScreen::MainMenuPanelHeight},
         TitleScreen::MainMenuPanelCentreY,
         {850, 660},
         360,
         12,
         17,
         9},
        {"prologue from the character page",
         TitleScreen::PagePrologue,
         false,
         {970, 580},
         360,
         {-50, 0},
         600,
         17,
         29,
         8},
    };
    for (const auto& c : cases) {
        OnPage(c.Page);
        title->controlsViewOpen = c.Controls;
        // OnPage has just placed the panel at rest, so the starting box of the case must be
        // written after it.
        title->panelSize = c.FromSize;
        title->panelCenter = fw::Vector2(640.0f, c.FromY);
        int widthFrames = 0, heightFrames = 0, centreFrames = 0;
        // Each counter keeps the number of the last frame in which its value still changed, which
        // is how long that motion took. Forty frames are more than the longest of them, 29, so the
        // rest is also seen to hold.
        for (int frame = 1; frame <= 40; ++frame) {
            const fw::Vector2 size = title->panelSize;
            const float y = title->panelCenter.Y;
            Frame();
            if (title->panelSize.X != size.X) widthFrames = frame;
            if (title->panelSize.Y != size.Y) heightFrames = frame;
            if (title->panelCenter.Y != y) centreFrames = frame;
            ASSERT_EQ(title->page, c.Page) << c.Name;
        }
        EXPECT_EQ(title->panelSize, c.RestSize) << c.Name;
        EXPECT_EQ(title->panelCenter, fw::Vector2(640.0f, c.RestY)) << c.Name;
        EXPECT_EQ(widthFrames, c.WidthFrames) << c.Name;
        EXPECT_EQ(heightFrames, c.HeightFrames) << c.Name;
        EXPECT_EQ(centreFrames, c.CentreFrames) << c.Name;
    }
}

// The panel: a black box at 0.99 of the panel's size centred on its centre, gone from width 10 down.
TEST_F(TitleScreenTest, ThePanelIsDrawnCentredWhileWiderThanTen) {
    OnPage(TitleScreen::PageSlots);
    // Finds the panel by its look: the 0.99 is the strength of its black, and its source rectangle
    // starts at the texture's corner.
    const auto panelsIn = [](const std::vector<fw::DrawRecord>& all) {
        std::vector<fw::DrawRecord> out;
        for (const fw::DrawRecord& r : all)
            if (r.Color == fw::Color::Black() * 0.99f && r.Source && r.Source->X == 0 && r.Source->Y == 0)
                out.push_back(r);
        return out;
    };
    // Fractions show what is rounded and what is not. The source rectangle is cut to whole
    // numbers, 1170 by 580, while the origin keeps the exact halves, 585.3 and 290.2, so the box
    // stays centred.
    title->panelSize = {1170.6f, 580.4f};
    title->panelCenter = {640.0f, 360.0f};
    const auto panel = panelsIn(Draw());
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_EQ(panel[0].Position, fw::Vector2(640.0f, 360.0f));
    EXPECT_EQ(panel[0].Source, fw::Rectangle(0, 0, 1170, 580));
    EXPECT_EQ(panel[0].Origin, fw::Vector2(1170.6f / 2.0f, 580.4f / 2.0f));
    EXPECT_FLOAT_EQ(panel[0].Rotation, 0.0f);
    EXPECT_EQ(panel[0].Scale, fw::Vector2(1.0f, 1.0f));
    // The limit itself is excluded: 10.5 is still drawn and 10 is not.
    title->panelSize = {10.5f, 40.0f};
    EXPECT_EQ(panelsIn(Draw()).size(), 1u);
    title->panelSize = {10.0f, 40.0f};
    EXPECT_TRUE(panelsIn(Draw()).empty()) << "no panel at width 10";
}

// The backdrop's layers, particles, craft cells, sparks, flames, title and ground sprites, in order.
TEST_F(TitleScreenTest, TheBackdropDrawsItsCellsInLayerOrder) {
    OnPage(TitleScreen::PageMainMenu);
    const struct {
        std::shared_ptr<fw::Texture2D>* Field;
        const char* Name;
    } textures[] = {
        {&title->baseLayerTexture, "t-base"},      {&title->pulseLayerTexture, "t-pulse"},
        {&title->particleTexture, "t-particle"},   {&title->midLayerTexture, "t-mid"},
        {&title->nearLayerTexture, "t-near"},      {&title->foregroundTexture, "t-fore"},
        {&title->craftTexture, "t-craft"},         {&title->titleTexture, "t-title"},
        {&title->groundSpriteTexture, "t-ground"}, {&title->sparkTexture, "t-spark"},
        {&title->flameTexture, "t-flame"},
    };
    // Replaces the art with small textures of known names, so that each record in the picture can
    // be traced back to its layer.
    for (const auto& t : textures) *t.Field = std::make_shared<fw::Texture2D>(t.Name, 64, 64);
    // The landscape's layers show in every row (half see-through, so that none hides another).
    for (std::shared_ptr<fw::Texture2D>* layer :
         {&title->baseLayerTexture, &title->pulseLayerTexture, &title->midLayerTexture, &title->nearLayerTexture,
          &title->foregroundTexture})
        (*layer)->SetData(std::vector<fw::Color>(64 * 64, fw::Color(255, 255, 255, 128)));
    // After the position and the speed come the row and the column of the cell, each cell 10 by
    // 10: row 2 and column 4 give a source at (40, 20). The speeds cover right, left and none, as
    // the sign decides whether the particle is mirrored.
    title->particles = {{{100, 400}, 1.5f, 2, 4}, {{200, 420}, -0.5f, 1, 6}, {{300, 440}, 0.0f, 0, 0}};
    // The number after the position is the cell, 13 wide: 5 gives a source at x 65, and 9 for the
    // craft's spark gives 117. A cell of -1 means that the spark is dark and is left out.
    title->sparks = {{{300, 478}, 5, 0}, {{310, 478}, -1, 0}};
    title->craftSparks = {{{730, 480}, 9, 0}};
    title->groundSprites = {SheetClock{.Frame = 0}, SheetClock{.Frame = 1}, SheetClock{.Frame = 2},
                            SheetClock{.Frame = 3}};
    // The fractions are cut off for drawing, so the craft appears at (420, 290). Its flames are
    // placed from that whole position, which keeps them fixed to the hull.
    title->craftPosition = {420.9f, 290.7f};
    title->pulseAlpha = 1.2f;
    title->titleAlpha = 1.1f;
    title->launchStep = 6;
    // The sheet has seven cells of 229 by 114 in a row. Cell 13 is 7 + 6, so it lies in the second
    // row at column 6: x = 6 * 229 = 1374 and y = 114.
    title->craftClock.Frame = 13;

    const auto all = Draw();
    std::vector<std::string> order;
    for (const fw::DrawRecord& r : all) {
        if (r.Texture.rfind("t-", 0) != 0 || r.Texture == "t-blank") continue;
        // Repeated records of the same texture count once, so the list shows the order of the
        // layers. The particles appear three times because each of the three is drawn between
        // different layers.
        if (order.empty() || order.back() != r.Texture) order.push_back(r.Texture);
        EXPECT_EQ(r.Scale, fw::Vector2(2.0f, 2.0f)) << r.Texture;
        EXPECT_EQ(r.Origin, fw::Vector2(0.0f, 0.0f)) << r.Texture;
        EXPECT_FLOAT_EQ(r.Depth, 1.0f) << r.Texture;
    }
    const std::vector<std::string> expectedOrder = {"t-base",  "t-pulse",    "t-particle", "t-mid",   "t-particle",
                                                    "t-near",  "t-particle", "t-craft",    "t-spark", "t-flame",
                                                    "t-title", "t-fore",     "t-ground"};
    EXPECT_EQ(order, expectedOrder);

    const auto layers = [&](const char* name) { return WithTexture(all, name); };
    EXPECT_EQ(layers("t-base")[0].Position, fw::Vector2(0, 0));
    EXPECT_EQ(layers("t-pulse")[0].Color, fw::Color::White()) << "a pulse of 1.2 is full strength";
    EXPECT_EQ(layers("t-mid")[0].Position, fw::Vector2(0, 358));
    EXPECT_EQ(layers("t-near")[0].Position, fw::Vector2(0, 378));
    EXPECT_EQ(layers("t-fore")[0].Position, fw::Vector2(0, 488));

    const auto particles = layers("t-particle");
    ASSERT_EQ(particles.size(), 3u);
    EXPECT_EQ(particles[0].Source, fw::Rectangle(40, 20, 10, 10));
    EXPECT_EQ(particles[0].Effects, fw::SpriteEffects::None);
    EXPECT_EQ(particles[1].Source, fw::Rectangle(60, 10, 10, 10));
    EXPECT_EQ(particles[1].Effects, fw::SpriteEffects::FlipHorizontally);
    EXPECT_EQ(particles[2].Source, fw::Rectangle(0, 0, 10, 10));
    EXPECT_EQ(particles[2].Effects, fw::SpriteEffects::FlipHorizontally) << "a speed of 0 is drawn mirrored";
    EXPECT_EQ(particles[2].Position, fw::Vector2(300, 440));

    const auto craft = layers("t-craft");
    ASSERT_EQ(craft.size(), 1u);
    EXPECT_EQ(craft[0].Position, fw::Vector2(420, 290));
    EXPECT_EQ(craft[0].Source, fw::Rectangle(1374, 114, 229, 114));

    const auto sparks = layers("t-spark");
    ASSERT_EQ(sparks.size(), 2u) << "a dark spark is not drawn";
    EXPECT_EQ(sparks[0].Source, fw::Rectangle(65, 0, 13, 21));
    EXPECT_EQ(sparks[0].Position, fw::Vector2(300, 478));
    EXPECT_EQ(sparks[1].Source, fw::Rectangle(117, 0, 13, 21));
    EXPECT_EQ(sparks[1].Color, fw::Color::White() * 0.6f);

    const auto flames = layers("t-flame");
    const fw::Vector2 lit[] = {{64, 214}, {78, 196}, {138, 196}, {198, 196}};  // flames 1, 4, 5, 6 at step 6
    ASSERT_EQ(flames.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(flames[i].Position, fw::Vector2(420, 290) + lit[i]) << i;
        EXPECT_EQ(flames[i].Source->Y, 0);
        // Which of the flame's cells shows is left open: x may be 0, 13 or 26, that is one of
        // three.
        EXPECT_EQ(flames[i].Source->X % 13, 0);
        EXPECT_LE(flames[i].Source->X, 26);
        EXPECT_EQ(flames[i].Color, fw::Color::White() * 0.9f);
    }

    const auto titleImage = layers("t-title");
    ASSERT_EQ(titleImage.size(), 1u);
    EXPECT_EQ(titleImage[0].Position, fw::Vector2(420, 180));
    EXPECT_EQ(titleImage[0].Source, fw::Rectangle(0, 0, 225, 34));
    EXPECT_EQ(titleImage[0].Color, fw::Color::White());

    const auto ground = layers("t-ground");
    const float groundX[4] = {100, 260, 1000, 1150};
    ASSERT_EQ(ground.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(ground[k].Position, fw::Vector2(groundX[k], 492)) << k;
        EXPECT_EQ(ground[k].Source, fw::Rectangle(11 * k, 0, 11, 13)) << k;
    }

    // The number of flames grows with the launch: none up to step 1, then one more at most steps
    // until six burn at step 8. Step 5 adds none to the three of step 4, and step 6, checked
    // above, has four.
    const struct {
        int Step;
        size_t Flames;
    } steps[] = {{-1, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {7, 5}, {8, 6}};
    for (const auto& s : steps) {
        title->launchStep = s.Step;
        EXPECT_EQ(WithTexture(Draw(), "t-flame").size(), s.Flames) << "launch step " << s.Step;
    }
}

// A landscape layer is drawn over the rows that show only: see-through rows above and below it add
// no pixel, and a layer that shows nothing is not drawn at all.
TEST_F(TitleScreenTest, ABackdropLayerLeavesOutItsRowsThatShowNothing) {
    OnPage(TitleScreen::PageMainMenu);
    constexpr int Size = 64;
    // The cases cover a full layer, empty rows above, empty rows below, a single row at the bottom
    // and in the middle, and a layer without a visible texel, for which nothing may be drawn.
    const struct {
        int First, End;  // the rows holding a texel, [First, End)
        std::optional<fw::Rectangle> Drawn;
    } cases[] = {
        {0, Size, fw::Rectangle(0, 0, Size, Size)}, {10, Size, fw::Rectangle(0, 10, Size, 54)},
        {0, 30, fw::Rectangle(0, 0, Size, 30)},     {63, Size, fw::Rectangle(0, 63, Size, 1)},
        {5, 6, fw::Rectangle(0, 5, Size, 1)},       {0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<fw::Color> pixels(Size * Size);
        // Black with an alpha of 1 is the faintest texel that still counts. It shows that a row is
        // judged by its alpha and not by its colour.
        for (int row = c.First; row < c.End; ++row)
            for (int x = 0; x < Size; ++x) pixels[static_cast<size_t>(row * Size + x)] = fw::Color(0, 0, 0, 1);
        title->pulseLayerTexture = std::make_shared<fw::Texture2D>("t-pulse", Size, Size);
        title->pulseLayerTexture->SetData(pixels);
        const auto pulse = WithTexture(Draw(), "t-pulse");
        if (!c.Drawn) {
            EXPECT_TRUE(pulse.empty()) << "rows " << c.First << " to " << c.End;
            continue;
        }
        ASSERT_EQ(pulse.size(), 1u) << "rows " << c.First << " to " << c.End;
        // For the rows from 10 on, the source is (0, 10, 64, 54) and the position y is 20, so
        // leaving out the empty rows does not shift the art.
        EXPECT_EQ(pulse[0].Source, *c.Drawn) << "rows " << c.First << " to " << c.End;
        // Each shown row keeps its place: the art is drawn at twice its size from the picture's top.
        EXPECT_EQ(pulse[0].Position, fw::Vector2(0.0f, 2.0f * static_cast<float>(c.First)));
    }
}
}  // namespace
}  // namespace game
