/*
 * Opens the HUD's terminal panel when the player uses the spot, then handles scrolling and closing
 * while it is open. The open flag and the first visible line live in Notices, so this object and
 * the HUD work on the same values. Opening freezes the player and locks the controls; Close undoes
 * both. Update passes the line number by reference through held keys, single presses and drags, in
 * that order.
 */
#include "objects/features/TextTerminal.h"

#include <algorithm>

#include "fw/TouchPanel.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/TalkSupport.h"
#include "player/Player.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/Notices.h"

namespace game {

namespace {
namespace text_terminal {
const fw::Rectangle LogCloseBox(900, 570, 75, 40);  // the panel's close button, virtual screen
}  // namespace text_terminal
}  // namespace

TextTerminal::TextTerminal(fw::Vector2 position) {
    Kind = kind::KindTextTerminal;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(60.0, 1000, 200.0);
    Persist = false;
    Texture = LoadSheet(asset::AssetTextTerminal);
}

void TextTerminal::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    // The prompt is set on each touch, before the key is looked at, so it can show without a
    // press.
    p->TalkPrompt = talk::PromptUse;
    if (!InputState::ActionSpacePressed()) return;
    GameState::PlaySound(cue::CueTerminalOpen, query::CameraPosition());
    Notices* hud = Notices::Current();
    // An open panel is left alone, so a second use can't open it again.
    if (!hud || hud->TerminalOpen) return;
    hud->TerminalOpen = true;
    p->Frozen = true;
    p->ControlsLocked = true;
    // The touch that used the terminal must not act on the panel.
    fw::TouchPanel::ReleaseAll();
}

// Must undo whatever OnTouch set; a flag left behind would keep the player stuck after the panel
// is gone.
void TextTerminal::Close() {
    GameState::PlaySound(cue::CueTerminalBack, query::CameraPosition());
    if (Notices* notices = Notices::Current()) notices->TerminalOpen = false;
    if (Player* p = GameState::PlayerInstance.get()) {
        p->Frozen = false;
        p->ControlsLocked = false;
    }
}

void TextTerminal::Update(const fw::GameTime& gameTime) {
    Notices* hud = Notices::Current();
    if (!hud || !hud->TerminalOpen) return;
    // The pad's B, and the keyboard's cancel key so that a keyboard player can always leave.
    if (InputState::PadBPressed() || InputState::CancelPressed()) Close();
    // A reference into the HUD's own value: the helpers below move the panel's text directly.
    int& top = hud->TerminalTop;
    ScrollHeld(FrameMs(gameTime), top);
    if (InputState::MenuDownPressed() && top < PressedLast)
        top += 1;
    else if (InputState::MenuUpPressed() && top > 0)
        top -= 1;
    const fw::Vector2 touch = InputState::TouchPositions();
    // A negative X is not taken as a touch. The box spans 900 to 975 across and 570 to 610 down.
    if (touch.X >= 0.0f && text_terminal::LogCloseBox.Contains(touch)) Close();
    Drag(top);
}

void TextTerminal::ScrollHeld(int ms, int& top) {
    if (InputState::DownHeld()) {
        HoldTimer += ms;
        if (HoldTimer > HoldDelayMs && top < HeldLast) {
            top += 1;
            // Going back to the delay, not to zero, gives a line a frame from then on. At 16 ms a
            // frame the 19th frame reaches 304 and moves; the next reaches 316 and moves again.
            HoldTimer = HoldDelayMs;
        }
    } else if (InputState::UpHeld()) {
        HoldTimer += ms;
        if (HoldTimer > HoldDelayMs && top > 0) {
            top -= 1;
            HoldTimer = HoldDelayMs;
        }
    } else {
        HoldTimer = 0;
    }
}

// One waiting gesture a frame: a free drag moves the text unless it would reach either end.
void TextTerminal::Drag(int& top) {
    if (!fw::TouchPanel::IsGestureAvailable()) return;
    const fw::GestureSample gesture = fw::TouchPanel::ReadGesture();
    if (gesture.GestureType != fw::GestureType::FreeDrag) return;
    DragDelta += gesture.Delta.Y;
    // Holding can leave the top at 488, one past the limit for drags, so it is brought into range
    // first.
    top = std::clamp(top, 0, PressedLast);
    const int moved = top + static_cast<int>(DragDelta);
    if (moved > 0 && moved < PressedLast) top = moved;
    DragDelta = 0.0f;
}

}  // namespace game
