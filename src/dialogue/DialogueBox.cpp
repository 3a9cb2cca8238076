#include "dialogue/DialogueBox.h"

#include "dialogue/OverlayText.h"
#include "shell/InputState.h"

namespace game {

void DialogueBox::Update(const fw::GameTime&) {
    if (Lines.empty()) return;
    if (!InputState::ActionConsumed && (InputState::ActionSpacePressed() || InputState::ConfirmPressed()))
        Lines.erase(Lines.begin());
}

void DialogueBox::Draw(fw::SpriteBatch& batch) {
    if (!Lines.empty()) overlay::DrawPanelLine(batch, Lines.front(), fw::Vector2(160.0f, 520.0f), 100.6f);
}

}  // namespace game
