// The pause menu's drawing: backdrop, title, item list or page, close text.
#include <algorithm>
#include <string>

#include "combat/TextureRegistry.h"
#include "fw/SignedInGamer.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"
#include "names/AssetNames.h"
#include "names/TextNames.h"
#include "progress/InfoLookup.h"
#include "progress/ProgressRecord.h"
#include "progress/TextTable.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "ui/AchievementsView.h"
#include "ui/MenuDrawing.h"
#include "ui/MenuVolume.h"
#include "ui/PauseMenu.h"

namespace game {

namespace {
namespace pause_draw {

constexpr float LogNameWidth = 250.0f;  // a longer text-log name is cut with the ellipsis
constexpr size_t LogNameShortest = 4;   // cutting stops at this length
// A row is drawn while its y lies from 190 to 510. At rest, row 10 stands at 200 + 30 * 10 = 500
// and row 11 at 530 is left out, which gives the 11 of LogRowsShown.
constexpr float LogRowsTop = 190.0f;
constexpr float LogRowsBottom = 510.0f;
constexpr int LogTrackHeight = 320;
constexpr int LogRowsShown = 11;
constexpr float LogFooterLeft = 220.0f;
constexpr float LogFooterTop = 584.0f;
constexpr float LogFooterGap = 10.0f;  // between the footer's words and its number
// The parts of a grid cell each have their own depth, rising from the selection's fill through the
// plain frame and the icon to the selected frame.
constexpr float DepthGridSelection = 110.22f;
constexpr float DepthGridFrame = 110.28f;
constexpr float DepthGridIcon = 110.29f;
constexpr float DepthGridSelectedFrame = 110.3f;
constexpr float DepthHint = 110.32f;
constexpr float DepthGuideVeil = 210.15f;
constexpr float AchievementsLeft = 140.0f;  // the achievements list inside the panel
constexpr float AchievementsTop = 150.0f;
// The selected item's name and description: left edge, and the width up to the panel's margin.
constexpr float ItemTextLeft = 860.0f;
constexpr float ItemTextWidth = 1170.0f - ItemTextLeft;
constexpr float ItemNameTop = 195.0f;
constexpr float ItemTextGap = 6.0f;

// Hands out a reference into the live record without copying. With no record it refers to a static
// empty list, so callers can loop and count without a null check.
const std::vector<int>& Notes() {
    static const std::vector<int> None;
    return GameState::ProgressRecordInstance ? GameState::ProgressRecordInstance->CollectedNotes : None;
}

const std::vector<int>& Items() {
    static const std::vector<int> None;
    return GameState::ProgressRecordInstance ? GameState::ProgressRecordInstance->AcquiredItems : None;
}

}  // namespace pause_draw
}  // namespace

void PauseMenu::Draw(fw::SpriteBatch& batch) {
    menu::DrawBackdrop(batch);
    const bool viewShown = GameState::Gamer && GameState::Gamer->AchievementsViewVisible();
    // A page is headed by its item's label; the achievements view is one such page, opened over the list.
    const int headed = viewShown ? ItemGameCenter : MenuDepth == 0 ? -1 : std::clamp(Page, 0, 5);
    // The clamp to 0..5 keeps the index inside the six labels; -1 stands for the item list, which
    // has no label of its own.
    menu::DrawTitle(batch, headed < 0 ? std::string(text::TextPauseTitle) : Labels[static_cast<size_t>(headed)]);
    // The achievements view takes the panel: nothing of the menu shows through its lines.
    if (!viewShown) {
        // The first match wins, so at most one section draws in a frame. MenuDepth is tested first
        // because Page keeps its last value after the player returns to the list.
        if (MenuDepth == 0) {
            DrawItemList(batch);
        } else if (OnPage(ItemTextLog)) {
            DrawTextLog(batch);
        } else if (OnPage(ItemGrid)) {
            DrawGrid(batch);
        } else if (OnPage(ItemSound)) {
            DrawSound(batch);
        }
    }
    menu::DrawText(batch, GameState::DialogueFont, text::TextMenuClose, fw::Vector2(1090.0f, 592.0f),
                   fw::Color::White());
    if (viewShown) {
        // The veil is black at alpha 100 of 255, and the view's text gets a depth 0.01 beyond it
        // so that the two never share one.
        menu::DrawPicture(batch, GameState::BlankTexture, fw::Rectangle(0, 0, 1100, 520), fw::Vector2(90.0f, 124.0f),
                          fw::Color(0, 0, 0, 100), pause_draw::DepthGuideVeil);
        achievementsview::Draw(batch, pause_draw::AchievementsLeft, pause_draw::AchievementsTop, menu::TextAt,
                               pause_draw::DepthGuideVeil + 0.01f);
    }
}

void PauseMenu::DrawItemList(fw::SpriteBatch& batch) const {
    for (size_t i = 0; i < Labels.size(); ++i) {
        // The sixth row, whose label is empty, is the way out of play.
        const std::string label = static_cast<int>(i) != ItemQuit ? Labels[i]
                                  : QuitAsked                     ? text::TextPauseQuitConfirm
                                                                  : text::TextPauseQuit;
        // Each label is centred on x = 640 by its measured width: one 200 wide starts at 540. Rows
        // are 45 apart, so the sixth stands at 230 + 45 * 5 = 455.
        const float w = menu::TextWidth(GameState::MainFont, label);
        // The item that confirm would choose, for keyboard and controller players.
        const fw::Color colour = static_cast<int>(i) == HighlightRow ? fw::Color::Yellow() : fw::Color::White();
        menu::DrawText(batch, GameState::MainFont, label, fw::Vector2(640.0f - w / 2.0f, 230.0f + 45.0f * i), colour);
    }
}

void PauseMenu::DrawTextLog(fw::SpriteBatch& batch) const {
    const std::vector<int>& ids = pause_draw::Notes();
    const int count = static_cast<int>(ids.size());
    for (int i = 0; i < count; ++i) {
        std::string name;
        std::string description;
        TextTable::Build(ids[static_cast<size_t>(i)], name, description);
        // Each pass drops the last four characters and adds the ellipsis again, so the ellipsis
        // must be shorter than four characters for the name to shrink. With three, the old
        // ellipsis and one letter go and the name loses one character a pass. The length test also
        // keeps size() - 4 from wrapping below zero.
        while (menu::TextWidth(GameState::MenuFont, name) > pause_draw::LogNameWidth &&
               name.size() > pause_draw::LogNameShortest)
            name = name.substr(0, name.size() - 4) + text::TextEllipsis;
        const float y = static_cast<float>(ListScroll + ListRowHeight * i);
        // Rows are left out whole, not clipped. With ListScroll at -70, row 8 at 170 is skipped,
        // row 9 at 200 is the first shown and row 19 at 500 the last.
        if (y < pause_draw::LogRowsTop || y > pause_draw::LogRowsBottom) continue;
        menu::DrawText(batch, GameState::MenuFont, name, fw::Vector2(168.0f, y),
                       i == ListSelection ? fw::Color::Yellow() : fw::Color::White());
    }
    // An empty log still has ListSelection 0, so the range is tested before indexing. The entry is
    // built afresh because the list's copy of the name may have been cut, while this side shows it
    // in full.
    if (ListSelection >= 0 && ListSelection < count) {
        std::string name;
        std::string description;
        TextTable::Build(ids[static_cast<size_t>(ListSelection)], name, description);
        menu::DrawText(batch, GameState::MenuFont, name, fw::Vector2(490.0f, 198.0f), fw::Color::Yellow());
        menu::DrawText(batch, GameState::MenuFont, description, fw::Vector2(490.0f, 228.0f), fw::Color::White());
    }
    // The scroll bar only where there is something to scroll: more rows than the log shows.
    if (count > pause_draw::LogRowsShown) {
        menu::DrawPicture(batch, GameState::BlankTexture, fw::Rectangle(0, 0, 20, pause_draw::LogTrackHeight),
                          fw::Vector2(428.0f, 200.0f), fw::Color(60, 60, 60), menu::DepthText);
        // The thumb takes the share of the track that 320 pixels are of all the rows: 20 entries
        // make 600 pixels, so it is 320 * 320 / 600, cut to 170.
        const int h = static_cast<int>(pause_draw::LogTrackHeight *
                                       (static_cast<float>(pause_draw::LogTrackHeight) / (30.0f * count)));
        // The thumb runs down the track as the list scrolls from its top to its end.
        const int range = ListScrollTop - (530 - ListRowHeight * count);
        // The range is the distance from the first row's rest at 200 to its place when the last
        // row stands at 500. With 20 entries that end is 530 - 600 = -70 and the range 270, so a
        // ListScroll of 65 gives t = 0.5.
        const float t = range > 0 ? static_cast<float>(ListScrollTop - ListScroll) / static_cast<float>(range) : 0.0f;
        // The thumb's top moves only over the track left free by its height, so at t = 1 its
        // bottom meets the track's end: 200 + 150 = 350 for a thumb of 170. The clamp holds it
        // there if the scroll overshoots.
        const float y = 200.0f + std::clamp(t, 0.0f, 1.0f) * static_cast<float>(pause_draw::LogTrackHeight - h);
        menu::DrawPicture(batch, GameState::FadeTexture, fw::Rectangle(0, 0, 20, h), fw::Vector2(428.0f, y),
                          fw::Color::White(), menu::DepthText + 0.01f);
    }
    // The footer reads as one line, "Messages found: 3 so far", each part a word's gap after the last.
    const std::string number = std::to_string(count);
    float x = pause_draw::LogFooterLeft;
    menu::DrawText(batch, GameState::MenuFont, text::TextTextLogFooter, fw::Vector2(x, pause_draw::LogFooterTop),
                   fw::Color::White());
    // The next part starts from the measured width, so a longer wording or a count of more digits
    // pushes the rest along instead of overlapping it.
    x += menu::TextWidth(GameState::MenuFont, text::TextTextLogFooter) + pause_draw::LogFooterGap;
    menu::DrawText(batch, GameState::MenuFont, number, fw::Vector2(x, pause_draw::LogFooterTop), fw::Color::Yellow());
    x += menu::TextWidth(GameState::MenuFont, number) + pause_draw::LogFooterGap;
    menu::DrawText(batch, GameState::MenuFont, text::TextTextLogFooterSuffix, fw::Vector2(x, pause_draw::LogFooterTop),
                   fw::Color::Yellow());
}

// Not const like the other sections, because it first moves GridFirst to keep the selection among
// the 24 visible cells. This must come before the loop, since both the cells drawn and GridCell
// depend on it.
void PauseMenu::DrawGrid(fw::SpriteBatch& batch) {
    const std::vector<int>& ids = pause_draw::Items();
    const int count = static_cast<int>(ids.size());
    // Rounds up to a whole row, keeping GridFirst a multiple of six. With GridFirst 0 and
    // selection 24, (1 / 6 + 1) * 6 = 6, so cells 6 to 29 show.
    if (GridSelection - GridFirst > GridCells - 1) GridFirst = ((GridSelection - (GridCells - 1)) / 6 + 1) * 6;
    // Upwards it moves one row per draw, so a selection several rows above is reached over several
    // frames.
    if (GridSelection < GridFirst) GridFirst -= GridColumns;
    const std::shared_ptr<fw::Texture2D> frame =
        GameState::TextureRegistryInstance ? GameState::TextureRegistryInstance->Get(asset::AssetMenuCellFrame)
                                           : nullptr;
    std::string name;
    std::string description;
    for (int i = GridFirst; i < GridFirst + GridCells && i < count; ++i) {
        const fw::Rectangle cell = GridCell(i);
        const fw::Vector2 at(static_cast<float>(cell.X), static_cast<float>(cell.Y));
        const bool selected = i == GridSelection;
        if (selected) {
            // The fill is 26 x 24 at scale 4, so it covers 104 x 96 on screen, within the columns'
            // spacing of 112.
            menu::DrawPicture(batch, GameState::FadeTexture, fw::Rectangle(0, 0, 26, 24), at, fw::Color::White() * 0.3f,
                              pause_draw::DepthGridSelection, 4.0f);
            menu::DrawPicture(batch, frame, frame ? frame->Bounds() : fw::Rectangle(), at, fw::Color::Yellow(),
                              pause_draw::DepthGridSelectedFrame, 4.0f);
        }
        // The selected cell gets this frame too, at alpha 150 instead of 80, besides its yellow
        // one.
        menu::DrawPicture(batch, frame, frame ? frame->Bounds() : fw::Rectangle(), at,
                          fw::Color(255, 255, 255, selected ? 150 : 80), pause_draw::DepthGridFrame, 4.0f);
        // The id gives the icon's place on the sheet, ten to a row: 31 is column 1, row 3, so its
        // source starts at (22, 66). At scale 4 the icon is 88 pixels square, and the offset of 8
        // and 4 centres it in the 104 x 96 cell.
        const int id = ids[static_cast<size_t>(i)];
        // Ids outside the item table have no icon.
        if (InfoLookup::Get(id, name, description))
            menu::DrawPicture(
                batch, IconSheet,
                fw::Rectangle((id % IconsPerRow) * IconSize, (id / IconsPerRow) * IconSize, IconSize, IconSize),
                at + fw::Vector2(8.0f, 4.0f), fw::Color::White(), pause_draw::DepthGridIcon, 4.0f);
    }
    // Slivers of the frame's lower edge mark hidden rows above. Those rows are always full, so all
    // six columns get one.
    for (int k = 0; GridFirst > 0 && k < GridColumns; ++k)
        menu::DrawPicture(batch, frame, fw::Rectangle(0, 21, 26, 3), fw::Vector2(140.0f + 112.0f * k, 160.0f),
                          fw::Color(255, 255, 255, 80), pause_draw::DepthGridFrame, 4.0f);
    // Below, the last row may be short, so only columns with a hidden item get a sliver: with 27
    // items and GridFirst 0, three are drawn.
    for (int k = 0; GridFirst + GridCells < count && k < std::min(count - GridFirst - GridCells, GridColumns); ++k)
        menu::DrawPicture(batch, frame, fw::Rectangle(0, 0, 26, 3), fw::Vector2(140.0f + 112.0f * k, 596.0f),
                          fw::Color(255, 255, 255, 80), pause_draw::DepthGridFrame, 4.0f);
    if (count == 0 || GridSelection < 0 || GridSelection >= count) return;
    const int id = ids[static_cast<size_t>(GridSelection)];
    // Looked up again because the loop left name and description holding the last visible cell's
    // text, not the selection's.
    if (!InfoLookup::Get(id, name, description)) return;
    // Name and description stay inside the panel's right part, the description under the name.
    const auto& font = GameState::DialogueFont;
    const std::string nameLines = menu::Wrapped(font, name, pause_draw::ItemTextWidth);
    // The wrapped name's height sets where the description may start. A name 30 high ends at 225,
    // so the description goes to 231; for ids 31 and 32 it starts no higher than 260. Without a
    // font the height counts as 0.
    const float nameBottom = pause_draw::ItemNameTop + (font ? font->MeasureString(nameLines).Y : 0.0f);
    menu::DrawText(batch, font, nameLines, fw::Vector2(pause_draw::ItemTextLeft, pause_draw::ItemNameTop),
                   fw::Color::Yellow());
    menu::DrawText(batch, font, menu::Wrapped(font, description, pause_draw::ItemTextWidth),
                   fw::Vector2(pause_draw::ItemTextLeft,
                               std::max(nameBottom + pause_draw::ItemTextGap, id == 31 || id == 32 ? 260.0f : 230.0f)),
                   fw::Color::White(), 110.21f);
    // Only ids 30, 31 and 32 go on to the button picture and hint.
    if (id < 30 || id > 32) return;
    if (InputState::PadActive) {
        menu::DrawPicture(batch, GameState::PauseButtonTexture, fw::Rectangle(0, 32, 16, 16),
                          fw::Vector2(860.0f, 572.0f), fw::Color::White(), pause_draw::DepthHint, 4.0f);
    } else {
        // The 16-pixel picture is 64 wide at scale 4 and ends at 924, just before the hint's text
        // at 928.
        menu::DrawPicture(batch, GameState::PauseButtonTexture, fw::Rectangle(128, 0, 16, 16),
                          fw::Vector2(860.0f, 568.0f), fw::Color::White(), pause_draw::DepthHint, 4.0f);
    }
    menu::DrawText(batch, GameState::DialogueFont, text::TextItemHint, fw::Vector2(928.0f, 592.0f), fw::Color::White());
}

void PauseMenu::DrawSound(fw::SpriteBatch& batch) const {
    const struct {
        const char* Label;
        float Volume;
        float Y;
    } rows[] = {{text::TextSoundMusic, GameState::MusicVolume, 310.0f},
                {text::TextSoundEffects, GameState::SoundVolume, 360.0f}};
    // The row number is compared with HighlightRow, so the order of rows matters: 0 is music and 1
    // effects.
    for (int r = 0; r < 2; ++r) {
        const auto& row = rows[r];
        // The row the keys change is marked in yellow.
        const fw::Color label = r == HighlightRow ? fw::Color::Yellow() : fw::Color::White();
        // Labels end at x = 620 whatever their length: one 150 wide starts at 470.
        menu::DrawText(batch, GameState::MainFont, row.Label,
                       fw::Vector2(620.0f - menu::TextWidth(GameState::MainFont, row.Label), row.Y), label);
        // One value per row: the row the keys change shows it between the arrows.
        const bool marked = r == HighlightRow;
        const std::string shown = marked ? menu::MarkedVolumeText(row.Volume) : menu::VolumeText(row.Volume);
        // The width is measured on the text as shown, arrows included, so a value stays centred on
        // 760 whether marked or not.
        menu::DrawText(batch, GameState::MainFont, shown,
                       fw::Vector2(760.0f - menu::TextWidth(GameState::MainFont, shown) / 2.0f, row.Y),
                       marked ? fw::Color::Yellow() : fw::Color::White());
    }
}

}  // namespace game
