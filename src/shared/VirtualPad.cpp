// What every layer asks of the framework's on-screen pad: a button lit or dimmed, enabled or not,
// and the pad shown or hidden. Its layout and the buttons the player's kit enables are the
// application's (shell/PadButtons.cpp).

#include "fw/VirtualGamepad.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

void GameState::HighlightPadButton(fw::Buttons button) {
    if (fw::ButtonDefinition* b = fw::VirtualGamepad::FindButton(button)) b->Highlight = true;
}
void GameState::UnhighlightPadButton(fw::Buttons button) {
    if (fw::ButtonDefinition* b = fw::VirtualGamepad::FindButton(button)) b->Highlight = false;
}
void GameState::EnablePadButton(fw::Buttons button) {
    if (fw::ButtonDefinition* b = fw::VirtualGamepad::FindButton(button)) b->Enabled = true;
}
void GameState::DisablePadButton(fw::Buttons button) {
    if (fw::ButtonDefinition* b = fw::VirtualGamepad::FindButton(button)) b->Enabled = false;
}

// On a desktop the pad is for touch alone: it shows once a finger has touched the screen and goes
// again when a key or a controller is used.
void GameState::ShowVirtualPad() {
    if (InputState::TouchInUse)
        fw::VirtualGamepad::Visible = true;
    else if (fw::VirtualGamepad::Visible)
        HideVirtualPad();
}

void GameState::HideVirtualPad() {
    fw::VirtualGamepad::Visible = false;
    fw::VirtualGamepad::Reset();
}

}  // namespace game
