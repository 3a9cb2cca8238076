// The foe mode's overlay: the drag box of a right-button selection, the cursor mark with the foe a
// click places (or the copies a click pastes) under it, and the read-out panel of one foe.
#include "editor/EditorFrame.h"
#include "editor/EditorFrameOverlay.h"
#include "editor/EnemyEditor.h"
#include "editor/KindPropertyEditing.h"
#include "editor/ReadoutText.h"
#include "enemies/Enemy.h"
#include "level/Level.h"
#include "world/EnemyCatalog.h"

namespace game {

namespace {
using editor::FloatText;
using editor::ReadoutLines;

namespace foe_overlay {

// The lines below every foe's values, from the panel's top.
constexpr int KindLine = 255;
constexpr int PositionLine = 295;

}  // namespace foe_overlay
}  // namespace

// EditorSelectionIndex is a position in the selection, not in Foes: with 4, 7 and 9 selected, a
// focus of 1 gives Foes[7] and a focus of -1 gives null. An index that no longer fits Foes also
// gives null, and the result stays owned by the level or the catalogue.
Enemy* EnemyEditor::ReadoutSubject(Level& level) {
    const auto& selection = GameState::EditorSelection;
    if (selection.empty()) return EnemyCatalog::Preview().get();
    int index = -1;
    if (selection.size() == 1)
        index = selection[0];
    else if (GameState::EditorSelectionIndex >= 0 &&
             static_cast<size_t>(GameState::EditorSelectionIndex) < selection.size())
        index = selection[static_cast<size_t>(GameState::EditorSelectionIndex)];
    if (index < 0 || static_cast<size_t>(index) >= level.Foes.size()) return nullptr;
    return level.Foes[static_cast<size_t>(index)].get();
}

// Each line carries its own offset from the panel's top, so the order in the list does not decide
// where it is drawn.
editor::ReadoutLines EnemyEditor::Readout(const Enemy& foe) {
    ReadoutLines lines;
    editor::AddReadouts(EnemyCatalog::Values(foe.KindName), foe, lines);
    lines.push_back({foe_overlay::KindLine, "Kind: " + foe.KindName});
    lines.push_back(
        {foe_overlay::PositionLine, "X: " + FloatText(foe.Position.X) + "  Y: " + FloatText(foe.Position.Y)});
    return lines;
}

// Marks belong to living foes only; null entries and the dead are passed over.
void EnemyEditor::DrawKindMarks(fw::SpriteBatch& batch) {
    Level* level = GameState::CurrentLevel.get();
    if (!Enabled || !level) return;
    for (size_t i = 0; i < level->Foes.size(); ++i)
        if (Enemy* foe = level->Foes[i].get(); foe && foe->Alive) foe->DrawEditorMarks(batch);
}

void EnemyEditor::Draw(fw::SpriteBatch& batch) {
    if (!Enabled) return;
    const bool dragging = InputState::RightDown();
    if (dragging) editor::DrawDragBox(batch, DragStart);
    const fw::Vector2 mark = editor::MarkPoint();
    editor::DrawCursorMark(batch, mark);
    // With foes selected a left click only deselects, so no foe is shown as about to be placed.
    if (!dragging && GameState::EditorSelection.empty()) {
        const auto& clipboard = GameState::EnemyClipboard;
        if (clipboard.empty()) EnemyCatalog::Preview()->DrawPreview(batch, mark);
        // An entry's Position is its offset from the cursor: one of (-32, 16) appears 32 units
        // left of the mark and 16 below it.
        for (size_t i = 0; i < clipboard.size(); ++i) clipboard[i]->DrawPreview(batch, mark + clipboard[i]->Position);
    }
    // The panel is drawn even when there is no foe to describe; it then gets no lines.
    editor::DrawPanel(batch);
    Level* level = GameState::CurrentLevel.get();
    const Enemy* subject = level ? ReadoutSubject(*level) : nullptr;
    if (!subject) return;
    for (const editor::ReadoutLine& line : Readout(*subject)) editor::DrawPanelLine(batch, line.Offset, line.Text);
}

}  // namespace game
