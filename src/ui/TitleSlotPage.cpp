// The slot page (page 3): three save slots as cards. A tap selects a card, a tap on the selected
// card continues its game or, when it is empty, goes on to the character choice for a new game;
// Erase removes a slot after a question. Also the two starts of play from the title: continuing a
// slot and a new game.
#include <charconv>

#include "combat/TextureRegistry.h"
#include "fw/Keys.h"
#include "fw/Log.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "names/AcquiredItem.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/LogNames.h"
#include "names/SongNames.h"
#include "names/TextNames.h"
#include "player/Player.h"
#include "player/StartingFigures.h"
#include "progress/ProgressRecord.h"
#include "progress/SlotSummary.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "ui/CreditsSequence.h"
#include "ui/PauseMenu.h"
#include "ui/SlotContinue.h"
#include "ui/TitleDrawing.h"
#include "ui/TitleScreen.h"

namespace game {

namespace {
namespace slot_page {

const fw::Rectangle LeftButton(900, 595, 110, 30);
const fw::Rectangle RightButton(1095, 595, 100, 30);
// The buttons' words (Erase or Yes, Back or No), and under each the key that presses it.
const fw::Vector2 LeftLabelAt(900.0f, 600.0f);
const fw::Vector2 RightLabelAt(1100.0f, 600.0f);
constexpr float KeyNameScale = 0.5f;
const fw::Color KeyNameColour(190, 190, 190);
constexpr float PanelWidth = 1139.0f;  // the page takes input once the panel is wider
constexpr float DrawWidth = 899.0f;    // and draws once it is wider than this
constexpr int HiddenSequenceLives = 30;
constexpr float CardInnerHalfWidth = 155.0f;  // the black inside of a slot card, from its centre
constexpr float CardTextMargin = 6.0f;        // the least gap between a card's text and its frame
constexpr float SummaryValueScale = 0.6f;
constexpr float CampLineY = 20.0f;  // below the summary's rows: where a slot continues when not at its place
const fw::Color NowhereColour(255, 96, 96);

fw::Rectangle CardArea(int slot) { return fw::Rectangle(121 + 364 * (slot - 1), 235, 318, 258); }
fw::Vector2 Centre(int index) { return fw::Vector2(276.0f + 364.0f * static_cast<float>(index), 370.0f); }
SlotSummary& Summary(int index) { return GameState::SlotSummaries[static_cast<size_t>(index)]; }
int SelectedIndex() {
    return GameState::CurrentSlot >= 1 && GameState::CurrentSlot <= 3 ? GameState::CurrentSlot - 1 : 0;
}

const char* const ContinueLines[3] = {log::LogContinueSlot1, log::LogContinueSlot2, log::LogContinueSlot3};

// A summary count as the slot file wrote it; anything else (a damaged or hostile file, or a count
// no game reaches) shows as 0.
constexpr int MostPips = 99;
int PipCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || rest != end || value < 0) return 0;
    return value > MostPips ? 0 : value;
}

}  // namespace slot_page
}  // namespace

// ---- Update ---------------------------------------------------------------------------------------

void TitleScreen::UpdateSlotPage() {
    if (panelSize.X <= slot_page::PanelWidth) return;
    // Once a slot is starting, nothing else may be started, erased or left under the fade.
    if (fadingOut) return;
    TellSlotKeptAside();
    bool left = title::Tapped(slot_page::LeftButton);
    bool right = title::Tapped(slot_page::RightButton);
    SlotPageKeys(left, right);
    if (erasePending) {
        if (left) {
            erasePending = false;
            title::PlayCue(cue::CueUiSelect);
            // The player asked for this slot to go: its file and the copy kept beside it.
            GameState::EraseSlot(GameState::CurrentSlot);
            fw::Log::Line(std::string(log::LogSlotErased) + std::to_string(GameState::CurrentSlot));
            slot_page::Summary(slot_page::SelectedIndex()).Exists = false;
        } else if (right) {
            title::PlayCue(cue::CueUiBack);
            erasePending = false;
        }
        return;
    }
    if (loadFailedNotice) {
        if (left) {
            GameState::LoadFailed = false;
            loadFailedNotice = false;
            failedSlot = -1;
            title::PlayCue(cue::CueUiSelect);
        }
        return;
    }
    if (left && slot_page::Summary(slot_page::SelectedIndex()).Exists) {
        erasePending = true;
        title::PlayCue(cue::CueMenuErase);
    }
    for (int slot = 1; slot <= 3; ++slot)
        if (title::Tapped(slot_page::CardArea(slot))) TouchSlotCard(slot);
    // Keyboard and controller: confirm acts on the selected card as a second tap would.
    if (InputState::ConfirmPressed()) TouchSlotCard(GameState::CurrentSlot);
    if (right) {
        title::PlayCue(cue::CueUiBack);
        page = PageMainMenu;
    }
}

