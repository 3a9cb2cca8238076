/*
 * Runs and draws the map overlay, a window onto the area map whose middle is held in the shared
 * AreaMap's View and whose scale is Zoom. Update gathers one frame's touch, gesture and key input
 * and hands it to Step, which closes, zooms, pans, holds the view inside the map's margins and
 * finally centres, in that order. Draw leaves the view as it is: it cuts the part of the map
 * picture around View and scales it into the frame. Closing brings back the ambience and the
 * looping cue unless the pause menu is still open beneath.
 */
#include "ui/MapView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "fw/AudioCategory.h"
#include "fw/Cue.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/TouchPanel.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "names/TextNames.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputHints.h"
#include "shared/InputState.h"
#include "ui/PauseMenu.h"
#include "world/AreaMap.h"

namespace game {

namespace {
namespace map_view {

// The hint's left edge from the view's centre: right of the legend, left of the two buttons. A hint
// naming long keys is narrowed to end this gap short of the Centre button's label.
constexpr float HintLeft = -300.0f;
// With the camera at the middle of the screen, x 640, this is screen x 940, inside CentreButton's
// 925 to 1000. Label and touch area are placed separately, so move both together.
constexpr float CentreLabelLeft = 300.0f;
constexpr float HintGap = 10.0f;

// Position and size are cut to whole cells before halving: x 10.9 with width 25 gives 10 + 12 =
// 22.
fw::Point RoomCentre(const MapRoom& room) {
    const int x = static_cast<int>(room.Position.X);
    const int y = static_cast<int>(room.Position.Y);
    return fw::Point(x + static_cast<int>(room.Size.X) / 2, y + static_cast<int>(room.Size.Y) / 2);
}

// The keys that pan the view: the bound directions, and the arrows, which pan it however the
// directions are bound.
std::string LookKeys() {
    // When the bound directions already are the arrows, the addition is left out so that the hint
    // does not name them twice.
    const std::string bound = hints::DirectionKeysText();
    return bound == text::TextHintArrowKeys ? bound : bound + text::TextMapKeysAndArrows;
}

}  // namespace map_view
}  // namespace

void MapView::Update(const fw::GameTime& gameTime) {
    // Stays empty when no gesture is waiting, and Step then skips ReadGesture.
    std::optional<fw::GestureSample> gesture;
    if (fw::TouchPanel::IsGestureAvailable()) gesture = fw::TouchPanel::ReadGesture();
    Step(gameTime.ElapsedGameTime.Milliseconds(), InputState::TouchPositions(), InputState::MapPressed(), gesture,
         ReadKeys());
}

// Opposite keys held together cancel out, 1 - 1 = 0, so Steer sees no movement on that axis.
MapKeys MapView::ReadKeys() {
    MapKeys keys;
    keys.Close = InputState::CancelPressed();
    keys.Centre = InputState::ConfirmPressed();
    // The menu's directions: the player's bound keys, the stick or d-pad, whatever locks play, and
    // the arrows, however the directions are bound.
    keys.PanX = (InputState::LookRightHeld() ? 1 : 0) - (InputState::LookLeftHeld() ? 1 : 0);
    keys.PanY = (InputState::LookDownHeld() ? 1 : 0) - (InputState::LookUpHeld() ? 1 : 0);
    keys.Zoom = (InputState::ZoomInHeld() ? 1 : 0) - (InputState::ZoomOutHeld() ? 1 : 0);
    keys.Wheel = (InputState::WheelUp() ? 1 : 0) - (InputState::WheelDown() ? 1 : 0);
    return keys;
}

std::string MapView::Hint() {
    switch (hints::Current()) {
        case hints::Wording::Touch:
            return text::TextMapHint;
        case hints::Wording::Controller:
            return text::TextMapPadHint;
        default:
            // The direction keys follow the player's bindings through LookKeys, while minus, plus
            // and Enter are named as fixed keys.
            return map_view::LookKeys() + text::TextMapKeysLook + hints::KeyText(fw::Keys::OemMinus) + "/" +
                   hints::KeyText(fw::Keys::OemPlus) + text::TextMapKeysZoom + hints::KeyText(fw::Keys::Enter) +
                   text::TextMapKeysCentre + text::TextMapKeysClose;
    }
}

std::string MapView::OpenHint() {
    switch (hints::Current()) {
        case hints::Wording::Touch:
            return text::TextMapHintSecond;
        case hints::Wording::Controller:
            return text::TextMapHintPad;
        default:
            return text::TextMapHintKeyPrefix + hints::KeyText(InputState::MapKey) + text::TextMapHintKeySuffix;
    }
}

void MapView::Step(int milliseconds, fw::Vector2 tap, bool mapPressed, const std::optional<fw::GestureSample>& gesture,
                   const MapKeys& keys) {
    BlinkTimer += milliseconds;
    // Subtracting keeps the remainder, so the blink does not drift: 990 + 16 = 1006 becomes 6.
    if (BlinkTimer > 999) BlinkTimer -= 1000;
    // Closing does not end the step; the rest of the frame's input is still applied to the view.
    if (CloseButton.Contains(tap.X, tap.Y) || mapPressed || keys.Close) Close();
    // Zoom is a public field that other code can set, so it is brought into range before
    // ReadGesture and Steer divide by it. Both clamp again after their own changes.
    Zoom = std::clamp(Zoom, MinZoom, MaxZoom);
    if (gesture) ReadGesture(*gesture);
    Steer(keys);
    if (const std::shared_ptr<AreaMap> map = GameState::AreaMapInstance) {
        // A reference, so the clamping below changes the shared map. X and Y are the point shown
        // in the panel's middle, not a corner, while Width and Height bound it: with a Height of
        // 300, Y is held to 20..280.
        fw::Rectangle& view = map->View;
        if (view.Y < PanMargin) view.Y = PanMargin;
        if (view.Y > view.Height - PanMargin) view.Y = view.Height - PanMargin;
        if (view.X < PanMargin) view.X = PanMargin;
        if (view.X > view.Width - PanMargin) view.X = view.Width - PanMargin;
    }
    // Centring comes last, so it overrides this frame's panning. Its point meets the margins in
    // the next Step.
    if (CentreButton.Contains(tap.X, tap.Y) || keys.Centre) CentreOnRooms();
}

void MapView::Steer(const MapKeys& keys) {
    // A held key adds 0.05 a frame and a wheel notch 0.4; turned opposite ways in one frame they
    // partly cancel.
    const float change = static_cast<float>(keys.Zoom) * KeyZoomStep + static_cast<float>(keys.Wheel) * WheelZoomStep;
    Zoom = std::clamp(Zoom + change, MinZoom, MaxZoom);
    const std::shared_ptr<AreaMap> map = GameState::AreaMapInstance;
    if (!map || (keys.PanX == 0 && keys.PanY == 0)) return;
    // At least a map cell a frame, however far in the view is zoomed.
    const int cells = std::max(1, static_cast<int>(std::lround(KeyPanPixels / Zoom)));
    // Dividing by Zoom keeps the speed on screen about the same: ten pixels are 7 cells at zoom
    // 1.4, 3 at 3.2 and 2 at 4.4.
    map->View.X += keys.PanX * cells;
    map->View.Y += keys.PanY * cells;
}

// The music was never paused for the map; the pause menu under it, when open, keeps it paused.
void MapView::Close() {
    IsOpen = false;
    if (const std::shared_ptr<Player> player = GameState::PlayerInstance)
        GameState::PlaySound(cue::CueUiBack, player->Position);
    // While the pause menu is open underneath, the sound is left alone; PauseMenu::Close does the
    // same restoring when that menu closes.
    const bool paused = GameState::PauseMenuInstance && GameState::PauseMenuInstance->IsOpen;
    if (paused) return;
    if (GameState::AmbienceCategory) GameState::AmbienceCategory->SetVolume(GameState::SoundVolume / 100.0f);
    if (GameState::LoopingCue && GameState::LoopingCue->IsPaused()) GameState::LoopingCue->Resume();
}

void MapView::ReadGesture(const fw::GestureSample& g) {
    const std::shared_ptr<AreaMap> map = GameState::AreaMapInstance;
    switch (g.GestureType) {
        case fw::GestureType::Pinch: {
            const float current = fw::Vector2::Distance(g.Position, g.Position2);
            // Taking each finger's delta from its position gives where it was before, hence the
            // earlier distance. Fingers spreading from 100 to 110 pixels raise the zoom by 10 *
            // 0.05 = 0.5.
            const float previous = fw::Vector2::Distance(g.Position - g.Delta, g.Position2 - g.Delta2);
            Zoom = std::clamp(Zoom - (previous - current) * 0.05f, MinZoom, MaxZoom);
            break;
        }
        // With the game's gestures a straight drag arrives as a horizontal or vertical drag and only
        // a diagonal one as a free drag: all three pan.
        case fw::GestureType::FreeDrag:
        case fw::GestureType::HorizontalDrag:
        case fw::GestureType::VerticalDrag:
            if (map) {
                // Subtracted so that the map follows the finger: a drag 16 pixels to the right at
                // zoom 3.2 moves the view point 5 cells to the left.
                map->View.X -= static_cast<int>(g.Delta.X / Zoom);
                map->View.Y -= static_cast<int>(g.Delta.Y / Zoom);
            }
            break;
        default:
            break;
    }
}

void MapView::CentreOnRooms() {
    const std::shared_ptr<AreaMap> map = GameState::AreaMapInstance;
    if (!map) return;
    const std::string levelName = GameState::CurrentLevelName();
    const std::shared_ptr<ProgressRecord> progress = GameState::ProgressRecordInstance;
    std::string objective;
    // StoryProgress indexes ObjectiveLevels, so it is checked against both ends first; out of
    // range, the objective name stays unset.
    if (progress && progress->StoryProgress >= 0 && progress->StoryProgress < ProgressRecord::StoryProgressCount)
        objective = progress->ObjectiveLevels[static_cast<size_t>(progress->StoryProgress)];
    fw::Point current(0, 0), target(0, 0);
    for (const MapRoom& room : map->Rooms) {
        // Name may be absent and is dereferenced below, so unnamed rooms are passed over.
        if (!room.Name) continue;
        // Two separate tests, since one room can be both the current and the objective room; the
        // view then lands on that room's centre.
        if (*room.Name == levelName) current = map_view::RoomCentre(room);
        if (*room.Name == objective) target = map_view::RoomCentre(room);
    }
    // The smaller coordinate plus half the distance works whichever room lies further along: 100
    // and 301 give 100 + 201 / 2 = 200.
    map->View.X = std::min(current.X, target.X) + std::abs(current.X - target.X) / 2;
    map->View.Y = std::min(current.Y, target.Y) + std::abs(current.Y - target.Y) / 2;
}

void MapView::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 c = query::CameraPosition();
    // The truncated centre keeps the backdrop and the legend on whole units; the title, frame, map
    // and hint use the exact one.
    const fw::Vector2 ci(std::trunc(c.X), std::trunc(c.Y));
    const auto none = fw::SpriteEffects::None;
    const fw::Vector2 zero(0.0f, 0.0f);
    auto plain = [&](const std::shared_ptr<fw::Texture2D>& texture, fw::Vector2 at, fw::Rectangle source,
                     fw::Vector2 origin, fw::Color colour,
                     float depth) { batch.Draw(texture, at, source, colour, 0.0f, origin, 1.0f, none, depth); };
    const auto& blank = GameState::BlankTexture;
    const auto& fade = GameState::FadeTexture;
    // The origins do the placing: 640 - 550 = 90 is the left edge of bar and panel, and 360 - 288
    // = 72 and 360 - 236 = 124 are their tops, the same places menu::DrawBackdrop uses.
    plain(blank, ci, fw::Rectangle(0, 0, 1280, 720), fw::Vector2(640.0f, 360.0f), fw::Color::White() * 0.6f, 110.13f);
    plain(blank, ci, fw::Rectangle(0, 0, 1100, 44), fw::Vector2(550.0f, 288.0f), fw::Color(0, 0, 0, 240), 110.14f);
    plain(blank, ci, fw::Rectangle(0, 0, 1100, 520), fw::Vector2(550.0f, 236.0f), fw::Color(0, 0, 0, 240), 110.15f);
    const auto& mainFont = GameState::MainFont;
    const auto& dialogueFont = GameState::DialogueFont;
    if (mainFont) {
        // The width comes from TextMapTitleCentring, not from the title drawn, so changing
        // TextMapTitle alone does not shift where it starts.
        const float m = mainFont->MeasureString(text::TextMapTitleCentring).X;
        batch.DrawString(mainFont, text::TextMapTitle, fw::Vector2(c.X - m / 2.0f, c.Y - 282.0f), fw::Color::Yellow(),
                         0.0f, zero, 1.0f, none, 110.2f);
    }
    // The frame's depths, 178.1 and 178.2, are above those of the map picture at 168.2 and the
    // objective box at 170.9.
    plain(fade, c + fw::Vector2(-520.0f, -208.0f), fw::Rectangle(0, 0, 1044, 8), zero, fw::Color::Gray(), 178.1f);
    plain(fade, c + fw::Vector2(-520.0f, 196.0f), fw::Rectangle(0, 0, 1044, 8), zero, fw::Color::Gray(), 178.1f);
    plain(fade, c + fw::Vector2(-520.0f, -200.0f), fw::Rectangle(0, 0, 8, 400), zero, fw::Color::Gray(), 178.2f);
    plain(fade, c + fw::Vector2(516.0f, -200.0f), fw::Rectangle(0, 0, 8, 400), zero, fw::Color::Gray(), 178.2f);
    if (const std::shared_ptr<AreaMap> map = GameState::AreaMapInstance) {
        // Half the frame's size in map cells. At zoom 3.2 this is 162 by 62, so a source of 324 by
        // 124 cells is drawn about 1037 by 397 pixels. The origin is the source's middle, which
        // puts View's point at the centre.
        const int hw = static_cast<int>(520.0f / Zoom);
        const int hh = static_cast<int>(200.0f / Zoom);
        batch.Draw(GameState::AreaMapTarget, c + fw::Vector2(0.0f, -4.0f),
                   fw::Rectangle(map->View.X - hw, map->View.Y - hh, 2 * hw, 2 * hh), fw::Color::White(), 0.0f,
                   fw::Vector2(static_cast<float>(hw), static_cast<float>(hh)), Zoom, none, 168.2f);
    }
    if (dialogueFont) {
        std::string objective;
        if (const std::shared_ptr<ProgressRecord> progress = GameState::ProgressRecordInstance)
            if (progress->StoryProgress >= 0 && progress->StoryProgress < ProgressRecord::StoryProgressCount)
                objective = progress->ObjectiveTexts[static_cast<size_t>(progress->StoryProgress)];
        // The box follows the text's width: a 300 wide objective gets a 320 wide box, with 11
        // units spare on the left and 9 on the right.
        const int w = static_cast<int>(dialogueFont->MeasureString(objective).X);
        plain(blank, c + fw::Vector2(-516.0f, 162.0f), fw::Rectangle(0, 0, w + 20, 42), zero, fw::Color::White(),
              170.9f);
        batch.DrawString(dialogueFont, objective, fw::Vector2(ci.X - 505.0f, ci.Y + 168.0f), fw::Color::Black(), 0.0f,
                         zero, 1.0f, none, 171.45f);
        batch.DrawString(dialogueFont, text::TextMapLegend, fw::Vector2(ci.X - 478.0f, ci.Y + 220.0f),
                         fw::Color::White(), 0.0f, zero, 1.0f, none, 110.2f);
        batch.DrawString(dialogueFont, text::TextMapLegendGoal, fw::Vector2(ci.X - 478.0f, ci.Y + 250.0f),
                         fw::Color::White(), 0.0f, zero, 1.0f, none, 110.2f);
    }
    // The swatches share the legend lines' heights, 220 and 250, and end 10 units before the text
    // at -478.
    plain(fade, fw::Vector2(ci.X - 508.0f, ci.Y + 220.0f), fw::Rectangle(0, 0, 20, 20), zero, fw::Color(20, 250, 20),
          110.21f);
    plain(fade, fw::Vector2(ci.X - 508.0f, ci.Y + 250.0f), fw::Rectangle(0, 0, 20, 20), zero, fw::Color(255, 255, 50),
          110.21f);
    if (dialogueFont) {
        const std::string hint = Hint();
        // The hint has 300 - 10 + 300 = 590 units. One 1180 wide is drawn at scale 0.5, while one
        // that fits keeps scale 1, which also avoids dividing by a zero width.
        const float room = map_view::CentreLabelLeft - map_view::HintGap - map_view::HintLeft;
        const float wide = dialogueFont->MeasureString(hint).X;
        batch.DrawString(dialogueFont, hint, c + fw::Vector2(map_view::HintLeft, 232.0f), fw::Color::White(), 0.0f,
                         zero, wide > room ? room / wide : 1.0f, none, 110.2f);
        batch.DrawString(dialogueFont, text::TextMapCentre, c + fw::Vector2(map_view::CentreLabelLeft, 232.0f),
                         fw::Color::White(), 0.0f, zero, 1.0f, none, 110.2f);
        batch.DrawString(dialogueFont, text::TextMapClose, c + fw::Vector2(450.0f, 232.0f), fw::Color::White(), 0.0f,
                         zero, 1.0f, none, 110.2f);
    }
}

}  // namespace game
