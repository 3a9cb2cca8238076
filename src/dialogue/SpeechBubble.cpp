#include "dialogue/SpeechBubble.h"

#include "dialogue/OverlayText.h"
#include "shell/InputState.h"

namespace game {

void SpeechBubble::AddLine(const std::string& name, const std::string& text, fw::Vector2 at) {
    // Lines pushed straight into Lines have no name; keep the names aligned with their lines.
    Names.resize(Lines.size());
    Lines.push_back(text);
    Names.push_back(name);
    Position = at;
}

void SpeechBubble::Update(const fw::GameTime&) {
    if (Lines.empty()) return;
    // A press the frame has already used (the talk prompt) does not also close the line.
    if (!InputState::ActionConsumed && (InputState::ActionSpacePressed() || InputState::ConfirmPressed())) {
        Lines.erase(Lines.begin());
        if (!Names.empty()) Names.erase(Names.begin());
    }
}

void SpeechBubble::Draw(fw::SpriteBatch& batch) {
    if (Lines.empty()) return;
    overlay::DrawPanelLine(batch, Lines.front(), Position + fw::Vector2(-200.0f, -140.0f), 100.7f);
}

}  // namespace game