// A slot whose file could not be read when the summaries were read was kept aside (or, when it could
// not be moved, left where it is): it gets the notice of a damaged slot, one slot at a time.
void TitleScreen::TellSlotKeptAside() {
    if (loadFailedNotice || erasePending) return;
    for (int i = 0; i < 3; ++i) {
        if (!slot_page::Summary(i).SetAside) continue;
        slot_page::Summary(i).SetAside = false;
        ShowDamagedNotice(i);
        return;
    }
}

void TitleScreen::ShowDamagedNotice(int index) {
    failedSlot = index;
    loadFailedNotice = true;
    noticeNoLevel = false;
    noticeLeftInPlace = slot_page::Summary(index).LeftInPlace;
}

void TitleScreen::TellNoLanding(int slot) {
    if (slot < 1 || slot > 3 || !slot_page::Summary(slot - 1).Exists) return;
    GameState::CurrentSlot = slot;
    ShowDamagedNotice(slot - 1);
    noticeNoLevel = true;
}

// The keys standing in for the page's taps: left and right pick a card, the erase key or the pad's
// Y is Erase, cancel is Back (or No), and in the question and the notice confirm is the left button.
void TitleScreen::SlotPageKeys(bool& left, bool& right) {
    const bool confirm = InputState::ConfirmPressed();
    const bool cancel = InputState::CancelPressed();
    if (erasePending || loadFailedNotice) {
        left = left || confirm || (loadFailedNotice && !erasePending && cancel);
        right = right || (erasePending && cancel);
        return;
    }
    left = left || InputState::KeyPressed(fw::Keys::Delete) || InputState::PadYPressedGated();
    right = right || cancel;
    const int step = InputState::RightTapped() ? 1 : (InputState::LeftTapped() ? -1 : 0);
    const int slot = GameState::CurrentSlot + step;
    if (step != 0 && slot >= 1 && slot <= 3) {
        GameState::CurrentSlot = slot;
        title::PlayCue(cue::CueMenuCursor);
    }
}

void TitleScreen::TouchSlotCard(int slot) {
    if (GameState::CurrentSlot == slot) {
        if (slot_page::Summary(slot - 1).LeftInPlace) {
            // Its damaged file stays in the slot: no new game may start over it.
            title::PlayCue(cue::CueUiBack);
            ShowDamagedNotice(slot - 1);
        } else if (slot_page::Summary(slot - 1).Exists) {
            title::PlayCue(cue::CueUiSelect);
            fw::Log::Line(slot_page::ContinueLines[slot - 1]);
            fadingOut = true;
            fadeLevel = 1;
            fadeToBlack = true;
        } else {
            page = PageCharacter;
        }
    }
    GameState::CurrentSlot = slot;
    title::PlayCue(cue::CueMenuCursor);
}

void TitleScreen::StartSelectedSlot() {
    fadeLevel = 255;
    const int k = slot_page::SelectedIndex();
    if (slot_page::Summary(k).Exists) {
        ContinueSlot(k);
    } else {
        StartNewGame();
    }
}

void TitleScreen::ContinueSlot(int k) {
    const auto failed = [this, k](bool damaged) {
        fadingOut = false;
        fadeLevel = 0;
        title::PlayCue(cue::CueUiSelect);
        // Kept aside under a name of its own rather than deleted: the player's data is not lost. A
        // slot whose level this world lacks is sound: it stays as it is.
        if (damaged) GameState::SetAsideDamagedSlot(k + 1);
        ShowDamagedNotice(k);
        noticeNoLevel = !damaged;
    };
    // The slot is read into a temporary first: a damaged one changes nothing of the game's state.
    if (!GameState::SlotLoadable(k + 1)) {
        failed(true);
        return;
    }
    if (!slotcontinue::ReadCurrentSlot()) {
        failed(true);
        return;
    }
    // Play never starts where no level loads, not even the camp's (the title would stand in for it
    // and the first save would write over the slot): the card says why, the slot stays.
    if (slotcontinue::Landing().Landing == ContinueLanding::Where::Nowhere) {
        failed(false);
        return;
    }
    Player& player = *GameState::PlayerInstance;
    if (hiddenSequenceEntered && player.Lives < slot_page::HiddenSequenceLives)
        player.Lives = slot_page::HiddenSequenceLives;
    slotcontinue::EnterCheckpointLevel(Owner);
}

