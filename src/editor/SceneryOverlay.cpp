// The scenery mode's overlay: the drag box, the cursor mark, the prop or the ghosts a click would
// place with the kind's name, and the read-out panel of one prop's values.
#include "editor/EditorFrame.h"
#include "editor/EditorFrameOverlay.h"
#include "editor/KindPropertyEditing.h"
#include "editor/ReadoutText.h"
#include "editor/SceneryEditor.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/SceneryProp.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace scenery_overlay {

constexpr int LabelWidth = 300;
constexpr int LabelHeight = 20;
constexpr int LabelRise = 30;  // the kind label sits this far above the cursor mark
const char* const PairSeparator = " Y: ";

std::string Pair(const std::string& label, fw::Vector2 v) {
    return label + editor::FloatText(v.X) + PairSeparator + editor::FloatText(v.Y);
}

// The prop the full read-out shows: the preview with nothing selected, the one selected prop, or the
// focused one of several; none for several without a focus.
const SceneryProp* ShownProp(const SceneryEditor& mode) {
    const auto& selection = GameState::EditorSelection;
    const Level* level = GameState::CurrentLevel.get();
    const auto at = [&](size_t entry) -> const SceneryProp* {
        const int index = selection[entry];
        if (!level || index < 0 || static_cast<size_t>(index) >= level->Scenery.size()) return nullptr;
        return level->Scenery[static_cast<size_t>(index)].get();
    };
    if (selection.empty()) return mode.Preview().get();
    if (selection.size() == 1) return at(0);
    const int focus = GameState::EditorSelectionIndex;
    if (focus >= 0 && static_cast<size_t>(focus) < selection.size()) return at(static_cast<size_t>(focus));
    return nullptr;
}

void LabelBox(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!GameState::BlankTexture) return;
    batch.Draw(GameState::BlankTexture, at, fw::Rectangle(0, 0, LabelWidth, LabelHeight), fw::Color(0, 0, 0, 200), 0.0f,
               fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, editor::OverlayPanelDepth);
}

}  // namespace scenery_overlay
}  // namespace

editor::ReadoutLines SceneryEditor::Readout() const {
    if (const SceneryProp* shown = scenery_overlay::ShownProp(*this)) {
        editor::ReadoutLines lines;
        editor::AddReadouts(SceneryProp::FileProperties().Values, *shown, lines);
        return lines;
    }
    // Several selected without a focus: the first one's depth and parallax.
    const Level* level = GameState::CurrentLevel.get();
    const int index = GameState::EditorSelection.empty() ? -1 : GameState::EditorSelection[0];
    if (!level || index < 0 || static_cast<size_t>(index) >= level->Scenery.size()) return {};
    const SceneryProp& first = *level->Scenery[static_cast<size_t>(index)];
    return {{135, "Depth: " + editor::FloatText(first.Depth)},
            {235, scenery_overlay::Pair("Parallax X: ", first.Parallax)}};
}

void SceneryEditor::Draw(fw::SpriteBatch& batch) {
    if (!Enabled) return;
    const bool dragging = InputState::RightDown();
    if (dragging) editor::DrawDragBox(batch, DragStart);
    const fw::Vector2 mark = editor::MarkPoint();
    editor::DrawCursorMark(batch, mark);
    const auto& clipboard = GameState::SceneryClipboard;
    const bool nothingSelected = GameState::EditorSelection.empty();
    if (!dragging && nothingSelected) {
        for (size_t i = 0; i < clipboard.size(); ++i) clipboard[i]->DrawInEditor(batch, mark + clipboard[i]->Position);
        if (clipboard.empty()) Preview()->DrawInEditor(batch, mark);
    }
    if (nothingSelected && clipboard.empty()) {
        const fw::Vector2 label = mark - fw::Vector2(0.0f, static_cast<float>(scenery_overlay::LabelRise));
        scenery_overlay::LabelBox(batch, label);
        if (GameState::EditorFont)
            batch.DrawString(GameState::EditorFont, Preview()->Kind, label, fw::Color::White(), 0.0f,
                             fw::Vector2(0.0f, 0.0f), editor::OverlayTextScale, fw::SpriteEffects::None,
                             editor::OverlayTextDepth);
    }
    editor::DrawPanel(batch);
    for (const editor::ReadoutLine& line : Readout()) editor::DrawPanelLine(batch, line.Offset, line.Text);
}

}  // namespace game
