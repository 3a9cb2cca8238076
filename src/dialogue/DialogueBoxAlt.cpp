#include "dialogue/DialogueBoxAlt.h"

#include "dialogue/OverlayText.h"

namespace game {

void DialogueBoxAlt::Update(const fw::GameTime&) {
    if (Lines.empty()) return;
    if (++LineHoldCounter >= LineCloseCount) {
        Lines.erase(Lines.begin());
        LineHoldCounter = 0;
    }
}

void DialogueBoxAlt::Draw(fw::SpriteBatch& batch) {
    if (!Lines.empty()) overlay::DrawPanelLine(batch, Lines.front(), fw::Vector2(160.0f, 80.0f), 100.6f);
}

}  // namespace game