void TitleScreen::StartNewGame() {
    slotcontinue::PlaySong(song::SongOpening);
    // The shared defaults of a start (overlays closed, the game-over sequence off, the player's
    // timers, the start level with entry 42, every warp locked), then the new game's own figures.
    GameState::ResetForSlotLoad();
    if (GameState::ProgressRecordInstance) GameState::ProgressRecordInstance->ResetForNewGame(false);
    GameState::FadeAlpha = 1;
    if (const std::shared_ptr<Player> p = GameState::PlayerInstance) {
        NewGameFigures.GiveTo(*p);
        if (hiddenSequenceEntered && p->Lives < slot_page::HiddenSequenceLives)
            p->Lives = slot_page::HiddenSequenceLives;
        p->HasThrow = false;
        p->ChargeGun.reset();
    }
    // A second new game in the same run asks for the character again.
    characterConfirmed = false;
    characterTouchChoice = false;
    characterKeyChoice = false;
    if (Owner != nullptr) Owner->ChangeToGameplayScreen();
    if (GameState::MenuOptionFlag && GameState::ProgressRecordInstance)
        GameState::ProgressRecordInstance->AcquiredItems.push_back(AcquiredItem::UnlimitedLives);
}

// ---- Drawing --------------------------------------------------------------------------------------

void TitleScreen::DrawSlotPage(fw::SpriteBatch& batch) const {
    if (panelSize.X <= slot_page::DrawWidth) return;
    const bool used = slot_page::Summary(slot_page::SelectedIndex()).Exists;
    title::DrawCentred(batch, GameState::MainFont, used ? text::TextSlotHeadingUsed : text::TextSlotHeadingEmpty,
                       640.0f, 130.0f, fw::Color::Yellow(), 2.0f);
    for (int i = 0; i < 3; ++i) DrawSlot(batch, i);
    const fw::Color white = fw::Color::White();
    title::DrawLeft(batch, GameState::CounterFont, erasePending ? text::TextSlotYes : text::TextSlotErase,
                    slot_page::LeftLabelAt, white);
    title::DrawLeft(batch, GameState::CounterFont, erasePending ? text::TextSlotNo : text::TextMenuBack,
                    slot_page::RightLabelAt, white);
    // Each button's key under its word (none under touch, where the word is tapped).
    const std::string leftKey = title::AnswerKeyName(erasePending ? title::Answer::Yes : title::Answer::Erase);
    const std::string rightKey = title::AnswerKeyName(title::Answer::No);
    const float wordHeight = GameState::CounterFont ? static_cast<float>(GameState::CounterFont->LineSpacing()) : 0.0f;
    const fw::Vector2 below(0.0f, wordHeight);
    if (!leftKey.empty())
        title::DrawLeft(batch, GameState::CounterFont, leftKey, slot_page::LeftLabelAt + below,
                        slot_page::KeyNameColour, slot_page::KeyNameScale);
    if (!rightKey.empty())
        title::DrawLeft(batch, GameState::CounterFont, rightKey, slot_page::RightLabelAt + below,
                        slot_page::KeyNameColour, slot_page::KeyNameScale);
}

void TitleScreen::DrawSlot(fw::SpriteBatch& batch, int i) const {
    const fw::Vector2 c = slot_page::Centre(i);
    const fw::Color frame = GameState::CurrentSlot == i + 1 ? fw::Color::Yellow() : fw::Color::White();
    title::DrawBox(batch, false, c, 318, 258, frame);
    title::DrawBox(batch, false, c, 310, 250, fw::Color::Black());
    batch.Draw(GameState::BlankTexture, c, fw::Rectangle(0, 0, 310, 4), frame, 0.0f, fw::Vector2(155.0f, 85.0f), 1.0f,
               fw::SpriteEffects::None, 0.0f);
    title::DrawLeft(batch, GameState::MenuFont, text::TextSlotLabel + std::to_string(i + 1),
                    c + fw::Vector2(-140.0f, -116.0f), fw::Color::White());
    if (slot_page::Summary(i).Exists) DrawSlotSummary(batch, i, c);
    const auto overlay = [&](const char* const lines[3]) {
        title::DrawBox(batch, true, c, 310, 250, fw::Color::White());
        for (int n = 0; n < 3; ++n) {
            const float x =
                c.X + static_cast<float>(static_cast<int>(-1.5f * title::Width(GameState::SmallFont, lines[n])));
            title::DrawLeft(batch, GameState::SmallFont, lines[n], fw::Vector2(x, c.Y - 40.0f + 30.0f * n),
                            fw::Color::Black(), 3.0f);
        }
    };
    static const char* const EraseLines[3] = {text::TextEraseLine1, text::TextEraseLine2, text::TextEraseLine3};
    static const char* const FailedLines[3] = {text::TextFailedLine1, text::TextFailedLine2, text::TextFailedLine3};
    static const char* const NoLevelLines[3] = {text::TextNoLevelLine1, text::TextNoLevelLine2, text::TextNoLevelLine3};
    static const char* const LeftInPlaceLines[3] = {text::TextLeftInPlaceLine1, text::TextLeftInPlaceLine2,
                                                    text::TextLeftInPlaceLine3};
    if (erasePending && i == slot_page::SelectedIndex()) overlay(EraseLines);
    if (loadFailedNotice && failedSlot == i)
        overlay(noticeNoLevel ? NoLevelLines : (noticeLeftInPlace ? LeftInPlaceLines : FailedLines));
}

