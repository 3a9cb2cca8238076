// The warp menu's drawing: backdrop, title, the map with an icon per listed destination, the
// blinking highlight and objective marker, the selected destination's name (while it is listed) and the
// close label.
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"
#include "names/TextNames.h"
#include "progress/ProgressRecord.h"
#include "shared/GameState.h"
#include "ui/MenuDrawing.h"
#include "ui/WarpMenu.h"

namespace game {

namespace {
namespace warp_menu_draw {

constexpr float DepthWarpMap = 111.16f;
constexpr float DepthWarpIcon = 116.15f;
constexpr float DepthWarpHighlight = 116.17f;
constexpr float DepthWarpMarker = 116.18f;
constexpr float DepthWarpLabelBox = 117.19f;
constexpr float DepthWarpLabelText = 117.2f;
constexpr int CellWidth = 7;
constexpr int CellHeight = 8;
constexpr float IconScale = 4.0f;

// The words over the map while no station is listed (the first stations open as the story goes on).
const fw::Vector2 NoneListedCentre(640.0f, 360.0f);
constexpr float LabelPaddingX = 10.0f;  // the label box beyond its text on each side, as the station's name has
constexpr float LabelHeight = 40.0f;
constexpr float LabelTextInsetY = 10.0f;

// Icon rows: destinations 0-2, 3-4 and 5-7.
int IconRow(int destination) { return destination <= 2 ? 0 : (destination <= 4 ? 1 : 2); }

}  // namespace warp_menu_draw
}  // namespace

void WarpMenu::Draw(fw::SpriteBatch& batch) {
    menu::DrawBackdrop(batch);
    menu::DrawTitle(batch, text::TextWarpTitle);
    if (MapTexture)
        menu::DrawPicture(batch, MapTexture, MapTexture->Bounds(), fw::Vector2(90.0f, 140.0f),
                          fw::Color::White() * 0.6f, warp_menu_draw::DepthWarpMap);
    auto iconAt = [this](int i) { return fw::Vector2(640.0f, 360.0f) + IconOffsets[static_cast<size_t>(i)]; };
    for (int i = 0; i < DestinationCount; ++i) {
        if (!Listed(i)) continue;
        menu::DrawPicture(batch, IconTexture,
                          fw::Rectangle(0, warp_menu_draw::IconRow(i) * warp_menu_draw::CellHeight,
                                        warp_menu_draw::CellWidth, warp_menu_draw::CellHeight),
                          iconAt(i), fw::Color::White(), warp_menu_draw::DepthWarpIcon, warp_menu_draw::IconScale);
    }
    // Only a listed destination is highlighted and named: the menu never names a station it does not offer.
    const bool valid = Selected >= 0 && Selected < DestinationCount && Listed(Selected);
    const bool shown = BlinkTimer < BlinkShownMs;
    if (valid && shown)
        menu::DrawPicture(
            batch, IconTexture,
            fw::Rectangle(warp_menu_draw::CellWidth, warp_menu_draw::IconRow(Selected) * warp_menu_draw::CellHeight,
                          warp_menu_draw::CellWidth, warp_menu_draw::CellHeight),
            iconAt(Selected), fw::Color::White(), warp_menu_draw::DepthWarpHighlight, warp_menu_draw::IconScale);
    const int story = GameState::ProgressRecordInstance ? GameState::ProgressRecordInstance->StoryProgress : 0;
    const int marked = MarkedDestination(story);
    if (shown && marked >= 0)
        menu::DrawPicture(
            batch, IconTexture,
            fw::Rectangle(warp_menu_draw::CellWidth, 24, warp_menu_draw::CellWidth, warp_menu_draw::CellHeight),
            iconAt(marked), fw::Color::White(), warp_menu_draw::DepthWarpMarker, warp_menu_draw::IconScale);
    if (valid) {
        const std::string& name = DisplayNames[static_cast<size_t>(Selected)];
        const int w = static_cast<int>(menu::TextWidth(GameState::DialogueFont, name));
        menu::DrawPicture(batch, GameState::FadeTexture, fw::Rectangle(0, 0, w + 20, 40),
                          iconAt(Selected) + fw::Vector2(40.0f, -6.0f), fw::Color::White(),
                          warp_menu_draw::DepthWarpLabelBox);
        menu::DrawText(batch, GameState::DialogueFont, name, iconAt(Selected) + fw::Vector2(50.0f, 4.0f),
                       fw::Color::Black(), warp_menu_draw::DepthWarpLabelText);
    }
    bool anyListed = false;
    for (int i = 0; i < DestinationCount; ++i) anyListed = anyListed || Listed(i);
    if (!anyListed) {
        const float w = menu::TextWidth(GameState::DialogueFont, text::TextWarpNoneOpen);
        const fw::Vector2 corner =
            warp_menu_draw::NoneListedCentre -
            fw::Vector2(w / 2.0f + warp_menu_draw::LabelPaddingX, warp_menu_draw::LabelHeight / 2.0f);
        menu::DrawPicture(batch, GameState::FadeTexture,
                          fw::Rectangle(0, 0, static_cast<int>(w + 2.0f * warp_menu_draw::LabelPaddingX),
                                        static_cast<int>(warp_menu_draw::LabelHeight)),
                          corner, fw::Color::White(), warp_menu_draw::DepthWarpLabelBox);
        menu::DrawText(batch, GameState::DialogueFont, text::TextWarpNoneOpen,
                       corner + fw::Vector2(warp_menu_draw::LabelPaddingX, warp_menu_draw::LabelTextInsetY),
                       fw::Color::Black(), warp_menu_draw::DepthWarpLabelText);
    }
    menu::DrawText(batch, GameState::DialogueFont, text::TextMenuClose, fw::Vector2(1090.0f, 592.0f),
                   fw::Color::White());
}

}  // namespace game
