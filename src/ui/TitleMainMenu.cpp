// The title's main menu (page 2) and the list of prepared save files (page 6).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "fw/ContentManager.h"
#include "fw/GestureSample.h"
#include "fw/Keys.h"
#include "fw/Log.h"
#include "fw/SignedInGamer.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/TouchPanel.h"
#include "names/CueNames.h"
#include "names/LogNames.h"
#include "names/SaveNames.h"
#include "names/TextNames.h"
#include "progress/SlotSummary.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "ui/AchievementsView.h"
#include "ui/TitleDrawing.h"
#include "ui/TitleScreen.h"

namespace game {

namespace {
namespace main_menu {

constexpr int ItemCount = 3;
const fw::Rectangle ItemAreas[ItemCount] = {{460, 570, 365, 45}, {460, 630, 365, 45}, {460, 690, 365, 45}};
constexpr float ItemTops[ItemCount] = {565.0f, 620.0f, 675.0f};
constexpr float ItemScales[ItemCount] = {1.5f, 1.5f, 1.25f};

constexpr float DrawMargin = 10.0f;  // the items show this much before the box has shrunk to fit
// What start-up could not read of the settings and achievements files, on a dark bar above the items.
constexpr int DeviceNoticeBarTop = 478;
constexpr int DeviceNoticeBarPadding = 8;
constexpr float DeviceNoticeTop = 486.0f;
constexpr float DeviceNoticePitch = 24.0f;
constexpr float DeviceNoticeScale = 0.6f;
const fw::Color DeviceNoticeColour(255, 96, 96);
const fw::Color DeviceNoticeBarColour(0, 0, 0, 200);
constexpr float AchievementsLeft = 140.0f;  // the achievements list inside its box
constexpr float AchievementsTop = 140.0f;

// The page's box at rest (the title screen steps it there) and everything inside it: the header, a
// black bar across the box's top with the page's title in its middle and Back ending a margin inside
// the box's right edge; the rows below it; the footer at the box's foot.
constexpr int PreparedPanelTop =
    static_cast<int>(TitleScreen::PreparedRestCentreY - TitleScreen::PreparedRestHeight / 2.0f);
constexpr int PreparedPanelBottom = PreparedPanelTop + static_cast<int>(TitleScreen::PreparedRestHeight);
constexpr int PreparedBarLeft = static_cast<int>(640.0f - TitleScreen::PreparedRestWidth / 2.0f);
constexpr int PreparedBarWidth = static_cast<int>(TitleScreen::PreparedRestWidth);
constexpr int PreparedBarHeight = 75;
constexpr int PreparedHeaderBottom = PreparedPanelTop + PreparedBarHeight;
constexpr float PreparedTitleY = static_cast<float>(PreparedPanelTop) + 10.0f;
constexpr float PreparedBackRight = 1040.0f;
constexpr float PreparedBackY = static_cast<float>(PreparedPanelTop) + 15.0f;
const fw::Rectangle PreparedBackArea(955, PreparedPanelTop + 10, 100, 50);
constexpr float PreparedPanelWidth = 800.0f;  // the page works once the panel is wider

constexpr int PreparedRowPitch = 45;
constexpr int PreparedScrollTop = TitleScreen::PreparedScrollRest;
static_assert(PreparedScrollTop > PreparedHeaderBottom, "the first row at rest shows below the header");
constexpr int PreparedScrollBottom = PreparedScrollTop - 7810;
constexpr float PreparedRowAreaTop = static_cast<float>(PreparedHeaderBottom);
constexpr float PreparedRowAreaBottom = static_cast<float>(PreparedPanelBottom);
// What starting from the page means for slot 3, and why the last start failed.
constexpr int PreparedFooterHeight = 70;
constexpr int PreparedFooterTop = PreparedPanelBottom - PreparedFooterHeight;
constexpr float PreparedProblemY = static_cast<float>(PreparedFooterTop) + 6.0f;
constexpr float PreparedSlot3NoteY = static_cast<float>(PreparedFooterTop) + 36.0f;
// The keys keep the picked row between the header and the footer.
constexpr int PreparedPickLowest = PreparedFooterTop - PreparedRowPitch;
constexpr float PreparedFooterScale = 0.75f;
// The question before slot 3's game is replaced: its two answers side by side on the footer's second
// line, centred as a pair with this gap, each tapped anywhere in its word's box and a margin round it.
constexpr float AnswerGap = 60.0f;
constexpr int AnswerTapMargin = 10;
const fw::Color QuestionColour(255, 220, 96);

bool AnySlotUsed() {
    for (const SlotSummary& s : GameState::SlotSummaries)
        if (s.Exists) return true;
    return false;
}

bool SignedIn() { return GameState::Gamer != nullptr; }

// The used slot whose file was written last (the first of equals); slot 1 when none is used.
int SlotSavedLast() {
    int best = 0;
    for (int i = 0; i < static_cast<int>(GameState::SlotSummaries.size()); ++i) {
        const SlotSummary& s = GameState::SlotSummaries[static_cast<size_t>(i)];
        if (!s.Exists) continue;
        if (best == 0 || s.WrittenAt > GameState::SlotSummaries[static_cast<size_t>(best - 1)].WrittenAt) best = i + 1;
    }
    return best == 0 ? 1 : best;
}

// "01_before_the_crusher.sav" -> "Before the crusher": the leading number and the suffix go, the
// underscores become spaces and the first letter a capital.
std::string Words(const std::string& fileName) {
    std::string name = fileName.substr(0, fileName.rfind('.'));
    const size_t digits = name.find_first_not_of("0123456789");
    if (digits > 0 && digits != std::string::npos && name[digits] == '_' && digits + 1 < name.size())
        name = name.substr(digits + 1);
    std::replace(name.begin(), name.end(), '_', ' ');
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// The row of one prepared save, as the slot cards tell a slot: where it continues and how far its
// story has come. A file that does not read says so and stays in the list.
std::string PreparedLabel(const std::string& fileName) {
    std::string checkpointLevel, completion;
    if (!GameState::ReadPreparedSave(fileName, checkpointLevel, completion))
        return Words(fileName) + text::TextPreparedRowUnreadable;
    return Words(fileName) + text::TextPreparedPlaceLead + Words(checkpointLevel) + text::TextPreparedStoryLead +
           completion;
}

// The question's two answers, as drawn: yes (with where slot 3's game goes) and no.
std::string YesAnswer() {
    const std::string kept = std::filesystem::path(GameState::ReplacedSlotPath()).filename().string();
    return title::WithAnswerKey(text::TextSlotYes, title::Answer::Yes) + text::TextPreparedReplaceKeptAs + kept;
}
std::string NoAnswer() { return title::WithAnswerKey(text::TextSlotNo, title::Answer::No); }
float AnswerWidth(const std::string& answer) {
    return title::Width(GameState::CounterFont, answer) * PreparedFooterScale;
}
// Where an answer's word is drawn (its top-left corner), the pair centred on the footer's second line.
fw::Vector2 AnswerAt(bool yes) {
    const float yesWidth = AnswerWidth(YesAnswer());
    const float left = 640.0f - (yesWidth + AnswerGap + AnswerWidth(NoAnswer())) / 2.0f;
    return {yes ? left : left + yesWidth + AnswerGap, PreparedSlot3NoteY};
}
fw::Rectangle AnswerArea(bool yes) {
    const fw::Vector2 at = AnswerAt(yes);
    const float height =
        GameState::CounterFont ? static_cast<float>(GameState::CounterFont->LineSpacing()) * PreparedFooterScale : 0.0f;
    return {static_cast<int>(at.X) - AnswerTapMargin, static_cast<int>(at.Y) - AnswerTapMargin,
            static_cast<int>(AnswerWidth(yes ? YesAnswer() : NoAnswer())) + 2 * AnswerTapMargin,
            static_cast<int>(height) + 2 * AnswerTapMargin};
}
// The question names slot 3's game as its card does: when it was saved and how far it has come.
std::string ReplaceQuestion() {
    const SlotSummary& slot3 = GameState::SlotSummaries[2];
    return text::TextPreparedReplaceLead + slot3.Date + text::TextPreparedReplaceMid + slot3.Completion +
           text::TextPreparedReplaceEnd;
}

std::string ItemLabel(int item) {
    if (item == 0) return AnySlotUsed() ? text::TextMenuContinue : text::TextMenuStart;
    return item == 1 ? text::TextMenuOptions : text::TextMenuGameCenter;
}

}  // namespace main_menu
}  // namespace

// ---- Main menu ------------------------------------------------------------------------------------

void TitleScreen::UpdateMainMenu() {
    if (fadeLevel >= 1 || GameState::FadeAlpha >= 1 || panelSize.X > MainMenuPanelWidth) return;
    // The achievements view sits over the menu until a back or confirm input or a tap dismisses it.
    if (GameState::Gamer && GameState::Gamer->AchievementsViewVisible()) {
        achievementsview::Scroll();
        if (InputState::CancelPressed() || InputState::ConfirmPressed() || title::Tap().X >= 0.0f)
            GameState::Gamer->HideAchievements();
        return;
    }
    for (int item = 0; item < main_menu::ItemCount; ++item) {
        if (item == 2 && !main_menu::SignedIn()) continue;
        if (title::Tapped(main_menu::ItemAreas[item])) ActOnMainMenuItem(item);
    }
    // Keyboard and controller: confirm acts on the highlighted item as a tap on it would.
    if (InputState::ConfirmPressed() && (mainMenuIndex != 2 || main_menu::SignedIn())) ActOnMainMenuItem(mainMenuIndex);
    // The title's back key leaves the game as a phone's back key leaves the app (Escape keeps
    // opening the saved-games page); the shutdown saves what must be saved.
    if (InputState::KeyPressed(fw::Keys::Back) || InputState::PadBPressed()) {
        title::PlayCue(cue::CueUiBack);
        if (Owner != nullptr) Owner->Exit();
        return;
    }
    if (InputState::KeyPressed(fw::Keys::Escape)) {
        title::PlayCue(cue::CueUiBack);
        OpenPreparedPage();
    }
    if (InputState::DownTapped()) {
        title::PlayCue(cue::CueMenuCursor);
        cursorBlinkTimer = 0.0f;
        if (++mainMenuIndex > 2) mainMenuIndex = 0;
    }
    if (InputState::UpTapped()) {
        title::PlayCue(cue::CueMenuCursor);
        cursorBlinkTimer = 0.0f;
        if (--mainMenuIndex < 0) mainMenuIndex = 2;
    }
}

void TitleScreen::ActOnMainMenuItem(int item) {
    // The notices of unreadable device files have been read once the player acts on the menu.
    GameState::DeviceFileNotices.clear();
    if (item == 0) {
        title::PlayCue(cue::CueUiSelect);
        page = PageSlots;
        // Continue continues: the slot saved last is the one picked, so confirm goes on with it.
        GameState::CurrentSlot = main_menu::SlotSavedLast();
    } else if (item == 1) {
        title::PlayCue(cue::CueUiSelect);
        page = PageOptions;
        optionRow = 0;
    } else if (GameState::Gamer) {
        GameState::Gamer->ShowAchievements();
    }
}

void TitleScreen::DrawMainMenu(fw::SpriteBatch& batch) const {
    if (launchStep >= 0 || panelSize.X >= MainMenuPanelWidth + main_menu::DrawMargin) return;
    // The achievements view takes the menu's place: its items, the highlight among them, do not show
    // past the view's edge.
    const bool viewShown = GameState::Gamer && GameState::Gamer->AchievementsViewVisible();
    for (int item = 0; item < main_menu::ItemCount && !viewShown; ++item) {
        if (item == 2 && !main_menu::SignedIn()) continue;
        title::DrawCentred(batch, GameState::MainFont, main_menu::ItemLabel(item), 640.0f, main_menu::ItemTops[item],
                           fw::Color::White(), main_menu::ItemScales[item]);
    }
    const std::vector<std::string>& notices = GameState::DeviceFileNotices;
    if (!notices.empty()) {
        const int height = static_cast<int>(main_menu::DeviceNoticePitch * static_cast<float>(notices.size())) +
                           2 * main_menu::DeviceNoticeBarPadding - static_cast<int>(main_menu::DeviceNoticeTop) +
                           main_menu::DeviceNoticeBarTop;
        batch.Draw(GameState::BlankTexture, fw::Rectangle(0, main_menu::DeviceNoticeBarTop, 1280, height),
                   main_menu::DeviceNoticeBarColour);
    }
    for (size_t n = 0; n < notices.size(); ++n) {
        title::DrawCentred(batch, GameState::CounterFont, notices[n], 640.0f,
                           main_menu::DeviceNoticeTop + main_menu::DeviceNoticePitch * static_cast<float>(n),
                           main_menu::DeviceNoticeColour, main_menu::DeviceNoticeScale);
    }
    if (cursorBlinkTimer < 700.0f && !viewShown) {
        const int i = mainMenuIndex;
        title::DrawCentred(batch, GameState::MainFont, title::Marked(main_menu::ItemLabel(i)), 640.0f,
                           main_menu::ItemTops[i], fw::Color::Yellow(), main_menu::ItemScales[i]);
    }
    if (viewShown) {
        batch.Draw(GameState::BlankTexture, fw::Rectangle(90, 60, 1100, 600), fw::Color(0, 0, 0, 230));
        title::DrawCentred(batch, GameState::MainFont, text::TextMenuGameCenter, 640.0f, 80.0f, fw::Color::Yellow());
        achievementsview::Draw(
            batch, main_menu::AchievementsLeft, main_menu::AchievementsTop,
            [](float x, float y) { return fw::Vector2(x, y); }, 0.0f);
    }
}

// ---- Prepared save files --------------------------------------------------------------------------

void TitleScreen::ListLevelFiles() {
    preparedFiles.clear();
    if (GameState::Content == nullptr) return;
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(GameState::Content->RootDirectory()) / save::PathPreparedSaves;
    std::error_code error;
    // Stepped with an error code: a range-for's step throws on a folder that fails mid-listing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        // Plain names of regular files only: no links, folders or names that could leave the folder.
        std::error_code kind;
        const bool plainFile = entry.is_regular_file(kind) && !entry.is_symlink(kind);
        if (!plainFile || !GameState::PreparedSaveNameAllowed(name)) {
            fw::Log::Line(std::string(log::LogPreparedNameRefused) + name);
            continue;
        }
        preparedFiles.push_back(name);
    }
    std::sort(preparedFiles.begin(), preparedFiles.end());
    preparedLabels.clear();
    for (const std::string& name : preparedFiles) preparedLabels.push_back(main_menu::PreparedLabel(name));
}

// The list is read as the page opens, so it shows the folder as it is now; a row is chosen from the
// start (the first, unless the one chosen last is still there), so confirm starts it at once.
void TitleScreen::OpenPreparedPage() {
    GameState::DeviceFileNotices.clear();
    page = PagePrepared;
    preparedAskingRow = -1;
    ListLevelFiles();
    const int count = static_cast<int>(preparedFiles.size());
    if (preparedPick < 0 || preparedPick >= count) {
        preparedPick = count > 0 ? 0 : -1;
        preparedScroll = main_menu::PreparedScrollTop;
    }
}

void TitleScreen::UpdatePreparedPage() {
    if (panelSize.X <= main_menu::PreparedPanelWidth) return;
    if (fw::TouchPanel::IsGestureAvailable()) {
        const fw::GestureSample sample = fw::TouchPanel::ReadGesture();
        if (sample.GestureType == fw::GestureType::FreeDrag) {
            preparedDragDelta += sample.Delta.Y;
            if (preparedScroll >= main_menu::PreparedScrollBottom && preparedScroll <= main_menu::PreparedScrollTop) {
                preparedScroll += static_cast<int>(preparedDragDelta);
            } else {
                preparedScroll = preparedScroll > main_menu::PreparedScrollTop ? main_menu::PreparedScrollTop
                                                                               : main_menu::PreparedScrollBottom;
            }
            preparedDragDelta = 0.0f;
        }
    }
    // While the page asks before it replaces slot 3's game, only the answer counts.
    if (preparedAskingRow >= 0) {
        AnswerReplaceQuestion();
        return;
    }
    const fw::Vector2 t = title::Tap();
    if (t.Y > main_menu::PreparedRowAreaTop && t.Y < main_menu::PreparedRowAreaBottom) {
        const int row = static_cast<int>(t.Y - static_cast<float>(preparedScroll)) / main_menu::PreparedRowPitch;
        if (row >= 0 && row < static_cast<int>(preparedFiles.size())) {
            if (preparedPick == row) {
                PickPreparedFile(row);
                return;
            }
            preparedPick = row;
        }
    }
    // Keyboard and controller: up and down move the pick (the list follows it), confirm starts it.
    const int count = static_cast<int>(preparedFiles.size());
    if (count > 0 && (InputState::DownTapped() || InputState::UpTapped())) {
        const int step = InputState::DownTapped() ? 1 : -1;
        preparedPick = preparedPick < 0 ? 0 : std::clamp(preparedPick + step, 0, count - 1);
        title::PlayCue(cue::CueMenuCursor);
        const int top = preparedScroll + main_menu::PreparedRowPitch * preparedPick;
        if (top < main_menu::PreparedScrollTop) preparedScroll += main_menu::PreparedScrollTop - top;
        if (top > main_menu::PreparedPickLowest) preparedScroll -= top - main_menu::PreparedPickLowest;
    } else if (InputState::ConfirmPressed() && preparedPick >= 0 && preparedPick < count) {
        PickPreparedFile(preparedPick);
        return;
    }
    if (title::Tapped(main_menu::PreparedBackArea) || InputState::CancelPressed()) {
        page = PageMainMenu;
        preparedPick = -1;
        preparedProblem.clear();
    }
}

// A game in slot 3 is replaced only once the player says so, as a slot is erased only after its
// question; when no name is left to keep it under, the start is refused and the footer says why.
void TitleScreen::PickPreparedFile(int row) {
    if (GameState::SlotSummaries[2].Exists && !GameState::ReplacedSlotPath().empty()) {
        preparedAskingRow = row;
        preparedProblem.clear();
        title::PlayCue(cue::CueMenuErase);
        return;
    }
    StartPreparedFile(row);
}

void TitleScreen::AnswerReplaceQuestion() {
    const bool yes = InputState::ConfirmPressed() || title::Tapped(main_menu::AnswerArea(true));
    const bool no = InputState::CancelPressed() || title::Tapped(main_menu::AnswerArea(false));
    if (!yes && !no) return;
    const int row = preparedAskingRow;
    preparedAskingRow = -1;
    if (no) {
        title::PlayCue(cue::CueUiBack);
        return;
    }
    title::PlayCue(cue::CueUiSelect);
    if (row < static_cast<int>(preparedFiles.size())) StartPreparedFile(row);
}

void TitleScreen::StartPreparedFile(int row) {
    preparedProblem = GameState::StartFromSlot(preparedFiles[static_cast<size_t>(row)]);
    // A file that is missing or does not load leaves slot 3 as it was and the title where it is,
    // and the page's footer says why.
    if (GameState::LoadFailed) {
        GameState::LoadFailed = false;
        title::PlayCue(cue::CueUiBack);
    }
}

// What starting from the page means for slot 3, and why the last start failed; while the page asks
// before it replaces slot 3's game, the question and its two answers.
void TitleScreen::DrawPreparedFooter(fw::SpriteBatch& batch) const {
    const bool slot3Used = GameState::SlotSummaries[2].Exists;
    const bool asking = preparedAskingRow >= 0;
    if (!slot3Used && preparedProblem.empty() && !asking) return;
    batch.Draw(GameState::BlankTexture,
               fw::Rectangle(main_menu::PreparedBarLeft, main_menu::PreparedFooterTop, main_menu::PreparedBarWidth,
                             main_menu::PreparedFooterHeight),
               fw::Color(0, 0, 0, 255));
    if (asking) {
        title::DrawCentred(batch, GameState::CounterFont, main_menu::ReplaceQuestion(), 640.0f,
                           main_menu::PreparedProblemY, main_menu::QuestionColour, main_menu::PreparedFooterScale);
        title::DrawLeft(batch, GameState::CounterFont, main_menu::YesAnswer(), main_menu::AnswerAt(true),
                        fw::Color::White(), main_menu::PreparedFooterScale);
        title::DrawLeft(batch, GameState::CounterFont, main_menu::NoAnswer(), main_menu::AnswerAt(false),
                        fw::Color::White(), main_menu::PreparedFooterScale);
        return;
    }
    if (!preparedProblem.empty()) {
        title::DrawCentred(batch, GameState::CounterFont, preparedProblem, 640.0f, main_menu::PreparedProblemY,
                           fw::Color(255, 96, 96), main_menu::PreparedFooterScale);
    }
    if (slot3Used) {
        // Every name slot 3's game could be kept under may be taken: a start is then refused.
        const std::string kept = std::filesystem::path(GameState::ReplacedSlotPath()).filename().string();
        title::DrawCentred(
            batch, GameState::CounterFont,
            kept.empty() ? std::string(text::TextPreparedSlot3NoName) : text::TextPreparedKeepsSlot3 + kept, 640.0f,
            main_menu::PreparedSlot3NoteY, fw::Color::White(), main_menu::PreparedFooterScale);
    }
}

void TitleScreen::DrawPreparedPage(fw::SpriteBatch& batch) const {
    if (launchStep >= 0 || panelSize.X <= main_menu::PreparedPanelWidth) return;
    for (size_t i = 0; i < preparedFiles.size(); ++i) {
        const int top = preparedScroll + main_menu::PreparedRowPitch * static_cast<int>(i);
        // Only the rows within the box: above it the header bar would not hide them.
        if (top < main_menu::PreparedPanelTop || top > main_menu::PreparedPanelBottom - main_menu::PreparedRowPitch)
            continue;
        const float y = static_cast<float>(top);
        // A list set without labels (none read yet) shows the plain names.
        const std::string& label = i < preparedLabels.size() ? preparedLabels[i] : preparedFiles[i];
        if (static_cast<int>(i) == preparedPick) {
            title::DrawCentred(batch, GameState::MainFont, title::Marked(label), 640.0f, y, fw::Color::Yellow());
        } else {
            title::DrawCentred(batch, GameState::MainFont, label, 640.0f, y, fw::Color::White());
        }
    }
    batch.Draw(GameState::BlankTexture,
               fw::Rectangle(main_menu::PreparedBarLeft, main_menu::PreparedPanelTop, main_menu::PreparedBarWidth,
                             main_menu::PreparedBarHeight),
               fw::Color(0, 0, 0, 255));
    title::DrawCentred(batch, GameState::MainFont, text::TextPreparedTitle, 640.0f, main_menu::PreparedTitleY,
                       fw::Color::Yellow(), 2.0f);
    const float backWidth = GameState::CounterFont ? GameState::CounterFont->MeasureString(text::TextMenuBack).X : 0.0f;
    title::DrawLeft(batch, GameState::CounterFont, text::TextMenuBack,
                    fw::Vector2(main_menu::PreparedBackRight - backWidth, main_menu::PreparedBackY),
                    fw::Color::White());
    DrawPreparedFooter(batch);
}

}  // namespace game