void TitleScreen::DrawSlotSummary(fw::SpriteBatch& batch, int i, fw::Vector2 c) const {
    const SlotSummary& s = slot_page::Summary(i);
    const auto& font = GameState::MenuFont;
    const std::pair<const char*, const std::string*> rows[3] = {{text::TextSlotSaved, &s.Date},
                                                                {text::TextSlotPlayTime, &s.PlayTime},
                                                                {text::TextSlotCompletion, &s.Completion}};
    for (int r = 0; r < 3; ++r) {
        const float dy = -60.0f + 26.0f * static_cast<float>(r);
        title::DrawLeft(batch, font, rows[r].first, c + fw::Vector2(-145.0f, dy), fw::Color::White(), 0.75f);
        const float valueX = r == 2 ? 30.0f : -10.0f;
        // A long date (two-digit month and hour) is narrowed to stay inside the card.
        const float room = slot_page::CardInnerHalfWidth - slot_page::CardTextMargin - valueX;
        const float wide = title::Width(font, *rows[r].second) * slot_page::SummaryValueScale;
        const float scale = wide > room ? slot_page::SummaryValueScale * room / wide : slot_page::SummaryValueScale;
        title::DrawLeft(batch, font, *rows[r].second, c + fw::Vector2(valueX, dy + 2.0f), fw::Color::Yellow(), scale);
    }
    // Where it continues when that is not its place, or that it cannot.
    const char* landing = s.ContinuesNowhere   ? text::TextSlotContinuesNowhere
                          : s.ContinuesInCamp  ? text::TextSlotContinuesInCamp
                          : s.ContinuesAtEntry ? text::TextSlotContinuesAtEntry
                                               : nullptr;
    if (landing != nullptr)
        title::DrawLeft(batch, font, landing, c + fw::Vector2(-145.0f, slot_page::CampLineY),
                        s.ContinuesNowhere ? slot_page::NowhereColour : fw::Color::Yellow(),
                        slot_page::SummaryValueScale);
    title::DrawLeft(batch, font, text::TextSlotHealth, c + fw::Vector2(-145.0f, 50.0f), fw::Color(60, 255, 60), 0.75f);
    title::DrawLeft(batch, font, text::TextSlotEnergy, c + fw::Vector2(-145.0f, 70.0f), fw::Color(60, 188, 252), 0.75f);
    title::DrawLeft(batch, font, text::TextSlotThrowables, c + fw::Vector2(-145.0f, 90.0f), fw::Color(128, 128, 128),
                    0.75f);
    const std::shared_ptr<fw::Texture2D> pips =
        GameState::TextureRegistryInstance ? GameState::TextureRegistryInstance->Get(asset::AssetHudSheet) : nullptr;
    struct PipRow {
        const std::string* count;
        fw::Rectangle cell;
        float pitch, y;
    };
    const PipRow pipRows[3] = {{&s.MaxHealth, fw::Rectangle(0, 0, 1, 4), 4.0f, 54.0f},
                               {&s.MaxEnergy, fw::Rectangle(3, 0, 1, 4), 4.0f, 74.0f},
                               {&s.MaxThrowables, fw::Rectangle(5, 0, 3, 4), 8.0f, 94.0f}};
    for (const PipRow& row : pipRows) {
        const int n = slot_page::PipCount(*row.count);
        for (int j = 0; j < n; ++j) {
            batch.Draw(pips, c + fw::Vector2(row.pitch * static_cast<float>(j) - 70.0f, row.y), row.cell,
                       fw::Color::White(), 0.0f, fw::Vector2(0.0f, 0.0f), 2.0f, fw::SpriteEffects::None, 0.0f);
        }
    }
}

}  // namespace game
